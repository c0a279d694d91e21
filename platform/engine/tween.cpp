/*
 * Animates values over time. The Do functions build a core, RegisterTween gives it to the engine's
 * manager, which owns it, and the caller gets a weak handle to configure, kill or query it. Each
 * tick adds the scaled frame time to a core's own clock and advances it through delay, start,
 * eased steps and completion. A core placed in a sequence is skipped by the manager and advanced
 * by the sequence along its timeline. The flags killed, finished and inSequence decide who
 * advances a core and when the manager lets it go.
 */
#include "platform/engine/tween.h"

#include <limits>

#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/property_tween.h"
#include "platform/engine/tween_manager.h"

namespace engine {

namespace {

// Slack for float time sums: 60 frames of 1/60 s reach 1 s.
constexpr double kTimeSlack = 1e-6;

class FloatTween final : public TweenCore {
  public:
    FloatTween(std::weak_ptr<GameObject> owner, float from, float to,
               std::function<void(float)> set)
        : owner_(std::move(owner)), from_(from), to_(to), set_(std::move(set)) {}

    bool TargetAlive() const override { return !owner_.expired(); }
    void Begin() override {}
    void Apply(float eased) override {
        if (!owner_.expired() && set_) {
            // The end value is passed on as given, because interpolating at 1 could miss it by a
            // rounding error.
            set_(eased == 1.0f ? to_ : Lerp(from_, to_, eased));
        }
    }

  private:
    std::weak_ptr<GameObject> owner_;
    float from_;
    float to_;
    std::function<void(float)> set_;
};

template <class V>
Tween TransformTween(Transform& target, V to, float duration, V (*get)(GameObject&),
                     void (*set)(GameObject&, V)) {
    GameObject& owner = target.gameObject();
    auto core =
        std::make_shared<PropertyTween<GameObject, V>>(owner.weak_from_this(), to, get, set);
    return RegisterTween(owner.engine(), std::move(core), duration);
}

void RunCallback(const std::function<void()>& fn) {
    if (fn) {
        auto copy = fn;  // the callback may replace or kill its own tween
        copy();
    }
}

}  // namespace

Tween RegisterTween(Engine& engine, std::shared_ptr<TweenCore> core, float duration) {
    // A zero, negative or NaN duration, or instant mode, stores 0, which AdvanceTo() treats as
    // already at the end. The tween still starts and completes on a tick, not here.
    core->duration = duration > 0 && !engine.tweens().instant() ? duration : 0;
    core->createdFrame = engine.clock().frameCount;
    std::weak_ptr<TweenCore> weak = core;
    engine.tweens().Add(std::move(core));
    return Tween(weak);
}

// ---------------------------------------------------------------- TweenCore

bool TweenCore::AdvanceTo(double local) {
    if (killed || finished) {
        return true;
    }
    if (local + kTimeSlack < delay) {
        return false;
    }
    // Begin() is held back until the delay has passed, so a start value read there is the target's
    // value at that moment.
    if (!begun) {
        Begin();
        begun = true;
    }
    // With a delay of 0.5 and a duration of 2, a local time of 1.5 gives t = 0.5. A frame that
    // overshoots is caught below and lands on exactly 1.
    const double t = duration > 0 ? (local - delay) / duration : 1.0;
    if (t + kTimeSlack >= 1.0) {
        Apply(1.0f);
        // Set before the callback runs: if the callback completes or kills this same tween,
        // Complete() returns at once and the callback does not run twice.
        finished = true;
        RunCallback(onComplete);
        return true;
    }
    Apply(Evaluate(ease, static_cast<float>(t)));
    return false;
}

void TweenCore::Complete() {
    if (killed || finished) {
        return;
    }
    if (!begun) {
        Begin();
        begun = true;
    }
    Apply(1.0f);
    finished = true;
    RunCallback(onComplete);
}

// ------------------------------------------------------------- SequenceCore

bool SequenceCore::TargetAlive() const {
    // An empty weak_ptr also counts as expired, so the flag tells an unlinked sequence from one
    // whose object is gone.
    return !linked || !link.expired();
}

bool SequenceCore::AdvanceTo(double local) {
    if (killed || finished) {
        return true;
    }
    if (local + kTimeSlack < delay) {
        return false;
    }
    begun = true;
    return AdvanceTimeline(local - delay);
}

// Items are visited in placement order, not time order, and a tween gets the time since its own
// start. With 0.5 s tweens at 0 and 0.5, t = 0.7 finishes the first and puts the second at 0.2, so
// a long frame loses no time between them. A callback that kills the sequence ends the loop, and
// onComplete is skipped.
bool SequenceCore::AdvanceTimeline(double t) {
    bool allDone = true;
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& item = items[i];
        if (item.done) {
            continue;
        }
        if (t + kTimeSlack >= item.at) {
            if (item.tween) {
                if (!item.tween->TargetAlive() || item.tween->killed) {
                    item.done = true;  // dropped with its target
                } else {
                    item.done = item.tween->AdvanceTo(t - item.at);
                }
            } else {
                item.done = true;
                RunCallback(item.callback);
            }
        }
        allDone = allDone && item.done;
    }
    if (killed) {
        return true;
    }
    // Both tests are needed: a trailing interval lasts beyond the last item, and a tween whose
    // delay was raised after placement can outlast end.
    if (allDone && t + kTimeSlack >= end) {
        finished = true;
        RunCallback(onComplete);
        return true;
    }
    return false;
}

void SequenceCore::Complete() {
    if (killed || finished) {
        return;
    }
    begun = true;
    // A time far past the items' starts and lengths, so unfinished ones run to their ends in
    // placement order and onComplete follows.
    AdvanceTimeline(std::numeric_limits<double>::max() / 4);
}

// ------------------------------------------------------------- TweenManager

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    (ticking_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Tick(double scaledDt, std::int64_t frame) {
    frame_ = frame;
    // While set, Add() collects new tweens in added_, so a callback that creates one cannot
    // reallocate tweens_ under the reference tw. They join after the sweep and first run on a
    // later tick.
    ticking_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore& tw = *tweens_[i];
        // A tween made in this frame waits for the next, except in instant mode, where Complete()
        // ends it now and ignores its delay.
        if (tw.killed || tw.finished || tw.inSequence || (tw.createdFrame == frame && !instant_)) {
            continue;
        }
        if (!tw.TargetAlive()) {
            tw.killed = true;
            continue;
        }
        tw.elapsed += scaledDt;
        try {
            if (instant_) {
                tw.Complete();
            } else {
                tw.AdvanceTo(tw.elapsed);
            }
        } catch (const std::exception& e) {
            // The loop goes on with the other tweens. An exception from a sequence's item passes
            // up through the sequence, so the whole sequence is killed.
            tw.killed = true;
            Debug::LogError(std::string("a tween callback failed: ") + e.what());
        }
    }
    ticking_ = false;
    // Removal waits until the loop is over so that its indexes hold. Tweens taken over by a
    // sequence leave here too but live on, since the sequence's items share ownership.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->finished || t->inSequence; });
    for (auto& t : added_) {
        tweens_.push_back(std::move(t));
    }
    added_.clear();
}

// -------------------------------------------------------------------- Tween

Tween& Tween::SetEase(Ease ease) {
    if (auto c = core_.lock()) {
        c->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = core_.lock()) {
        c->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = core_.lock()) {
        c->onComplete = std::move(fn);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto c = core_.lock()) {
        if (complete) {
            // The final value and the callback happen inside this call, not on the next tick.
            c->Complete();
        }
        c->killed = true;
    }
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && !c->killed && !c->finished;
}

float Tween::Duration() const {
    auto c = core_.lock();
    return c ? c->duration : 0;
}

// ----------------------------------------------------------------- Sequence

Sequence Sequence::Create() {
    Engine& engine = Engine::Current();
    auto core = std::make_shared<SequenceCore>();
    core->createdFrame = engine.clock().frameCount;
    std::weak_ptr<SequenceCore> weak = core;
    engine.tweens().Add(std::move(core));
    return Sequence(weak);
}

namespace {

void Place(SequenceCore& seq, double at, const Tween& tween, bool setLastStart) {
    auto t = tween.core().lock();
    if (!t || t.get() == &seq) {
        return;
    }
    t->inSequence = true;
    seq.items.push_back({at, t, {}, false});
    if (setLastStart) {
        seq.lastStart = at;
    }
    // Appending 1 s gives start 0 and end 1; joining 2 s starts at 0 and moves end to 2; the next
    // append starts at 2. Delay and duration are read once, so set a tween's delay before placing
    // it.
    seq.end = std::max(seq.end, at + t->delay + t->duration);
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (auto s = core_.lock()) {
        Place(*s, s->end, tween, true);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto s = core_.lock()) {
        Place(*s, s->lastStart, tween, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (auto s = core_.lock()) {
        Place(*s, atSeconds > 0 ? atSeconds : 0, tween, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = core_.lock()) {
        // lastStart is left alone, so a Join after an interval still lines up with the start of
        // the tween before it.
        s->end += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto s = core_.lock()) {
        s->items.push_back({s->end, nullptr, std::move(fn), false});
    }
    return *this;
}

// If a callback at 1 s was placed before this one at 0.5 s, a single step from 0.4 to 1.1 runs the
// 1 s callback first.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto s = core_.lock()) {
        const double at = atSeconds > 0 ? atSeconds : 0;
        s->items.push_back({at, nullptr, std::move(fn), false});
        s->end = std::max(s->end, at);
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    if (auto s = core_.lock()) {
        s->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence& Sequence::SetLink(GameObject& object) {
    if (auto s = core_.lock()) {
        s->link = object.weak_from_this();
        s->linked = true;
    }
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
    if (auto s = core_.lock()) {
        s->onComplete = std::move(fn);
    }
    return *this;
}

void Sequence::Kill(bool complete) {
    if (auto s = core_.lock()) {
        if (complete) {
            s->Complete();
        }
        // The sequence's tweens stop where they are: they stay marked inSequence, so the manager
        // does not take them back.
        s->killed = true;
    }
}

bool Sequence::IsActive() const {
    auto s = core_.lock();
    return s && !s->killed && !s->finished;
}

float Sequence::Duration() const {
    auto s = core_.lock();
    return s ? static_cast<float>(s->end) : 0;
}

// ------------------------------------------------------------ the tweens

Tween DoMove(Transform& target, Vector3 world, float duration) {
    return TransformTween<Vector3>(
        target, world, duration, [](GameObject& o) { return o.transform().position(); },
        [](GameObject& o, Vector3 v) { o.transform().SetPosition(v); });
}

Tween DoMoveX(Transform& target, float worldX, float duration) {
    return TransformTween<float>(
        target, worldX, duration, [](GameObject& o) { return o.transform().position().x; },
        [](GameObject& o, float v) {
            // y and z are read afresh on each step, so an x tween and a y tween can run together
            // on one object.
            Vector3 p = o.transform().position();
            p.x = v;
            o.transform().SetPosition(p);
        });
}

Tween DoMoveY(Transform& target, float worldY, float duration) {
    return TransformTween<float>(
        target, worldY, duration, [](GameObject& o) { return o.transform().position().y; },
        [](GameObject& o, float v) {
            Vector3 p = o.transform().position();
            p.y = v;
            o.transform().SetPosition(p);
        });
}

Tween DoLocalMove(Transform& target, Vector3 local, float duration) {
    return TransformTween<Vector3>(
        target, local, duration, [](GameObject& o) { return o.transform().localPosition(); },
        [](GameObject& o, Vector3 v) { o.transform().SetLocalPosition(v); });
}

Tween DoLocalMoveX(Transform& target, float localX, float duration) {
    return TransformTween<float>(
        target, localX, duration, [](GameObject& o) { return o.transform().localPosition().x; },
        [](GameObject& o, float v) {
            Vector3 p = o.transform().localPosition();
            p.x = v;
            o.transform().SetLocalPosition(p);
        });
}

Tween DoLocalMoveY(Transform& target, float localY, float duration) {
    return TransformTween<float>(
        target, localY, duration, [](GameObject& o) { return o.transform().localPosition().y; },
        [](GameObject& o, float v) {
            Vector3 p = o.transform().localPosition();
            p.y = v;
            o.transform().SetLocalPosition(p);
        });
}

Tween DoScale(Transform& target, Vector3 scale, float duration) {
    return TransformTween<Vector3>(
        target, scale, duration, [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vector3 v) { o.transform().SetLocalScale(v); });
}

Tween DoScale(Transform& target, float scale, float duration) {
    return DoScale(target, Vector3{scale, scale, scale}, duration);
}

Tween DoRotate(Transform& target, Vector3 euler, float duration) {
    return TransformTween<Vector3>(
        target, euler, duration, [](GameObject& o) { return o.transform().localEulerAngles(); },
        [](GameObject& o, Vector3 v) { o.transform().SetLocalEulerAngles(v); });
}

Tween DoFloat(GameObject& owner, float from, float to, float duration,
              std::function<void(float)> setter) {
    // The setter gets its first value once any delay has passed; with a duration of 0 it is called
    // just once, with `to`.
    auto core = std::make_shared<FloatTween>(owner.weak_from_this(), from, to, std::move(setter));
    return RegisterTween(owner.engine(), std::move(core), duration);
}

}  // namespace engine
