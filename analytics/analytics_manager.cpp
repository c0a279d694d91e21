/*
 * Copies its settings at construction, then in Start builds the analytics client and logs one
 * plain and one timed event. Build comes before any other call on the service. With an empty key
 * Start returns before touching the service, so nothing is built or logged.
 */
#include "analytics/analytics_manager.h"

#include <utility>

#include "platform/engine/debug_log.h"

AnalyticsManager::AnalyticsManager(std::unique_ptr<AnalyticsService> service,
                                   const ServiceSettings& settings)
    : ANALYTICS_API_KEY(settings.analyticsApiKey),
      m_service(std::move(service)),
      m_startupEventName(settings.startupEventName),
      m_timedEventName(settings.timedEventName),
      m_authorName(settings.authorName) {}

void AnalyticsManager::Start() {
    using engine::Debug;
    if (ANALYTICS_API_KEY.empty()) {
        Debug::Log("----Analytics not started: the analyticsApiKey setting is empty----");
        return;
    }
    AnalyticsService::Options options;
    options.crashReporting = true;
    options.logging = true;
    options.logLevel = AnalyticsService::LogLevel::Verbose;
    options.inAppMessaging = true;
    m_service->Build(options, ANALYTICS_API_KEY);
    Debug::Log("AgentVersion: " + std::to_string(m_service->AgentVersion()));
    Debug::Log("ReleaseVersion: " + m_service->ReleaseVersion());

    // No made-up age or gender is set for the player, and the location is not
    // reported: neither is the game's to share.
    m_service->SetReportLocation(false);

    // The returned status only goes to the debug log: an event that is not recorded does not stop
    // the rest of the start-up.
    auto status = m_service->LogEvent(m_startupEventName, {}, false);
    Debug::Log("Log " + m_startupEventName + " status: " + AnalyticsService::ToString(status));
    status = m_service->LogEvent(m_timedEventName,
                                 {{"Author", m_authorName}, {"Status", "Registered"}}, true);
    Debug::Log("Log " + m_timedEventName + " status: " + AnalyticsService::ToString(status));
    // Ended straight after it began, so the timed event spans little more than the log line
    // between. The name must match the one it was started with.
    m_service->EndTimedEvent(m_timedEventName);
}
