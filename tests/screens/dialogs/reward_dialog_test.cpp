/*
 * Plays the reward dialog in a headless run of the game scene and checks its two faces, the reward
 * that pays on OK and the offer to watch a video for a prop. A test opens the dialog from its
 * template or lets the advert manager open it, taps buttons with pointer events and then compares
 * the stock in DataManager with the counts it read beforehand. The fake advertising service and
 * the tests share one record: a test sets whether a video is ready, and after a showing plays the
 * service's events itself. The continuation a test hands to the dialog both closes it and counts
 * its runs, which is how paying or closing twice would be noticed. Frames have to run between
 * steps, because taps, scene loads and closing take effect over frames.
 */
#include "screens/dialogs/reward/reward_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "platform/engine/scene_manager.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/kit/dialog.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/platform/temp_dir.h"
#include "tests/screens/shell/screens_harness.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;

// The game scene with the real managers, the reward dialog's template and a
// fake advertising service whose events the test plays.
class RewardDialogTest : public testing::Test {
  protected:
    // The order matters: the scenes are registered before the engine starts, and the managers are
    // reached only once the game scene has run a frame.
    RewardDialogTest() : run(dir.path()) {
        ManagersSetup setup;
        setup.makeAdSdk = [this] { return std::make_unique<FakeAdSdk>(record); };
        setup.setTemplates = [this](TemplateManager& templates) {
            // Notes each prop whose button the dialog asks to redraw. Tests compare the whole
            // list, so a redraw too many fails as surely as a missing one.
            InstallRewardDialogTemplates(templates,
                                         [this](GoodsType type) { refreshed.push_back(type); });
        };
        RegisterScenes(run.engine, ManagersTemplate::Make(std::move(setup)));
        run.engine.Start("GameScene");
        run.Frames(1);
        // The test itself plays the service's report of a successful start, as it later plays the
        // video events.
        record.onInit(true, "");
        // A skipped level's gold is drawn from a range, so a fixed seed keeps the amounts the same
        // from run to run.
        DataManager::instance->SeedRandom(7);
        run.Frames(1);
    }

    DataManager& data() { return *DataManager::instance; }
    RewardDialog& Open() {
        // The dialog is placed under GameCanvas, so the game scene must be the one on screen. It
        // has no face of its own choosing yet: the caller picks reward or offer with one of the
        // two Set calls. The scene owns the object, so the reference must not be used once the
        // dialog has closed or its scene has gone.
        GameObject& root = engine::Instantiate(TemplateManager::instance->RewardDialogTemplate,
                                               GameObject::Find("GameCanvas"));
        return *root.GetComponent<RewardDialog>();
    }
    // Closes the dialog as the reward flow's continuations do.
    RewardDialog::Action Hider(RewardDialog& dialog, int* runs = nullptr) {
        // Held by an engine reference and looked up when the action runs, because the dialog may
        // have gone by then.
        engine::Ref<RewardDialog> self = &dialog;
        return [self, runs] {
            if (runs != nullptr) {
                // Counted before the lookup, so a run is noticed even if the dialog no longer
                // exists.
                ++*runs;
            }
            if (RewardDialog* d = self.get()) {
                d->Hide();
            }
        };
    }
    // A missing object counts as hidden, and so does one whose parent is switched off, even if it
    // is active itself.
    static bool Active(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    // A missing label reads as "?", which fails the comparison instead of crashing the test.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "?"; }
    // A tap on the button through the engine's input.
    void Press(const engine::Ref<GameObject>& button) {
        // A fatal assertion in a helper leaves only the helper: the tap is skipped and the test
        // goes on.
        ASSERT_TRUE(button);
        const engine::Vector2 at = button->transform().worldCenter();
        // Down and up are given a frame each, so that the engine sees a press and then a release
        // at the same point.
        run.backend.PushPointer(PointerEvent::Kind::Down, at);
        run.Frames(1);
        run.backend.PushPointer(PointerEvent::Kind::Up, at);
        run.Frames(1);
    }
    engine::Ref<GameObject> Button(RewardDialog& d, const char* name) {
        return d.gameObject().FindChild(std::string("Panel/") + name);
    }
    // Gives a dialog time to finish opening or closing. A test that counts open dialogs after a
    // close settles first.
    void Settle() { run.Frames(30); }
    // Counts reward dialogs alone; a dialog of another kind that happens to be open is passed
    // over.
    int OpenRewardDialogs() {
        int n = 0;
        for (kit::Dialog* dialog : kit::Dialog::OpenDialogs()) {
            n += dialog->gameObject().GetComponent<RewardDialog>() != nullptr ? 1 : 0;
        }
        return n;
    }
    // The events of a video the player watched to its end or closed early.
    void PlayVideo(bool rewarded) {
        // The reward, if earned, is reported between opening and closing. The dialog that pays is
        // looked for only after the close and the frame that follows it.
        record.rewardWillOpen("v", "");
        if (rewarded) {
            record.rewardDidGiven("v", "");
        }
        record.rewardDidClose("v", "");
        run.Frames(1);
    }

    FakeAdSdk::Record record;  // outlives the run, whose advert manager writes to it
    enginetest::TempDir dir;
    HeadlessRun run;
    std::vector<GoodsType> refreshed;
};

// ------------------------------------------------------------ reward texts

TEST(RewardText, ParsesEntriesInTheirOrder) {
    using List = RewardDialog::GoodsList;
    // An empty text is a valid reward of nothing, not an error.
    EXPECT_EQ(RewardDialog::StringToDictionary(""), List{});
    EXPECT_EQ(RewardDialog::StringToDictionary("1001,37"), (List{{GoodsType::Coin, 37}}));
    // Lists compare by position, so the prop must stay ahead of the gold as written.
    EXPECT_EQ(RewardDialog::StringToDictionary("1002,1|1001,50"),
              (List{{GoodsType::Magic, 1}, {GoodsType::Coin, 50}}));
    // Each text breaks one rule: a lone id, an id or a count that is no number, the same id twice,
    // an empty entry after the last bar, an empty id, and a third field.
    for (const char* bad :
         {"1001", "a,1", "1001,x", "1001,1|1001,2", "1001,1|", ",3", "1001,2,3"}) {
        EXPECT_THROW(RewardDialog::StringToDictionary(bad), std::invalid_argument) << bad;
    }
}

// ------------------------------------------------------------- reward face

TEST_F(RewardDialogTest, GoldInTheOrdinaryLayoutShowsTheCoinSectionAndOkPaysItOnce) {
    const int before = data().GetCurrentGoldCount();
    RewardDialog& d = Open();
    int closes = 0;
    // The third argument chooses the layout: false shows OtherReward, true shows ThemeReward.
    d.SetRewardDialogShow("1001,37", Hider(d, &closes), false, 0);
    run.Frames(1);
    EXPECT_TRUE(Active(d.RewardPanel));
    EXPECT_FALSE(Active(d.VedioPart));
    EXPECT_TRUE(Active(d.OtherReward));
    EXPECT_FALSE(Active(d.ThemeReward));
    EXPECT_TRUE(Active(d.CoinPart));
    EXPECT_TRUE(Active(d.CoinEntry));
    EXPECT_FALSE(Active(d.GoodPart));
    EXPECT_FALSE(Active(d.SkipLevelPart));
    for (const auto& text : d.CoinCountText) {
        EXPECT_EQ(TextOf(text), "x37");
    }
    const auto ok = Button(d, "BtOK");
    EXPECT_FALSE(Active(Button(d, "BtVideo")));
    Press(ok);
    // A second OK on the same dialog, called directly so that it runs whether or not the closing
    // dialog still takes taps. Paying twice would leave before + 74 and not before + 37.
    d.OnOKButtonClick();
    EXPECT_EQ(data().GetCurrentGoldCount(), before + 37);
    EXPECT_EQ(closes, 1);
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 0);
}

TEST_F(RewardDialogTest, OnePropInTheOrdinaryLayoutShowsOnlyItsEntry) {
    struct Case {
        const char* text;
        GoodsType type;
        std::size_t entry;
    };
    // The entry is the prop's place in GoodObjects: magic 0, remind 1, hint 2. The counts differ
    // too, so a label or payment with a fixed number fails in at least two cases.
    for (const Case& c : {Case{"1004,1", GoodsType::Hint, 2}, Case{"1003,2", GoodsType::Remind, 1},
                          Case{"1002,3", GoodsType::Magic, 0}}) {
        SCOPED_TRACE(c.text);
        // The list lives as long as the fixture, so the case before would otherwise leave its prop
        // in it.
        refreshed.clear();
        const int before = data().GetGoodCount(c.type);
        const int gold = data().GetCurrentGoldCount();
        RewardDialog& d = Open();
        d.SetRewardDialogShow(c.text, Hider(d), false, 0);
        // Read without running a frame: the call itself must switch the sections.
        EXPECT_FALSE(Active(d.CoinPart));
        EXPECT_TRUE(Active(d.GoodPart));
        for (std::size_t i = 0; i < d.GoodObjects.size(); ++i) {
            EXPECT_EQ(Active(d.GoodObjects[i]), i == c.entry) << i;
        }
        const auto& texts = c.type == GoodsType::Hint     ? d.HintCountText
                            : c.type == GoodsType::Remind ? d.RemindCountText
                                                          : d.MagicCountText;
        // The expected count comes from the same text: "1003,2" gives 2, so the label reads "x2"
        // and the stock grows by 2.
        const int count = RewardDialog::StringToDictionary(c.text)[0].second;
        EXPECT_EQ(TextOf(texts[0]), "x" + std::to_string(count));
        Press(Button(d, "BtOK"));
        EXPECT_EQ(data().GetGoodCount(c.type), before + count);
        EXPECT_EQ(data().GetCurrentGoldCount(), gold);
        EXPECT_EQ(refreshed, std::vector<GoodsType>{c.type}) << "its prop button is redrawn";
        // Lets this case's dialog go before the next one opens.
        Settle();
    }
}

TEST_F(RewardDialogTest, AGiftOfGoldAndAPropShowsBothSections) {
    RewardDialog& d = Open();
    // The two counts differ, so labels fed from each other's entry would show.
    d.SetRewardDialogShow("1002,1|1001,50", Hider(d), false, 0);
    EXPECT_TRUE(Active(d.CoinPart));
    EXPECT_TRUE(Active(d.GoodPart));
    EXPECT_TRUE(Active(d.GoodObjects[0]));
    EXPECT_FALSE(Active(d.GoodObjects[1]));
    EXPECT_EQ(TextOf(d.CoinCountText[0]), "x50");
    EXPECT_EQ(TextOf(d.MagicCountText[0]), "x1");
}

TEST_F(RewardDialogTest, TheThemeLayoutShowsOneLargePictureAndOkGrantsItOnce) {
    struct Case {
        const char* text;
        GoodsType type;
        const char* sprite;
        engine::Vector2 size;
    };
    for (const Case& c : {Case{"1002,2", GoodsType::Magic, "icon/magic", {110, 110}},
                          Case{"1003,1", GoodsType::Remind, "icon/remind", {110, 110}},
                          Case{"1004,4", GoodsType::Hint, "icon/hint", {110, 110}},
                          Case{"1001,15", GoodsType::Coin, "icon/coin", {157, 168}}}) {
        SCOPED_TRACE(c.text);
        const int count = RewardDialog::StringToDictionary(c.text)[0].second;
        // Gold is read through its own getter, the props through the stock of their type.
        const int before =
            c.type == GoodsType::Coin ? data().GetCurrentGoldCount() : data().GetGoodCount(c.type);
        RewardDialog& d = Open();
        int closes = 0;
        d.SetRewardDialogShow(c.text, Hider(d, &closes), true, 0);
        EXPECT_TRUE(Active(d.ThemeReward));
        EXPECT_FALSE(Active(d.OtherReward));
        EXPECT_EQ(d.ThemeGoodsImage->sprite().name, c.sprite);
        // The coin's picture has a size of its own, so a size left over from a prop would fail
        // here.
        EXPECT_EQ(d.ThemeGoodsImage->gameObject().transform().size(), c.size);
        EXPECT_EQ(TextOf(d.ThemeGoodsText), "x" + std::to_string(count));
        Settle();
        Press(Button(d, "BtOK"));
        // As in the ordinary layout, a repeated OK must neither pay nor run the continuation
        // again.
        d.OnOKButtonClick();
        const int after =
            c.type == GoodsType::Coin ? data().GetCurrentGoldCount() : data().GetGoodCount(c.type);
        EXPECT_EQ(after, before + count);
        EXPECT_EQ(closes, 1);
        Settle();
    }
}

TEST_F(RewardDialogTest, ASkippedChallengeLevelPaysItsDifficultysFinishGoldAndGoesHome) {
    // The mode and the difficulty are set before the dialog is shown, since the reward for a skip
    // depends on them.
    data().SetCurrentModeType(ModeType::Challenge);
    data().SetChallengeLevelInfo(LevelDifficulty::Hard, 3);
    ASSERT_FALSE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Hard));
    const int gold = data().GetCurrentGoldCount();
    const int skips = data().GetGoodCount(GoodsType::SkipLevel);
    RewardDialog& d = Open();
    int ran = 0;
    d.SetRewardDialogShow("1006,1", Hider(d, &ran), false, 5);
    // Showing the reward already marks the difficulty as rewarded, before OK is pressed.
    EXPECT_TRUE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Hard));
    EXPECT_TRUE(Active(d.SkipLevelPart));
    EXPECT_TRUE(Active(d.CoinPart));
    EXPECT_FALSE(Active(d.GoodPart));
    // The text names only the skip; the dialog adds the finish gold as a second entry.
    ASSERT_EQ(d.m_goodsDic.size(), 2u);
    const int paid = d.m_goodsDic[1].second;
    // The award at index 2 belongs to Hard. Its x is the least that can be paid, and y itself is
    // never reached.
    const engine::Vector2 range = data().m_levelFinishAward[2];
    EXPECT_GE(paid, static_cast<int>(range.x));
    EXPECT_LT(paid, static_cast<int>(range.y));
    EXPECT_EQ(TextOf(d.CoinCountText[0]), "x" + std::to_string(paid));
    Press(Button(d, "BtOK"));
    // The dialog goes with the scene it stood on, so from here only the data and the scene's name
    // are read.
    EXPECT_EQ(data().GetCurrentGoldCount(), gold + paid);
    EXPECT_EQ(data().GetGoodCount(GoodsType::SkipLevel), skips + 1);
    EXPECT_EQ(ran, 0) << "the skip leads home instead of the caller's continuation";
    EXPECT_EQ(run.engine.scenes().activeScene(), "HomeScene");
}

TEST_F(RewardDialogTest, TheReturnKeyCollectsAReward) {
    const int gold = data().GetCurrentGoldCount();
    RewardDialog& d = Open();
    int closes = 0;
    d.SetRewardDialogShow("1001,20", Hider(d, &closes), false, 0);
    Settle();
    // On the reward face the return key does what OK does: it pays and runs the continuation once.
    run.backend.RequestReturn();
    run.Frames(1);
    EXPECT_EQ(data().GetCurrentGoldCount(), gold + 20);
    EXPECT_EQ(closes, 1);
}

// -------------------------------------------------------- video-offer face

TEST_F(RewardDialogTest, TheOfferShowsThePropItOffers) {
    const std::pair<GoodsType, const char*> cases[] = {{GoodsType::Hint, "icon/hint"},
                                                       {GoodsType::Remind, "icon/remind"},
                                                       {GoodsType::Magic, "icon/magic"},
                                                       {GoodsType::Coin, "icon/coin"}};
    for (const auto& [type, sprite] : cases) {
        RewardDialog& d = Open();
        d.SetVedioDialogShow(type, 1, 1, Hider(d));
        // The two faces exclude each other, and BtVideo takes the place of BtOK.
        EXPECT_TRUE(Active(d.VedioPart));
        EXPECT_FALSE(Active(d.RewardPanel));
        EXPECT_FALSE(Active(Button(d, "BtOK")));
        EXPECT_TRUE(Active(Button(d, "BtVideo")));
        EXPECT_EQ(d.GoodsImage->sprite().name, sprite);
        EXPECT_EQ(d.GoodsImage->gameObject().transform().size(), (engine::Vector2{96, 96}))
            << "the picture takes its own size";
        EXPECT_TRUE(d.GoodsImage->gameObject().activeInHierarchy());
        EXPECT_EQ(TextOf(d.GoodsText), "1");
        EXPECT_EQ(TextOf(d.TipsText), "Watch a short video to get");
        // Closes the dialog directly, leaving the handed continuation unused.
        d.Hide();
        Settle();
    }
}

TEST_F(RewardDialogTest, TheSkipOfferHidesThePictureAndMovesItsTips) {
    RewardDialog& d = Open();
    d.SetVedioDialogShow(GoodsType::SkipLevel, 1, 5, Hider(d));
    EXPECT_EQ(TextOf(d.TipsText), "Watch a short video and skip the level!");
    const auto at = d.TipsText->gameObject().transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, 100);
    EXPECT_FALSE(d.GoodsImage->gameObject().activeInHierarchy());
}

TEST_F(RewardDialogTest, DecliningAnOfferGrantsNothing) {
    for (const char* button : {"BtClose", "BtGiveUp"}) {
        SCOPED_TRACE(button);
        const int hints = data().GetGoodCount(GoodsType::Hint);
        RewardDialog& d = Open();
        int closes = 0;
        d.SetVedioDialogShow(GoodsType::Hint, 1, 1, Hider(d, &closes));
        Settle();
        Press(Button(d, button));
        // Declining runs the continuation too, and that is what closes the offer.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(data().GetGoodCount(GoodsType::Hint), hints);
        Settle();
        EXPECT_EQ(OpenRewardDialogs(), 0);
    }
}

TEST_F(RewardDialogTest, AWatchedPropVideoGrantsThePropOnceAndClosesBothDialogs) {
    const int hints = data().GetGoodCount(GoodsType::Hint);
    RewardDialog& offer = Open();
    offer.SetVedioDialogShow(GoodsType::Hint, 1, 1, Hider(offer));
    Settle();
    // Must be set before the tap: with no video ready the button shows nothing.
    record.videoReady = true;
    Press(Button(offer, "BtVideo"));
    EXPECT_EQ(record.shown.back(), "video:search_prop");
    // The tap only asks for the video; its course is played here by hand.
    PlayVideo(true);
    Settle();
    ASSERT_EQ(OpenRewardDialogs(), 2) << "the reward opens over the offer";
    // Both dialogs are reward dialogs, so the new one is found by being on top.
    RewardDialog* reward = kit::Dialog::TopMost()->gameObject().GetComponent<RewardDialog>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->showsReward());
    EXPECT_EQ(TextOf(reward->HintCountText[0]), "x1");
    // The offer waits behind it without showing: neither its panel (whose close
    // button overhangs the corner) nor a second dim.
    EXPECT_FALSE(Active(offer.gameObject().FindChild("Panel")));
    EXPECT_FALSE(Active(offer.gameObject().FindChild("Dim")));
    EXPECT_TRUE(Active(reward->gameObject().FindChild("Panel/Header")));
    EXPECT_EQ(data().GetGoodCount(GoodsType::Hint), hints) << "nothing before OK";
    // Only this tap changes the stock. The continuation handed in hides just the offer, yet both
    // dialogs must be gone after settling.
    Press(Button(*reward, "BtOK"));
    EXPECT_EQ(data().GetGoodCount(GoodsType::Hint), hints + 1);
    EXPECT_EQ(refreshed, std::vector<GoodsType>{GoodsType::Hint});
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 0);
}

TEST_F(RewardDialogTest, AnOfferStaysOpenWhenTheVideoIsNotReadyOrClosedEarly) {
    const int hints = data().GetGoodCount(GoodsType::Hint);
    RewardDialog& offer = Open();
    offer.SetVedioDialogShow(GoodsType::Remind, 1, 1, Hider(offer));
    Settle();
    // No video is ready yet, so the tap must ask for none and leave the offer usable for the next
    // try.
    Press(Button(offer, "BtVideo"));
    EXPECT_TRUE(record.shown.empty());
    record.videoReady = true;
    Press(Button(offer, "BtVideo"));
    PlayVideo(false);
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 1) << "the player can watch again or decline";
    EXPECT_TRUE(Active(Button(offer, "BtVideo")));
    EXPECT_TRUE(Active(Button(offer, "BtGiveUp")));
    EXPECT_EQ(data().GetGoodCount(GoodsType::Hint), hints);
    Press(Button(offer, "BtGiveUp"));
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 0);
}

TEST_F(RewardDialogTest, TheGameScenesVideoButtonGivesOneHundredGold) {
    const int gold = data().GetCurrentGoldCount();
    record.videoReady = true;
    // The advert manager is called without an offer and without a continuation; the reward dialog
    // still opens and pays.
    AdManager::instance->ShowRewardAds(0, 1001, 100, nullptr);
    PlayVideo(true);
    Settle();
    ASSERT_EQ(OpenRewardDialogs(), 1);
    RewardDialog* reward = kit::Dialog::TopMost()->gameObject().GetComponent<RewardDialog>();
    EXPECT_EQ(TextOf(reward->CoinCountText[0]), "x100");
    Press(Button(*reward, "BtOK"));
    EXPECT_EQ(data().GetCurrentGoldCount(), gold + 100);
}

TEST_F(RewardDialogTest, DoubleGoldPaysTheAmountThenLoadsTheNextLevel) {
    const int gold = data().GetCurrentGoldCount();
    record.videoReady = true;
    int loads = 0;
    AdManager::instance->ShowRewardAds(3, 1001, 64, [&] {
        ++loads;
        engine::SceneManager::LoadScene("GameScene");
    });
    // Closed early: no reward and the next level does not start.
    PlayVideo(false);
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 0);
    // An early close must hold back the continuation as well as the gold.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(data().GetCurrentGoldCount(), gold);

    // Asks again with a fresh continuation. If the first were still waiting, both would run and
    // loads would end at 2.
    AdManager::instance->ShowRewardAds(3, 1001, 64, [&] {
        ++loads;
        engine::SceneManager::LoadScene("GameScene");
    });
    PlayVideo(true);
    Settle();
    RewardDialog* reward = kit::Dialog::TopMost()->gameObject().GetComponent<RewardDialog>();
    Press(Button(*reward, "BtOK"));
    EXPECT_EQ(data().GetCurrentGoldCount(), gold + 64);
    EXPECT_EQ(loads, 1);
}

TEST_F(RewardDialogTest, AVideoRewardOpensOnAnySceneAndGoesWithIt) {
    engine::SceneManager::LoadScene("HomeScene");
    // A scene load needs frames to take effect, so the video starts only once the home scene is
    // up.
    run.Frames(2);
    record.videoReady = true;
    AdManager::instance->ShowRewardAds(0, 1001, 100, nullptr);
    PlayVideo(true);
    Settle();
    EXPECT_EQ(OpenRewardDialogs(), 1);
    // Leaves the scene with the reward still uncollected; the static list of open dialogs must not
    // keep it.
    engine::SceneManager::LoadScene("GameScene");
    run.Frames(2);
    EXPECT_EQ(OpenRewardDialogs(), 0) << "the dialog goes with its scene";
}

}  // namespace
