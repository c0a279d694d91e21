/*
 * Tests points against a box in the object's local units; world points are first taken through the
 * inverse of the object's map.
 */
#include "platform/engine/touch_area.h"

#include "platform/engine/game_object.h"

namespace engine {

bool TouchArea::Contains(Vector2 world) const {
    bool invertible = false;
    const Affine2 toLocal = transform().localToWorld().Inverse(&invertible);
    // A scale of 0 leaves nothing to touch.
    return invertible && ContainsLocal(toLocal.Apply(world));
}

bool TouchArea::ContainsLocal(Vector2 local) const {
    const Transform& t = transform();
    const Vector2 rmin = t.rectMin();
    const Vector2 rsize = t.size();
    Vector2 size = rsize;
    Vector2 lo = rmin + offset_;
    if (!followsSize_) {
        size = size_;
        // Centres the own size on the rectangle, then shifts it: a 100 by 40 rectangle from (0, 0)
        // with size 20 by 20 and offset (10, 0) gives (50, 10) to (70, 30).
        lo = {rmin.x + rsize.x * 0.5f + offset_.x - size.x * 0.5f,
              rmin.y + rsize.y * 0.5f + offset_.y - size.y * 0.5f};
    }
    return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y &&
           local.y <= lo.y + size.y;
}

}  // namespace engine
