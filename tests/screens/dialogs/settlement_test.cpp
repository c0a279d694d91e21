// The settlement of a finished level, reached by playing the level through
// the engine's input: the gift bar of Normal and Theme levels and what it
// hands out, the double-gold video, the Challenge's daily reward and time,
// and the gold paid exactly once on every way out.
#include <functional>
#include <string>
#include <vector>

#include "data/progress_keys.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play/game/game_controller.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/comfort.h"
#include "screens/kit/dialog.h"
#include "screens/kit/text_fit_check.h"
#include "screens/shell/template_manager.h"
#include "tests/platform/full_disk.h"
#include "tests/play/scene/play_fixture.h"

namespace {

constexpr const char* kDialog = "AccountDialog";
constexpr const char* kPanel = "AccountDialog/DialogPart/";

class Settlement : public PlayTest {
  protected:
    // The level's scene, with a home scene to come back to.
    void StartLevel() {
        engine->scenes().Register("HomeScene", [] { engine::GameObject::Create("Canvas"); });
        Start();
    }
    void StartNormal(int level) {
        Data().SetCurrentModeType(ModeType::Normal);
        Data().SetCurrentNormalLevel(level);
        StartLevel();
    }
    void StartChallenge(LevelDifficulty difficulty) {
        Data().SetCurrentModeType(ModeType::Challenge);
        Data().SetChallengeLevelInfo(difficulty, 1);
        engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
        StartLevel();
    }
    // A Theme level of Easy theme 1 made `levels` long (its levels repeated
    // in turn), once its board has come from the generator: false when it
    // has not.
    bool StartTheme(int levels, int level) {
        Data().EditContent([levels](ContentCatalogue& c) {
            auto& themes = c.themeConfig()->EasyTheme.at(0).LevelList;
            const std::size_t original = themes.size();
            for (std::size_t i = original; i < static_cast<std::size_t>(levels); ++i) {
                SearchConfig::LevelItem copy = themes[i % original];
                copy.levelID = static_cast<int>(i) + 1;
                themes.push_back(copy);
            }
            themes.resize(static_cast<std::size_t>(levels));
        });
        Data().SetCurrentModeType(ModeType::Theme);
        Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, level);
        Data().SetThemeProgress(LevelDifficulty::Easy, 1, level);
        StartLevel();
        return AwaitGeneratedBoard();
    }
    // Plays the level to its end and waits for the settlement to open.
    AccountDialog& FinishAndOpen() {
        FinishLevel();
        for (int i = 0; i < 600 && Dialog() == nullptr; ++i) {
            Frames(1);
        }
        AccountDialog* d = Dialog();
        if (d == nullptr) {
            throw std::runtime_error("the settlement did not open");
        }
        return *d;
    }
    static AccountDialog* Dialog() {
        engine::GameObject* root = Find(kDialog);
        return root != nullptr ? root->GetComponent<AccountDialog>() : nullptr;
    }
    // Waits until the opening steps (and the bar) are over.
    void Settle(AccountDialog& d) {
        for (int i = 0; i < 600 && !d.ready(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(d.ready());
        Frames(2);
    }
    int Gold() { return Data().GetCurrentGoldCount(); }
    // The number a "+ n" text shows.
    static int Shown(const std::string& path) {
        const std::string text = TextAt(path);
        EXPECT_EQ(text.rfind("+ ", 0), 0u) << path << ": " << text;
        return std::stoi(text.substr(2));
    }
    static RewardDialog* OpenReward() {
        for (kit::Dialog* dialog : kit::Dialog::OpenDialogs()) {
            if (auto* reward = dialog->gameObject().GetComponent<RewardDialog>()) {
                return reward;
            }
        }
        return nullptr;
    }
    void PressRewardOk() {
        RewardDialog* reward = OpenReward();
        ASSERT_NE(reward, nullptr);
        Wait(0.4f);
        Press(reward->gameObject().name() + "/Panel/BtOK");
        Frames(15);
    }
    // The gold kept in the preference store, read by a new run.
    int StoredGold() {
        Restart();
        return engine->prefs().GetInt(ProgressKeys::GoodCount(GoodsType::Coin), -1);
    }
    float Fill(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr ? o->GetComponent<engine::Image>()->fillAmount() : -1;
    }
};

// ------------------------------------------------------------ Normal gift bar

struct BarCase {
    int level;
    const char* from;
    const char* to;
    float fromFill;
    float toFill;
    bool gift;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class NormalBar : public Settlement, public testing::WithParamInterface<BarCase> {};

TEST_P(NormalBar, RunsOneStepOfTenAndHandsOutTheGiftOfEveryTenthLevel) {
    const BarCase& c = GetParam();
    StartNormal(c.level);
    AccountDialog& d = FinishAndOpen();
    const std::string bar = std::string(kPanel) + "LevelFinish/GiftBar/";
    EXPECT_TRUE(Find(std::string(kPanel) + "LevelFinish")->activeSelf());
    EXPECT_FALSE(Find(std::string(kPanel) + "ThemesFinish")->activeSelf());
    EXPECT_EQ(TextAt(std::string(kPanel) + "LevelFinish/LevelText"),
              "Level " + std::to_string(c.level));
    EXPECT_EQ(TextAt(std::string(kPanel) + "LevelFinish/BtNext"),
              "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(TextAt(bar + "Text"), c.from);
    EXPECT_NEAR(Fill(bar + "Slider"), c.fromFill, 1e-4);
    EXPECT_EQ(d.m_isGiftLevel, c.gift);

    Settle(d);
    EXPECT_EQ(TextAt(bar + "Text"), c.to);
    EXPECT_NEAR(Fill(bar + "Slider"), c.toFill, 1e-4);
    EXPECT_EQ(OpenReward() != nullptr, c.gift);
}

INSTANTIATE_TEST_SUITE_P(Levels, NormalBar,
                         testing::Values(BarCase{20, "9/10", "10/10", 0.9f, 1.0f, true},
                                         BarCase{21, "0/10", "1/10", 0.0f, 0.1f, false},
                                         BarCase{1, "0/10", "1/10", 0.0f, 0.1f, false},
                                         BarCase{15, "4/10", "5/10", 0.4f, 0.5f, false},
                                         BarCase{10, "9/10", "10/10", 0.9f, 1.0f, true}));

TEST_F(Settlement, OpensWithItsFrameInStepsAndSoundsTheGoldOnce) {
    StartNormal(2);
    FinishLevel();
    for (int i = 0; i < 600 && Dialog() == nullptr; ++i) {
        Frames(1);
    }
    ASSERT_NE(Dialog(), nullptr);
    AccountDialog& d = *Dialog();
    const std::size_t mark = AudioMark();
    const auto scale = [](const engine::Ref<engine::GameObject>& o) {
        return o->transform().localScale().x;
    };
    const auto height = [&d] { return d.TopImages->transform().localPosition().y; };
    EXPECT_FLOAT_EQ(height(), AccountDialog::kTopImagesStart);
    EXPECT_FALSE(d.TopLight->activeSelf());
    for (const auto* part : {&d.DialogPart, &d.TopPart, &d.HornPart}) {
        EXPECT_FLOAT_EQ(scale(*part), 0);
    }
    Wait(0.2f);  // the panel grows first; the ribbon and the sparkles wait
    EXPECT_GT(scale(d.DialogPart), 0.3f);
    EXPECT_FLOAT_EQ(scale(d.TopPart), 0);
    EXPECT_FLOAT_EQ(scale(d.HornPart), 0);
    Wait(0.3f);  // 0.5 s: the panel stands at its full size and its gold sounds
    EXPECT_FLOAT_EQ(scale(d.DialogPart), 1);
    EXPECT_GT(scale(d.TopPart), 0.5f);
    EXPECT_EQ(Effects(mark), std::vector<std::string>{"Play:Reward"});
    EXPECT_FALSE(d.TopLight->activeSelf());
    Wait(0.2f);  // 0.7 s: the ribbon has popped and the light is on
    EXPECT_TRUE(d.TopLight->activeSelf());
    EXPECT_FLOAT_EQ(height(), AccountDialog::kTopImagesStart) << "the stars wait until 0.84 s";
    Wait(0.5f);  // 1.2 s: the stars have landed
    EXPECT_FLOAT_EQ(height(), AccountDialog::kTopImagesEnd);
    for (const auto* part : {&d.DialogPart, &d.TopPart, &d.HornPart}) {
        EXPECT_FLOAT_EQ(scale(*part), 1);
    }
    Settle(d);
    EXPECT_EQ(Effects(mark), std::vector<std::string>{"Play:Reward"});
}

// The three stars are no score (every finish shows three): they celebrate, popping in one
// after another as they land, each past its size and back, with a glint that goes with it.
TEST_F(Settlement, TheStarsPopInOneAfterAnotherEachWithAGlint) {
    StartNormal(2);
    AccountDialog& d = FinishAndOpen();
    ASSERT_EQ(d.Stars.size(), 3u);
    std::vector<int> popped(3, -1);   // the frame each star first grew past its size
    std::vector<int> glinted(3, -1);  // the frame its glint first showed
    for (const auto& star : d.Stars) {
        EXPECT_FLOAT_EQ(star->transform().localScale().x, 0) << "no star before the pop";
    }
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            if (popped[i] < 0 && d.Stars[i]->transform().localScale().x > 1.01f) {
                popped[i] = frame;
            }
            if (glinted[i] < 0 && d.Stars[i]->FindChild("Sparkle")->activeSelf()) {
                glinted[i] = frame;
            }
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_GE(popped[i], 0) << "star " << i << " never popped";
        ASSERT_GE(glinted[i], 0) << "star " << i << " never glinted";
        EXPECT_LE(glinted[i], popped[i]) << "the glint comes with the pop";
        EXPECT_FLOAT_EQ(d.Stars[i]->transform().localScale().x, 1) << "settled back";
        EXPECT_FALSE(d.Stars[i]->FindChild("Sparkle")->activeSelf()) << "the glint is gone";
    }
    EXPECT_GE(popped[0] * kFrame, AccountDialog::kFirstStarSeconds - kFrame);
    for (std::size_t i = 1; i < 3; ++i) {
        const float gap = static_cast<float>(popped[i] - popped[i - 1]) * kFrame;
        EXPECT_NEAR(gap, AccountDialog::kStarGapSeconds, 2 * kFrame) << "one after another";
    }
}

// Coins spring from the gold once the panel stands and go within a second; a
// settlement that pays nothing (a challenge's second finish that day) has none.
TEST_F(Settlement, CoinsSpringFromTheGoldWhenItIsShownAndOnlyWhenItPays) {
    const auto coins = [](const std::string& gold) {
        engine::GameObject* text = engine::GameObject::Find(gold);
        return text != nullptr ? text->FindChild("EffectCoin5") : nullptr;
    };
    StartChallenge(LevelDifficulty::Hard);
    const std::string gold = std::string(kPanel) + "ChallengeFinish/GoldCard/GoldText";
    FinishAndOpen();
    EXPECT_EQ(coins(gold), nullptr) << "not before the panel stands";
    Wait(0.5f);
    engine::GameObject* burst = coins(gold);
    ASSERT_NE(burst, nullptr);
    EXPECT_GE(burst->childCount(), 6);
    Wait(1.0f);
    EXPECT_EQ(coins(gold), nullptr);

    Press(std::string(kPanel) + "ChallengeFinish/BtContinue");
    Frames(3);
    engine::SceneManager::LoadScene("GameScene");
    Frames(3);
    FinishAndOpen();
    ASSERT_EQ(TextAt(gold), "+ 0");
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_EQ(coins(gold), nullptr) << "frame " << i;
    }
}

TEST_F(Settlement, TheGoldIsSilentWithTheEffectsSwitchedOff) {
    engine->prefs().SetInt("effectcurrentstate", 0);
    StartNormal(2);
    const std::size_t mark = AudioMark();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    EXPECT_TRUE(Effects(mark).empty());
}

TEST_F(Settlement, TheBarStepsByAHundredthEverySixHundredthsOfASecond) {
    StartNormal(21);
    AccountDialog& d = FinishAndOpen();
    const std::string slider = std::string(kPanel) + "LevelFinish/GiftBar/Slider";
    std::vector<std::pair<float, int>> changes;  // fill, frame
    float last = Fill(slider);
    for (int frame = 0; frame < 200 && !d.ready(); ++frame) {
        Frames(1);
        const float now = Fill(slider);
        if (now != last) {
            changes.emplace_back(now, frame);
            last = now;
        }
    }
    ASSERT_EQ(changes.size(), 10u);
    // Nothing moves before the stars have landed.
    EXPECT_GE(changes.front().second * kFrame, AccountDialog::kOpeningSeconds - 2 * kFrame);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.01f, 1e-4) << i;
        const float gap = static_cast<float>(changes[i].second - changes[i - 1].second) * kFrame;
        EXPECT_GE(gap, AccountDialog::kBarStepSeconds - 1e-4f) << i;
        EXPECT_LE(gap, AccountDialog::kBarStepSeconds + kFrame + 1e-4f) << i;
    }
}

// ------------------------------------------------- a tap during the opening

struct EarlyTapCase {
    const char* name;
    ModeType mode;
    int level;           // the Normal or Theme level (a challenge plays Hard)
    const char* button;  // tapped during the opening
    float after;         // seconds from the settlement's opening to the tap
    const char* bar;     // the bar's count at its end, where the panel has a bar
    bool gift;           // the bar's end hands out a gift or a chest
    const char* wayOn;   // the panel's button that goes on
};

void PrintTo(const EarlyTapCase& c, std::ostream* os) {
    *os << c.name;
}

class EarlyTap : public Settlement, public testing::WithParamInterface<EarlyTapCase> {};

// No button of the settlement ignores a tap: one during the opening (or while the bar fills)
// ends both at once, with the bar's gift handed out as at its end, and pays nothing; the
// opening's own end adds nothing afterwards; the next tap goes on and pays the gold once.
TEST_P(EarlyTap, EndsTheOpeningAtOnceWithTheGiftAndTheNextTapGoesOn) {
    const EarlyTapCase& c = GetParam();
    switch (c.mode) {
        case ModeType::Theme:
            ASSERT_TRUE(StartTheme(24, c.level));
            break;
        case ModeType::Challenge:
            StartChallenge(LevelDifficulty::Hard);
            break;
        default:
            StartNormal(c.level);
            break;
    }
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    const int base = d.m_GoldNumber;
    ASSERT_GT(base, 0);
    Wait(c.after);
    ASSERT_FALSE(d.ready());
    Press(std::string(kPanel) + c.button);
    EXPECT_TRUE(d.ready()) << "the tap ends the opening";
    EXPECT_FALSE(d.paid());
    EXPECT_EQ(ads.Count("ShowRewardVideo"), 0);
    EXPECT_FLOAT_EQ(d.TopImages->transform().localPosition().y, AccountDialog::kTopImagesEnd);
    for (const auto* part : {&d.DialogPart, &d.TopPart, &d.HornPart}) {
        EXPECT_FLOAT_EQ((*part)->transform().localScale().x, 1);
    }
    for (const auto& star : d.Stars) {
        EXPECT_FLOAT_EQ(star->transform().localScale().x, 1);
        EXPECT_FALSE(star->FindChild("Sparkle")->activeSelf());
    }
    const std::string panel =
        std::string(kPanel) + std::string(c.wayOn).substr(0, std::string(c.wayOn).find('/') + 1);
    if (c.bar != nullptr) {
        EXPECT_EQ(TextAt(panel + "GiftBar/Text"), c.bar);
        EXPECT_NEAR(Fill(panel + "GiftBar/Slider"), d.m_sliderValue, 1e-4);
    }
    ASSERT_EQ(OpenReward() != nullptr, c.gift) << "the gift as at the bar's end";
    int giftGold = 0;
    if (c.gift) {
        for (const auto& [type, count] : OpenReward()->m_goodsDic) {
            giftGold += type == GoodsType::Coin ? count : 0;
        }
        PressRewardOk();
        EXPECT_TRUE(c.mode == ModeType::Theme
                        ? Data().GetThemeIsGetTreasure(LevelDifficulty::Easy, 1, d.m_themeIndex)
                        : Data().GetLevelIsGetGiftLevel(c.level));
    }
    Wait(2);
    EXPECT_EQ(OpenReward(), nullptr) << "the opening's own end hands out nothing more";
    EXPECT_EQ(Gold(), before + giftGold) << "the tap that ended the opening paid nothing";

    Press(std::string(kPanel) + c.wayOn);
    Frames(3);
    EXPECT_EQ(Gold(), before + giftGold + base);
    if (c.mode == ModeType::Challenge) {
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
    } else {
        ASSERT_TRUE(GameController::instance);
        EXPECT_EQ(GameController::instance->session().level().number, c.level + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, EarlyTap,
    testing::Values(EarlyTapCase{"NextOnAGiftLevel", ModeType::Normal, 20, "LevelFinish/BtNext",
                                 0.1f, "10/10", true, "LevelFinish/BtNext"},
                    EarlyTapCase{"NextWhileTheBarFills", ModeType::Normal, 21, "LevelFinish/BtNext",
                                 AccountDialog::kOpeningSeconds + 0.05f, "1/10", false,
                                 "LevelFinish/BtNext"},
                    EarlyTapCase{"TheVideoDuringTheOpening", ModeType::Normal, 22,
                                 "LevelFinish/BtVideo", 0.3f, "2/10", false, "LevelFinish/BtNext"},
                    EarlyTapCase{"NextOnAChestLevel", ModeType::Theme, 16, "ThemesFinish/BtNext",
                                 0.5f, "8/8", true, "ThemesFinish/BtNext"},
                    EarlyTapCase{"ContinueOfAChallenge", ModeType::Challenge, 0,
                                 "ChallengeFinish/BtContinue", 0.1f, nullptr, false,
                                 "ChallengeFinish/BtContinue"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Settlement, TheGiftOfLevelTwentyIsTakenOnceAndNotAgainAfterTheLevelsWrap) {
    StartNormal(20);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    const int base = Shown(std::string(kPanel) + "LevelFinish/GoldCard/GoldText");
    EXPECT_EQ(base, d.m_GoldNumber);
    Settle(d);
    ASSERT_NE(OpenReward(), nullptr);
    EXPECT_FALSE(Data().GetLevelIsGetGiftLevel(20));
    const int beforeGift = Gold();
    const std::vector<std::pair<GoodsType, int>> gift = OpenReward()->m_goodsDic;
    PressRewardOk();
    EXPECT_EQ(OpenReward(), nullptr);
    EXPECT_TRUE(Data().GetLevelIsGetGiftLevel(20));
    EXPECT_TRUE(engine->prefs().GetInt(ProgressKeys::GiftLevel(20), 0) == 1);
    int giftGold = 0;
    for (const auto& [type, count] : gift) {
        giftGold += type == GoodsType::Coin ? count : 0;
    }
    EXPECT_EQ(Gold(), beforeGift + giftGold);
    // Gold is paid by Next only, once.
    EXPECT_EQ(Gold(), before + giftGold);
    Press(std::string(kPanel) + "LevelFinish/BtNext");
    Frames(3);
    EXPECT_EQ(Gold(), before + giftGold + base);
    EXPECT_EQ(GameController::instance->session().level().number, 21);
    EXPECT_EQ(StoredGold(), before + giftGold + base);

    // The levels wrapped round to level 20 again: the bar runs, no gift.
    Data().SetCurrentNormalLevel(20);
    StartLevel();
    AccountDialog& again = FinishAndOpen();
    EXPECT_TRUE(again.m_isGetGift);
    EXPECT_EQ(TextAt(std::string(kPanel) + "LevelFinish/GiftBar/Text"), "9/10");
    Settle(again);
    EXPECT_EQ(TextAt(std::string(kPanel) + "LevelFinish/GiftBar/Text"), "10/10");
    EXPECT_EQ(OpenReward(), nullptr);
    EXPECT_EQ(Find(std::string(kPanel) + "LevelFinish/GiftBar/GiftImage")
                  ->GetComponent<engine::Image>()
                  ->sprite()
                  .name,
              "box/open");
}

// --------------------------------------------------------------- theme chests

struct ChestCase {
    int level;
    const char* from;
    const char* to;
    int index;
    bool chest;
};

void PrintTo(const ChestCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class ThemeChests : public Settlement, public testing::WithParamInterface<ChestCase> {};

// A theme of 24 levels keeps its chests at levels 8, 16 and 24.
TEST_P(ThemeChests, TheBarRunsToTheNextChestAndItsChestIsHandedOutOnce) {
    const ChestCase& c = GetParam();
    ASSERT_TRUE(StartTheme(24, c.level));
    ASSERT_EQ(Data().GetThemesTreasureInfo(LevelDifficulty::Easy, 1),
              (std::vector<int>{8, 16, 24}));
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    const std::string panel = std::string(kPanel) + "ThemesFinish/";
    EXPECT_TRUE(Find(std::string(kPanel) + "ThemesFinish")->activeSelf());
    EXPECT_EQ(TextAt(panel + "LevelText"), "Level " + std::to_string(c.level));
    EXPECT_EQ(TextAt(panel + "BtNext"), "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(d.m_themeIndex, c.index);
    EXPECT_EQ(TextAt(panel + "GiftBar/Text"), c.from);
    // A level reached for the first time is paid as a first finish (Easy: 15 to 25).
    const int base = Shown(panel + "GoldCard/GoldText");
    EXPECT_GE(base, 15);
    EXPECT_LE(base, 25);
    Settle(d);
    EXPECT_EQ(TextAt(panel + "GiftBar/Text"), c.to);
    RewardDialog* chest = OpenReward();
    ASSERT_EQ(chest != nullptr, c.chest);
    int chestGold = 0;
    if (chest != nullptr) {
        // The theme layout: one large picture and its count.
        EXPECT_TRUE(chest->ThemeReward->activeSelf());
        EXPECT_FALSE(chest->OtherReward->activeSelf());
        EXPECT_EQ(Find(panel + "GiftBar/GiftImage")->GetComponent<engine::Image>()->sprite().name,
                  "box/open");
        for (const auto& [type, count] : chest->m_goodsDic) {
            chestGold += type == GoodsType::Coin ? count : 0;
        }
        EXPECT_FALSE(Data().GetThemeIsGetTreasure(LevelDifficulty::Easy, 1, c.index));
        PressRewardOk();
        EXPECT_TRUE(Data().GetThemeIsGetTreasure(LevelDifficulty::Easy, 1, c.index));
    }
    Press(panel + "BtNext");
    Frames(3);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->session().level().number, c.level + 1);
    EXPECT_EQ(StoredGold(), before + chestGold + base);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThemeChests,
                         testing::Values(ChestCase{16, "7/8", "8/8", 1, true},
                                         ChestCase{17, "0/8", "1/8", 2, false}));

TEST_F(Settlement, AChestAlreadyTakenIsShownOpenAndNotHandedOutAgain) {
    Data().SetThemeIsGetTreasure(LevelDifficulty::Easy, 1, 1, true);
    ASSERT_TRUE(StartTheme(24, 16));
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    EXPECT_EQ(OpenReward(), nullptr);
    EXPECT_EQ(Find(std::string(kPanel) + "ThemesFinish/GiftBar/GiftImage")
                  ->GetComponent<engine::Image>()
                  ->sprite()
                  .name,
              "box/open");
}

// After a theme's last level there is no level to name or to play: the way
// on is the theme map (here, with no map in the scene list, home).
TEST_F(Settlement, TheLastLevelOfAThemeLeadsOnToTheThemesInsteadOfANextLevel) {
    ASSERT_TRUE(StartTheme(10, 10));
    AccountDialog& d = FinishAndOpen();
    EXPECT_EQ(TextAt(std::string(kPanel) + "ThemesFinish/BtNext"), "Continue");
    Settle(d);
    if (OpenReward() != nullptr) {
        PressRewardOk();
    }
    Press(std::string(kPanel) + "ThemesFinish/BtNext");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
}

// The double gold video leads the same way on as Next: a theme's last level has no next level
// to play, so its reward ends on the theme map (here, home) too.
TEST_F(Settlement, TheDoubleGoldVideoAfterAThemesLastLevelLeadsOnToTheThemes) {
    ads.videoReady = true;
    StartTheme(10, 10);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    if (OpenReward() != nullptr) {
        PressRewardOk();
    }
    const int withChest = Gold();
    const int base = d.m_GoldNumber;
    Press(std::string(kPanel) + "ThemesFinish/BtVideo");
    PlayVideo(true);
    PressRewardOk();
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
    EXPECT_EQ(Gold(), withChest + 2 * base);
    EXPECT_GE(withChest, before);
}

// Next names the level it plays: after the last Normal level the levels start again from the
// first, which is the one named and played.
TEST_F(Settlement, NextAfterTheLastNormalLevelNamesAndPlaysTheFirst) {
    ASSERT_TRUE(Data().m_normalData);
    const int last = static_cast<int>(Data().m_normalData->NormalList.size());
    ASSERT_GT(last, 1);
    StartNormal(last);
    AccountDialog& d = FinishAndOpen();
    EXPECT_EQ(TextAt(std::string(kPanel) + "LevelFinish/BtNext"), "Level 1");
    Settle(d);
    if (OpenReward() != nullptr) {
        PressRewardOk();
    }
    Press(std::string(kPanel) + "LevelFinish/BtNext");
    Frames(3);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->session().level().number, 1);
}

// ------------------------------------------------------ gold paid exactly once

TEST_F(Settlement, NextPressedAgainOrTheReturnKeyAfterItPaysTheGoldOnce) {
    StartNormal(3);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    // During the opening Next pays nothing: it only ends the opening.
    Press(std::string(kPanel) + "LevelFinish/BtNext");
    EXPECT_EQ(Gold(), before);
    EXPECT_FALSE(d.paid());
    Settle(d);
    const int base = d.m_GoldNumber;
    ASSERT_GT(base, 0);
    // Two presses in one frame, then the return key.
    d.OnNextButtonClick();
    d.OnNextButtonClick();
    backend->RequestReturn();
    Frames(3);
    EXPECT_EQ(Gold(), before + base);
    EXPECT_EQ(StoredGold(), before + base);
}

// ------------------------------------------------------------ double gold

TEST_F(Settlement, TheVideoPressedTwiceAsksOnceAndItsRewardReplacesTheBaseGold) {
    ads.videoReady = true;
    StartNormal(4);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    const int base = d.m_GoldNumber;
    EXPECT_EQ(Shown(std::string(kPanel) + "LevelFinish/BtVideo"), 2 * base);
    Press(std::string(kPanel) + "LevelFinish/BtVideo");
    Press(std::string(kPanel) + "LevelFinish/BtVideo");
    EXPECT_EQ(ads.Count("ShowRewardVideo"), 1);
    ASSERT_EQ(ads.shown.back(), "video:search_double");
    PlayVideo(true);
    RewardDialog* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_goodsDic, (RewardDialog::GoodsList{{GoodsType::Coin, 2 * base}}));
    PressRewardOk();
    Frames(3);
    // The next level, with the doubled gold and without the base gold.
    EXPECT_EQ(GameController::instance->session().level().number, 5);
    EXPECT_EQ(Gold(), before + 2 * base);
    EXPECT_EQ(StoredGold(), before + 2 * base);
}

struct NoRewardCase {
    const char* name;
    bool ready;
};

void PrintTo(const NoRewardCase& c, std::ostream* os) {
    *os << c.name;
}

class VideoWithoutReward : public Settlement, public testing::WithParamInterface<NoRewardCase> {};

TEST_P(VideoWithoutReward, LeavesTheButtonUsedAndShownSoAndNextPaysTheBaseGold) {
    ads.videoReady = GetParam().ready;
    StartNormal(6);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    Press(std::string(kPanel) + "LevelFinish/BtVideo");
    if (GetParam().ready) {
        PlayVideo(false);  // closed before its reward
    }
    EXPECT_EQ(OpenReward(), nullptr);
    EXPECT_TRUE(d.m_isWatchVideo);
    EXPECT_EQ(Gold(), before);
    // The button is used, and looks it: gray, and no longer taking a press.
    engine::GameObject* button = Find(std::string(kPanel) + "LevelFinish/BtVideo");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<engine::Image>()->sprite().name, "button/gray");
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    // No second request, even once a video is ready.
    ads.videoReady = true;
    Press(std::string(kPanel) + "LevelFinish/BtVideo");
    EXPECT_EQ(ads.Count("ShowRewardVideo"), GetParam().ready ? 1 : 0);
    const int baseGold = d.m_GoldNumber;  // the dialog goes with its scene
    Press(std::string(kPanel) + "LevelFinish/BtNext");
    Frames(3);
    EXPECT_EQ(GameController::instance->session().level().number, 7);
    EXPECT_EQ(StoredGold(), before + baseGold);
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoWithoutReward,
                         testing::Values(NoRewardCase{"ClosedEarly", true},
                                         NoRewardCase{"NotReady", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ------------------------------------------------------------- Challenge

TEST_F(Settlement, AChallengePaysItsGoldOnTheFirstFinishOfTheDayAndNothingOnTheSecond) {
    StartChallenge(LevelDifficulty::Hard);
    const int before = Gold();
    AccountDialog& first = FinishAndOpen();
    const std::string panel = std::string(kPanel) + "ChallengeFinish/";
    EXPECT_TRUE(Find(std::string(kPanel) + "ChallengeFinish")->activeSelf());
    // The day's flag is set when the settlement opens, not when it pays.
    EXPECT_TRUE(Data().GetChallengeDifficutyIsReward(LevelDifficulty::Hard));
    const int base = Shown(panel + "GoldCard/GoldText");
    EXPECT_GT(base, 0);
    EXPECT_EQ(Shown(panel + "BtVideo"), 2 * base);
    EXPECT_EQ(TextAt(panel + "BtContinue"), "Continue");
    EXPECT_FALSE(Find(panel + "GoldNote")->activeSelf()) << "nothing to explain on a paid finish";
    Settle(first);
    EXPECT_EQ(Gold(), before);
    Press(panel + "BtContinue");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
    EXPECT_EQ(Gold(), before + base);

    // The same puzzle again that day: nothing to pay, a hundred for a video.
    engine::SceneManager::LoadScene("GameScene");
    Frames(3);
    AccountDialog& second = FinishAndOpen();
    EXPECT_EQ(TextAt(panel + "GoldCard/GoldText"), "+ 0");
    EXPECT_EQ(TextAt(panel + "BtVideo"), "+ 100");
    // The panel says why the finish earns nothing.
    ASSERT_TRUE(Find(panel + "GoldNote")->activeInHierarchy());
    EXPECT_EQ(TextAt(panel + "GoldNote"), AccountDialog::kUsedChallengeNote);
    Settle(second);
    Press(panel + "BtContinue");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
    EXPECT_EQ(StoredGold(), before + base);
}

struct UsedChallengeVideo {
    const char* name;
    bool ready;
    bool watched;
    int paid;
};

void PrintTo(const UsedChallengeVideo& c, std::ostream* os) {
    *os << c.name;
}

class UsedChallenge : public Settlement, public testing::WithParamInterface<UsedChallengeVideo> {};

// The panel shows "+ 0" and "+ 100": a watched video pays the hundred and
// leads home as Continue does; without its reward Continue pays the nothing
// the panel shows.
TEST_P(UsedChallenge, PaysWhatThePanelShows) {
    const UsedChallengeVideo& c = GetParam();
    ads.videoReady = c.ready;
    Data().SetChallengeDifficutyIsReward(LevelDifficulty::Medium, true);
    StartChallenge(LevelDifficulty::Medium);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    const std::string panel = std::string(kPanel) + "ChallengeFinish/";
    Press(panel + "BtVideo");
    if (c.ready) {
        PlayVideo(c.watched);
    }
    if (c.watched) {
        PressRewardOk();
    } else {
        EXPECT_EQ(OpenReward(), nullptr);
        Press(panel + "BtContinue");
    }
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "HomeScene");
    EXPECT_EQ(StoredGold(), before + c.paid);
}

INSTANTIATE_TEST_SUITE_P(Videos, UsedChallenge,
                         testing::Values(UsedChallengeVideo{"Watched", true, true, 100},
                                         UsedChallengeVideo{"ClosedEarly", true, false, 0},
                                         UsedChallengeVideo{"NotReady", false, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Settlement, TheChallengeTimeIsShownInMinutesAndSeconds) {
    StartChallenge(LevelDifficulty::Medium);
    Wait(74.5f);
    AccountDialog& d = FinishAndOpen();
    (void)d;
    const int seconds = static_cast<int>(GameController::instance->session().clock().played);
    ASSERT_GE(seconds, 75);
    ASSERT_LT(seconds, 80);
    EXPECT_EQ(TextAt(std::string(kPanel) + "ChallengeFinish/Time/CTimeText"),
              "01:" + std::to_string(seconds - 60));
}

TEST(FormatTwoTime, WritesMinutesAndSecondsWithLeadingZeros) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {9, "00:09"},   {59, "00:59"},
                                                 {60, "01:00"},  {75, "01:15"},  {599, "09:59"},
                                                 {600, "10:00"}, {605, "10:05"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(AccountDialog::FormatTwoTime(seconds), text) << seconds;
    }
}

// ------------------------------------------------------------- Infinite

TEST_F(Settlement, AnInfiniteLevelPaysOnContinueAndPlaysTheNextOne) {
    Data().SetCurrentModeType(ModeType::Infinite);
    Data().SetInfiniteDifficulty(LevelDifficulty::Easy);
    StartLevel();
    const int firstItem = GameController::instance->session().level().dataItem->nItemId;
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    const std::string panel = std::string(kPanel) + "InfiniteFinish/";
    EXPECT_TRUE(Find(std::string(kPanel) + "InfiniteFinish")->activeSelf());
    EXPECT_EQ(TextAt(panel + "LevelText"), "Infinite");
    EXPECT_EQ(TextAt(panel + "BtNext"), "Continue");
    Settle(d);
    const int base = Shown(panel + "GoldCard/GoldText");
    Press(panel + "BtNext");
    Frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "GameScene");
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->session().level().dataItem->nItemId, firstItem + 1);
    EXPECT_EQ(Gold(), before + base);
}

// ------------------------------------------------------------- a full disk

// Each mode played through its settlement to the level after it with the data folder's disk
// full: play goes on as if the disk were fine, and once space is back the progress and the
// gold of the run reach the store.
TEST_F(Settlement, WithTheDiskFullEveryModePlaysOnAndKeepsItsProgressOnceSpaceIsBack) {
    int infiniteBefore = 0;
    struct ModeCase {
        ModeType mode;
        const char* panel;
        const char* next;
        const char* sceneAfter;
        // Starts the mode's level; false when it did not start.
        std::function<bool()> start;
        // The progress the level leaves in the store once space is back.
        std::string key;
        std::function<int()> progress;
        // The next level's board comes from the generator.
        bool generatedNext = false;
    };
    const ModeCase cases[] = {
        {ModeType::Normal, "LevelFinish/", "BtNext", "GameScene",
         [&] {
             StartNormal(3);
             return true;
         },
         ProgressKeys::kNormalCurrentLevel, [] { return 4; }},
        {ModeType::Theme, "ThemesFinish/", "BtNext", "GameScene", [&] { return StartTheme(3, 1); },
         ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 1), [] { return 2; }, true},
        {ModeType::Infinite, "InfiniteFinish/", "BtNext", "GameScene",
         [&] {
             Data().SetCurrentModeType(ModeType::Infinite);
             StartLevel();
             return true;
         },
         ProgressKeys::InfiniteDataId(LevelDifficulty::Easy), [&] { return infiniteBefore + 2; }},
        {ModeType::Challenge, "ChallengeFinish/", "BtContinue", "HomeScene",
         [&] {
             StartChallenge(LevelDifficulty::Medium);
             return true;
         },
         ProgressKeys::ChallengeReward(LevelDifficulty::Medium), [] { return 1; }},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        Restart();
        Data().SetInfiniteDifficulty(LevelDifficulty::Easy);
        const int before = Gold();
        infiniteBefore = Data().GetInfinitePlayCount();
        auto disk = std::make_unique<enginetest::FullDisk>();
        ASSERT_TRUE(c.start());
        AccountDialog& d = FinishAndOpen();
        Settle(d);
        if (OpenReward() != nullptr) {
            PressRewardOk();
        }
        const std::string panel = std::string(kPanel) + c.panel;
        const int base = Shown(panel + "GoldCard/GoldText");
        Press(panel + c.next);
        Frames(3);
        if (c.generatedNext) {
            ASSERT_TRUE(AwaitGeneratedBoard());
        }
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), c.sceneAfter);
        EXPECT_FALSE(Logged("no board")) << "the next level opened";
        // A chest's gift may add gold of its own.
        const int gold = Gold();
        EXPECT_GE(gold, before + base);
        EXPECT_TRUE(engine->prefs().saveFailing());

        disk.reset();
        Data().AddGoodNumber(GoodsType::Hint, 1);  // the next change saves every one before it
        EXPECT_FALSE(engine->prefs().hasPendingChanges());
        EXPECT_EQ(SavedInt(ProgressKeys::GoodCount(GoodsType::Coin)), gold);
        EXPECT_EQ(SavedInt(c.key), c.progress());
    }
}

// ------------------------------------------------------- a kill at any moment

// The game killed while the settlement stands, before Next: the next start has the level
// advanced and pays the gold the settlement showed.
TEST_F(Settlement, AKillBeforeNextKeepsTheLevelAndPaysItsGoldAtTheNextStart) {
    StartNormal(3);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    const int shown = Shown(std::string(kPanel) + "LevelFinish/GoldCard/GoldText");
    KillNow();
    RestartAfterKill();
    EXPECT_EQ(Data().GetNormalLevelNumber(), 4);
    int todo = 0;
    Data().GetNormalTodoLevel(todo);
    EXPECT_EQ(todo, 4);
    EXPECT_EQ(Data().GetCurrentGoldCount(), before + shown);
    EXPECT_TRUE(Store().GetLevelJson("Normal-Level3").empty());
}

// Each way the settlement pays is saved at once, the debt with it: a kill right after pays
// neither less nor twice at the next start.
TEST_F(Settlement, AKillRightAfterThePaymentKeepsExactlyWhatWasPaid) {
    ads.videoReady = true;
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "double gold" : "Next");
        StartNormal(video ? 5 : 4);
        const int before = Gold();
        AccountDialog& d = FinishAndOpen();
        Settle(d);
        const int base = d.m_GoldNumber;
        if (video) {
            Press(std::string(kPanel) + "LevelFinish/BtVideo");
            PlayVideo(true);
            RewardDialog* reward = OpenReward();
            ASSERT_NE(reward, nullptr);
            reward->OnOKButtonClick();
        } else {
            d.OnNextButtonClick();
        }
        KillNow();
        RestartAfterKill();
        EXPECT_EQ(Data().GetCurrentGoldCount(), before + (video ? 2 : 1) * base);
        EXPECT_EQ(Data().wallet().OwedGold(), 0);
    }
}

// The gift of level 20 collected, then a kill: the goods and the gift taken are both saved.
TEST_F(Settlement, AKillAfterTheGiftIsCollectedKeepsTheGiftAndItsMark) {
    StartNormal(20);
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    RewardDialog* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    const RewardDialog::GoodsList gift = reward->m_goodsDic;
    ASSERT_EQ(gift.size(), 1u);
    const GoodsType type = gift.front().first;
    const int had = Data().GetGoodCount(type);
    const int owed = Data().wallet().OwedGold();
    reward->OnOKButtonClick();
    KillNow();
    RestartAfterKill();
    // The settlement's own gold, owed, comes with the next start.
    const int paidAtStart = type == GoodsType::Coin ? owed : 0;
    EXPECT_EQ(Data().GetGoodCount(type), had + gift.front().second + paidAtStart);
    EXPECT_TRUE(Data().GetLevelIsGetGiftLevel(20));
}

// The gift of level 20 shown but not collected when the game is killed stays owed, for the
// home screen to offer again: otherwise it would come again only once the levels wrap.
TEST_F(Settlement, AGiftNotCollectedBeforeAKillStaysOwed) {
    StartNormal(20);
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    RewardDialog* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    const RewardDialog::GoodsList gift = reward->m_goodsDic;
    KillNow();
    RestartAfterKill();
    EXPECT_EQ(RewardDialog::StringToDictionary(Data().GetOwedGift()), gift);
    EXPECT_FALSE(Data().GetLevelIsGetGiftLevel(20));
    Data().SettleOwedGift();
    EXPECT_TRUE(Data().GetLevelIsGetGiftLevel(20));
    EXPECT_EQ(Data().GetOwedGift(), "");
}

// The double-gold video watched to its end, then a kill before Collect: the doubled gold is
// owed in place of the level's gold, so the next start pays neither less nor both.
TEST_F(Settlement, ADoubleGoldVideoNotCollectedBeforeAKillIsOwedInPlaceOfTheLevelsGold) {
    ads.videoReady = true;
    StartNormal(4);
    const int before = Gold();
    AccountDialog& d = FinishAndOpen();
    Settle(d);
    const int base = d.m_GoldNumber;
    Press(std::string(kPanel) + "LevelFinish/BtVideo");
    PlayVideo(true);
    ASSERT_NE(OpenReward(), nullptr);
    KillNow();
    RestartAfterKill();
    EXPECT_EQ(Data().GetCurrentGoldCount(), before) << "the level's gold is not paid at start";
    EXPECT_EQ(Data().GetOwedGift(), "1001," + std::to_string(2 * base));
    EXPECT_EQ(Data().GetNormalLevelNumber(), 5);
}

// Infinite and Challenge levels keep nothing of their board: the gold is owed (and a
// challenge's day's reward used) from the last word, not from the settlement a second later.
TEST_F(Settlement, AnInfiniteOrChallengeLevelKilledBeforeItsSettlementStillPaysItsGold) {
    for (const ModeType mode : {ModeType::Infinite, ModeType::Challenge}) {
        SCOPED_TRACE(ToString(mode));
        if (mode == ModeType::Infinite) {
            Data().SetCurrentModeType(ModeType::Infinite);
            Data().SetInfiniteDifficulty(LevelDifficulty::Easy);
            StartLevel();
        } else {
            StartChallenge(LevelDifficulty::Medium);
        }
        const int before = Gold();
        FinishLevel();
        ASSERT_EQ(Dialog(), nullptr) << "killed in the second before the settlement";
        const int owed = SavedInt(ProgressKeys::kOwedLevelGold);
        EXPECT_GT(owed, 0);
        KillNow();
        RestartAfterKill();
        EXPECT_EQ(Data().GetCurrentGoldCount(), before + owed);
        if (mode == ModeType::Challenge) {
            EXPECT_TRUE(Data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium));
        }
    }
}

// A build without the settlement pays the gold the finish owes as Next would: otherwise the
// next finish would find that debt and show it as its own gold.
TEST_F(Settlement, WithoutASettlementTheOwedGoldIsPaidAndTheNextFinishDrawsItsOwn) {
    Data().SetCurrentModeType(ModeType::Infinite);
    Data().SetInfiniteDifficulty(LevelDifficulty::Easy);
    StartLevel();
    TemplateManager::instance->AccountDialogTemplate = engine::Template();
    const int before = Gold();
    FinishLevel();
    EXPECT_GT(Data().wallet().OwedGold(), 0);
    Wait(1.5f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Data().wallet().OwedGold(), 0);
    EXPECT_GT(Gold(), before);
    EXPECT_EQ(SavedInt(ProgressKeys::GoodCount(GoodsType::Coin)), Gold());
}

// With larger text every settlement's texts (those of the reward dialog over
// it and of the finished level under it too) still sit in their boxes, each
// as large as its box holds up to 1.3 times: a Normal level's, a gift
// level's, and a Challenge's, whose word list refills its slots as words are
// found.
TEST_F(Settlement, WithLargerTextEveryPanelHoldsItsTexts) {
    const auto faults = [this] {
        std::string out;
        for (const auto& root : engine->roots()) {
            for (const kit::TextFitFault& f :
                 kit::CheckTextFit(*root, kit::Comfort::CurrentLook())) {
                out += f.path + " \"" + f.text + "\" " + f.why + "\n";
            }
        }
        return out;
    };
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"normal", [this] { StartNormal(3); }},
        {"gift level", [this] { StartNormal(10); }},
        {"challenge", [this] { StartChallenge(LevelDifficulty::Medium); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine->prefs().SetInt(kit::Comfort::kLargerTextKey, 1);
        c.start();
        AccountDialog& d = FinishAndOpen();
        Settle(d);
        EXPECT_EQ(faults(), "");
    }
}

}  // namespace
