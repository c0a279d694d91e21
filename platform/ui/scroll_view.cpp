#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assign_changed.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/rect_mask.h"

namespace engine {

namespace {

// How much of the newest frame's speed goes into the speed a fling starts
// with; the rest is the speed before, so one uneven frame does not decide it.
constexpr float kNewSpeedShare = 0.6f;

}  // namespace

void ScrollView::Awake() {
    if (gameObject().GetComponent<TouchArea>() == nullptr) {
        gameObject().AddComponent<TouchArea>();
    }
    if (gameObject().GetComponent<RectMask>() == nullptr) {
        gameObject().AddComponent<RectMask>();
    }
}

float ScrollView::maxScroll() const {
    const GameObject* content = content_.get();
    if (content == nullptr) {
        return 0;
    }
    const Transform& ct = content->transform();
    if (horizontal_) {
        return std::max(0.0f, ct.size().x * ct.localScale().x - transform().size().x);
    }
    return std::max(0.0f, ct.size().y * ct.localScale().y - transform().size().y);
}

float ScrollView::Clamped(float scroll) const {
    return std::clamp(scroll, 0.0f, maxScroll());
}

void ScrollView::ScrollTo(float scroll) {
    scroll_ = Clamped(scroll);
    velocity_ = 0;
    MarkLayoutChanged();
}

bool ScrollView::PressIsMine(Vector2 world) const {
    const auto hits = engine().raycaster().CastAll(world);
    if (hits.empty()) {
        return false;
    }
    // The front-most hit decides: a dialog over the list takes the press.
    for (const GameObject* o = hits.front().object; o != nullptr; o = o->parent()) {
        if (o == &gameObject()) {
            return true;
        }
    }
    return false;
}

void ScrollView::Update(float /*dt*/) {
    const Input& in = engine().input();
    const float dt = engine().clock().unscaledDeltaTime;
    const float y = Along(engine().ScreenToWorld(in.pointerPosition()));
    if (in.GetPointerDown()) {
        tracking_ = PressIsMine(engine().ScreenToWorld(in.pointerPosition()));
        if (tracking_) {
            if (std::fabs(velocity_) >= kStopSpeed) {
                engine().CancelPress();  // the tap only stops the list
            }
            velocity_ = 0;
            dragging_ = false;
            pressY_ = y;
            lastY_ = y;
        }
    }
    if (tracking_ && in.GetPointer()) {
        if (!dragging_ && std::fabs(y - pressY_) > dragThreshold_) {
            dragging_ = true;
            engine().CancelPress();
            // The content follows from here, without a jump by the threshold.
            pressY_ = y;
            pressScroll_ = scroll_;
        }
        if (dragging_) {
            if (AssignChanged(scroll_, Clamped(pressScroll_ + (y - pressY_)))) {
                MarkLayoutChanged();
            }
            if (dt > 0) {
                const float speed = (y - lastY_) / dt;
                velocity_ = kNewSpeedShare * speed + (1 - kNewSpeedShare) * velocity_;
            }
        }
        lastY_ = y;
        return;
    }
    if (tracking_ && in.GetPointerUp()) {
        tracking_ = false;
        if (!dragging_) {
            velocity_ = 0;
        }
        dragging_ = false;
    }
    if (velocity_ != 0) {
        const float next = scroll_ + velocity_ * dt;
        if (AssignChanged(scroll_, Clamped(next))) {
            MarkLayoutChanged();
        }
        velocity_ *= std::pow(decelerationRate_, dt);
        if (scroll_ != next || std::fabs(velocity_) < kStopSpeed) {
            velocity_ = 0;  // an end, or slow enough to stop
        }
    }
}

void ScrollView::OnLayout() {
    GameObject* content = content_.get();
    if (content == nullptr) {
        return;
    }
    // The content may have grown or shrunk since the last frame.
    scroll_ = Clamped(scroll_);
    Transform& ct = content->transform();
    const Vector3 at = ct.localPosition();
    if (horizontal_) {
        const float w = ct.size().x * ct.localScale().x;
        const float viewLeft = transform().rectMin().x;
        ct.SetLocalPosition({viewLeft + ct.pivot().x * w - scroll_, at.y, at.z});
        return;
    }
    const float h = ct.size().y * ct.localScale().y;
    const float viewTop = transform().rectMin().y + transform().size().y;
    ct.SetLocalPosition({at.x, viewTop - (1 - ct.pivot().y) * h + scroll_, at.z});
}

}  // namespace engine
