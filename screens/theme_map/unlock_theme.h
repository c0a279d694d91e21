#pragma once

#include <functional>
#include <string>

#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kit {
class Dialog;
}

class AdManager;
class DataManager;

// The dialog that opens a closed theme from number 15 on, for gold or for a
// rewarded video. The theme is opened, not entered: the player presses it
// again.
class UnlockTheme : public engine::Component {
  public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> TipsText;
    engine::Ref<engine::Text> GoldButtonText;
    engine::Ref<engine::Image> GoldButtonImage;
    // The badge of the theme on offer.
    engine::Ref<engine::Image> BadgeImage;
    engine::Ref<kit::Dialog> m_dialog;
    // The line that says the gold is short, shown with the tint.
    engine::Ref<engine::GameObject> ShortNote;
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int m_themeId = 0;
    int m_goldNumber = 0;
    Action RefreshThemeEffent;

    void InitUnlockThemeShow(LevelDifficulty difficulty, int themeId, int goldnum,
                             const std::string& themeName, Action refreshTheme);
    void OnBuyButtonClick();
    void OnVideoButtonClick();
    void OnCloseButtonClose();

    // Whether the dialog is up (not hidden nor closing).
    bool IsShown() const;

    // The tint of the gold button while the player has too little gold.
    static constexpr float kShortTint = 0.95f;
    static constexpr int kTipsFontSize = 30;
    static constexpr int kTipsMinFontSize = 18;

  protected:
    // Finds the managers it works with, once.
    void Awake() override;

  private:
    void Unlock();

    engine::Ref<DataManager> m_data;
    engine::Ref<AdManager> m_ads;
};
