/*
 * Sends each message to stderr, when echo is on, and to the captures alive at that moment. The hub
 * holds captures weakly: a LogCapture owns its lines, registers itself when constructed and takes
 * itself out when destroyed. One mutex guards the hub and another each capture's lines, so reading
 * a capture does not hold up the hub.
 */
#include "platform/engine/debug_log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

namespace {

// The sinks of the process-wide log; guarded by its own mutex.
struct LogHub {
    std::mutex mutex;
    std::vector<std::weak_ptr<LogCapture::State>> captures;
    bool echo = true;
};

LogHub& Hub() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogHub hub;
    return hub;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::SetEchoToStderr(bool on) {
    std::lock_guard lock(Hub().mutex);
    Hub().echo = on;
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    if (hub.echo) {
        // A string_view need not end in a null, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                     message.data());
    }
    for (auto& weak : hub.captures) {
        if (auto state = weak.lock()) {
            // Lock order is hub first, then capture; taking them the other way round elsewhere
            // could deadlock.
            std::lock_guard stateLock(state->mutex);
            state->lines.push_back({level, std::string(message)});
        }
    }
}

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    std::lock_guard lock(Hub().mutex);
    Hub().captures.push_back(state_);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(Hub().mutex);
    auto& caps = Hub().captures;
    // Expired entries are swept out along with this capture's own.
    std::erase_if(caps, [this](const auto& w) {
        auto s = w.lock();
        return !s || s == state_;
    });
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(state_->mutex);
    // An empty part matches as soon as there is one line.
    return std::any_of(state_->lines.begin(), state_->lines.end(),
                       [part](const Line& l) { return l.text.find(part) != std::string::npos; });
}

}  // namespace engine
