#include "platform/ui/horizontal_layout.h"

#include "platform/engine/game_object.h"

namespace engine {

void HorizontalLayout::Apply() {
    GameObject& row = gameObject();
    const Transform& rt = row.transform();
    const Vector2 rmin = rt.rectMin();
    const float midY = rmin.y + rt.size().y * 0.5f;
    float x = rmin.x + paddingLeft_;
    for (const auto& child : row.children()) {
        if (!child->activeSelf() || child->destroyPending()) {
            continue;
        }
        Transform& ct = child->transform();
        if (ct.stretch()) {
            ct.ClearStretch();
        }
        const Vector2 s = ct.size();
        const Vector2 pv = ct.pivot();
        const Vector3 scale = ct.localScale();
        const float w = s.x * scale.x;
        const float h = s.y * scale.y;
        const Vector3 old = ct.localPosition();
        ct.SetLocalPosition({x + pv.x * w, midY - h * 0.5f + pv.y * h, old.z});
        x += w + spacing_;
    }
}

}  // namespace engine
