/*
 * Swaps an object between an upright and a sideways placement as the canvas turns. The free
 * functions work out a sideways stretch and pass it to the object's one SidePlacement, added on
 * first use. Set records the current placement as the upright one and then runs OnLayout, which
 * applies whichever fits the orientation.
 */
#include "screens/kit/side_placement.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/kit/anchor.h"

namespace kit {

void SidePlacement::Set(const engine::Stretch& side, float scale) {
    engine::Transform& t = gameObject().transform();
    // An object without a stretch is first pinned to its parent's centre where it stands, so there
    // is one to dereference below.
    if (!t.stretch()) {
        Place(gameObject(), Anchor::Centre, t.localPosition().xy());
    }
    upright_ = *t.stretch();
    uprightScale_ = t.localScale().x;
    side_ = side;
    sideScale_ = scale;
    OnLayout();
}

void SidePlacement::SetLeavingScale(const engine::Stretch& side) {
    // Set before the call, since Set ends in OnLayout, which would otherwise overwrite the scale.
    leavesScale_ = true;
    Set(side, 1);
}

void SidePlacement::OnLayout() {
    engine::Transform& t = gameObject().transform();
    const bool side = engine().orientation() == engine::Orientation::Landscape;
    t.SetStretch(side ? side_ : upright_);
    if (!leavesScale_) {
        t.SetLocalScale(side ? sideScale_ : uprightScale_);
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
    // For size {720, 260} and offset {-320, 110} the corners are {-680, -20} and {40, 240}.
    side.offsetMin = offset - size * 0.5f;
    side.offsetMax = side.offsetMin + size;
    PlacementOf(object).Set(side, scale);
}

void ResizeSideways(engine::GameObject& object, engine::Vector2 size) {
    engine::Transform& t = object.transform();
    if (!t.stretch()) {
        Place(object, Anchor::Centre, t.localPosition().xy());
    }
    // Hung from one point of the parent, the same point of the object stays.
    engine::Stretch side = *t.stretch();
    const engine::Vector2 a = side.anchorMin;
    const engine::Vector2 old = t.size();
    // The anchor weighs the shift: at a.y = 1, shrinking from 900 to 600 raises the lower edge by
    // 300 and leaves the top in place; at 0 the lower edge stays.
    side.offsetMin = {side.offsetMin.x + a.x * (old.x - size.x),
                      side.offsetMin.y + a.y * (old.y - size.y)};
    side.offsetMax = side.offsetMin + size;
    PlacementOf(object).SetLeavingScale(side);
}

void StretchSideways(engine::GameObject& object, const engine::Stretch& side) {
    PlacementOf(object).Set(side, 1);
}

}  // namespace kit
