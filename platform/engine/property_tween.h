#pragma once

#include <memory>
#include <utility>

#include "platform/engine/math.h"
#include "platform/engine/tween.h"
#include "platform/engine/tween_manager.h"

// What a library on top of the engine needs to tween properties of its own
// components (the widgets' colours and values) the way the engine's tweens run.
namespace engine {

class Engine;

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A tween of one property of T, read and written through two plain functions; it
// ends when the target is gone.
template <class T, class V>
class PropertyTween final : public TweenCore {
  public:
    using Getter = V (*)(T&);
    using Setter = void (*)(T&, V);

    PropertyTween(std::weak_ptr<T> target, V to, Getter get, Setter set)
        : target_(std::move(target)), to_(to), get_(get), set_(set) {}

    bool TargetAlive() const override { return !target_.expired(); }
    void Begin() override {
        if (auto t = target_.lock()) {
            from_ = get_(*t);
        }
    }
    void Apply(float eased) override {
        if (auto t = target_.lock()) {
            set_(*t, eased == 1.0f ? to_ : Lerp(from_, to_, eased));
        }
    }

  private:
    std::weak_ptr<T> target_;
    V from_{};
    V to_;
    Getter get_;
    Setter set_;
};

// Hands the tween to the engine's tween manager: it first advances in the next frame.
Tween RegisterTween(Engine& engine, std::shared_ptr<TweenCore> core, float duration);

// A tween of a property of a component, which dies with the component.
template <class C, class V>
Tween ComponentTween(C& target, V to, float duration, V (*get)(C&), void (*set)(C&, V)) {
    std::weak_ptr<C> weak = std::static_pointer_cast<C>(target.shared_from_this());
    auto core = std::make_shared<PropertyTween<C, V>>(std::move(weak), to, get, set);
    return RegisterTween(target.engine(), std::move(core), duration);
}

}  // namespace engine
