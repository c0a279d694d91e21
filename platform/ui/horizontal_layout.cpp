/*
 * Places the active children in one pass from left to right, moving x on by each child's scaled
 * width plus the spacing. Centring needs an extra pass first, to learn the row's total width.
 */
#include "platform/ui/horizontal_layout.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace engine {

void HorizontalLayout::Apply() {
    GameObject& row = gameObject();
    const Transform& rt = row.transform();
    const Vector2 rmin = rt.rectMin();
    const float midY = rmin.y + rt.size().y * 0.5f;
    const auto placed = [](const GameObject& child) {
        return child.activeSelf() && !child.destroyPending();
    };
    float x = rmin.x + paddingLeft_;
    if (centred_) {
        float total = 0;
        int count = 0;
        for (const auto& child : row.children()) {
            if (placed(*child)) {
                const Transform& ct = child->transform();
                total += ct.size().x * ct.localScale().x;
                ++count;
            }
        }
        total += spacing_ * static_cast<float>(std::max(0, count - 1));
        // Centres the row in the space right of the padding: with width 400, padding 20 and three
        // children of 50 spaced by 10, total is 170 and the row starts 125 from the left edge.
        x = rmin.x + paddingLeft_ + (rt.size().x - paddingLeft_ - total) * 0.5f;
    }
    for (const auto& child : row.children()) {
        if (!placed(*child)) {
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
        // A position is that of the pivot, so the pivot's share of the scaled size is added to the
        // child's left and bottom edges.
        ct.SetLocalPosition({x + pv.x * w, midY - h * 0.5f + pv.y * h, old.z});
        x += w + spacing_;
    }
}

}  // namespace engine
