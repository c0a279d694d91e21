/*
 * Logs the social SDK's calls and keeps the visibility callback given to Init for RaiseVisibility
 * to call.
 */
#include "analytics/local_social_sdk.h"

#include <utility>

LocalSocialSdk::LocalSocialSdk(const std::filesystem::path& dataFolder) : m_log(dataFolder) {}

void LocalSocialSdk::Init(InitFinished onInitFinished, Visibility onVisibilityChange) {
    m_onVisibilityChange = std::move(onVisibilityChange);
    m_initialized = !m_failNextInit;
    // A failure is used up by one Init; the next succeeds unless FailNextInit is called again.
    m_failNextInit = false;
    m_log.Write("social", "init", {{"initialized", m_initialized}});
    // Runs after a failure too, before Init returns, so the callback must ask IsInitialized.
    if (onInitFinished) {
        onInitFinished();
    }
}

void LocalSocialSdk::ActivateApp() {
    m_log.Write("social", "app-activated");
}

void LocalSocialSdk::RaiseVisibility(bool isGameShown) {
    m_log.Write("social", "game-visibility", {{"shown", isGameShown}});
    if (m_onVisibilityChange) {
        m_onVisibilityChange(isGameShown);
    }
}
