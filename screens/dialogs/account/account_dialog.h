#pragma once

#include <functional>
#include <string>

#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The settlement of a finished level: the level, the gold it earned and what
// a video would double it to, the gift bar (a gift every ten Normal levels, a
// theme's chests), the gift or chest handed out through the reward dialog
// when the bar reaches it, and the way on to the next level (or home after a
// challenge) through the advert policy. The level flow places a copy of the
// template and calls one of the four entry operations.
class AccountDialog : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The frame, animated on opening.
    engine::Ref<engine::GameObject> TopPart;
    engine::Ref<engine::GameObject> HornPart;
    engine::Ref<engine::GameObject> TopImages;
    engine::Ref<engine::GameObject> TopLight;
    engine::Ref<engine::GameObject> DialogPart;

    // Normal panel.
    engine::Ref<engine::GameObject> LevelFinish;
    engine::Ref<engine::Text> LLevelText;
    engine::Ref<engine::Text> LGoldText;
    engine::Ref<engine::Text> LGiftGetText;
    engine::Ref<engine::Image> LGiftGetSlider;
    engine::Ref<engine::Text> LVideoGoldText;
    engine::Ref<engine::Text> LNextButtonText;
    engine::Ref<engine::Image> LGiftImage;

    // Theme panel.
    engine::Ref<engine::GameObject> ThemesFinish;
    engine::Ref<engine::Text> TLevelText;
    engine::Ref<engine::Text> TGoldText;
    engine::Ref<engine::Text> TGiftGetText;
    engine::Ref<engine::Image> TGiftGetSlider;
    engine::Ref<engine::Text> TVideoGoldText;
    engine::Ref<engine::Text> TNextButtonText;
    engine::Ref<engine::Image> TGiftImage;
    engine::Sprite TOpenGiftSprite;

    // Infinite panel.
    engine::Ref<engine::GameObject> InfiniteFinish;
    engine::Ref<engine::Text> ILevelText;
    engine::Ref<engine::Text> IGoldText;
    engine::Ref<engine::Text> IVideoGoldText;
    engine::Ref<engine::Text> INextButtonText;

    // Challenge panel.
    engine::Ref<engine::GameObject> ChallengeFinish;
    engine::Ref<engine::Text> CTimeText;
    engine::Ref<engine::Text> CGoldText;
    engine::Ref<engine::Text> CVideoGoldText;
    engine::Ref<engine::Text> CNextButtonText;

    // The heading on the ribbon, which names what was finished.
    engine::Ref<engine::Text> TitleText;

    bool m_isWatchVideo = false;
    int m_GoldNumber = 0;
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int m_themeIndex = 0;
    float m_sliderValue = 0;
    engine::Ref<engine::Image> m_currentSlider;
    engine::Ref<engine::Text> m_currentSliderText;
    std::string m_sliderText;
    bool m_isGetGift = false;
    bool m_isGiftLevel = false;
    int m_isLevelOrTheme = 0;
    int m_levelId = 0;
    int m_themeId = 1;

    // Entry operations, one per mode.
    void SetLevelInfo(int level);
    void SetThemesInfo(int level);
    void SetInfiniteInfo();
    void SetChallengeInfo(int time);

    void OnNextButtonClick();
    void OnChallengeContinueClick();
    void OnVideoButtonClick();

    // The video button, once pressed, stays used (a video closed early or none ready pays
    // nothing more): it turns gray and takes no more presses, rather than looking as before.
    void ShowVideoButtonUsed();

    // "mm:ss" of whole seconds; minutes above 9 as they are.
    static std::string FormatTwoTime(int totalSeconds);

    // The opening steps are over (the bar has reached its target): Next,
    // Continue and the video answer from here on.
    bool ready() const { return m_ready; }
    // The gold of this settlement was paid (or handed to the video's reward).
    bool paid() const { return m_paid; }

    // How long the opening takes before the bar starts, and the bar's step.
    static constexpr float kOpeningSeconds = 1.12f;
    static constexpr float kBarStep = 0.01f;
    static constexpr float kBarStepSeconds = 0.06f;
    // The double-gold video of a challenge whose day's reward was used.
    static constexpr int kUsedChallengeVideoGold = 100;
    // The stars drop from above the screen into the card, under the ribbon;
    // they wait wholly off the screen, tips included.
    static constexpr float kTopImagesStart = 760;
    static constexpr float kTopImagesEnd = 176;

  private:
    void InitDialogShow();
    void ShowDiaLog(Action next);
    void ShowPanel(engine::GameObject* panel);
    // The bar of the shown panel from `from` to `to` of `span` steps.
    void SetBar(int from, int to, int span);
    engine::Routine SliderAddMove();
    void ReachedTarget();
    void HandOutGift();
    void OpenGiftImage();
    // The coins that spring from the shown panel's gold, when it pays any.
    void BurstCoins();

    engine::Ref<engine::Image> m_currentGiftImage;
    bool m_ready = false;
    bool m_paid = false;
    bool m_usedChallenge = false;
    // The finished theme level was its theme's last: Next leads to the map.
    bool m_lastThemeLevel = false;
};
