/*
 * Appends each event as one JSON line, opening and closing the file on every call.
 */
#include "analytics/event_log.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/debug_log.h"

EventLog::EventLog(std::filesystem::path dataFolder) : path_(std::move(dataFolder) / kFileName) {}

void EventLog::Write(const std::string& service, const std::string& event,
                     const nlohmann::json& fields) {
    nlohmann::json line = {{"service", service}, {"event", event}};
    for (const auto& [name, value] : fields.items()) {
        // A field named "service" or "event" replaces the value set above.
        line[name] = value;
    }
    // A folder that cannot be made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    // Invalid UTF-8 is replaced rather than making dump throw.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    file.flush();
    if (!file && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Debug::LogWarning("----cannot write " + path_.string() + "----");
    }
}
