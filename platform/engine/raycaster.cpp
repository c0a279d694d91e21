#include "platform/engine/raycaster.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"

namespace engine {

namespace {

// Walks the active tree in draw order with each object's world map, so no
// object's map is computed twice.
void Collect(GameObject& o, const Affine2& parentMap, Vector2 world,
             std::vector<RaycastHit>& hits) {
    if (!o.activeSelf() || o.destroyPending()) {
        return;
    }
    const Affine2 map = parentMap * o.transform().localMatrix();
    bool inverted = false;
    Vector2 local{};
    for (const auto& c : o.components()) {
        auto* area = dynamic_cast<TouchArea*>(c.get());
        if (area == nullptr || !area->enabled() || area->destroyPending()) {
            continue;
        }
        if (!inverted) {
            bool ok = false;
            const Affine2 inv = map.Inverse(&ok);
            if (!ok) {
                break;  // a scale of 0: nothing of it can be touched
            }
            local = inv.Apply(world);
            inverted = true;
        }
        if (area->ContainsLocal(local)) {
            hits.push_back({&o, area, world});
        }
    }
    for (const auto& child : o.children()) {
        Collect(*child, map, world, hits);
    }
}

}  // namespace

void Raycaster::CastAll(Vector2 world, std::vector<RaycastHit>& hits) const {
    hits.clear();
    engine_.RootsInDrawOrder(roots_);
    for (GameObject* root : roots_) {
        Collect(*root, Affine2{}, world, hits);
    }
    std::reverse(hits.begin(), hits.end());
}

std::vector<RaycastHit> Raycaster::CastAll(Vector2 world) const {
    std::vector<RaycastHit> hits;
    CastAll(world, hits);
    return hits;
}

}  // namespace engine
