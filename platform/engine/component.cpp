/*
 * Links a component to the engine through the object that owns it: change marks go to that owner,
 * and routines go to the engine's scheduler, started in the component's name.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine_scheduler.h"

namespace engine {

namespace {

// Both parameters are by value, so the coroutine's frame holds them across the wait; references
// could dangle before fn runs.
Routine InvokeAfter(float delay, std::function<void()> fn) {
    co_await Wait(delay);
    fn();
}

}  // namespace

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::SetEnabled(bool on) {
    if (enabled_ != on) {
        enabled_ = on;
        MarkLayoutChanged();
    }
}

// Without an owner this does nothing, so SetEnabled works then too, while transform() and engine()
// need one.
void Component::MarkLayoutChanged() const {
    if (owner_ != nullptr) {
        owner_->MarkTreeChanged();
    }
}

void Component::MarkChanged() const {
    if (owner_ != nullptr) {
        owner_->MarkChanged();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_->activeInHierarchy();
}

bool Component::isBeingDestroyed() const {
    return destroyPending_ || owner_->isBeingDestroyed();
}

void Component::Invoke(float delay, std::function<void()> fn) {
    // The returned handle is dropped, so the caller has none to pass to StopRoutine.
    StartRoutine(InvokeAfter(delay, std::move(fn)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine& e = engine();
    return e.routines().Start(*this, std::move(routine), e.clock().frameCount);
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    engine().routines().StopAll(*this);
}

}  // namespace engine
