#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

// A box-shaped touch area. By default it covers its object's rectangle and so
// follows the object's size, world position, turn and scale; a size of its own
// (with an offset from the rectangle's centre) overrides that. A disabled
// area (SetEnabled(false)) is never hit.
class TouchArea : public Component {
  public:
    bool followsSize() const { return followsSize_; }
    // Gives the area a size of its own, in the object's local units.
    void SetSize(Vector2 size) {
        size_ = size;
        followsSize_ = false;
    }
    void FollowObjectSize() { followsSize_ = true; }
    Vector2 ownSize() const { return size_; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    TouchArea* AsTouchArea() override { return this; }

    // Whether a world point lies inside the area (borders included).
    bool Contains(Vector2 world) const;
    // The same for a point in the object's local units.
    bool ContainsLocal(Vector2 local) const;

  private:
    bool followsSize_ = true;
    Vector2 size_{};
    Vector2 offset_{};
};

}  // namespace engine
