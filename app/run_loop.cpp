#include "app/run_loop.h"

#include <algorithm>

#include "platform/engine/engine.h"

void RunRealtime(engine::Engine& engine) {
    double last = engine.backend().NowSeconds();
    while (!engine.quitRequested()) {
        const double now = engine.backend().NowSeconds();
        const double dt = std::clamp(now - last, 0.0, 0.1);
        last = now;
        engine.Step(static_cast<float>(dt));
    }
}
