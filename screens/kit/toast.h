#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace kit {

// A short line that shows over everything for a moment and fades away, for a
// press whose answer is that there is nothing to show (no video is ready). It
// takes no touches; a newer toast replaces the one still up.
class Toast {
  public:
    static constexpr const char* kName = "Toast";
    // Above the dialogs, the managers and the house adverts' cards.
    static constexpr int kSortingOrder = 2200;
    static constexpr float kShowSeconds = 1.8f;
    static constexpr float kFadeSeconds = 0.3f;

    static engine::GameObject& Show(const std::string& text);
};

}  // namespace kit
