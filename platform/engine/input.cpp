/*
 * Turns one frame's pointer events into the state that the getters report until the next call. The
 * down and up flags start afresh each frame, while the held flag, position and touches carry over.
 * Each event is applied in order, to the primary pointer, the touch list or both.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame(const std::vector<PointerEvent>& events) {
    down_ = false;
    up_ = false;
    // An ended touch stays listed for the frame in which it ended and is dropped at the start of
    // the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
    }
    for (const PointerEvent& e : events) {
        // The mouse and the first finger drive the primary pointer.
        if (e.pointerId == kMouse || e.pointerId == 0) {
            position_ = e.screen;
            switch (e.kind) {
                case PointerEvent::Kind::Down:
                    down_ = true;
                    held_ = true;
                    break;
                case PointerEvent::Kind::Up:
                    // An up without a press held is not reported, and a second one does not erase
                    // an up already seen this frame.
                    up_ = held_ || up_;
                    held_ = false;
                    break;
                case PointerEvent::Kind::Move:
                    break;
            }
        }
        if (e.pointerId < 0) {
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&e](const Touch& t) { return t.fingerId == e.pointerId; });
        if (e.kind == PointerEvent::Kind::Down) {
            if (it == touches_.end()) {
                touches_.push_back({e.pointerId, e.screen, TouchPhase::Began});
            } else {
                *it = {e.pointerId, e.screen, TouchPhase::Began};
            }
        } else if (it != touches_.end()) {
            it->position = e.screen;
            if (e.kind == PointerEvent::Kind::Up) {
                it->phase = TouchPhase::Ended;
            } else if (it->phase != TouchPhase::Began) {
                // Began outlasts moves in the same frame, so readers don't miss the start of a
                // touch.
                it->phase = TouchPhase::Moved;
            }
        }
    }
}

}  // namespace engine
