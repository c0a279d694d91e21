/*
 * Turns one frame's pointer events into a primary pointer state and a list of touches, and matches
 * key names. BeginFrame first clears what held for the last frame only, then applies the events in
 * order, so each builds on the state before it. The held flag and unfinished touches carry over
 * between frames.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace engine {

// Lengths must match too, so "Up" does not equal "UpArrow". Only A to Z are folded, whatever the
// locale.
bool KeyEvent::Is(std::string_view key) const {
    return std::equal(name.begin(), name.end(), key.begin(), key.end(), [](char a, char b) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(a) == lower(b);
    });
}

bool Input::GetKeyDown(std::string_view name) const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [name](const KeyEvent& k) { return k.Is(name); });
}

void Input::BeginFrame(const std::vector<PointerEvent>& events) {
    down_ = false;
    up_ = false;
    // An ended touch stays listed for one frame and is dropped at the start of the next.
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
                    // An up counts only if the pointer was held; the second operand keeps an
                    // earlier up of this frame.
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
            // Down then Move in one frame stays Began, but Down then Up shows as Ended.
            if (e.kind == PointerEvent::Kind::Up) {
                it->phase = TouchPhase::Ended;
            } else if (it->phase != TouchPhase::Began) {
                it->phase = TouchPhase::Moved;
            }
        }
    }
}

}  // namespace engine
