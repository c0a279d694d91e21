/*
 * Lines up a box's children along its axis, using their scaled sizes. Apply() gathers the children
 * that take part, resizes the box to them if asked, and only then reads the box's rectangle,
 * because the positions are worked out from its edges. The setters just mark the layout changed;
 * OnLayout() calls Apply() while the component is enabled.
 */
#include "platform/ui/box_layout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// The width and height a child takes in the line, its scale included.
Vector2 Taken(const Transform& t) {
    return {t.size().x * t.localScale().x, t.size().y * t.localScale().y};
}

}  // namespace

void BoxLayout::Apply() {
    GameObject& box = gameObject();
    Transform& bt = box.transform();
    const bool row = axis_ == Axis::Horizontal;
    std::vector<GameObject*> placed;
    for (const auto& child : box.children()) {
        if (child->activeSelf() && !child->destroyPending()) {
            placed.push_back(child.get());
        }
    }
    // Must come before the rectangle is read below. Paddings of 10 and 10, children of 40 and 60
    // and a spacing of 5 give 125; the size across the axis stays.
    if (fitLength_) {
        float total = paddingStart_ + paddingEnd_;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Vector2 taken = Taken(placed[i]->transform());
            total += (row ? taken.x : taken.y) + (i > 0 ? spacing_ : 0);
        }
        bt.SetSize(row ? Vector2{total, bt.size().y} : Vector2{bt.size().x, total});
    }
    const Vector2 bmin = bt.rectMin();
    const Vector2 bsize = bt.size();
    const float length = row ? bsize.x : bsize.y;
    // Where the first child starts: a row runs from the left edge to the
    // right, a column from the top edge down.
    const float start = row ? bmin.x : bmin.y + bsize.y;
    float at = row ? start + paddingStart_ : start - paddingStart_;
    if (centred_) {
        float total = 0;
        for (GameObject* child : placed) {
            const Vector2 taken = Taken(child->transform());
            total += row ? taken.x : taken.y;
        }
        // The max keeps an empty box at zero gaps; the unsigned 0 - 1 would wrap to a huge count.
        total += spacing_ * static_cast<float>(std::max<std::size_t>(placed.size(), 1) - 1);
        // Length 100, paddings 10 and 10 and total 60 give a lead of 10, so a row starts 20 from
        // the left. A line too long gives a negative lead and overhangs both ends equally.
        const float lead = (length - paddingStart_ - paddingEnd_ - total) * 0.5f;
        at = row ? start + paddingStart_ + lead : start - paddingStart_ - lead;
    }
    const float mid = row ? bmin.y + bsize.y * 0.5f : bmin.x + bsize.x * 0.5f;
    for (GameObject* child : placed) {
        Transform& ct = child->transform();
        if (ct.stretch()) {
            ct.ClearStretch();
        }
        const Vector2 pv = ct.pivot();
        const Vector2 taken = Taken(ct);
        const float w = taken.x;
        const float h = taken.y;
        const Vector3 old = ct.localPosition();
        if (row) {
            // The pivot's share of the size turns an edge into a position: at 10, width 40 and
            // pivot 0.5 give x = 30.
            ct.SetLocalPosition({at + pv.x * w, mid - h * 0.5f + pv.y * h, old.z});
            at += w + spacing_;
        } else {
            ct.SetLocalPosition({mid - w * 0.5f + pv.x * w, at - h + pv.y * h, old.z});
            at -= h + spacing_;
        }
    }
}

}  // namespace engine
