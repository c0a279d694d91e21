/*
 * Reports start-up once, when Initialise and a handler have both come, in either order; m_reported
 * is set first against re-entry.
 */
#include "ads/no_ad_sdk.h"

void NoAdSdk::Initialise(int /*zone*/) {
    m_initialised = true;
    ReportIfReady();
}

void NoAdSdk::SetInitFinishedHandler(InitHandler onFinished) {
    m_onInit = std::move(onFinished);
    ReportIfReady();
}

void NoAdSdk::ReportIfReady() {
    if (m_initialised && m_onInit && !m_reported) {
        m_reported = true;
        m_onInit(true, kInitMessage);
    }
}
