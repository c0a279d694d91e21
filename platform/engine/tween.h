#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ease.h"
#include "platform/engine/math.h"

namespace engine {

class GameObject;
class Transform;
class TweenCore;
class SequenceCore;

// A handle to a running tween. Tweens belong to the engine's tween manager;
// the handle is weak and does nothing once the tween has completed or been
// killed.
//
// Timing: a tween created during frame N first advances in frame N + 1 by that
// frame's scaled duration. It reads its start value when it starts (after its
// delay), moves by the eased fraction of elapsed / duration, and on the frame
// it reaches its end takes the exact end value and then calls its completion
// callback. A tween is killed, without its callback, as soon as the object it
// animates is destroyed.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> fn);
    // Stops the tween; with complete, it first jumps to its end value and
    // calls its completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;
    float Duration() const;

    const std::weak_ptr<TweenCore>& core() const { return core_; }

  private:
    std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks. A tween placed in a sequence
// is driven by it, not on its own. A tween of the sequence whose target is
// destroyed is dropped (no callback) and the rest plays on; the whole sequence
// dies, without its callbacks, with the object given to SetLink. Callbacks run
// on the frame the timeline passes their time, in the order they were placed.
class Sequence {
  public:
    // A new, empty sequence in the current engine; it starts on the next frame.
    static Sequence Create();

    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceCore> core) : core_(std::move(core)) {}

    // Places the tween at the end of the timeline.
    Sequence& Append(Tween tween);
    // Places the tween at the start of the last appended or joined one.
    Sequence& Join(Tween tween);
    // Places the tween at a time from the start of the timeline.
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
    Sequence& SetDelay(float seconds);
    Sequence& SetLink(GameObject& object);
    Sequence& OnComplete(std::function<void()> fn);
    void Kill(bool complete = false);
    bool IsActive() const;
    float Duration() const;

  private:
    std::weak_ptr<SequenceCore> core_;
};

// The tweens of an object's transform (the widgets' own are in
// platform/ui/widget_tweens.h). World moves go through the parent's inverse map,
// so they land on the world target even under a scaled or moving parent.
Tween DoMove(Transform& target, Vector3 world, float duration);
Tween DoMoveX(Transform& target, float worldX, float duration);
Tween DoMoveY(Transform& target, float worldY, float duration);
Tween DoLocalMove(Transform& target, Vector3 local, float duration);
Tween DoLocalMoveX(Transform& target, float localX, float duration);
Tween DoLocalMoveY(Transform& target, float localY, float duration);
Tween DoScale(Transform& target, Vector3 scale, float duration);
Tween DoScale(Transform& target, float scale, float duration);
// Turns the local Euler angles to `euler`, each angle interpolated on its own:
// 0 to 360 is one full turn.
Tween DoRotate(Transform& target, Vector3 euler, float duration);
// A float from `from` to `to` handed to setter each frame; it dies with owner.
Tween DoFloat(GameObject& owner, float from, float to, float duration,
              std::function<void(float)> setter);

}  // namespace engine
