#include "screens/kit/side_placement.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/kit/anchor.h"

namespace kit {

void SidePlacement::Set(engine::Vector2 offset, float scale) {
    engine::Transform& t = gameObject().transform();
    if (!t.stretch()) {
        Place(gameObject(), Anchor::Centre, t.localPosition().xy());
    }
    upright_ = *t.stretch();
    uprightScale_ = t.localScale().x;
    side_ = offset;
    sideScale_ = scale;
    OnLayout();
}

void SidePlacement::OnLayout() {
    engine::Transform& t = gameObject().transform();
    if (engine().orientation() == engine::Orientation::Landscape) {
        Place(gameObject(), Anchor::Centre, side_);
        t.SetLocalScale(sideScale_);
    } else {
        t.SetStretch(upright_);
        t.SetLocalScale(uprightScale_);
    }
}

void PlaceSideways(engine::GameObject& object, engine::Vector2 offset, float scale) {
    auto* placement = object.GetComponent<SidePlacement>();
    if (placement == nullptr) {
        placement = &object.AddComponent<SidePlacement>();
    }
    placement->Set(offset, scale);
}

}  // namespace kit
