#pragma once

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace engine {

// The box that RectMasks above an object clip it to, in world units, as the
// drawing and the ray-cast walks carry it down the tree.
struct ClipBox {
    bool on = false;
    Vector2 min{};
    Vector2 max{};

    // The clip for `object` (whose map to world is `map`): this one, narrowed
    // to the object's rectangle when it carries an enabled mask.
    ClipBox Within(const GameObject& object, const Affine2& map) const {
        if (object.rectMaskCount() == 0) {
            return *this;
        }
        if (!HasEnabledMask(object)) {
            return *this;
        }
        const Transform& t = object.transform();
        const Vector2 lo = t.rectMin();
        const Vector2 s = t.size();
        const Vector2 corners[] = {map.Apply(lo), map.Apply({lo.x + s.x, lo.y}),
                                   map.Apply({lo.x, lo.y + s.y}),
                                   map.Apply({lo.x + s.x, lo.y + s.y})};
        ClipBox box{true, corners[0], corners[0]};
        for (const Vector2& c : corners) {
            box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
            box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
        }
        if (on) {
            box.min = {std::max(box.min.x, min.x), std::max(box.min.y, min.y)};
            box.max = {std::min(box.max.x, max.x), std::min(box.max.y, max.y)};
        }
        return box;
    }

    // The first mask of the object decides, as a lookup of the RectMask would.
    static bool HasEnabledMask(const GameObject& object) {
        for (const auto& c : object.components()) {
            if (c->IsRectMask()) {
                return c->enabled();
            }
        }
        return false;
    }

    bool Contains(Vector2 p) const {
        return !on || (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y);
    }
};

}  // namespace engine
