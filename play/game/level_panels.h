#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// The small panel the game scene shows on its own: a level whose board never
// came.
class LevelPanels {
  public:
    // A dialog over the scene: a headline, one line of text and one button,
    // which closes it and runs onClick. While it is up the grid takes no
    // touches.
    static engine::GameObject& ShowMessage(const std::string& headline, const std::string& text,
                                           const std::string& button,
                                           std::function<void()> onClick);

    // "Leave this level?" with the reason and two buttons: Stay closes it (as
    // the return key does), Leave closes it and runs onLeave.
    static engine::GameObject& AskToLeave(const std::string& reason, std::function<void()> onLeave);

    static constexpr const char* kName = "LevelPanel";
    static constexpr const char* kLeaveName = "LeaveLevel";
    static constexpr const char* kLeaveHeadline = "Leave this level?";
};
