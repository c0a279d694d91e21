#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log of the process: every line goes to stderr and to the sinks
// installed (tests install one to read what was logged). It is process-wide,
// like stderr itself, so that code below the engine (the board generator on
// its worker threads) can log too; it is safe to call from any thread.
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // Silences stderr (the sinks still receive every line).
    static void SetEchoToStderr(bool on);
};

// Collects every line logged while it lives (nested captures each get all).
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    // Whether any line contains `part`.
    bool Contains(std::string_view part) const;

    struct State;  // shared with the log's list of sinks

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
