#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {

class GameObject;

// A scroll view, vertical unless SetHorizontal(true). Its object is the
// window onto `content`, a child (usually a layout that fits its length)
// that the finger moves up and down, or sideways. Released while moving, the content keeps going
// and slows down; it stops at either end, never further. A press that moves less than the drag
// threshold stays a tap, so a button in the content still clicks; once it moves further it is a
// drag, and the press clicks nothing. A tap that stops a moving list only stops it.
//
// The view clips its content to its rectangle (it adds a RectMask) and takes
// presses anywhere on it (it adds a TouchArea). Scrolling runs on unscaled
// time, so a list in a pause dialog scrolls.
class ScrollView : public Component {
  public:
    void SetContent(GameObject& content) {
        content_ = &content;
        MarkLayoutChanged();
    }
    GameObject* content() const { return content_.get(); }

    // Sideways: the content's left edge starts at the view's left edge and a
    // drag to the left scrolls it on.
    void SetHorizontal(bool horizontal) {
        horizontal_ = horizontal;
        MarkLayoutChanged();
    }
    bool horizontal() const { return horizontal_; }

    // How far the content is scrolled: 0 with its top (left edge) at the
    // view's top (left edge), maxScroll() with its far end at the view's.
    float scroll() const { return scroll_; }
    float maxScroll() const;
    // Jumps to a scroll (clamped) and stops any motion.
    void ScrollTo(float scroll);

    // Units a second, positive while the content moves up (left).
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // The share of its speed a fling keeps after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // How far (world units) a press moves before it is a drag.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float units) { dragThreshold_ = units; }

    // Below this speed a fling stops.
    static constexpr float kStopSpeed = 10;

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnLayout() override;

  private:
    bool PressIsMine(Vector2 world) const;
    float Clamped(float scroll) const;
    // The pointer's place along the scroll: up, or leftwards, is positive.
    float Along(Vector2 world) const { return horizontal_ ? -world.x : world.y; }

    Ref<GameObject> content_;
    float scroll_ = 0;
    float velocity_ = 0;
    float decelerationRate_ = 0.135f;
    float dragThreshold_ = 12;
    bool tracking_ = false;  // a press began on the view
    bool dragging_ = false;
    float pressY_ = 0;
    float pressScroll_ = 0;
    float lastY_ = 0;
    bool horizontal_ = false;
};

}  // namespace engine
