#pragma once

#include <string>
#include <utility>
#include <vector>

// What the game needs from an analytics service: a client built with its
// options and API key, its versions, the location switch, and start-up
// events, plain or timed, with text parameters.
class AnalyticsService {
  public:
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };

    struct Options {
        bool crashReporting = false;
        bool logging = false;
        LogLevel logLevel = LogLevel::Warning;
        bool inAppMessaging = false;
    };

    // How an event was taken.
    enum class RecordStatus { Recorded, NotBuilt, NameMissing, NotTimed };

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsService() = default;

    virtual void Build(const Options& options, const std::string& apiKey) = 0;
    virtual int AgentVersion() const = 0;
    virtual std::string ReleaseVersion() const = 0;
    virtual void SetReportLocation(bool on) = 0;
    virtual RecordStatus LogEvent(const std::string& name, const Parameters& parameters,
                                  bool timed) = 0;
    virtual RecordStatus EndTimedEvent(const std::string& name) = 0;

    static const char* ToString(RecordStatus status);
    static const char* ToString(LogLevel level);
};
