/*
 * Runs an AdManager over the house advert service and checks what a player would see and what the
 * game is told. Each fixture test calls Start, lets simulated frames carry the service through its
 * delayed start and load, asks the manager for an advert, and then taps or waits. Results are read
 * from the scene by object path, from the manager's flags, from the log and from the recorded
 * reward dialogs. Time moves only through frames, so the waits are written as sums of the
 * service's own constants with a small margin on either side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_pacing.h"
#include "ads/ad_sdk.h"
#include "ads/house/house_ad_card.h"
#include "ads/house/house_ad_mode.h"
#include "ads/house/house_ad_sdk.h"
#include "ads/house/house_ad_service.h"
#include "ads/house/house_banner.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/local_date.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/prefs/pref_store.h"
#include "screens/kit/dialog.h"
#include "tests/screens/kit/kit_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Videos that come back as soon as they have loaded again.
constexpr AdPacing kNoGap{2, 0, 30, 5};

// An AdManager over the house service, as the game runs it, with the
// player's taps and return key.
class HouseAdTest : public kittest::KitTest {
  protected:
    // Builds a fresh manager and service, and can be called again within a test once the previous
    // manager has been destroyed. `house` and `manager` are then pointed at the new objects;
    // between the destruction and the next Start they must not be used.
    void Start(HouseAdMode mode, AdPacing paced = AdPacing::Short()) {
        pacing = paced;
        auto sdk = std::make_unique<HouseAdSdk>(mode, pacing);
        // The plain pointer is taken before the move below, which leaves `sdk` empty. The manager
        // owns the SDK from then on.
        house = sdk.get();
        GameObject& holder = Make("AdManager");
        holder.DontDestroyOnLoad();  // a long-lived manager, as in the game
        manager = &holder.AddComponent<AdManager>(std::move(sdk));
        // In place of a real reward dialog, the request is noted as "info@index" and the follow-up
        // action is kept without being run, so a test decides when the dialog counts as closed.
        manager->SetRewardDialogOpener(
            [this](const std::string& info, int index, AdManager::Action next) {
                dialogs.push_back(info + "@" + std::to_string(index));
                afterDialog = std::move(next);
            });
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame: 0.01 s
    // gives 0.6 + 0.5 = 1.1, so one frame, where plain truncation would give none.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    HouseAdService& service() { return *house->service(); }
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // Taps the point at the object's centre and does not click the object directly, so anything
    // lying over it can take the tap. A failed ASSERT here leaves only this helper; the calling
    // test carries on.
    void Press(const std::string& path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object->transform().worldCenter());
    }
    bool Shown(const std::string& path) {
        GameObject* object = Find(path);
        // An object already marked for destruction counts as gone, even if it can still be found
        // by its path.
        return object != nullptr && object->activeInHierarchy() && !object->destroyPending();
    }
    // A video shown and closed at once; the card is gone afterwards.
    void WatchAndClose() {
        // Closing after one frame comes before the reward is earned, so no dialog is recorded, but
        // the video is used up and counts towards the gap and the day's share.
        manager->ShowRewardAds(0, 1001, 100, nullptr);
        Frames(1);
        ASSERT_TRUE(Shown(HouseAdCard::kVideoName));
        Press(std::string(HouseAdCard::kVideoName) + "/BtClose");
        Settle();
    }

    // Kept as a member because the tests work out their waits from the same pacing that was given
    // to the service.
    AdPacing pacing;
    // Neither this nor `manager` owns anything; both go stale when the manager's object is
    // destroyed.
    HouseAdSdk* house = nullptr;
    AdManager* manager = nullptr;
    std::vector<std::string> dialogs;
    AdManager::Action afterDialog;
};

TEST(HouseAdMode, NamesOfTheCommandLine) {
    EXPECT_EQ(HouseAdModeFromName("house"), HouseAdMode::House);
    EXPECT_EQ(HouseAdModeFromName("never-ready"), HouseAdMode::NeverReady);
    EXPECT_EQ(HouseAdModeFromName("none"), HouseAdMode::StartFails);
    // Names must match in case too: "house" is a mode, "House" is none.
    EXPECT_EQ(HouseAdModeFromName("House"), std::nullopt);
    EXPECT_EQ(HouseAdModeFromName(""), std::nullopt);
}

// ------------------------------------------------------- start and loading

TEST_F(HouseAdTest, EachModeStartsAndLoadsAsItsNameSays) {
    struct Case {
        HouseAdMode mode;
        bool started;
        bool ready;
        const char* loadLine;
    };
    const Case cases[] = {
        {HouseAdMode::House, true, true, "----actionForRewardLoadSuccess-id-"},
        {HouseAdMode::NeverReady, true, false, "----actionForRewardLoadFail-id-"},
        {HouseAdMode::StartFails, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Made anew for each mode and before Start, so it holds this mode's lines from the very
        // beginning and none from the mode before.
        engine::LogCapture log;
        Start(c.mode);
        EXPECT_FALSE(manager->AdIsInit) << "a start is reported later, as over a network";
        Seconds(HouseAdService::kStartSeconds + 0.1f);
        EXPECT_EQ(manager->AdIsInit, c.started);
        EXPECT_FALSE(house->IsRewardVideoReady()) << "nothing is ready before it loads";
        Seconds(HouseAdService::kLoadSeconds + 0.1f);
        EXPECT_EQ(house->IsRewardVideoReady(), c.ready);
        EXPECT_EQ(house->IsInterstitialReady("search_Interstitial"), c.ready);
        // Readiness belongs to a placement: even a loaded service answers no for one it does not
        // serve.
        EXPECT_FALSE(house->IsInterstitialReady("another_placement"));
        if (c.loadLine != nullptr) {
            EXPECT_TRUE(log.Contains(c.loadLine));
        } else {
            // These shorter fragments match both the success and the fail lines, so a service that
            // never started must have reported neither outcome.
            EXPECT_FALSE(log.Contains("actionForRewardLoad"));
            EXPECT_FALSE(log.Contains("actionForIntsLoad"));
        }
        engine::Destroy(&manager->gameObject());
        Frames(2);
        EXPECT_EQ(Find(HouseAdService::kRootName), nullptr) << "the service goes with its owner";
    }
}

TEST_F(HouseAdTest, WithoutAReadyAdvertTheGameGoesOnAtOnce) {
    for (HouseAdMode mode : {HouseAdMode::NeverReady, HouseAdMode::StartFails}) {
        Start(mode);
        // The other tests find a working service ready after 2 seconds, so by now a missing advert
        // is due to the mode and not to an early question.
        Seconds(3);
        manager->SetAdsIsCanShow(true);
        int ran = 0;
        manager->ShowInterstitialFor({40, 21}, [&] { ++ran; });
        // Checked without running a frame: the continuation has to be called inside the request
        // itself, or the game would stall on an advert that never comes.
        EXPECT_EQ(ran, 1);
        manager->ShowRewardAds(0, 1001, 100, [&] { ++ran; });
        manager->ShowBannerFor({40, 21});
        Frames(1);
        // Still 1: the rewarded request does not run its action, since without a video there is no
        // reward to continue from. Only the interstitial passes straight through.
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(Shown(HouseAdCard::kVideoName));
        EXPECT_FALSE(Shown(std::string(HouseAdService::kRootName) + "/" + HouseBanner::kName));
        engine::Destroy(&manager->gameObject());
        Frames(1);
    }
}

// ------------------------------------------------------------------ banner

TEST_F(HouseAdTest, TheBannerIsAStripAlongTheBottomUntilHidden) {
    Start(HouseAdMode::House);
    Seconds(0.5f);
    engine::LogCapture log;
    manager->ShowBannerAds();
    manager->ShowBannerAds();
    Frames(1);
    const std::string path = std::string(HouseAdService::kRootName) + "/" + HouseBanner::kName;
    ASSERT_TRUE(Shown(path));
    const auto& strip = Find(path)->transform();
    EXPECT_FLOAT_EQ(strip.worldSize().x, 720);
    EXPECT_FLOAT_EQ(strip.worldSize().y, AdSdk::kBannerHeight);
    // The canvas is centred on the origin, so an upright one 1280 high has its bottom edge at
    // -640. A strip resting on that edge has its centre half its own height above it.
    EXPECT_FLOAT_EQ(strip.worldCenter().y, -640 + AdSdk::kBannerHeight / 2);
    int shows = 0;
    for (const auto& line : log.lines()) {
        // Counts only lines that begin with the report, and adds up over both show requests above.
        shows += line.text.find("----actionForSdkBannerDidShow-id-search_banner") == 0 ? 1 : 0;
    }
    EXPECT_EQ(shows, 1) << "showing a shown banner again reports nothing";

    Press(path);
    EXPECT_TRUE(log.Contains("----actionForSdkBannerDidClick-id-search_banner"));

    manager->HideBannerAds();
    Frames(1);
    EXPECT_FALSE(Shown(path));
    manager->ShowBannerAds();
    Frames(1);
    EXPECT_TRUE(Shown(path));
    // Goes to the SDK directly. Hiding leaves a banner that can be shown again, while removing
    // takes the object away, so from here on `strip` must not be used.
    house->RemoveBanner("search_banner");
    Frames(1);
    EXPECT_EQ(Find(path), nullptr);
}

// On a canvas on its side the strip runs under the right half, off the
// game's grid on the left; turned upright, across the whole width again.
TEST_F(HouseAdTest, TheBannerRunsUnderTheRightHalfOfACanvasOnItsSide) {
    Start(HouseAdMode::House);
    Seconds(0.5f);
    manager->ShowBannerAds();
    Frames(1);
    const std::string path = std::string(HouseAdService::kRootName) + "/" + HouseBanner::kName;
    ASSERT_TRUE(Shown(path));
    const auto& strip = Find(path)->transform();
    // The window's shape turns the canvas to 1280 by 720. Its right half runs from x = 0 to 640,
    // hence a width of 640 centred on 320, and its bottom edge is at -360. The same `strip` is
    // measured throughout, so the banner has to be laid out again in place, not only when it is
    // first shown.
    backend.SetWindowSize({844, 390});
    Frames(1);
    EXPECT_FLOAT_EQ(strip.worldSize().x, 640);
    EXPECT_FLOAT_EQ(strip.worldCenter().x, 320);
    EXPECT_FLOAT_EQ(strip.worldCenter().y, -360 + AdSdk::kBannerHeight / 2);
    backend.SetWindowSize({390, 844});
    Frames(1);
    EXPECT_FLOAT_EQ(strip.worldSize().x, 720);
    EXPECT_FLOAT_EQ(strip.worldCenter().x, 0);
    EXPECT_FLOAT_EQ(strip.worldCenter().y, -640 + AdSdk::kBannerHeight / 2);
}

TEST_F(HouseAdTest, ABannerAskedForBeforeTheStartShowsOnceStarted) {
    Start(HouseAdMode::House);
    manager->ShowBannerAds();
    Frames(1);
    const std::string path = std::string(HouseAdService::kRootName) + "/" + HouseBanner::kName;
    // The request is remembered, not refused: nothing is visible yet, and no second request is
    // made before the banner is expected below.
    EXPECT_FALSE(Shown(path));
    Seconds(HouseAdService::kStartSeconds + 0.1f);
    EXPECT_TRUE(Shown(path));

    // Hidden again before the start: it stays hidden.
    engine::Destroy(&manager->gameObject());
    // The first service has to be gone before the next one starts. Both put their banner at the
    // same path, so a leftover would be found in place of the new one.
    Frames(2);
    Start(HouseAdMode::House);
    manager->ShowBannerAds();
    manager->HideBannerAds();
    Seconds(HouseAdService::kStartSeconds + 0.1f);
    EXPECT_FALSE(Shown(path));
}

TEST_F(HouseAdTest, TheBannerStaysOverASceneChange) {
    // Both scenes create nothing but a canvas, so a banner found after the change can only have
    // been carried over by the service.
    engine.scenes().Register("One", [] { GameObject::Create("Canvas"); });
    engine.scenes().Register("Two", [] { GameObject::Create("Canvas"); });
    engine.Start("One");
    Start(HouseAdMode::House);
    Seconds(0.5f);
    manager->ShowBannerAds();
    engine::SceneManager::LoadScene("Two");
    Frames(2);
    EXPECT_TRUE(Shown(std::string(HouseAdService::kRootName) + "/" + HouseBanner::kName));
}

// ---------------------------------------------------------- rewarded video

TEST_F(HouseAdTest, AVideoWatchedToItsEndGrantsOnceAndTheNextIsReadyAGapAfterItBegan) {
    Start(HouseAdMode::House);
    Seconds(2);
    int continued = 0;
    manager->ShowRewardAds(1, 1004, 1, [&] { ++continued; });
    // The gap to the next video is measured from this moment, not from the closing of the card, so
    // the start is noted before any frame runs.
    const double began = engine.clock().unscaledTime;
    Frames(1);
    ASSERT_TRUE(Shown(HouseAdCard::kVideoName));
    EXPECT_FALSE(house->IsRewardVideoReady()) << "showing it used it up";
    EXPECT_TRUE(Shown(std::string(HouseAdCard::kVideoName) + "/BtClose"));
    // Stops half a second short of the end, and the 0.6 s that follow pass it by about a tenth, so
    // the reward is pinned to the video's length from both sides.
    Seconds(pacing.videoSeconds - 0.5f);
    EXPECT_FALSE(manager->IsGivenReward);
    Seconds(0.6f);
    EXPECT_TRUE(manager->IsGivenReward);
    EXPECT_TRUE(dialogs.empty()) << "the reward waits for the card to close";
    Press(std::string(HouseAdCard::kVideoName) + "/BtClose");
    Frames(1);
    // The arguments 1, 1004 and 1 above come back as the index 1 and the info "1004,1".
    EXPECT_EQ(dialogs, std::vector<std::string>{"1004,1@1"});
    ASSERT_TRUE(afterDialog);
    afterDialog();
    // The game's own action has not run until now: it is handed to the dialog, and runs when the
    // dialog is done.
    EXPECT_EQ(continued, 1);
    Settle();
    EXPECT_FALSE(Shown(HouseAdCard::kVideoName));

    const auto since = static_cast<float>(engine.clock().unscaledTime - began);
    // Takes off the time already spent since the video began, and stops 0.2 s before the gap and
    // the load after it are over. The next 0.3 s go 0.1 s past that point, where the video must be
    // ready.
    Seconds(pacing.videoGapSeconds + HouseAdService::kLoadSeconds - since - 0.2f);
    EXPECT_FALSE(house->IsRewardVideoReady());
    Seconds(0.3f);
    EXPECT_TRUE(house->IsRewardVideoReady());
}

TEST_F(HouseAdTest, AVideoClosedBeforeItsEndGivesNothing) {
    Start(HouseAdMode::House);
    Seconds(2);
    int continued = 0;
    manager->ShowRewardAds(3, 1001, 60, [&] { ++continued; });
    Seconds(pacing.videoSeconds / 2);
    Press(std::string(HouseAdCard::kVideoName) + "/BtClose");
    // Waits a whole video length more, so a reward timer left running after the close would be
    // caught.
    Seconds(pacing.videoSeconds);
    EXPECT_FALSE(manager->IsGivenReward);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(Shown(HouseAdCard::kVideoName));
}

TEST_F(HouseAdTest, TheReturnKeyEndsAVideoEarlyWithoutTheReward) {
    Start(HouseAdMode::House);
    Seconds(2);
    manager->ShowRewardAds(0, 1001, 100, nullptr);
    Seconds(1);
    Return();
    // Runs on well after the key press so that a late reward or a card that comes back would be
    // noticed.
    Seconds(6);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(Shown(HouseAdCard::kVideoName));
}

TEST_F(HouseAdTest, AVideoCardTakesEveryTouchAndRunsOnUnscaledTime) {
    GameObject& below = Canvas();
    int clicks = 0;
    below.AddComponent<engine::Button>().AddOnClick([&] { ++clicks; });
    Start(HouseAdMode::House);
    Seconds(2);
    manager->ShowRewardAds(0, 1001, 100, nullptr);
    // With the time scale at 0, anything counting scaled time stands still. The video still has to
    // reach its end in the frames below.
    engine::Time::SetTimeScale(0);
    Tap({0, -300});
    EXPECT_EQ(clicks, 0) << "the card lies over the scene";
    Seconds(pacing.videoSeconds + 0.1f);
    EXPECT_TRUE(manager->IsGivenReward) << "a paused game does not hold the video up";
    // The checks above are EXPECTs, which let the test go on after a failure, so the time scale is
    // put back in either case.
    engine::Time::SetTimeScale(1);
}

TEST_F(HouseAdTest, TheWaitForTheNextVideoIsToldAndCountsDown) {
    Start(HouseAdMode::House);
    EXPECT_EQ(house->RewardVideoWait(), std::nullopt) << "nothing is known before the start";
    Seconds(2);
    ASSERT_TRUE(house->RewardVideoWait());
    EXPECT_EQ(house->RewardVideoWait()->seconds, 0) << "ready";
    WatchAndClose();
    // A copy taken at this moment; the later checks compare fresh answers with it.
    const std::optional<VideoWait> wait = house->RewardVideoWait();
    ASSERT_TRUE(wait);
    EXPECT_FALSE(wait->untilTomorrow);
    // The gap and the load, less the half second the card was up.
    EXPECT_GT(wait->seconds, pacing.videoGapSeconds + HouseAdService::kLoadSeconds - 1);
    EXPECT_LE(wait->seconds, pacing.videoGapSeconds + HouseAdService::kLoadSeconds);
    Seconds(1);
    // The allowance of 0.05 s is three frames, so the answer has to follow the clock and not move
    // in whole seconds.
    EXPECT_NEAR(house->RewardVideoWait()->seconds, wait->seconds - 1, 0.05);
    // One second of the noted wait has already passed, so this runs about a second beyond it. The
    // answer must then be 0 and not a negative number.
    Seconds(wait->seconds);
    EXPECT_EQ(house->RewardVideoWait()->seconds, 0);
    EXPECT_TRUE(house->IsRewardVideoReady());
}

TEST_F(HouseAdTest, AServiceWithNothingToLoadCannotSayWhen) {
    for (HouseAdMode mode : {HouseAdMode::NeverReady, HouseAdMode::StartFails}) {
        Start(mode);
        Seconds(3);
        // No value is different from 0: 0 seconds means a video is ready, no value means the
        // service cannot tell.
        EXPECT_EQ(house->RewardVideoWait(), std::nullopt);
        engine::Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(HouseAdTest, TheDaysShareUsedUpTheNextVideoComesWithTheNewDay) {
    // The local clock starts one minute before midnight and moves with the engine's clock, so
    // running frames is enough to reach the next day.
    engine.SetLocalClock(std::make_unique<engine::SetLocalClock>(
        *engine::LocalDateTime::Parse("2027-01-04T23:59:00"), engine.clock()));
    // The gap is 0 and the day's share is 2, so after two videos only the share can hold the next
    // one back.
    Start(HouseAdMode::House, AdPacing{1, 0, 2, 5});
    Seconds(2);
    WatchAndClose();
    Seconds(HouseAdService::kLoadSeconds + 0.1f);
    WatchAndClose();
    const std::optional<VideoWait> wait = house->RewardVideoWait();
    ASSERT_TRUE(wait);
    EXPECT_TRUE(wait->untilTomorrow);
    // Midnight is 60 s after the start and about 4 s have gone by. Loading begins only with the
    // new day, so its time is added on top.
    EXPECT_NEAR(wait->seconds, 60 - 4 + HouseAdService::kLoadSeconds, 1.5);
    Seconds(30);
    EXPECT_FALSE(house->IsRewardVideoReady()) << "no gap to wait for, but the share is used up";
    // The 30 s above are part of the noted wait: a wait of 57 s leaves 27, and 1.5 s more gives
    // room for rounding.
    Seconds(wait->seconds - 30 + 1.5f);
    EXPECT_TRUE(house->IsRewardVideoReady()) << "a new day, a new share";
    WatchAndClose();
    // This is the first of the new day's two, so another may still follow today. Had yesterday's
    // count been kept, the answer would be tomorrow again.
    EXPECT_FALSE(house->RewardVideoWait()->untilTomorrow) << "the new day counts from one";
}

TEST_F(HouseAdTest, ARestartKeepsTheGapAndTheDaysShare) {
    engine.SetLocalClock(std::make_unique<engine::SetLocalClock>(
        *engine::LocalDateTime::Parse("2027-01-04T10:00:00"), engine.clock()));
    // A gap of 60 s and two videos a day, so that both limits can be met within one test.
    const AdPacing paced{1, 60, 2, 5};
    Start(HouseAdMode::House, paced);
    Seconds(2);
    WatchAndClose();
    Seconds(10);
    // The game is closed and started again.
    engine::Destroy(&manager->gameObject());
    Frames(1);
    Start(HouseAdMode::House, paced);
    // Long enough for a service with no history to have a video ready, so the check below fails if
    // the restart forgets the last one.
    Seconds(HouseAdService::kStartSeconds + HouseAdService::kLoadSeconds + 1);
    EXPECT_FALSE(house->IsRewardVideoReady()) << "a restart does not refill the video";
    ASSERT_TRUE(house->RewardVideoWait());
    // Of the 60 s gap, the 10 s before the restart count as well as the time since: 60 - 10 - 1 -
    // 0.25 = 48.75, give or take 1.5.
    EXPECT_NEAR(house->RewardVideoWait()->seconds, 60 - 10 - 1 - 0.25, 1.5);
    Seconds(house->RewardVideoWait()->seconds + 0.1f);
    ASSERT_TRUE(house->IsRewardVideoReady());
    WatchAndClose();

    // The day's two are used: a restart still waits for the next day.
    engine::Destroy(&manager->gameObject());
    Frames(1);
    Start(HouseAdMode::House, paced);
    // Runs only past the start and not the load, since the wait is known as soon as the service
    // has started. One video was watched before the first restart and one after it, so the count
    // has to carry over too.
    Seconds(HouseAdService::kStartSeconds + 0.1f);
    ASSERT_TRUE(house->RewardVideoWait());
    EXPECT_TRUE(house->RewardVideoWait()->untilTomorrow);
}

// ------------------------------------------------------------ interstitial

TEST_F(HouseAdTest, AnInterstitialClosesOnlyAfterItsLockAndThenContinuesOnce) {
    Start(HouseAdMode::House);
    Seconds(2);
    manager->SetAdsIsCanShow(true);
    int continued = 0;
    manager->ShowInterstitialFor({25, 21}, [&] { ++continued; });
    Frames(1);
    const std::string card = HouseAdCard::kInterstitialName;
    ASSERT_TRUE(Shown(card));
    // The cool-down is set while the card is still up, not when it is closed.
    EXPECT_TRUE(manager->InterTimeCD) << "the cool-down starts when it shows";
    EXPECT_FALSE(Shown(card + "/BtClose"));
    EXPECT_TRUE(Shown(card + "/Lock"));
    Tap(Find(card + "/Lock")->transform().worldCenter());
    Return();
    Seconds(1);
    EXPECT_TRUE(Shown(card)) << "neither a tap nor the return key closes it before its lock ends";
    EXPECT_EQ(continued, 0);

    // One second of the lock was spent above, so this waits for the rest. The close button then
    // takes the place of the lock.
    Seconds(HouseAdService::kInterstitialLockSeconds - 1);
    EXPECT_TRUE(Shown(card + "/BtClose"));
    EXPECT_FALSE(Shown(card + "/Lock"));
    Press(card + "/BtClose");
    Frames(1);
    EXPECT_EQ(continued, 1);
    Settle();
    EXPECT_FALSE(Shown(card));
    // Looked at again after the card has gone, so that a second call at the end of the closing
    // would be caught.
    EXPECT_EQ(continued, 1);
}

// Both cards end a little under their copy: the interstitial, which has no
// countdown at its foot, is shorter, without an empty band over its caption.
TEST_F(HouseAdTest, EachCardEndsJustUnderItsCopy) {
    Start(HouseAdMode::House);
    Seconds(2);
    manager->SetAdsIsCanShow(true);
    // World y grows upwards and positions are centres, so an edge is the centre plus or minus half
    // the height.
    const auto top = [this](const std::string& path) {
        const auto& t = Find(path)->transform();
        return t.worldCenter().y + t.worldSize().y / 2;
    };
    const auto bottom = [this](const std::string& path) {
        const auto& t = Find(path)->transform();
        return t.worldCenter().y - t.worldSize().y / 2;
    };
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "interstitial");
        if (video) {
            manager->ShowRewardAds(0, 1001, 100, nullptr);
        } else {
            manager->ShowInterstitialFor({25, 21}, nullptr);
        }
        Seconds(0.5f);
        const std::string panel =
            std::string(video ? HouseAdCard::kVideoName : HouseAdCard::kInterstitialName) +
            "/Panel";
        ASSERT_NE(Find(panel), nullptr);
        std::string last = panel + "/Body0";
        // Body lines are numbered without gaps, and the search ends at the first missing number:
        // with Body0 and Body1 present, `last` is Body1.
        for (int i = 1; Find(panel + "/Body" + std::to_string(i)) != nullptr; ++i) {
            last = panel + "/Body" + std::to_string(i);
        }
        // The caption comes next on both (the video's countdown under it).
        const float gap = bottom(last) - top(panel + "/Where");
        // Under 10 the caption would crowd the copy, and from 110 on there would be an empty band
        // over it.
        EXPECT_GT(gap, 10) << gap;
        EXPECT_LT(gap, 110) << gap;
        EXPECT_GT(bottom(panel + "/Hero"), top(panel + "/Heading"))
            << "the picture over the heading";
        EXPECT_GT(bottom(panel + "/Where"), bottom(panel)) << "the caption on the card";
        // The interstitial has no close button until its lock ends, so the press has to wait. The
        // video offers its button from the start and is merely left open for as long.
        Seconds(HouseAdService::kInterstitialLockSeconds + 0.5f);
        Press(std::string(video ? HouseAdCard::kVideoName : HouseAdCard::kInterstitialName) +
              "/BtClose");
        Settle();
        // The interstitial's cool-down would keep the next one away.
        manager->InterTimeCD = false;
    }
}

TEST_F(HouseAdTest, OneAdvertAtATime) {
    Start(HouseAdMode::House);
    Seconds(2);
    manager->ShowRewardAds(0, 1001, 100, nullptr);
    Frames(1);
    EXPECT_FALSE(house->IsInterstitialReady("search_Interstitial"))
        << "an interstitial is not ready while a video plays";
    int continued = 0;
    manager->SetAdsIsCanShow(true);
    manager->ShowInterstitialFor(AdRule{}, [&] { ++continued; });
    // Checked before another frame runs, so the continuation must have been called within the
    // request.
    EXPECT_EQ(continued, 1) << "so the request goes on at once instead of waiting";
    EXPECT_FALSE(Shown(HouseAdCard::kInterstitialName));
}

TEST_F(HouseAdTest, ACardOpensOverADialogOpenedWhileTheLastCardClosed) {
    Start(HouseAdMode::House, kNoGap);
    Seconds(2);
    manager->ShowRewardAds(0, 1001, 100, nullptr);
    Frames(1);
    Press(std::string(HouseAdCard::kVideoName) + "/BtClose");
    // A dialog opened at once stacks over the closing card ...
    kit::Dialog& dialog = kit::Dialog::Open("Offer", {400, 400});
    Settle();
    // With no gap in this pacing, the load is all that stands between the first video and the
    // next.
    Seconds(HouseAdService::kLoadSeconds);
    manager->ShowRewardAds(0, 1001, 100, nullptr);
    Frames(1);
    // ... and the next card still opens over it.
    GameObject* card = Find(HouseAdCard::kVideoName);
    ASSERT_NE(card, nullptr);
    // The dialog is still open here, so the second card has to be ordered against what is on
    // screen now; the order the first card had would put it underneath.
    EXPECT_GT(card->sortingOrder(), dialog.gameObject().sortingOrder());
    EXPECT_EQ(kit::Dialog::TopMost(), card->GetComponent<kit::Dialog>());
}

TEST_F(HouseAdTest, SuccessiveAdvertsTellOfDifferentModes) {
    Start(HouseAdMode::House, kNoGap);
    Seconds(2);
    std::vector<std::string> headings;
    for (int i = 0; i < 2; ++i) {
        manager->ShowRewardAds(0, 1001, 100, nullptr);
        Frames(1);
        GameObject* heading = Find(std::string(HouseAdCard::kVideoName) + "/Panel/Heading");
        // This ASSERT stands in the test's own body and ends it on failure, so both headings exist
        // when they are compared below.
        ASSERT_NE(heading, nullptr);
        headings.push_back(heading->GetComponent<engine::Text>()->text());
        Press(std::string(HouseAdCard::kVideoName) + "/BtClose");
        Settle();
        // The next request needs a loaded video, or the second round would open no card to read
        // from.
        Seconds(HouseAdService::kLoadSeconds + 0.1f);
    }
    EXPECT_NE(headings[0], headings[1]);
}

}  // namespace
