#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

// One pointer event from a backend, in screen pixels of the backend's window
// with the origin at the lower left and y up.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    // kMouse for the mouse (or a backend's single pointer), 0 and up for touches.
    int pointerId = -1;
    Vector2 screen{};
};

inline constexpr int kMouse = -1;

// One key pressed, named as SDL names keys ("Up", "Return", "Space", "Tab",
// "Escape", "A", "F1", "Keypad Enter"); names compare without regard to case.
struct KeyEvent {
    std::string name;
    bool shift = false;

    bool Is(std::string_view key) const;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position{};  // screen pixels
    TouchPhase phase = TouchPhase::Began;
};

// The pointer state of the current frame. The primary pointer is the mouse,
// or the first touch when touches are down. Down and up hold for the one
// frame in which the event arrived; several events of one frame collapse to
// the last position (a down and up in the same frame both show).
class Input {
  public:
    bool GetPointerDown() const { return down_; }
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const { return up_; }
    Vector2 pointerPosition() const { return position_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // The player asked to go back this frame (Escape, a phone's back key):
    // the scene's return button, where it has one, answers it.
    bool GetReturnDown() const { return returnDown_; }
    void SetReturnDown(bool down) { returnDown_ = down; }

    // The keys pressed this frame, oldest first.
    const std::vector<KeyEvent>& keysDown() const { return keys_; }
    bool GetKeyDown(std::string_view name) const;
    void SetKeysDown(std::vector<KeyEvent> keys) { keys_ = std::move(keys); }

    // Feeds one frame's events (the engine calls this at the start of a frame).
    void BeginFrame(const std::vector<PointerEvent>& events);

  private:
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool returnDown_ = false;
    Vector2 position_{};
    std::vector<Touch> touches_;
    std::vector<KeyEvent> keys_;
};

}  // namespace engine
