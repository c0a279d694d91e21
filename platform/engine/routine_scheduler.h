#pragma once

#include <memory>
#include <vector>

#include "platform/engine/routine.h"

namespace engine {

class Component;

// Steps the routines of one engine, each owned by a component. A routine whose
// owner has been destroyed is dropped (its coroutine frame destroyed) without
// being resumed again.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; keeps it when it waits.
    RoutineHandle Start(Component& owner, Routine routine, std::int64_t frame);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait ends in this frame.
    void Tick(double scaledDt, std::int64_t frame);
    bool IsRunning(RoutineHandle handle) const;
    // Scaled seconds until the first routine's wait ends: 0 when one waits
    // for the next frame, infinity when none waits.
    double SecondsUntilDue() const;
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        unsigned long long id = 0;
        std::weak_ptr<Component> owner;
        const Component* ownerKey = nullptr;  // identity only, never dereferenced
        Routine::Handle root;
        std::int64_t startFrame = 0;
        bool stopped = false;
    };

    // Resumes the innermost awaited routine of the chain; true when the root
    // has finished.
    static bool Advance(Entry& entry);
    static void DestroyChain(Routine::Handle root);

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // started while Tick runs
    unsigned long long nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
