/*
 * Forwards each static call to the clock of the current engine, so the values change with
 * whichever engine is current.
 */
#include "platform/engine/time.h"

#include "platform/engine/engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::Current().clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().clock().unscaledDeltaTime;
}
double Time::time() {
    return Engine::Current().clock().time;
}
double Time::unscaledTime() {
    return Engine::Current().clock().unscaledTime;
}
float Time::timeScale() {
    return Engine::Current().clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0. The current deltaTime stays as it is; Clock::Advance applies the
    // new scale.
    Engine::Current().clock().timeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::frameCount() {
    return Engine::Current().clock().frameCount;
}

}  // namespace engine
