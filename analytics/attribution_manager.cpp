/*
 * Passes the key, debug switch and store identifier to the attribution service, then asks for
 * conversion data. If either setting is empty, no call reaches the service.
 */
#include "analytics/attribution_manager.h"

#include <utility>

#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"

AttributionManager::AttributionManager(std::unique_ptr<AttributionService> service,
                                       const ServiceSettings& settings)
    : m_service(std::move(service)),
      m_devKey(settings.attributionDevKey),
      m_appId(settings.appStoreId) {}

void AttributionManager::Awake() {
    gameObject().DontDestroyOnLoad();
}

void AttributionManager::Start() {
    if (m_devKey.empty() || m_appId.empty()) {
        engine::Debug::Log(
            "----Attribution not started: the attributionDevKey or appStoreId setting is "
            "empty----");
        return;
    }
    m_service->SetDeveloperKey(m_devKey);
    // The engine keeps running in the background on its own; nothing to ask for.
    m_service->SetDebugMode(true);
    m_service->SetAppId(m_appId);
    // Comes last, once key and identifier are set. Delivery goes by object name, so the receiving
    // scene object must keep that name.
    m_service->RequestConversionData(kReceiverObject);
}
