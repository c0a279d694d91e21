/*
 * Writes analytics calls to an events log and gives the status and level enums their text. Build
 * is the switch: with an empty key, or before it runs, LogEvent and EndTimedEvent answer NotBuilt
 * and SetReportLocation does nothing. A timed event leaves its name in m_openTimedEvents, where
 * EndTimedEvent looks it up and takes it out.
 */
#include "analytics/local_analytics_service.h"

#include <algorithm>

const char* AnalyticsService::ToString(RecordStatus status) {
    switch (status) {
        case RecordStatus::Recorded:
            return "Recorded";
        case RecordStatus::NotBuilt:
            return "NotBuilt";
        case RecordStatus::NameMissing:
            return "NameMissing";
        case RecordStatus::NotTimed:
            return "NotTimed";
    }
    // Reached when the value matches no case. With no default label, the compiler can still warn
    // of an enumerator left out.
    return "?";
}

const char* AnalyticsService::ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "verbose";
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

LocalAnalyticsService::LocalAnalyticsService(const std::filesystem::path& dataFolder)
    : m_log(dataFolder) {}

void LocalAnalyticsService::Build(const Options& options, const std::string& apiKey) {
    // The last call decides: a later Build with an empty key turns the service off again, and
    // names already in m_openTimedEvents stay there.
    m_built = !apiKey.empty();
    if (!m_built) {
        return;
    }
    m_log.Write("analytics", "client-built",
                {{"crashReporting", options.crashReporting},
                 {"logging", options.logging},
                 {"logLevel", ToString(options.logLevel)},
                 {"inAppMessaging", options.inAppMessaging},
                 {"agentVersion", kAgentVersion},
                 {"releaseVersion", kReleaseVersion}});
}

void LocalAnalyticsService::SetReportLocation(bool on) {
    if (m_built) {
        m_log.Write("analytics", "report-location", {{"on", on}});
    }
}

AnalyticsService::RecordStatus LocalAnalyticsService::LogEvent(const std::string& name,
                                                               const Parameters& parameters,
                                                               bool timed) {
    if (!m_built) {
        return RecordStatus::NotBuilt;
    }
    if (name.empty()) {
        return RecordStatus::NameMissing;
    }
    nlohmann::json fields = {{"name", name}, {"timed", timed}};
    if (!parameters.empty()) {
        nlohmann::json params = nlohmann::json::object();
        for (const auto& [key, value] : parameters) {
            params[key] = value;
        }
        fields["parameters"] = params;
    }
    m_log.Write("analytics", "event", fields);
    // A name timed twice is held twice and needs two EndTimedEvent calls.
    if (timed) {
        m_openTimedEvents.push_back(name);
    }
    return RecordStatus::Recorded;
}

AnalyticsService::RecordStatus LocalAnalyticsService::EndTimedEvent(const std::string& name) {
    if (!m_built) {
        return RecordStatus::NotBuilt;
    }
    // The oldest match goes first: with "a", "b", "a" open, ending "a" leaves "b", "a". An empty
    // name gives NotTimed, since LogEvent turns it down before the push.
    auto open = std::find(m_openTimedEvents.begin(), m_openTimedEvents.end(), name);
    if (open == m_openTimedEvents.end()) {
        return RecordStatus::NotTimed;
    }
    m_openTimedEvents.erase(open);
    m_log.Write("analytics", "timed-event-ended", {{"name", name}});
    return RecordStatus::Recorded;
}
