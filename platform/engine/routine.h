#pragma once

#include <exception>
#include <utility>

#include "platform/engine/coroutine_compat.h"

namespace engine {

// A timed routine: a C++20 coroutine stepped by the frame loop.
//
//     Routine Blink(Image& img) {
//         co_await Wait(0.5f);       // half a second of scaled game time
//         co_await NextFrame();      // exactly one frame
//         co_await FadeOut(img);     // a nested routine, run to its end
//     }
//     StartRoutine(Blink(img));      // on a Component: stops when it is destroyed
//
// A started routine runs at once up to its first co_await. A Wait ends on the
// first frame at which the scaled time elapsed since the wait began reaches its
// length (so a time scale of 0 holds it); the frame in which the wait began does
// not count. Routines resume after every component's Update of the frame. A
// routine goes on while its object is inactive; it ends when it returns, is
// stopped, throws (the error goes to the log) or its owner is destroyed.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // What the routine is waiting for while suspended.
        double waitSeconds = 0;  // > 0: a timed wait; 0 with waitFrame: one frame
        double waited = 0;
        bool waitFrame = false;
        Handle child;  // a nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume();

    // Takes the coroutine out of this value (the scheduler then owns it).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// co_await Wait(seconds): waits that much scaled game time.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitSeconds = seconds > 0 ? seconds : 0;
        h.promise().waited = 0;
        h.promise().waitFrame = true;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitSeconds = 0;
        h.promise().waited = 0;
        h.promise().waitFrame = true;
    }
    void await_resume() const noexcept {}
};

// A started routine, used to stop it early. It reads as stopped once the
// routine has ended, been stopped or lost its owner.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(unsigned long long id) : id_(id) {}
    unsigned long long id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    unsigned long long id_ = 0;
};

}  // namespace engine
