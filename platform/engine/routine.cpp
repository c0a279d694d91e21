/*
 * Runs coroutines frame by frame on behalf of owning components. Start resumes a routine to its
 * first wait and keeps it if it suspends; Tick then adds the frame's scaled time to the innermost
 * routine of each chain and lets Advance resume it when due. A nested routine hangs from its
 * parent through the promise's child handle, and its end or error travels upward when the parent
 * is resumed. Stopping only sets a flag; the frames of stopped routines are freed at the end of
 * Tick or in the destructor.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine_scheduler.h"

namespace engine {

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The child runs at once up to its first wait, like a started routine.
    handle_.resume();
    // False resumes the parent without suspending it, so a child that ends without waiting costs
    // no frame and is never linked.
    if (handle_.done()) {
        return false;
    }
    parent.promise().child = handle_;
    return true;
}

void Routine::await_resume() {
    // A default Routine counts as done and gets here with no handle, hence the first test.
    // Rethrowing inside the parent lets it catch a nested failure; uncaught, the error lands in
    // the parent's own promise.
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

namespace {

// The deepest routine of the chain that is not done.
Routine::Handle Innermost(Routine::Handle h) {
    // Stops at a parent whose child is done, so that callers can see the finished child and resume
    // the parent.
    while (h.promise().child && !h.promise().child.done()) {
        h = h.promise().child;
    }
    return h;
}

// A wait ends when its time has passed, allowing for float rounding.
constexpr double kWaitSlack = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        DestroyChain(e.root);
    }
    for (auto& e : added_) {
        DestroyChain(e.root);
    }
}

void RoutineScheduler::DestroyChain(Routine::Handle root) {
    // A nested routine is a temporary inside its parent's frame, so
    // destroying the root frees the whole chain.
    if (root) {
        root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::int64_t frame) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    Entry entry;
    entry.id = nextId_++;
    entry.owner = owner.weak_from_this();
    entry.ownerKey = &owner;
    entry.root = h;
    entry.startFrame = frame;
    h.resume();
    // Unwind children that finished at once.
    while (!h.done()) {
        Routine::Handle in = Innermost(h);
        if (in.promise().child && in.promise().child.done()) {
            // Cleared first, because the resumed parent destroys the child's temporary, which
            // would leave this handle dangling.
            in.promise().child = {};
            in.resume();
            continue;
        }
        break;
    }
    if (h.done()) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Debug::LogError("a routine on \"" + owner.gameObject().Path() +
                                "\" failed: " + e.what());
            }
        }
        h.destroy();
        return RoutineHandle(entry.id);
    }
    // Tick holds a reference into entries_ while routines run, so one started from inside it goes
    // to added_; growing entries_ could move the entry in use.
    const RoutineHandle handle(entry.id);
    (ticking_ ? added_ : entries_).push_back(std::move(entry));
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.id == handle.id()) {
                // Only marked here: the routine may be the one now running, and its frame must
                // outlive the call.
                e.stopped = true;
            }
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.ownerKey == &owner) {
                e.stopped = true;
            }
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& e : *list) {
            if (e.id == handle.id()) {
                return !e.stopped && !e.owner.expired();
            }
        }
    }
    return false;
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& e : *list) {
            if (e.stopped || e.owner.expired() || e.root.done()) {
                continue;
            }
            const auto& p = Innermost(e.root).promise();
            if (p.child && p.child.done()) {
                return 0;
            }
            // With 0.5 to wait and 0.2 waited, this entry is due in 0.3.
            due = std::min(due, std::max(0.0, p.waitSeconds - p.waited));
        }
    }
    return due;
}

bool RoutineScheduler::Advance(Entry& entry) {
    Routine::Handle h = entry.root;
    // Resume the innermost routine whose wait is over, then unwind nested
    // routines that end, each parent going on in the same frame.
    Routine::Handle in = Innermost(h);
    auto& p = in.promise();
    if (!(p.child && p.child.done())) {
        // Ten double steps of 0.1 add up to slightly less than 1; the slack still ends a
        // one-second wait there. A frame wait has length 0 and so passes even when scaled time
        // stands still.
        if (p.waited + kWaitSlack < p.waitSeconds) {
            return false;
        }
        p.waitFrame = false;
        in.resume();
    }
    while (!h.done()) {
        in = Innermost(h);
        if (in.promise().child && in.promise().child.done()) {
            in.promise().child = {};
            in.resume();
            continue;
        }
        return false;
    }
    return true;
}

void RoutineScheduler::Tick(double scaledDt, std::int64_t frame) {
    ticking_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) {
            continue;
        }
        // The lock keeps the owner alive while its routine runs.
        auto owner = e.owner.lock();
        if (!owner) {
            e.stopped = true;
            continue;
        }
        if (e.startFrame == frame) {
            continue;  // the frame in which the wait began does not count
        }
        // Each wait counts from 0, so surplus time is dropped: with frames of 0.3, Wait(0.5) ends
        // at 0.6 and the extra 0.1 does not shorten the next wait.
        Innermost(e.root).promise().waited += scaledDt;
        bool finished = false;
        try {
            finished = Advance(e);
        } catch (...) {
            finished = true;
        }
        if (finished) {
            if (e.root.promise().error) {
                try {
                    std::rethrow_exception(e.root.promise().error);
                } catch (const std::exception& ex) {
                    Debug::LogError("a routine on \"" + owner->gameObject().Path() +
                                    "\" failed: " + ex.what());
                } catch (...) {
                    Debug::LogError("a routine on \"" + owner->gameObject().Path() + "\" failed");
                }
            }
            e.stopped = true;
        }
    }
    ticking_ = false;
    // Drop what ended; the frames are destroyed only now, never while running.
    auto ended = [](Entry& e) {
        if (e.stopped || e.owner.expired()) {
            DestroyChain(e.root);
            return true;
        }
        return false;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), ended), entries_.end());
    for (auto& e : added_) {
        if (!ended(e)) {
            entries_.push_back(std::move(e));
        }
    }
    added_.clear();
}

}  // namespace engine
