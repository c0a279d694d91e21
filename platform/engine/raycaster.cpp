#include "platform/engine/raycaster.h"

#include <algorithm>

#include "platform/engine/clip_box.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"

namespace engine {

namespace {

// Walks the active tree in draw order with each object's world map, so no
// object's map is computed twice.
void Collect(GameObject& o, const Affine2& parentMap, const ClipBox& parentClip, Vector2 world,
             std::vector<RaycastHit>& hits) {
    // Leaves without an area (a cell's letter) need no map at all.
    if (!o.activeSelf() || o.destroyPending() || (o.touchAreaCount() == 0 && o.childCount() == 0)) {
        return;
    }
    const Affine2 map = parentMap * o.transform().localMatrix();
    const ClipBox clip = parentClip.Within(o, map);
    if (clip.on && !clip.Contains(world)) {
        return;  // nothing below a mask is touched outside it
    }
    if (o.touchAreaCount() > 0) {
        bool ok = false;
        const Affine2 inv = map.Inverse(&ok);
        // With a scale of 0 nothing of the object can be touched.
        const Vector2 local = ok ? inv.Apply(world) : Vector2{};
        for (const auto& c : o.components()) {
            TouchArea* area = c->AsTouchArea();
            if (ok && area != nullptr && area->enabled() && !area->destroyPending() &&
                area->ContainsLocal(local)) {
                hits.push_back({&o, area, world});
            }
        }
    }
    for (const auto& child : o.children()) {
        Collect(*child, map, clip, world, hits);
    }
}

}  // namespace

void Raycaster::CastAll(Vector2 world, std::vector<RaycastHit>& hits) const {
    hits.clear();
    engine_.RootsInDrawOrder(roots_);
    for (GameObject* root : roots_) {
        Collect(*root, Affine2{}, ClipBox{}, world, hits);
    }
    std::reverse(hits.begin(), hits.end());
}

std::vector<RaycastHit> Raycaster::CastAll(Vector2 world) const {
    std::vector<RaycastHit> hits;
    CastAll(world, hits);
    return hits;
}

}  // namespace engine
