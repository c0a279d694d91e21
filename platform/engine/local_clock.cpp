#include "platform/engine/local_clock.h"

#include <cmath>
#include <ctime>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace engine {

LocalDateTime LocalClock::CurrentNow() {
    return Engine::Current().localClock().Now();
}

LocalDateTime SystemLocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reads as the last second of its minute.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return t;
}

// The clock is held by reference and read on each Now, so it must outlive this object.
SetLocalClock::SetLocalClock(LocalDateTime start, const Clock& engineClock)
    : start_(start), clock_(engineClock), startTime_(engineClock.unscaledTime) {}

LocalDateTime SetLocalClock::Now() const {
    const double elapsed = clock_.unscaledTime - startTime_;
    const LocalDateTime now =
        start_.PlusSeconds(static_cast<long long>(std::floor(elapsed + 1e-6)));
    // Past the years the text form holds a day could be stored but never read back.
    return now.Seconds() > LocalDateTime::Latest().Seconds() ? LocalDateTime::Latest() : now;
}

}  // namespace engine
