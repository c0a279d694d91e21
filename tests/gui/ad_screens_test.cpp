// The house adverts and the reward dialog drawn in a window: the banner at
// the bottom of a game-like scene, the interstitial and rewarded-video cards,
// and both faces of the reward dialog. Each test writes its screenshot to the
// test's folder (kept in ad-screens/ under the build's test output).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ads/ad_manager.h"
#include "ads/ad_sdk.h"
#include "ads/house/house_ad_card.h"
#include "ads/house/house_ad_sdk.h"
#include "ads/house/house_ad_service.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/pref_store.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/kit/kit.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"
#include "tests/gui/game_run.h"
#include "tests/gui/screenshot.h"
#include "tests/gui/window_test.h"
#include "tests/platform/temp_dir.h"

namespace guitest {
namespace {

using art::Palette;
using engine::GameObject;
using engine::Vector2;

class Controller : public SceneBase {
  public:
    using SceneBase::SceneBase;
};

class AdScreens : public WindowTest {
  protected:
    // A video of a few seconds, long enough to be seen under way.
    static constexpr AdPacing kPacing{5, 3, 30, 60};

    void SetUp() override {
        if (!SetUpWindow(450, 800, "test")) {
            return;
        }
        ManagersSetup setup;
        setup.makeAdSdk = [] { return std::make_unique<HouseAdSdk>(HouseAdMode::House, kPacing); };
        setup.adPacing = kPacing;
        setup.setTemplates = [](TemplateManager& t) { InstallRewardDialogTemplates(t); };
        engine::Template managers = ManagersTemplate::Make(std::move(setup));
        // A game scene's backdrop with a light card where the grid lies and a
        // row of round buttons where the props are.
        engine_->scenes().Register("GameScene", [managers] {
            GameObject& canvas = GameObject::Create("GameCanvas");
            kit::Fill(canvas);
            kit::Picture(canvas, "Backdrop", "bg/backdrop", {0, 0}).Stretch();
            kit::Panel(canvas, "Grid", kit::PanelKind::Card, {620, 620}).At({0, 60});
            for (float x : {-190.0f, 0.0f, 190.0f}) {
                kit::IconButton(canvas, "Prop", "icon/hint", kit::RoundKind::Green, 104)
                    .At({x, -492});
            }
            GameObject::Create("Controller", &canvas).AddComponent<Controller>(managers);
        });
        engine_->Start("GameScene");
        Seconds(2);  // the service starts and loads its adverts
        ads().SetAdsIsCanShow(true);
    }
    AdManager& ads() { return *AdManager::instance; }
    Screenshot Shot(const std::string& name) {
        const std::filesystem::path out = std::filesystem::path("ad-screens") / (name + ".png");
        std::filesystem::create_directories(out.parent_path());
        EXPECT_TRUE(backend_->SaveScreenshot(out));
        auto shot = Screenshot::Load(out);
        EXPECT_TRUE(shot.has_value());
        return shot ? *shot : Screenshot();
    }
};

TEST_F(AdScreens, TheBannerLiesBelowThePropButtons) {
    ads().ShowBannerFor({30, 21});
    Seconds(0.2f);
    Screenshot shot = Shot("banner");
    const float top = -640 + AdSdk::kBannerHeight;
    // The strip is a light panel across the whole width ...
    for (float x : {-300.0f, 0.0f, 300.0f}) {
        EXPECT_LT(Screenshot::Distance(shot.AtCanvas({x, top - 6}), Palette::kPanel), 60) << x;
    }
    // ... with its line of text on it, and the prop buttons stay clear above it.
    EXPECT_GT(shot.BrightnessSpread({-60, -640 + AdSdk::kBannerHeight / 2}, {300, 30}), 80);
    EXPECT_GT(shot.CountNear({0, -492}, {90, 90}, Palette::kWarm, 60), 100);
    EXPECT_GT(Screenshot::Distance(shot.AtCanvas({0, top + 12}), Palette::kPanel), 60);
}

TEST_F(AdScreens, TheInterstitialCardCoversTheScreenAndOpensItsCloseButtonLater) {
    ads().ShowInterstitialFor({30, 21}, nullptr);
    Seconds(1);
    Screenshot locked = Shot("interstitial-locked");
    Seconds(2.5f);
    Screenshot open = Shot("interstitial");
    // The light card in the middle, over the backdrop that covers the scene.
    EXPECT_LT(Screenshot::Distance(open.AtCanvas({0, -330}), Palette::kPanel), 40);
    EXPECT_GT(open.BrightnessSpread({0, 50}, {400, 60}), 80) << "its heading";
    // Top right: the countdown ring first, then the red close button.
    EXPECT_GT(open.CountNear({322, 602}, {60, 60}, Palette::kDanger, 70), 200);
    EXPECT_LT(locked.CountNear({322, 602}, {60, 60}, Palette::kDanger, 70), 50);
}

TEST_F(AdScreens, TheVideoCardCountsDownToItsReward) {
    ads().ShowRewardAds(0, 1001, 100, nullptr);
    Seconds(2);
    Screenshot playing = Shot("video");
    EXPECT_GT(playing.CountNear({322, 602}, {60, 60}, Palette::kDanger, 70), 200)
        << "a video can be closed at any time";
    // The progress bar at the foot of the card is filled from the left.
    EXPECT_GT(playing.CountNear({-200, -370}, {60, 14}, Palette::kPrimary, 90), 50);
    EXPECT_LT(playing.CountNear({200, -370}, {60, 14}, Palette::kPrimary, 90), 10);
}

TEST_F(AdScreens, TheRewardDialogShowsGoldAndAProp) {
    GameObject& root = engine::Instantiate(TemplateManager::instance->RewardDialogTemplate,
                                           GameObject::Find("GameCanvas"));
    RewardDialog& dialog = *root.GetComponent<RewardDialog>();
    dialog.SetRewardDialogShow("1002,1|1001,50", nullptr, false, 0);
    Seconds(0.5f);
    Screenshot shot = Shot("reward");
    EXPECT_GT(shot.BrightnessSpread({0, 110}, {240, 60}), 80) << "the gold count";
    EXPECT_GT(shot.CountNear({0, -40}, {100, 100}, Palette::kWarm, 70), 500) << "the Magic badge";
    EXPECT_GT(shot.CountNear({0, -250}, {300, 60}, Palette::kPrimary, 60), 1000) << "Collect";
}

TEST_F(AdScreens, TheVideoOfferShowsThePropAndItsButtons) {
    GameObject& root = engine::Instantiate(TemplateManager::instance->RewardDialogTemplate,
                                           GameObject::Find("GameCanvas"));
    RewardDialog& dialog = *root.GetComponent<RewardDialog>();
    dialog.SetVedioDialogShow(GoodsType::Hint, 1, 1, nullptr);
    Seconds(0.5f);
    Screenshot shot = Shot("offer");
    EXPECT_GT(shot.CountNear({0, 60}, {120, 120}, Palette::kWarm, 70), 1000) << "the Hint badge";
    EXPECT_GT(shot.CountNear({0, -142}, {300, 60}, Palette::kWarm, 60), 1000) << "Watch";
    EXPECT_GT(shot.CountNear({0, -250}, {300, 60}, Palette::kSecondary, 60), 1000) << "No thanks";
}

TEST_F(AdScreens, TheRewardOfAWatchedOfferStandsAloneOverIt) {
    GameObject& root = engine::Instantiate(TemplateManager::instance->RewardDialogTemplate,
                                           GameObject::Find("GameCanvas"));
    RewardDialog& offer = *root.GetComponent<RewardDialog>();
    offer.SetVedioDialogShow(GoodsType::Hint, 1, 1, nullptr);
    Seconds(0.5f);
    offer.OnVideoButtonClick();
    Seconds(kPacing.videoSeconds + 0.3f);
    GameObject* card = GameObject::Find(HouseAdCard::kVideoName);
    ASSERT_NE(card, nullptr);
    card->GetComponent<HouseAdCard>()->CloseCard();
    Seconds(0.6f);
    Screenshot shot = Shot("offer-reward");
    EXPECT_GT(shot.CountNear({0, -250}, {300, 60}, Palette::kPrimary, 60), 1000) << "Collect";
    // The offer's close button overhangs its top right corner, beyond the
    // reward's panel: there the scene shows through the dim as just below it.
    EXPECT_LT(Screenshot::Distance(shot.AtCanvas({303, 300}), shot.AtCanvas({303, 250})), 12);
}

// The game itself, in a window: Normal level 21 with its banner, then the
// reward dialog of the video button's watched video.
class AdGameScreens : public DisplayTest<> {
  protected:
    enginetest::TempDir dir_;
};

TEST_F(AdGameScreens, TheGameSceneWithItsBannerAndAVideosRewardDialog) {
    const std::filesystem::path out("ad-screens");
    std::filesystem::create_directories(out);
    const auto banner = std::filesystem::absolute(out / "game-banner.png");
    const auto reward = std::filesystem::absolute(out / "game-reward.png");
    GameRun run = RunGame({"--mode", "normal", "--level", "21", "--ad-pacing", "short"},
                          "wait 2\n"
                          "screenshot " +
                              banner.string() +
                              "\n"
                              "dump\n"
                              "press GameCanvas/Props/BtVideo\n"
                              "wait 2.3\n"
                              "press HouseVideo/BtClose\n"
                              "wait 0.6\n"
                              "screenshot " +
                              reward.string() +
                              "\n"
                              "quit\n",
                          dir_.path());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.dumps.empty());
    auto strip = run.Object("HouseAds/HouseBanner");
    ASSERT_TRUE(strip.has_value());
    const float top = (*strip)["y"].get<float>() + (*strip)["h"].get<float>() / 2;
    EXPECT_FLOAT_EQ(top, -640 + AdSdk::kBannerHeight);
    // Nothing the player touches lies under the strip.
    for (const auto& o : run.dumps.back()["objects"]) {
        const std::string path = o["path"];
        if (path.starts_with("GameCanvas/Props/Bt") || path.starts_with("GameCanvas/GridArea")) {
            if (o["active"].get<bool>() && path.find('/', 19) == std::string::npos) {
                const float bottom = o["y"].get<float>() - o["h"].get<float>() / 2;
                EXPECT_GE(bottom, top) << path;
            }
        }
    }
    auto shotBanner = Screenshot::Load(banner);
    ASSERT_TRUE(shotBanner.has_value());
    EXPECT_LT(Screenshot::Distance(shotBanner->AtCanvas({300, top - 6}), Palette::kPanel), 60);
    auto shotReward = Screenshot::Load(reward);
    ASSERT_TRUE(shotReward.has_value());
    EXPECT_GT(shotReward->CountNear({0, -250}, {300, 60}, Palette::kPrimary, 60), 1000)
        << "the reward dialog's Collect button";
}

}  // namespace
}  // namespace guitest
