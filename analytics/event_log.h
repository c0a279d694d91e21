#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// The file "events.log" in the data folder, where the built-in service
// implementations record what the game told them: one compact JSON object a
// line, appended. Nothing in it leaves the device.
class EventLog {
  public:
    explicit EventLog(std::filesystem::path dataFolder);

    // Appends {"service": service, "event": event, ...fields}. A file that
    // cannot be written is reported once in the debug log; play goes on.
    void Write(const std::string& service, const std::string& event,
               const nlohmann::json& fields = nlohmann::json::object());

    const std::filesystem::path& path() const { return path_; }

    static constexpr const char* kFileName = "events.log";

  private:
    std::filesystem::path path_;
    bool reportedFailure_ = false;
};
