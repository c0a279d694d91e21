#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace engine {
class GameObject;
}

namespace kit {

// Where an object stands while the canvas is on its side, and where it
// stood upright: at every layout pass the placement of the canvas's
// orientation is applied (the setters leave an unchanged one alone). The
// upright placement is the object's own when the side one is set; for a
// group or a panel that keeps its size, not for a text that fits its width.
class SidePlacement : public engine::Component {
  public:
    // Stretched so over its parent, scaled by `scale`, while the canvas is
    // on its side.
    void Set(const engine::Stretch& side, float scale);
    // Stretched so over its parent on its side; its scale left to others
    // (a dialog's panel scales as it opens).
    void SetLeavingScale(const engine::Stretch& side);

  protected:
    void OnLayout() override;

  private:
    engine::Stretch upright_;
    float uprightScale_ = 1;
    engine::Stretch side_;
    float sideScale_ = 1;
    bool leavesScale_ = false;
};

// Gives the object its place on the canvas on its side (see SidePlacement):
// centred on the parent's centre shifted by `offset`, at its size, scaled.
void PlaceSideways(engine::GameObject& object, engine::Vector2 offset, float scale = 1);
// The same, at another size, the same point of the parent held (a panel or a
// list shorter on the low canvas).
void ResizeSideways(engine::GameObject& object, engine::Vector2 size);
// The same, stretched over the parent so (a bar along part of an edge).
void StretchSideways(engine::GameObject& object, const engine::Stretch& side);

}  // namespace kit
