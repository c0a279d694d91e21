#pragma once

#include <chrono>
#include <cstdint>

namespace WordGame {

// Measures the time since Start, on the monotonic clock; Stop freezes the reading.
class Stopwatch {
  public:
    void Start();
    void Stop();
    bool IsRunning() const { return running; }
    int64_t ElapsedMilliseconds() const;
    int64_t ElapsedMicroseconds() const;

  private:
    std::chrono::steady_clock::duration Elapsed() const;

    bool running = false;
    std::chrono::steady_clock::time_point started{};
    std::chrono::steady_clock::duration frozen{};
};

}  // namespace WordGame
