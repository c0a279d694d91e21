#include "play/title/trail_effect.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_tweens.h"

void TrailEffect::Update(float dt) {
    if (engine().reducedMotion()) {
        return;  // nothing flies, so nothing leaves a trail
    }
    untilNext_ -= dt;
    if (untilNext_ <= 0) {
        untilNext_ += interval;
        Drop();
    }
}

void TrailEffect::Drop() {
    // The sparkle stays where it was dropped: under the flying object's
    // parent, drawn just behind the flying object.
    engine::GameObject* flying = gameObject().parent();
    if (flying == nullptr || flying->parent() == nullptr) {
        return;
    }
    engine::GameObject& sparkle = engine::GameObject::Create("TrailSparkle", flying->parent());
    sparkle.SetSiblingIndex(flying->GetSiblingIndex());
    sparkle.transform().SetSize({size, size});
    sparkle.transform().SetPosition(transform().position());
    auto& image = sparkle.AddComponent<engine::Image>();
    image.SetSprite("effect/light");
    engine::DoScale(sparkle.transform(), 0.3f, life);
    // The sparkle may be gone before its fade completes, so the callback holds a ref and asks it
    // again instead of keeping a plain pointer.
    engine::Ref<engine::GameObject> dropped = sparkle;
    engine::DoFade(image, 0, life).OnComplete([dropped] {
        if (auto* object = dropped.get()) {
            engine::Destroy(object);
        }
    });
}
