#pragma once

#include <optional>

#include "platform/engine/math.h"

namespace engine {

class GameObject;

// Where an object stretches inside its parent's rectangle: corners at
// anchorMin and anchorMax (fractions of the parent's size, 0 to 1), moved by
// offsetMin (lower left) and offsetMax (upper right) in parent units.
struct Stretch {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 offsetMin{0, 0};
    Vector2 offsetMax{0, 0};
    bool operator==(const Stretch&) const = default;
};

// The placement of one GameObject: a rectangle of `size` whose pivot (a
// fraction of the size, default the centre) sits at the local position, turned
// by the Euler z angle (degrees, counter-clockwise) and scaled, all relative to
// the parent's pivot. World space is canvas space (Engine::canvasSize), origin
// at the centre, y up.
//
// With a stretch set, size and local position follow the parent's rectangle;
// setting the local position then shifts both offsets. Setting the size drops
// a stretch that spans part of the parent; one hung from a single point of
// the parent (anchorMin equal to anchorMax) is kept, with the same point of
// the object's rectangle staying in place.
//
// A setter that changes anything marks the engine's frame as changed, so the
// next frame is drawn.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;  // world
    void SetPosition(Vector3 world);

    Vector3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    // The sum of the z turns up the hierarchy.
    float worldRotationZ() const;

    Vector3 localScale() const { return scale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalScale(float s) { SetLocalScale(Vector3{s, s, s}); }
    // The product of the scales up the hierarchy (x and y).
    Vector2 lossyScale() const;

    Vector2 size() const;
    void SetSize(Vector2 s);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p);

    void SetStretch(const Stretch& stretch);
    void ClearStretch();
    const std::optional<Stretch>& stretch() const { return stretch_; }

    // Local rectangle relative to the pivot: lower-left corner and size.
    Vector2 rectMin() const;

    // Maps this object's local space to world space (and back).
    Affine2 localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The world position of the rectangle's centre, and the rectangle's world
    // size (size times lossy scale, never negative).
    Vector2 worldCenter() const;
    Vector2 worldSize() const;

    // The object's map relative to its parent.
    Affine2 localMatrix() const;

  private:
    // Every setter that changes the placement marks the frame as changed.
    void Changed() const;
    // A change a layout reads (size, scale, pivot, stretch): drawn and laid out.
    void LayoutChanged() const;

    GameObject& owner_;
    Vector3 position_{};
    Vector3 euler_{};
    Vector3 scale_ = Vector3::One();
    Vector2 size_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    std::optional<Stretch> stretch_;
};

}  // namespace engine
