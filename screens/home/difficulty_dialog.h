#pragma once

#include <array>

#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kit {
class Dialog;
}

// The dialog of the Infinite and Challenge modes: four difficulties to choose
// from; for the challenge also today's puzzle, the countdown to the next
// day's puzzles, the day's gifts and the locks by Normal progress. It lives
// as long as the home scene; its close button hides it.
class DifficultyDialog : public engine::Component {
  public:
    engine::Ref<engine::GameObject> InfinitePart;
    engine::Ref<engine::GameObject> ChallengePart;
    engine::Ref<engine::Text> ChallengeTimeText;
    engine::Ref<engine::Text> ChallengeThemeText;
    std::array<engine::Ref<engine::Image>, 4> ChallengeGitfs;
    std::array<engine::Ref<engine::Image>, 4> ChallengeButtons;
    // What a locked challenge button says unlocks it; one per difficulty.
    std::array<engine::Ref<engine::GameObject>, 4> ChallengeLocks;
    engine::Sprite GrayBoxSprite;
    engine::Sprite LightBoxSprite;
    engine::Sprite OpenBoxSprite;
    // The dialog's frame, which shows and hides it.
    engine::Ref<kit::Dialog> m_dialog;

    float m_oneseconds = 0;
    long long m_remainTime = 0;  // seconds to the next local midnight
    bool m_isChallengeMode = false;
    LevelDifficulty m_levelDifficulty = LevelDifficulty::Easy;

    // Shows the part of the current mode, fills it and shows the dialog.
    void InitDialogInfo();
    void InitChallengeData();
    void OnDifficultyButtonClick(int index);
    void OnCloseButtonClick();

    static std::string GetRemainTimeString(long long nTime);

  protected:
    void Update(float dt) override;

  private:
    static constexpr float kRounding = 1e-4f;
    void WriteCountdown();
};
