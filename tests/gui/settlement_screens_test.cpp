// The dialogs around play drawn in a window over the real game scene: the
// settlement's four panels, a gift handed out, the challenge failure with and
// without its skip, and the settings. Each is checked where its parts lie;
// WS_KEEP_SCREENSHOTS names a folder to keep the pictures in for a look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/pref_store.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/dialogs/play_dialog_templates.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/shell/template_manager.h"
#include "tests/gui/game_window_test.h"
#include "tests/gui/screenshot.h"
#include "tests/platform/temp_dir.h"

namespace guitest {
namespace {

using art::Palette;
using engine::GameObject;

// Opens dialogs over a started game scene and checks the picture by counting pixels near a palette
// colour in canvas boxes. A test puts the mode and level into the shared DataManager, starts the
// scene, instantiates a dialog under GameCanvas, gives a settlement its result, lets time run and
// takes a shot. Except for a few fixed points, boxes are centred where the scene says its objects
// are, so a moved part is followed and an undrawn one fails. The 450 x 800 window shows a 720 x
// 1280 canvas: a pixel spans 1.6 units, and a 300 x 60 box holds about 7000 pixels.
class SettlementScreens : public GameWindowTest {
  protected:
    void SetUp() override {
        // The reward templates are needed beside the play ones because a settlement can open a
        // gift over itself.
        SetUpGame(450, 800, "settlement", [](TemplateManager& t) {
            InstallRewardDialogTemplates(t);
            InstallPlayDialogTemplates(t);
        });
    }
    DataManager& Data() { return *DataManager::instance; }
    // The level's scene with its board and its opening over.
    void StartGame() {
        // The qualified name reaches the base's version; a plain call would call this method again
        // without end.
        GameWindowTest::StartGame();
        Seconds(0.5f);
    }
    // Needs StartGame first, since the dialog hangs under the scene's GameCanvas. It comes back
    // without a result: the test then calls the one Set...Info that fits its mode.
    AccountDialog& Settlement() {
        GameObject* root = TemplateManager::instance->InstantiateSlot(
            "AccountDialogTemplate", GameObject::Find("GameCanvas"));
        return *root->GetComponent<AccountDialog>();
    }
    // A failed capture is recorded and an empty Screenshot returned, because an ASSERT cannot be
    // used in a function that returns a value. The name becomes the file name, so two shots of the
    // same name would overwrite each other.
    Screenshot Shot(const std::string& name) {
        std::filesystem::create_directories("settlement-screens");
        auto shot = Screenshot::Capture(*backend_, "settlement-screens", name);
        EXPECT_TRUE(shot.has_value());
        return shot ? *shot : Screenshot();
    }
    // A path that finds nothing fails the test by name and gives the canvas centre, so the
    // remaining checks still run instead of dereferencing null.
    static engine::Vector2 At(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o != nullptr ? o->transform().worldCenter() : engine::Vector2{};
    }
    // The settlement's parts where the view puts them: the stars in the card
    // under the ribbon, clear of the title part behind the dim.
    static void ExpectFrame(const Screenshot& shot, const std::string& panel) {
        const engine::Vector2 ribbon = At("AccountDialog/TopPart");
        const engine::Vector2 stars = At("AccountDialog/TopImages/Star_1");
        EXPECT_GT(shot.CountNear(ribbon, {400, 70}, Palette::kHeader, 70), 2000) << "ribbon";
        EXPECT_GT(shot.CountNear(stars, {120, 100}, Palette::kGold, 90), 800) << "stars";
        const GameObject* card = GameObject::Find("AccountDialog/DialogPart");
        ASSERT_NE(card, nullptr);
        // The centre plus half the height is the card's top edge, as y grows upwards.
        const float cardTop =
            card->transform().worldCenter().y + card->transform().worldSize().y / 2;
        // The star box above is 100 high, so it reaches 50 over its centre; 66 keeps it inside the
        // card with 16 to spare.
        EXPECT_LT(stars.y, cardTop - 66) << "the stars stand in the card";
        // Half the ribbon box (35) and half the star box (50) make 85, so centres 100 apart keep
        // the two counts from sharing pixels.
        EXPECT_LT(stars.y, ribbon.y - 100) << "the stars stand under the ribbon";
        // A single pixel, left of the centre and below it: at 1.6 units a pixel, (-260, -300)
        // falls near pixel (62, 587) of the window.
        EXPECT_LT(Screenshot::Distance(shot.AtCanvas({-260, -300}), Palette::kPanel), 30)
            << "the light panel";
        const std::string base = "AccountDialog/DialogPart/" + panel + "/";
        // The challenge panel names its forward button differently; the other panels share BtNext.
        const std::string next = panel == "ChallengeFinish" ? "BtContinue" : "BtNext";
        EXPECT_GT(shot.CountNear(At(base + next), {300, 60}, Palette::kPrimary, 70), 1500)
            << "Next";
        EXPECT_GT(shot.CountNear(At(base + "BtVideo"), {300, 60}, Palette::kWarm, 70), 1500)
            << "video";
    }
};

TEST_F(SettlementScreens, NormalPanelWithItsGiftHandedOut) {
    // The current level is already one past the finished one given to SetLevelInfo, here 21
    // against 20 and in NormalPanel 8 against 7.
    Data().SetCurrentNormalLevel(21);
    StartGame();
    AccountDialog& d = Settlement();
    d.SetLevelInfo(20);
    Seconds(1.0f);
    Shot("normal-opening");
    Seconds(1.5f);
    ASSERT_TRUE(d.ready());
    // The reward dialog is over the settlement: close it to see the panel.
    Screenshot gift = Shot("normal-gift");
    EXPECT_GT(gift.CountNear({0, -250}, {300, 60}, Palette::kPrimary, 60), 1000) << "Collect";
    EXPECT_GT(gift.BrightnessSpread({0, 40}, {300, 200}), 80) << "the gift";
}

TEST_F(SettlementScreens, NormalPanel) {
    Data().SetCurrentNormalLevel(8);
    StartGame();
    AccountDialog& d = Settlement();
    d.SetLevelInfo(7);
    Seconds(2.5f);
    Screenshot shot = Shot("normal");
    ExpectFrame(shot, "LevelFinish");
    // The bar at 7 of 10, filled green from the left to about 70 per cent.
    const engine::Vector2 bar = At("AccountDialog/DialogPart/LevelFinish/GiftBar/Slider");
    // Seven tenths of the bar end a fifth of its width right of the centre. The first box, 130 to
    // 70 left of the centre, must be green; the second, 150 to 190 right of it, must not be.
    EXPECT_GT(shot.CountNear({bar.x - 100, bar.y}, {60, 20}, Palette::kPrimary, 80), 300);
    EXPECT_LT(shot.CountNear({bar.x + 170, bar.y}, {40, 20}, Palette::kPrimary, 80), 50);
}

TEST_F(SettlementScreens, ThemePanel) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 5);
    StartGame();
    // The scene starts on level 5, then the data moves on to 6 before the settlement opens for the
    // finished level 5.
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 6);
    Data().SetThemeProgress(LevelDifficulty::Easy, 1, 6);
    AccountDialog& d = Settlement();
    d.SetThemesInfo(5);
    Seconds(2.5f);
    Screenshot shot = Shot("theme");
    ExpectFrame(shot, "ThemesFinish");
}

TEST_F(SettlementScreens, InfinitePanel) {
    Data().SetCurrentModeType(ModeType::Infinite);
    Data().SetInfiniteDifficulty(LevelDifficulty::Medium);
    StartGame();
    AccountDialog& d = Settlement();
    d.SetInfiniteInfo();
    Seconds(2.0f);
    Screenshot shot = Shot("infinite");
    ExpectFrame(shot, "InfiniteFinish");
}

TEST_F(SettlementScreens, ChallengePanel) {
    Data().SetCurrentModeType(ModeType::Challenge);
    Data().SetChallengeLevelInfo(LevelDifficulty::Hard, 1);
    StartGame();
    AccountDialog& d = Settlement();
    d.SetChallengeInfo(75);
    Seconds(2.0f);
    Screenshot shot = Shot("challenge");
    ExpectFrame(shot, "ChallengeFinish");
    // The spread shows that something is drawn with contrast where the time stands; it does not
    // read the digits.
    EXPECT_GT(shot.BrightnessSpread(At("AccountDialog/DialogPart/ChallengeFinish/Time/CTimeText"),
                                    {160, 60}),
              80)
        << "the time";
}

// The parameter says whether the skip has been used; both values run the same test on the
// settlement's fixture.
class FailureScreens : public SettlementScreens, public testing::WithParamInterface<bool> {};

TEST_P(FailureScreens, ChallengeFailure) {
    const bool skipUsed = GetParam();
    Data().SetCurrentModeType(ModeType::Challenge);
    Data().SetChallengeLevelInfo(LevelDifficulty::Medium, 1);
    Data().SetChallengeDifficutyIsReward(LevelDifficulty::Medium, skipUsed);
    StartGame();
    TemplateManager::instance->InstantiateSlot("ChallengeFailureTemplate",
                                               GameObject::Find("GameCanvas"));
    Seconds(0.6f);
    Screenshot shot = Shot(skipUsed ? "failure-no-skip" : "failure");
    GameObject* skip = GameObject::Find("ChallengeFailure/Panel/Buttons/BtSkipLevel");
    // The button object must be found in both cases; what the parameter changes is whether it is
    // drawn in the warm colour.
    ASSERT_NE(skip, nullptr);
    const engine::Vector2 at = skip->transform().worldCenter();
    // One comparison covers both ways: more than 1000 warm pixels with the skip unused, at most
    // 1000 once it is used.
    EXPECT_EQ(shot.CountNear(at, {300, 60}, Palette::kWarm, 60) > 1000, !skipUsed);
}

INSTANTIATE_TEST_SUITE_P(Skip, FailureScreens, testing::Bool());

TEST_F(SettlementScreens, SettingsDialog) {
    // Written before the scene starts and the dialog opens, so that both see effects off. Music is
    // left unset and is expected to show as on.
    engine_->prefs().SetInt("effectcurrentstate", 0);
    StartGame();
    TemplateManager::instance->InstantiateSlot("SettingDialogTemplate",
                                               GameObject::Find("GameCanvas"));
    Seconds(0.6f);
    Screenshot shot = Shot("settings");
    const engine::Vector2 music =
        GameObject::Find("SettingDialog/Panel/MusicButton")->transform().worldCenter();
    const engine::Vector2 effect =
        GameObject::Find("SettingDialog/Panel/EffectButton")->transform().worldCenter();
    EXPECT_GT(shot.CountNear(music, {100, 40}, Palette::kPrimary, 80), 500) << "music on";
    EXPECT_LT(shot.CountNear(effect, {100, 40}, Palette::kPrimary, 80), 50) << "effects off";
    // The lack of green alone would also pass for a button that was not drawn, so the locked
    // colour must be there too.
    EXPECT_GT(shot.CountNear(effect, {100, 40}, Palette::kLocked, 60), 500) << "effects off";
}

}  // namespace
}  // namespace guitest
