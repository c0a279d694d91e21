#include "screens/kit/side_placement.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/kit/anchor.h"

namespace kit {

void SidePlacement::Set(const engine::Stretch& side, float scale) {
    engine::Transform& t = gameObject().transform();
    if (!t.stretch()) {
        Place(gameObject(), Anchor::Centre, t.localPosition().xy());
    }
    upright_ = *t.stretch();
    uprightScale_ = t.localScale().x;
    side_ = side;
    sideScale_ = scale;
    OnLayout();
}

void SidePlacement::OnLayout() {
    engine::Transform& t = gameObject().transform();
    if (engine().orientation() == engine::Orientation::Landscape) {
        t.SetStretch(side_);
        t.SetLocalScale(sideScale_);
    } else {
        t.SetStretch(upright_);
        t.SetLocalScale(uprightScale_);
    }
}

namespace {

SidePlacement& PlacementOf(engine::GameObject& object) {
    auto* placement = object.GetComponent<SidePlacement>();
    return placement != nullptr ? *placement : object.AddComponent<SidePlacement>();
}

}  // namespace

void PlaceSideways(engine::GameObject& object, engine::Vector2 offset, float scale) {
    const engine::Vector2 size = object.transform().size();
    engine::Stretch side;
    side.anchorMin = AnchorPoint(Anchor::Centre);
    side.anchorMax = side.anchorMin;
    side.offsetMin = offset - size * 0.5f;
    side.offsetMax = side.offsetMin + size;
    PlacementOf(object).Set(side, scale);
}

void StretchSideways(engine::GameObject& object, const engine::Stretch& side) {
    PlacementOf(object).Set(side, 1);
}

}  // namespace kit
