#pragma once

#include <algorithm>

// A reading of a level's clock: how long the level may take, how long it has been played and
// whether the clock still runs. A level without a clock reads a limit of 0.
struct ClockReading {
    float limit = 0;   // seconds the level may take; 0 without a clock
    float played = 0;  // seconds counted so far
    bool running = false;
    // The step that gave this reading ran the time out; no later step does.
    bool timedOut = false;

    bool timed() const { return limit > 0; }
    float left() const { return std::max(0.0f, limit - played); }
};

// The clock of a level played against time. It runs from the board's start until the last
// word or the end of the time, and counts only the steps it is given: whoever steps it holds
// it while the player cannot reach the grid.
class LevelClock {
  public:
    explicit LevelClock(float limit = 0) : limit_(limit) {}

    // Runs from here, for a level with a limit; a stopped clock never starts again.
    void Start() { running_ = limit_ > 0 && !stopped_; }
    // Counts `dt` seconds when running; the step that reaches the limit stops it.
    ClockReading Step(float dt) {
        if (!running_) {
            return Reading();
        }
        played_ += dt;
        ClockReading reading = Reading();
        if (reading.left() <= 0) {
            Stop();
            reading.running = false;
            reading.timedOut = true;
        }
        return reading;
    }
    void Stop() {
        running_ = false;
        stopped_ = true;
    }
    ClockReading Reading() const { return {limit_, played_, running_, false}; }

  private:
    float limit_;
    float played_ = 0;
    bool running_ = false;
    bool stopped_ = false;
};
