#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ease.h"

namespace engine {

class Component;
class GameObject;

// One animation of a value over time. Subclasses read the start value in
// Begin() and write the value at an eased fraction in Apply().
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // Whether the animated object still exists.
    virtual bool TargetAlive() const = 0;
    virtual void Begin() = 0;
    virtual void Apply(float eased) = 0;

    // Moves the tween to `local` seconds from its own start (delay included);
    // returns true when it has reached its end (and then called its callback).
    virtual bool AdvanceTo(double local);
    // Jumps to the end value and calls the completion callback (once).
    virtual void Complete();

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    std::function<void()> onComplete;
    std::int64_t createdFrame = 0;
    bool inSequence = false;
    bool killed = false;
    bool finished = false;
    bool begun = false;
    double elapsed = 0;  // own clock, used when it runs on its own
};

// A timeline of tweens and callbacks.
class SequenceCore : public TweenCore {
  public:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or null for a callback
        std::function<void()> callback;
        bool done = false;
    };

    bool TargetAlive() const override;
    void Begin() override {}
    void Apply(float) override {}
    bool AdvanceTo(double local) override;
    void Complete() override;
    // Moves the timeline to `t` seconds (no easing of its own); true at its end.
    bool AdvanceTimeline(double t);

    std::vector<Item> items;
    std::weak_ptr<GameObject> link;
    bool linked = false;
    double lastStart = 0;  // start of the last appended or joined item
    double end = 0;        // the timeline's length
};

// The running tweens and sequences of one engine.
class TweenManager {
  public:
    void Add(std::shared_ptr<TweenCore> tween);
    // Advances every tween not created in this frame; while instant, every
    // tween and sequence jumps to its end instead, callbacks in order.
    void Tick(double scaledDt, std::int64_t frame);
    // Reduced motion: tweens made from now on last no time, and the running
    // ones end at the next tick.
    void SetInstant(bool instant) { instant_ = instant; }
    bool instant() const { return instant_; }
    size_t size() const { return tweens_.size(); }
    std::int64_t currentFrame() const { return frame_; }
    void SetCurrentFrame(std::int64_t frame) { frame_ = frame; }

  private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;
    std::int64_t frame_ = 0;
    bool ticking_ = false;
    bool instant_ = false;
};

}  // namespace engine
