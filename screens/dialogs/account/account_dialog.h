#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_rule.h"
#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/dialogs/account/settlement_kind.h"

class AdManager;
class AudioManager;
class DataManager;
class TemplateManager;

// One panel of the settlement: its level line, the gold and the double-gold video, the way on,
// and the gift bar (a track's filled part, the count on it and the gift at its end) where the
// settlement has one.
struct SettlementPanel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::Text> video;
    engine::Ref<engine::Text> next;
    engine::Ref<engine::Image> giftSlider;
    engine::Ref<engine::Text> giftText;
    engine::Ref<engine::Image> giftImage;
};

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
    // The stars over the ribbon, a celebration of the finish rather than a score: they pop in
    // one after another, each with a glint (its child "Sparkle").
    std::vector<engine::Ref<engine::GameObject>> Stars;

    // The four panels, one per settlement, and the challenge's time.
    SettlementPanel LevelFinish;
    SettlementPanel ThemesFinish;
    SettlementPanel InfiniteFinish;
    SettlementPanel ChallengeFinish;
    engine::Ref<engine::Text> CTimeText;
    // Why a challenge solved again that day earns nothing.
    engine::Ref<engine::GameObject> ChallengeGoldNote;
    // The chest of a theme's panel once it is open.
    engine::Sprite TOpenGiftSprite;

    // The heading on the ribbon, which names what was finished.
    engine::Ref<engine::Text> TitleText;

    bool m_isWatchVideo = false;
    int m_GoldNumber = 0;
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int m_themeIndex = 0;
    float m_sliderValue = 0;
    std::string m_sliderText;
    bool m_isGetGift = false;
    bool m_isGiftLevel = false;
    int m_isLevelOrTheme = 0;
    int m_levelId = 0;
    int m_themeId = 1;

    // Entry operations, one per settlement.
    void SetLevelInfo(int level);
    void SetThemesInfo(int level);
    void SetInfiniteInfo();
    void SetChallengeInfo(int time);
    // The entry operation a finished level names, and its name with its number for the log
    // ("SetLevelInfo 3").
    void Enter(const SettlementEntry& entry);
    static std::string EntryName(const SettlementEntry& entry);
    // When the way on shows an interstitial first (the finished level's mode decides); until
    // set, only once adverts are on.
    void SetAdvertRule(const AdRule& rule) { m_advertRule = rule; }

    // Pays the gold and goes on, through the advert rule, to where the settlement leads: home
    // after a challenge, the theme map after a theme's last level, else the next level.
    void OnNextButtonClick();
    void OnChallengeContinueClick() { OnNextButtonClick(); }
    void OnVideoButtonClick();

    // The video button, once pressed, stays used (a video closed early or none ready pays
    // nothing more): it turns gray and takes no more presses, rather than looking as before.
    void ShowVideoButtonUsed();

    // The opening and the bar jump to their end at once (the gift handed out as at the bar's
    // end): what a tap on any of the panel's buttons does while the panel opens, so that no
    // button ever ignores a tap; the tap after it goes on. Also the instant form of the opening.
    void FinishOpening();

    // "mm:ss" of whole seconds; minutes above 9 as they are.
    static std::string FormatTwoTime(int totalSeconds);

    // The opening steps are over (the bar has reached its target): Next,
    // Continue and the video do their own work from here on (before, they end the opening).
    bool ready() const { return m_ready; }
    // The gold of this settlement was paid (or handed to the video's reward).
    bool paid() const { return m_paid; }

    // How long the opening takes before the bar starts, and the bar's step.
    static constexpr float kOpeningSeconds = 1.12f;
    static constexpr float kBarStep = 0.01f;
    static constexpr float kBarStepSeconds = 0.06f;
    // The double-gold video of a challenge whose day's reward was used.
    static constexpr int kUsedChallengeVideoGold = 100;
    static constexpr const char* kUsedChallengeNote = "Today's gold went to your first try";
    // The stars drop from above the screen into the card, under the ribbon;
    // they wait wholly off the screen, tips included.
    static constexpr float kTopImagesStart = 760;
    static constexpr float kTopImagesEnd = 176;
    // The stars' pops: the first as the stars land, the next ones this far apart, each
    // growing past its size and settling back, its glint growing and going meanwhile.
    static constexpr float kFirstStarSeconds = 0.9f;
    static constexpr float kStarGapSeconds = 0.16f;
    static constexpr float kStarPopScale = 1.3f;
    static constexpr float kStarGrowSeconds = 0.18f;
    static constexpr float kStarSettleSeconds = 0.12f;
    static constexpr float kSparkleSeconds = 0.3f;

  protected:
    // Finds the managers the settlement works with, once.
    void Awake() override;

  private:
    void InitDialogShow();
    void ShowDiaLog(Action next);
    // Shows the panel (and hides the others); its gift bar is the one that fills.
    void ShowPanel(const SettlementPanel& panel);
    // The bar of the shown panel from `from` to `to` of `span` steps.
    void SetBar(int from, int to, int span);
    engine::Routine SliderAddMove();
    void ReachedTarget();
    void HandOutGift();
    void OpenGiftImage();
    // The coins that spring from the shown panel's gold, when it pays any.
    void BurstCoins();

    // The gift bar of the panel shown.
    engine::Ref<engine::Image> m_currentSlider;
    engine::Ref<engine::Text> m_currentSliderText;
    engine::Ref<engine::Image> m_currentGiftImage;
    engine::Ref<DataManager> m_data;
    engine::Ref<AdManager> m_ads;
    engine::Ref<TemplateManager> m_templates;
    engine::Ref<AudioManager> m_audio;
    AdRule m_advertRule;
    std::function<void()> m_wayOn;
    bool m_ready = false;
    bool m_paid = false;
    // The opening's steps and the bar's filling, to finish at once on a tap.
    std::vector<engine::Sequence> m_opening;
    engine::RoutineHandle m_slider;
    bool m_usedChallenge = false;
    // The finished theme level was its theme's last: Next leads to the map.
    bool m_lastThemeLevel = false;
    std::vector<const SettlementPanel*> Panels() const;
};
