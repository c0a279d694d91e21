#include "app/run_loop.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace {

// A stall (a slow frame, a debugger) counts at most this much game time.
constexpr double kLongestFrame = 0.1;
// The pace of a frame that is stepped but not drawn.
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

void RunRealtime(engine::Engine& engine) {
    engine::Backend& backend = engine.backend();
    double last = backend.NowSeconds();
    double waited = 0;  // how long the loop chose to wait before this frame
    while (!engine.quitRequested()) {
        const double now = backend.NowSeconds();
        // A wait the loop chose counts in full, so that timers and countdowns
        // keep time across it; beyond that a stall counts at most a little.
        const double dt = std::clamp(now - last, 0.0, waited + kLongestFrame);
        last = now;
        engine.Step(static_cast<float>(dt));
        waited = 0;
        if (engine.lastFrameDrawn() || engine.quitRequested()) {
            continue;  // a drawn frame is paced by the backend
        }
        // Nothing changed: sleep until an event, or until the next timer is
        // due, and at least for a frame.
        const double wait = std::max(engine.SecondsUntilDue(), kFrameSeconds);
        if (backend.WaitForEvents(wait)) {
            waited = wait;
        }
    }
}
