/*
 * Works out where an object's rectangle lies from its pivot, size, turn, scale and optional
 * stretch. No derived value is cached: a stretched size or position is computed on each read from
 * the parent's rectangle, or from the canvas for a root, and world values walk the parent chain.
 * Moves and turns ask the engine for a redraw, while changes of size, scale, pivot or stretch mark
 * the layout dirty.
 */
#include "platform/engine/transform.h"

#include <cmath>

#include "platform/engine/assign_changed.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

namespace {

struct ParentRect {
    Vector2 min;
    Vector2 size;
};

// The rectangle is measured from the parent's pivot, the origin of the child's local position. A
// stretched parent's size() comes back here for its own parent, so the lookup climbs to an
// unstretched ancestor or the canvas.
ParentRect RectOfParent(const GameObject& owner) {
    if (const GameObject* p = owner.parent()) {
        return {p->transform().rectMin(), p->transform().size()};
    }
    // A root stretches in the canvas, centred on the origin.
    const Vector2 canvas = owner.engine().canvasSize();
    return {canvas * -0.5f, canvas};
}

}  // namespace

Vector3 Transform::localPosition() const {
    if (!stretch_) {
        return position_;
    }
    // In x, a parent 200 wide with a central pivot starts at -100. Anchors of 0.5 with offsets -20
    // and 30 give a lower edge of -20 and a width of 50, so a central pivot lands at 5.
    const ParentRect pr = RectOfParent(owner_);
    const Vector2 lo{pr.min.x + stretch_->anchorMin.x * pr.size.x + stretch_->offsetMin.x,
                     pr.min.y + stretch_->anchorMin.y * pr.size.y + stretch_->offsetMin.y};
    const Vector2 s = size();
    return {lo.x + pivot_.x * s.x, lo.y + pivot_.y * s.y, position_.z};
}

void Transform::Changed() const {
    owner_.engine().MarkChanged();
}

void Transform::LayoutChanged() const {
    owner_.engine().MarkLayoutDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    if (stretch_) {
        const Vector3 now = localPosition();
        if (now == p) {
            return;
        }
        // Equal shifts of both offsets move the rectangle without resizing it. A stretch has no
        // depth, so z stays in position_.
        const Vector2 delta{p.x - now.x, p.y - now.y};
        stretch_->offsetMin = stretch_->offsetMin + delta;
        stretch_->offsetMax = stretch_->offsetMax + delta;
        position_.z = p.z;
        Changed();
        return;
    }
    if (AssignChanged(position_, p)) {
        Changed();
    }
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (AssignChanged(euler_, degrees)) {
        Changed();
    }
}

void Transform::SetLocalScale(Vector3 s) {
    if (AssignChanged(scale_, s)) {
        LayoutChanged();
    }
}

void Transform::SetPivot(Vector2 p) {
    if (AssignChanged(pivot_, p)) {
        LayoutChanged();
    }
}

void Transform::SetStretch(const Stretch& stretch) {
    if (!stretch_ || !(*stretch_ == stretch)) {
        stretch_ = stretch;
        LayoutChanged();
    }
}

Vector3 Transform::position() const {
    const Vector3 local = localPosition();
    const GameObject* p = owner_.parent();
    if (p == nullptr) {
        return local;
    }
    // The local position is a point in the parent's space, so the parent's map applies, not this
    // object's own. z simply adds up the chain, untouched by turn or scale.
    const Vector2 xy = p->transform().localToWorld().Apply(local.xy());
    return {xy.x, xy.y, p->transform().position().z + local.z};
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* p = owner_.parent();
    if (p == nullptr) {
        SetLocalPosition(world);
        return;
    }
    const Vector2 xy = p->transform().localToWorld().Inverse().Apply(world.xy());
    SetLocalPosition({xy.x, xy.y, world.z - p->transform().position().z});
}

float Transform::worldRotationZ() const {
    float z = euler_.z;
    for (const GameObject* p = owner_.parent(); p != nullptr; p = p->parent()) {
        z += p->transform().euler_.z;
    }
    return z;
}

Vector2 Transform::lossyScale() const {
    Vector2 s{scale_.x, scale_.y};
    for (const GameObject* p = owner_.parent(); p != nullptr; p = p->parent()) {
        s.x *= p->transform().scale_.x;
        s.y *= p->transform().scale_.y;
    }
    return s;
}

Vector2 Transform::size() const {
    if (!stretch_) {
        return size_;
    }
    const ParentRect pr = RectOfParent(owner_);
    return {(stretch_->anchorMax.x - stretch_->anchorMin.x) * pr.size.x + stretch_->offsetMax.x -
                stretch_->offsetMin.x,
            (stretch_->anchorMax.y - stretch_->anchorMin.y) * pr.size.y + stretch_->offsetMax.y -
                stretch_->offsetMin.y};
}

void Transform::SetSize(Vector2 s) {
    if (stretch_ && stretch_->anchorMin == stretch_->anchorMax) {
        if (size() == s) {
            return;
        }
        // Hung from one point of the parent: the same point of this rectangle
        // stays where it is.
        const Vector2 a = stretch_->anchorMin;
        const Vector2 old = size();
        // With the anchor at 1, offsets -100 and 0 and a new size of 60, offsetMin becomes -100 +
        // 1 * (100 - 60) = -60 and offsetMax stays 0, so the right edge holds. offsetMax builds on
        // the updated offsetMin, so the order matters.
        stretch_->offsetMin = {stretch_->offsetMin.x + a.x * (old.x - s.x),
                               stretch_->offsetMin.y + a.y * (old.y - s.y)};
        stretch_->offsetMax = {stretch_->offsetMin.x + s.x, stretch_->offsetMin.y + s.y};
        size_ = s;
        LayoutChanged();
        return;
    }
    if (stretch_) {
        // Read before the reset, while the stretch still defines it. The pivot keeps its place and
        // the new size spreads around it.
        position_ = localPosition();
        stretch_.reset();
        size_ = s;
        LayoutChanged();
        return;
    }
    if (AssignChanged(size_, s)) {
        LayoutChanged();
    }
}

void Transform::ClearStretch() {
    if (stretch_) {
        // Both values are taken while the stretch is set, so the object keeps its present
        // rectangle but stops following its parent.
        const Vector3 p = localPosition();
        size_ = size();
        position_ = p;
        stretch_.reset();
    }
}

Vector2 Transform::rectMin() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y};
}

Affine2 Transform::localMatrix() const {
    const Vector3 p = localPosition();
    return Affine2::FromTrs(p.xy(), euler_.z, {scale_.x, scale_.y});
}

Affine2 Transform::localToWorld() const {
    Affine2 m = localMatrix();
    for (const GameObject* p = owner_.parent(); p != nullptr; p = p->parent()) {
        // Ancestors multiply from the left, so a point passes through the object's own map first
        // and the root's last.
        m = p->transform().localMatrix() * m;
    }
    return m;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 xy = localToWorld().Apply(local.xy());
    return {xy.x, xy.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 xy = localToWorld().Inverse().Apply(world.xy());
    return {xy.x, xy.y, world.z - position().z};
}

Vector2 Transform::worldCenter() const {
    const Vector2 s = size();
    return localToWorld().Apply({(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y});
}

Vector2 Transform::worldSize() const {
    const Vector2 s = size();
    // A negative scale mirrors the rectangle, hence the absolute values. Turns are ignored: these
    // are side lengths, not a bounding box.
    const Vector2 l = lossyScale();
    return {std::fabs(s.x * l.x), std::fabs(s.y * l.y)};
}

}  // namespace engine
