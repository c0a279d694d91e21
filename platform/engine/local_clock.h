#pragma once

#include <memory>

#include "platform/engine/local_date.h"

namespace engine {

struct Clock;

// Where the local date and time come from. The engine holds one (the
// device's clock unless a test or the command line set another), and the
// screens read the day and the time of day only through it.
class LocalClock {
  public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;

    // The current engine's local date and time (Engine::Current()).
    static LocalDateTime CurrentNow();
};

// The device's clock in its time zone.
class SystemLocalClock : public LocalClock {
  public:
    LocalDateTime Now() const override;
};

// A clock that reads `start` at the moment it is made and then runs on with
// the engine's unscaled time, so that a headless run that steps a minute of
// frames sees a minute pass, the same on every run.
// It stops at LocalDateTime::Latest(), the last second of 9999.
class SetLocalClock : public LocalClock {
  public:
    SetLocalClock(LocalDateTime start, const Clock& engineClock);
    LocalDateTime Now() const override;

  private:
    LocalDateTime start_;
    const Clock& clock_;
    double startTime_;
};

}  // namespace engine
