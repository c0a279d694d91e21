/*
 * Checks AdManager against a fake advert service driven by hand. The fake writes its calls and the
 * manager's handlers into record; a test then calls those handlers as the service would and steps
 * the engine, because the manager acts on events only in a frame step. Results are read from the
 * recorded calls, the manager's public state, the log, the music volume and the saved advert
 * switch. Most tests begin with Started(), while the start-up tests use Create() and report the
 * result themselves.
 */
#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_placements.h"
#include "ads/no_ad_sdk.h"
#include "audio/audio_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs/pref_store.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/platform/engine_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every test gets a new fixture, with its own engine, data directory and record, so a switch saved
// by one test cannot change the outcome of another.
class AdManagerTest : public testing::Test {
  protected:
    // The echo setting is static and outlives the fixture, so the destructor turns it on again for
    // tests that run later in the same program.
    AdManagerTest() { engine::Debug::SetEchoToStderr(false); }
    ~AdManagerTest() override { engine::Debug::SetEchoToStderr(true); }

    // Leaves the start unreported, so that a test can choose the result and the moment. A null
    // service is allowed and has a test of its own below.
    AdManager& Create(std::unique_ptr<AdSdk> sdk) {
        return engine::GameObject::Create("AdManager").AddComponent<AdManager>(std::move(sdk));
    }
    // A manager on the fake service with audio, started and reported ready.
    AdManager& Started() {
        // MusicVolume() reads through AudioManager::instance, so the audio manager has to exist
        // before a test asks for the volume.
        engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
        record.onInit(true, "ok");
        // The report only waits in the manager until a frame passes; without this step AdIsInit
        // would still be false.
        Frames(1);
        return manager;
    }
    // The time step can be made larger to cover long waits cheaply: Frames(58, 1.0f) passes 58
    // seconds in 58 steps, where Seconds(58) takes 3480.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
    // The half rounds to the nearest whole frame before the cast cuts off the fraction: 61 seconds
    // give 3660.5, so 3660 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Reads the saved value, not a field of the manager, so a test sees what was stored. A key
    // that was never written reads as 0, the same as a switch that is off.
    int Switch() { return engine.prefs().GetInt("adsiscanshow", 0); }
    float MusicVolume() { return AudioManager::instance->MusicSource->volume(); }
    // Plays the service's events of a video: opened, maybe rewarded, closed.
    void PlayVideo(bool rewarded) {
        // The id is the last recorded entry as it stands, prefix included, such as
        // video:unclockthemes. It is empty when nothing was shown.
        const std::string id = record.shown.empty() ? "" : record.shown.back();
        record.rewardWillOpen(id, "open");
        Frames(1);
        if (rewarded) {
            // No frame passes between the reward and the close, so both are handled in one step.
            // They must be taken in the order they came, or the close would find no reward given.
            record.rewardDidGiven(id, "given");
        }
        record.rewardDidClose(id, "close");
        Frames(1);
    }

    FakeAdSdk::Record record;  // outlives the engine, whose manager's service writes to it
    engine::HeadlessBackend backend;
    enginetest::TempDir data;
    // Members are built in the order they are declared and destroyed in reverse. The engine takes
    // the backend and the data path, so it has to stay below both.
    engine::Engine engine{backend, {data.path(), {}}};
};

// ---------------------------------------------------------------- start-up

TEST_F(AdManagerTest, CreationStartsTheServiceAndRegistersEveryHandlerInOrder) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    EXPECT_EQ(AdManager::instance.get(), &manager);
    // The whole list is compared, so a missing, extra or reordered call fails the test. The
    // handlers are registered after Initialise, in the same creation.
    EXPECT_EQ(record.calls, (std::vector<std::string>{
                                "Initialise", "SetInitFinishedHandler", "SetChildDirected",
                                "SetBannerHandlers", "SetRewardLoadHandlers", "SetRewardHandlers",
                                "SetInterstitialLoadHandlers", "SetInterstitialHandlers"}));
    EXPECT_EQ(record.zone, 0);
    EXPECT_FALSE(record.childDirected);
    EXPECT_EQ(record.interstitialLoadPlacement, "search_Interstitial");
    EXPECT_FALSE(manager.AdIsInit) << "nothing is known before the service reports";
}

// Tries a failed and a successful start, each with a manager of its own. The false round matters
// for the log line, since AdIsInit is false before the report as well.
TEST_F(AdManagerTest, TheReportedStartUpResultIsKeptAndLoggedInTheNextFrame) {
    for (bool result : {false, true}) {
        AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
        engine::LogCapture log;
        // Stops the test if no handler was registered, because the next step calls it.
        ASSERT_TRUE(record.onInit);
        record.onInit(result, "zone ready");
        EXPECT_FALSE(manager.AdIsInit) << "handled in the frame step, not inside the service";
        Frames(1);
        EXPECT_EQ(manager.AdIsInit, result);
        EXPECT_TRUE(log.Contains(std::string("----actionForSDKInitFinish-result-") +
                                 (result ? "true" : "false") + "-msg-zone ready----"));
    }
}

// Sends two events from a second thread and checks that neither has any effect until the main
// thread steps the engine.
TEST_F(AdManagerTest, ACallbackFromAnotherThreadIsHandledOnTheMainThreadInTheFrameStep) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    engine::LogCapture log;
    std::thread service([this] {
        record.onInit(true, "from the service's thread");
        record.bannerDidShow("search_banner", "shown");
    });
    // Joining first means that both events have been delivered in full. The two checks before the
    // frame then prove that the manager held them back, not that the thread was slow.
    service.join();
    EXPECT_FALSE(manager.AdIsInit);
    EXPECT_FALSE(log.Contains("actionForSdkBannerDidShow"));
    Frames(1);
    EXPECT_TRUE(manager.AdIsInit);
    EXPECT_TRUE(log.Contains("----actionForSdkBannerDidShow-id-search_banner-msg-shown----"));
}

TEST_F(AdManagerTest, AStartedServiceIsNotStartedAgain) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    record.onInit(true, "");
    Frames(1);
    manager.InitLoadAd();
    // The one call came from the manager's creation; InitLoadAd added none because the start had
    // succeeded.
    EXPECT_EQ(record.Count("Initialise"), 1);

    // After a failed start a later attempt may try again.
    FakeAdSdk::Record second;
    AdManager& failed = Create(std::make_unique<FakeAdSdk>(second));
    second.onInit(false, "no network");
    Frames(1);
    failed.InitLoadAd();
    // One call from the creation and one from the retry make two. The separate record keeps the
    // first manager's calls out of this count.
    EXPECT_EQ(second.Count("Initialise"), 2);
}

TEST_F(AdManagerTest, ACallbackAfterTheManagerIsGoneDoesNothing) {
    AdManager& manager = Create(std::make_unique<FakeAdSdk>(record));
    // Copies of the handlers stand for a service that still holds them after the manager is
    // destroyed. Calling them then must neither crash nor bring the manager back.
    auto onInit = record.onInit;
    auto didClose = record.rewardDidClose;
    engine::Destroy(&manager.gameObject());
    Frames(1);
    onInit(true, "late");
    didClose("search_resident", "late");
    Frames(1);
    EXPECT_EQ(AdManager::instance.get(), nullptr);
}

TEST_F(AdManagerTest, WithoutAServiceItRunsOnOneThatHasNoAdverts) {
    AdManager& manager = Create(nullptr);
    // No result is reported by hand here, unlike in the other start-up tests: the substitute
    // service reports its own start, and one frame is enough to handle it.
    Frames(1);
    EXPECT_TRUE(manager.AdIsInit) << "the service without adverts starts at once";
    EXPECT_NE(dynamic_cast<NoAdSdk*>(&manager.sdk()), nullptr);
    bool ran = false;
    manager.ShowRewardAds(0, 1001, 100, [&] { ran = true; });
    // With the switch on, the advert rule no longer stands in the way. The continuation then runs
    // because the service has no advert to show, which is the case under test.
    manager.SetAdsIsCanShow(true);
    bool closed = false;
    manager.ShowInterstitialFor(AdRule{}, [&] { closed = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(closed) << "no interstitial: the game goes on at once";
}

// ----------------------------------------------------------------- banners

// The advert rules of the four modes: Normal levels switch adverts on at level 21, a theme's
// levels and Infinite levels at 4, a challenge never does.
enum class Mode { Normal, Theme, Infinite, Challenge };

// Pairs the player's progress with the level that turns adverts on. A challenge has no such level,
// so its progress can never throw the switch; adverts appear there only if the switch is on
// already.
AdRule RuleOf(Mode mode, int progress) {
    switch (mode) {
        case Mode::Normal:
            return {progress, 21};
        case Mode::Theme:
        case Mode::Infinite:
            return {progress, 4};
        case Mode::Challenge:
            break;
    }
    return {progress, std::nullopt};
}

// One banner request with its expected outcome. The switch is listed before and after because the
// request itself can turn it on: Normal at level 21 starts with it off and leaves 1 behind.
struct BannerCase {
    Mode mode;
    int progress;
    bool switchOn;  // "adsiscanshow" before the request
    bool shown;
    int switchAfter;
};

TEST_F(AdManagerTest, BannerRuleByModeProgressAndSwitch) {
    // A banner shows if the switch is on or the progress has reached the rule's level. Normal at
    // 20 is below 21, so nothing shows and the switch stays 0; at 21 the banner shows and 1 is
    // saved; at 1 it shows only because the switch was on before.
    const BannerCase cases[] = {
        {Mode::Normal, 1, false, false, 0},   {Mode::Normal, 20, false, false, 0},
        {Mode::Normal, 21, false, true, 1},   {Mode::Normal, 57, false, true, 1},
        {Mode::Normal, 1, true, true, 1},     {Mode::Theme, 3, false, false, 0},
        {Mode::Theme, 4, false, true, 1},     {Mode::Theme, 1, true, true, 1},
        {Mode::Infinite, 3, false, false, 0}, {Mode::Infinite, 4, false, true, 1},
        {Mode::Infinite, 1, true, true, 1},   {Mode::Challenge, 0, false, false, 0},
        {Mode::Challenge, 0, true, true, 1},
    };
    AdManager& manager = Started();
    for (const BannerCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " progress " +
                     std::to_string(c.progress) + (c.switchOn ? " switch on" : " switch off"));
        // One manager serves all the rows, so the switch and the list are reset each time.
        // Otherwise the switch left on by the Normal rows would let Theme at 3 show a banner.
        manager.SetAdsIsCanShow(c.switchOn);
        record.shown.clear();
        manager.ShowBannerFor(RuleOf(c.mode, c.progress));
        EXPECT_EQ(record.shown, c.shown ? std::vector<std::string>{"banner:search_banner"}
                                        : std::vector<std::string>{});
        EXPECT_EQ(Switch(), c.switchAfter);
    }
}

// Hiding and removing are separate calls to the service. HideBannerAds must not remove anything;
// only the service's own report of a removal makes the manager call RemoveBanner, with the
// reported name and in the next frame.
TEST_F(AdManagerTest, HideBannerAdsHidesAndARemovedBannerIsRemovedByName) {
    AdManager& manager = Started();
    manager.HideBannerAds();
    EXPECT_EQ(record.Count("HideBannerAtBottom"), 1);
    EXPECT_EQ(record.Count("RemoveBanner:search_banner"), 0);
    record.bannerDidRemove("search_banner", "gone");
    Frames(1);
    EXPECT_EQ(record.Count("RemoveBanner:search_banner"), 1);
}

// ----------------------------------------------------------- interstitials

struct InterstitialCase {
    Mode mode;
    int progress;
    bool switchOn;
    bool ready;
    bool shown;      // the service was asked to show it
    bool ranAtOnce;  // the continuation ran inside the request
    int switchAfter;
    const char* logged;  // a line the request logs, or empty
};

TEST_F(AdManagerTest, InterstitialRuleByModeProgressSwitchAndReadiness) {
    // In every row exactly one of shown and ranAtOnce is true: either an advert goes up and the
    // game waits for it, or the game goes on inside the request. A continuation that did neither
    // would leave the player stuck.
    const InterstitialCase cases[] = {
        // A new player finishing level 20: no advert, on at once, switch stays off.
        {Mode::Normal, 20, false, true, false, true, 0, ""},
        // Level 21 turns adverts on even when none is ready.
        {Mode::Normal, 21, false, false, false, true, 1, "----InterstitiaAD no ready----"},
        {Mode::Normal, 21, false, true, true, false, 1, "----Show InterstitiaAD----"},
        {Mode::Normal, 2, true, true, true, false, 1, "----Show InterstitiaAD----"},
        {Mode::Theme, 3, false, true, false, true, 0, ""},
        {Mode::Theme, 4, false, true, true, false, 1, ""},
        {Mode::Infinite, 3, false, true, false, true, 0, ""},
        {Mode::Infinite, 4, false, false, false, true, 1, "----InterstitiaAD no ready----"},
        // Only challenges played: never an advert, never the switch.
        {Mode::Challenge, 0, false, true, false, true, 0, ""},
        {Mode::Challenge, 0, true, true, true, false, 1, ""},
        {Mode::Challenge, 0, true, false, false, true, 1, "----InterstitiaAD no ready----"},
    };
    AdManager& manager = Started();
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " progress " +
                     std::to_string(c.progress) + (c.switchOn ? " switch on" : " switch off") +
                     (c.ready ? " ready" : " not ready"));
        manager.SetAdsIsCanShow(c.switchOn);
        record.interstitialReady = c.ready;
        record.shown.clear();
        int runs = 0;
        auto close = [&runs] { ++runs; };
        engine::LogCapture log;
        manager.ShowInterstitialFor(RuleOf(c.mode, c.progress), close);
        EXPECT_EQ(record.shown, c.shown
                                    ? std::vector<std::string>{"interstitial:search_Interstitial"}
                                    : std::vector<std::string>{});
        EXPECT_EQ(runs, c.ranAtOnce ? 1 : 0);
        EXPECT_EQ(Switch(), c.switchAfter);
        // An empty text means that the log is not checked, not that nothing is logged: a Theme row
        // that shows an advert leaves it empty, while the Normal rows name the line.
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        if (c.shown) {
            // The continuation waits for the advert to close, then runs once.
            record.intsDidShow("search_Interstitial", "shown");
            Frames(1);
            // The report that the advert has opened must not release the continuation; only the
            // close may.
            EXPECT_EQ(runs, 0);
            record.intsDidClose("search_Interstitial", "closed");
            record.intsDidClose("search_Interstitial", "closed again");
            Frames(1);
            // Both closes were handled in the same frame, yet the count is 1, so the continuation
            // is dropped once it has run.
            EXPECT_EQ(runs, 1);
            // Clear the cool-down the advert started, for the next case.
            Seconds(61);
            // An assertion that ends the whole test, because a cool-down still running would make
            // the following rows fail for a reason that has nothing to do with their rule.
            ASSERT_FALSE(manager.InterTimeCD);
        }
    }
}

// Follows one advert through its cool-down: shown, closed, a request too early, and a request
// after the time is up. The count runs from the report that the advert opened, so the seconds it
// spends on screen are part of the sixty.
TEST_F(AdManagerTest, AnInterstitialBlocksTheNextOneForSixtySecondsFromWhenItShowed) {
    AdManager& manager = Started();
    manager.SetAdsIsCanShow(true);
    record.interstitialReady = true;
    int runs = 0;
    manager.ShowInterstitialFor({30, 21}, [&] { ++runs; });
    ASSERT_EQ(record.Count("ShowInterstitial"), 1);
    record.intsDidShow("search_Interstitial", "");
    Frames(1);
    EXPECT_TRUE(manager.InterTimeCD);
    EXPECT_EQ(MusicVolume(), 0.0f) << "music is silent while the advert shows";
    Seconds(5);
    record.intsDidClose("search_Interstitial", "");
    Frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(MusicVolume(), 1.0f);

    // 30 seconds after it showed: the next level starts at once, no advert.
    Seconds(24);
    // The 5 seconds on screen and these 24 make about 29 of the 60, so the request is refused
    // although an advert is ready and the switch is on.
    manager.ShowInterstitialFor({31, 21}, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    // The refused request reaches the service not at all, and it does not start the sixty seconds
    // again either, as the check after the next wait shows.
    EXPECT_EQ(record.Count("ShowInterstitial"), 1);
    EXPECT_TRUE(manager.InterTimeCD);

    // 61 seconds after it showed: an advert may show again.
    Seconds(31);
    // About 29 seconds and 31 more pass the sixty by only a frame or two, so this also fails if
    // the count starts late, for example at the close.
    EXPECT_FALSE(manager.InterTimeCD);
    EXPECT_EQ(manager.TimeFram, 0.0f);
    manager.ShowInterstitialFor({32, 21}, [&] { ++runs; });
    EXPECT_EQ(record.Count("ShowInterstitial"), 2);
    EXPECT_EQ(runs, 2) << "waits for the second advert to close";
}

// Finds the end of the cool-down to within a second. It reports an opened advert without a
// request, since the event alone starts the count.
TEST_F(AdManagerTest, TheCoolDownEndsAtSixtySecondsOfFrameTime) {
    AdManager& manager = Started();
    record.intsDidShow("search_Interstitial", "");
    Frames(1);
    ASSERT_TRUE(manager.InterTimeCD);
    // Steps of a whole second keep the sum easy to follow: 58, then 59, then 60. The tolerance of
    // 0.1 leaves room for the short frame that handled the event, which is 1/60 of a second.
    Frames(58, 1.0f);
    EXPECT_TRUE(manager.InterTimeCD);
    EXPECT_NEAR(manager.TimeFram, 58.0f, 0.1f);
    Frames(1, 1.0f);
    EXPECT_TRUE(manager.InterTimeCD) << "59 s counted";
    Frames(1, 1.0f);
    EXPECT_FALSE(manager.InterTimeCD);
    // The counter goes back to zero when the cool-down ends, so the next advert gets its full
    // sixty seconds.
    EXPECT_EQ(manager.TimeFram, 0.0f);
}

// ---------------------------------------------------------- rewarded videos

TEST_F(AdManagerTest, EachRewardIndexShowsItsPlacementAndOtherIndexesShowNothing) {
    AdManager& manager = Started();
    // A video is ready for every row, so an empty list can only come from the index.
    record.videoReady = true;
    // An empty name marks an index without a placement. The gap at 4 and the values just outside
    // the range, 6 and -1, are tried as well as the valid ones.
    const std::pair<int, const char*> cases[] = {
        {0, "search_resident"},
        {1, "search_prop"},
        {2, "search_task"},
        {3, "search_double"},
        {4, ""},
        {5, "search_pass"},
        {6, ""},
        {-1, ""},
    };
    for (const auto& [index, placement] : cases) {
        SCOPED_TRACE(index);
        record.shown.clear();
        // No close is reported between the rows, so this also shows that a video still open does
        // not hold back the next request.
        manager.ShowRewardAds(index, 1001, 100, nullptr);
        // The index is stored even when it has no placement, so adsType alone does not tell that a
        // video was shown.
        EXPECT_EQ(manager.adsType, index);
        if (*placement == '\0') {
            EXPECT_TRUE(record.shown.empty());
        } else {
            EXPECT_EQ(record.shown, std::vector<std::string>{std::string("video:") + placement});
        }
    }
}

TEST_F(AdManagerTest, WithoutAReadyVideoARequestOnlyStoresItsFieldsAndLogs) {
    AdManager& manager = Started();
    // Set beforehand to show that an ordinary reward request clears it, even when no video can be
    // shown.
    manager.isUnlockTheme = true;
    bool ran = false;
    engine::LogCapture log;
    manager.ShowRewardAds(1, 1004, 1, [&] { ran = true; });
    EXPECT_TRUE(log.Contains("----RewardAD no ready----"));
    EXPECT_TRUE(record.shown.empty());
    EXPECT_EQ(manager.adsType, 1);
    EXPECT_EQ(manager.goodsType, 1004);
    EXPECT_EQ(manager.goodsCount, 1);
    EXPECT_FALSE(manager.isUnlockTheme);
    // The continuation is stored although no video shows. It stays unused: ran is still false
    // after two more frames.
    ASSERT_TRUE(manager.DefaultCloseEvent);
    EXPECT_FALSE(ran);
    Frames(2);
    EXPECT_FALSE(ran);
}

// A press that finds no video is answered by the screens' notice, once a
// request, whichever kind; a ready video shows instead and says nothing.
TEST_F(AdManagerTest, ARequestWithoutAReadyVideoTellsThePlayerOnce) {
    // Checks both kinds of request, first without and then with a ready video. Each failed request
    // raises the count by one, from 0 to 1 to 2, and the frames in between add nothing.
    AdManager& manager = Started();
    int told = 0;
    manager.SetNoVideoNotice([&] { ++told; });
    manager.ShowRewardAds(0, 1001, 100, nullptr);
    EXPECT_EQ(told, 1);
    manager.ShowRewardUnlockThemeAd([] {});
    EXPECT_EQ(told, 2);
    Frames(2);
    EXPECT_EQ(told, 2);
    record.videoReady = true;
    manager.ShowRewardAds(0, 1001, 100, nullptr);
    manager.ShowRewardUnlockThemeAd([] {});
    EXPECT_EQ(told, 2);
    // Both later requests reached the service, so the unchanged count of 2 does not come from
    // requests that were simply ignored.
    EXPECT_EQ(record.Count("ShowRewardVideo"), 2);
}

TEST_F(AdManagerTest, AWatchedVideoOpensTheRewardDialogWhoseOkLeadsToTheContinuation) {
    AdManager& manager = Started();
    std::vector<std::string> opened;
    AdManager::Action afterHide;
    // Takes the place of the real dialog: it notes what would be shown and keeps the next step, so
    // that the test itself decides when OK is pressed.
    manager.SetRewardDialogOpener([&](const std::string& info, int index, AdManager::Action next) {
        opened.push_back(info + "@" + std::to_string(index));
        afterHide = std::move(next);
    });
    record.videoReady = true;
    int continued = 0;
    // Index 3 is the placement search_double; 1001 and 84 are the goods type and count that must
    // turn up in the dialog's text.
    manager.ShowRewardAds(3, 1001, 84, [&] { ++continued; });
    record.rewardWillOpen("search_double", "");
    Frames(1);
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_FALSE(manager.IsGivenReward);
    record.rewardDidGiven("search_double", "");
    Frames(1);
    EXPECT_TRUE(manager.IsGivenReward);
    EXPECT_TRUE(opened.empty()) << "the dialog waits for the video to close";
    record.rewardDidClose("search_double", "");
    record.rewardDidClose("search_double", "a second close");
    Frames(1);
    EXPECT_EQ(MusicVolume(), 1.0f);
    // The text joins type and count as 1001,84, and the opener above adds the index after the @
    // sign. The second close in the same frame must not open a second dialog.
    EXPECT_EQ(opened, std::vector<std::string>{"1001,84@3"}) << "one dialog for one video";
    EXPECT_EQ(continued, 0) << "the continuation follows the dialog's OK";
    ASSERT_TRUE(afterHide);
    afterHide();
    EXPECT_EQ(continued, 1);
}

TEST_F(AdManagerTest, AVideoClosedEarlyGivesNoRewardAndRunsNoContinuation) {
    // Each index tried has a placement, so a video really goes up before it is closed without a
    // reward.
    for (int index : {0, 1, 3, 5}) {
        SCOPED_TRACE(index);
        AdManager& manager = Started();
        int opened = 0;
        manager.SetRewardDialogOpener(
            [&](const std::string&, int, AdManager::Action) { ++opened; });
        record.videoReady = true;
        int continued = 0;
        manager.ShowRewardAds(index, 1001, 100, [&] { ++continued; });
        PlayVideo(false);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(MusicVolume(), 1.0f) << "music back on after any video";
        // Each round starts its own manager, so the old one is destroyed and given a frame to go
        // before the next is created.
        engine::Destroy(&manager.gameObject());
        Frames(1);
    }
}

// Theme unlocks skip the reward dialog even though an opener is set: the continuation itself opens
// the theme, and nothing has to be confirmed.
TEST_F(AdManagerTest, AWatchedThemeUnlockVideoRunsItsContinuationWithoutADialog) {
    AdManager& manager = Started();
    int opened = 0;
    manager.SetRewardDialogOpener([&](const std::string&, int, AdManager::Action) { ++opened; });
    record.videoReady = true;
    int unlocked = 0;
    manager.ShowRewardUnlockThemeAd([&] { ++unlocked; });
    // The placement is compared letter by letter, so its spelling here has to stay the same as in
    // the manager.
    EXPECT_EQ(record.shown, std::vector<std::string>{"video:unclockthemes"});
    EXPECT_TRUE(manager.isUnlockTheme);
    PlayVideo(true);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(opened, 0);

    // Closed early: the theme stays locked.
    manager.ShowRewardUnlockThemeAd([&] { ++unlocked; });
    PlayVideo(false);
    // The count stays at 1, which also proves that the reward given for the first video is not
    // carried over to the second.
    EXPECT_EQ(unlocked, 1);
}

TEST_F(AdManagerTest, AThemeUnlockWithoutAReadyVideoKeepsTheOldContinuation) {
    AdManager& manager = Started();
    int first = 0;
    int second = 0;
    record.videoReady = true;
    manager.ShowRewardUnlockThemeAd([&] { ++first; });
    // Runs the first continuation once, so first is 1 from here on. The manager keeps it
    // afterwards, which the rest of the test relies on.
    PlayVideo(true);
    record.videoReady = false;
    engine::LogCapture log;
    manager.ShowRewardUnlockThemeAd([&] { ++second; });
    EXPECT_TRUE(log.Contains("----RewardAD no ready----"));
    EXPECT_TRUE(manager.isUnlockTheme);
    EXPECT_EQ(record.Count("ShowRewardVideo"), 1);
    // Called by hand to find out which continuation is stored. It raises first from 1 to 2 and
    // leaves second at 0, so the request that found no video did not replace it.
    manager.UnlockThemeEvent();
    EXPECT_EQ(first, 2) << "the stored continuation is the earlier request's";
    EXPECT_EQ(second, 0);
}

TEST_F(AdManagerTest, WithoutARewardDialogTheWatchedVideosContinuationStillRuns) {
    // No opener is set, so there is no OK to wait for. The continuation has to run from the close
    // itself, or the player would watch the video and get nothing further.
    AdManager& manager = Started();
    record.videoReady = true;
    int continued = 0;
    manager.ShowRewardAds(0, 1001, 100, [&] { ++continued; });
    PlayVideo(true);
    EXPECT_EQ(continued, 1);
}

// ----------------------------------------------------- an advert on screen

// Each way an advert is asked for: whether it goes up, and the service's
// events that report it open and closed.
struct ShowCase {
    const char* name;
    bool ready;
    std::function<void(AdManager&)> request;
    // Pointers to members let the table name a handler before any manager has registered it;
    // record supplies the current one in each round. Null means that no advert is expected to go
    // up.
    AdSdk::EventHandler FakeAdSdk::Record::*open;
    AdSdk::EventHandler FakeAdSdk::Record::*close;
};

TEST_F(AdManagerTest, AnAdvertShowsFromItsRequestUntilTheServiceReportsItClosed) {
    const ShowCase cases[] = {
        {"video", true, [](AdManager& m) { m.ShowRewardAds(0, 1001, 100, nullptr); },
         &FakeAdSdk::Record::rewardWillOpen, &FakeAdSdk::Record::rewardDidClose},
        {"theme unlock", true, [](AdManager& m) { m.ShowRewardUnlockThemeAd([] {}); },
         &FakeAdSdk::Record::rewardWillOpen, &FakeAdSdk::Record::rewardDidClose},
        {"interstitial", true, [](AdManager& m) { m.ShowInterstitialFor(AdRule{}, [] {}); },
         &FakeAdSdk::Record::intsDidShow, &FakeAdSdk::Record::intsDidClose},
        {"no video ready", false, [](AdManager& m) { m.ShowRewardAds(0, 1001, 100, nullptr); },
         nullptr, nullptr},
        {"no interstitial ready", false,
         [](AdManager& m) { m.ShowInterstitialFor(AdRule{}, [] {}); }, nullptr, nullptr},
        {"video index without a placement", true,
         [](AdManager& m) { m.ShowRewardAds(4, 1001, 100, nullptr); }, nullptr, nullptr},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdManager& manager = Started();
        // With the switch on, the interstitial rows depend only on whether an advert is ready.
        manager.SetAdsIsCanShow(true);
        record.videoReady = c.ready;
        record.interstitialReady = c.ready;
        EXPECT_FALSE(manager.IsAdShowing());
        c.request(manager);
        // The state must change inside the request, before the service reports anything, so that
        // no frame in between takes the screen for free.
        EXPECT_EQ(manager.IsAdShowing(), c.close != nullptr) << "at once, with the request";
        if (c.close != nullptr) {
            (record.*c.open)("p", "opened");
            // Half a second of frames without a close: the state must not run out by itself.
            Frames(30);
            EXPECT_TRUE(manager.IsAdShowing());
            (record.*c.close)("p", "closed");
            EXPECT_TRUE(manager.IsAdShowing()) << "until the close is handled in the frame step";
            Frames(1);
            EXPECT_FALSE(manager.IsAdShowing());
        }
        engine::Destroy(&manager.gameObject());
        Frames(1);
    }
}

// Events can come without a request from the game, and they must still count as an advert on
// screen.
TEST_F(AdManagerTest, AnAdvertTheServiceOpensOnItsOwnAlsoCounts) {
    AdManager& manager = Started();
    record.intsDidShow("search_Interstitial", "");
    Frames(1);
    EXPECT_TRUE(manager.IsAdShowing());
    // The video opens before the interstitial closes, and both are handled in one frame. The close
    // of one kind must therefore not clear the state of the other.
    record.rewardWillOpen("search_resident", "");
    record.intsDidClose("search_Interstitial", "");
    Frames(1);
    EXPECT_TRUE(manager.IsAdShowing()) << "the video is still up";
    record.rewardDidClose("search_resident", "");
    Frames(1);
    EXPECT_FALSE(manager.IsAdShowing());
}

// Fixes the exact log text of each event. The text does not always follow the handler's name:
// intsDidShow, for one, is logged as actionForInterstitialWillShow.
TEST_F(AdManagerTest, EveryEventIsLoggedWithItsLiteralIdAndMessage) {
    Started();
    engine::LogCapture log;
    const std::pair<AdSdk::EventHandler*, const char*> events[] = {
        {&record.bannerDidShow, "----actionForSdkBannerDidShow-id-"},
        {&record.bannerDidClick, "----actionForSdkBannerDidClick-id-"},
        {&record.bannerDidRemove, "----actionForSdkBannerDidRemove-id-"},
        {&record.rewardLoadSuccess, "----actionForRewardLoadSuccess-id-"},
        {&record.rewardLoadFail, "----actionForRewardLoadFail-id-"},
        {&record.rewardWillOpen, "----actionForSdkRewardWillOpen-id-"},
        {&record.rewardDidGiven, "----actionForSdkRewardDidGiven-id-"},
        {&record.rewardDidClose, "----actionForSdkRewardDidClose-id-"},
        {&record.intsLoadSuccess, "----actionForIntsLoadSuccess-id-"},
        {&record.intsLoadFail, "----actionForIntsLoadFail-id-"},
        {&record.intsDidShow, "----actionForInterstitialWillShow-id-"},
        {&record.intsDidClose, "----actionForInterstitialDidClose-id-"},
    };
    for (const auto& [handler, literal] : events) {
        (*handler)("place", "note");
    }
    // All twelve events were sent before this single step, so one frame has to handle everything
    // that is waiting and not just the first event.
    Frames(1);
    for (const auto& [handler, literal] : events) {
        // The full line is the literal, the id, the message and the closing dashes, as in
        // ----actionForSdkBannerDidShow-id-place-msg-note----. The literal is printed on failure
        // to tell which event is wrong.
        EXPECT_TRUE(log.Contains(std::string(literal) + "place-msg-note----")) << literal;
    }
}

}  // namespace
