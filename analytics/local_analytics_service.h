#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"
#include "analytics/event_log.h"

// The built-in analytics service: it records in the events log what a real
// client would send, and sends nothing. The API key is kept only to tell
// whether the client was built with one; it is never written.
class LocalAnalyticsService : public AnalyticsService {
  public:
    explicit LocalAnalyticsService(const std::filesystem::path& dataFolder);

    void Build(const Options& options, const std::string& apiKey) override;
    int AgentVersion() const override { return kAgentVersion; }
    std::string ReleaseVersion() const override { return kReleaseVersion; }
    void SetReportLocation(bool on) override;
    RecordStatus LogEvent(const std::string& name, const Parameters& parameters,
                          bool timed) override;
    RecordStatus EndTimedEvent(const std::string& name) override;

    static constexpr int kAgentVersion = 1;
    static constexpr const char* kReleaseVersion = "1.0-local";

  private:
    EventLog m_log;
    bool m_built = false;
    std::vector<std::string> m_openTimedEvents;
};
