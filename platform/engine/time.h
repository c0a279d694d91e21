#pragma once

#include <cstdint>

namespace engine {

// Static face of the current engine's clock. Frame times come from the caller
// of Engine::Step, never from the wall clock.
class Time {
  public:
    // Scaled duration of the current frame (seconds).
    static float deltaTime();
    // Duration of the current frame before scaling.
    static float unscaledDeltaTime();
    // Scaled game time since the engine started.
    static double time();
    static double unscaledTime();
    // 1 by default; 0 pauses scaled time (waits, invokes, tweens hold).
    static float timeScale();
    static void SetTimeScale(float scale);
    // Frames stepped so far; the first frame is 1.
    static std::int64_t frameCount();
};

// The values behind Time, one per engine.
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;

    void Advance(float dt) {
        unscaledDeltaTime = dt;
        deltaTime = dt * timeScale;
        time += deltaTime;
        unscaledTime += dt;
        ++frameCount;
    }
};

}  // namespace engine
