/*
 * Measures the column's active rows, fits the column's height to them when that is asked for, then
 * places the rows from the top edge down. The fitting has to come first, because the placing
 * starts from the rectangle it changes.
 */
#include "platform/ui/vertical_layout.h"

#include <vector>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// The height a child takes in the column, its scale included.
float TakenHeight(const Transform& t) {
    return t.size().y * t.localScale().y;
}

}  // namespace

void VerticalLayout::Apply() {
    GameObject& column = gameObject();
    Transform& ct = column.transform();
    std::vector<GameObject*> rows;
    for (const auto& child : column.children()) {
        if (child->activeSelf() && !child->destroyPending()) {
            rows.push_back(child.get());
        }
    }
    if (fitHeight_) {
        float total = paddingTop_ + paddingBottom_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            total += TakenHeight(rows[i]->transform()) + (i > 0 ? spacing_ : 0);
        }
        ct.SetSize({ct.size().x, total});
    }
    const Vector2 cmin = ct.rectMin();
    const float midX = cmin.x + ct.size().x * 0.5f;
    float top = cmin.y + ct.size().y - paddingTop_;
    for (GameObject* row : rows) {
        Transform& t = row->transform();
        if (t.stretch()) {
            t.ClearStretch();
        }
        const Vector2 pv = t.pivot();
        const float w = t.size().x * t.localScale().x;
        const float h = TakenHeight(t);
        const Vector3 old = t.localPosition();
        // The pivot is a fraction of the scaled size, counted from the lower left corner: with top
        // 100, h 20 and pv.y 0.5, y is 100 - 20 + 10 = 90.
        t.SetLocalPosition({midX - w * 0.5f + pv.x * w, top - h + pv.y * h, old.z});
        top -= h + spacing_;
    }
}

}  // namespace engine
