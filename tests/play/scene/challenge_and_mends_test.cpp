// The challenge countdown, and levels whose board is damaged or never comes.
#include <functional>
#include <string>

#include "ads/ad_manager.h"
#include "audio/sound_synth.h"
#include "board/board_creator.h"
#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "play/game/game_controller.h"
#include "play/title/normal_title_part.h"
#include "screens/dialogs/challenge_failure/challenge_failure.h"
#include "screens/kit/dialog.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

// Drives whole play scenes through the shared fixture, in two groups. The challenge tests store a
// mode and puzzle, start the scene, move time on with Wait, and compare the session's clock with
// the text on screen, the open dialogs, the log and the sound effects. Readings of the clock are
// taken before and after something covers the grid, so each check concerns the difference, not the
// absolute time. The later tests put a bad save, bad content or no board in the level's way, and
// expect either a level built from content or a message whose button leads to a playable level.
constexpr const char* kClock = "GameCanvas/TitlePartNode/NormalTitlePart/Countdown/Text";
constexpr const char* kPause = "GameCanvas/TitlePartNode/NormalTitlePart/Countdown/BtPause";

class Challenge : public PlayTest {
  protected:
    // Mode, difficulty and puzzle index are all stored before Start, because the scene picks its
    // level from them as it loads.
    void StartChallenge(LevelDifficulty difficulty) {
        Data().SetCurrentModeType(ModeType::Challenge);
        Data().SetChallengeLevelInfo(difficulty, 1);
        engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
        Start();
    }
    // The clock the level session counts.
    static ClockReading Clock() { return GameController::instance->session().clock(); }
    // Counts by component over every open dialog, so a second failure dialog shows up as 2, which
    // a lookup by name would not reveal.
    static int FailureDialogs() {
        int count = 0;
        for (const kit::Dialog* open : kit::Dialog::OpenDialogs()) {
            count += open->gameObject().GetComponent<ChallengeFailure>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Challenge, TheCountdownReachingZeroCallsTheFailureDialog) {
    StartChallenge(LevelDifficulty::Medium);
    ASSERT_TRUE(CharPart::instance->m_board);
    EXPECT_TRUE(Clock().running);
    // The two waits bracket the two-minute limit: at 119.5 seconds the clock must still run, at
    // 120.5 it must have stopped.
    Wait(119.5f);
    EXPECT_EQ(Find("ChallengeFailure"), nullptr);
    Wait(1.0f);
    EXPECT_FALSE(Clock().running);
    EXPECT_NE(Find("ChallengeFailure"), nullptr);
    EXPECT_EQ(TextAt(kClock), "0:00");
    Wait(30);
    EXPECT_EQ(FailureDialogs(), 1) << "a clock that ran out never runs out again";
}

// The last ten seconds tick, once a second, through the game's effects; a paused clock does
// not, and the seconds it holds tick once it goes on.
TEST_F(Challenge, TheLastTenSecondsTickOnceEachAndNotWhilePaused) {
    StartChallenge(LevelDifficulty::Medium);
    // Counts the tick effects recorded since a given audio mark. Two marks are used below: one
    // from the start for running totals, one from the pause for the silence during it.
    const auto ticks = [this](std::size_t from) {
        int count = 0;
        for (const std::string& effect : Effects(from)) {
            count += effect == "Play:" + std::string(SoundSynth::kTickName) ? 1 : 0;
        }
        return count;
    };
    const std::size_t start = AudioMark();
    // 10.5 seconds are left here, so the first tick is still half a second away.
    Wait(109.5f);
    EXPECT_EQ(ticks(start), 0) << "no tick before the last ten seconds";
    // 114.2 seconds played leaves 5.8. The ticks at 10, 9, 8, 7 and 6 seconds left have sounded,
    // which makes five.
    Wait(4.7f);  // 0:06 left
    EXPECT_EQ(ticks(start), 5);
    Press(kPause);
    ASSERT_FALSE(kit::Dialog::OpenDialogs().empty());
    const std::size_t paused = AudioMark();
    Wait(5);
    EXPECT_EQ(ticks(paused), 0) << "a paused clock does not tick";
    Wait(0.4f);
    Press(std::string(NormalTitlePart::kPauseDialog) + "/Panel/BtGoOn");
    // Longer than the 5.8 seconds left, so the other five ticks sound and the clock runs out. The
    // total of ten also shows that the pause neither lost nor repeated one.
    Wait(8);
    EXPECT_EQ(ticks(start), 10);
    EXPECT_NE(Find("ChallengeFailure"), nullptr);
}

TEST_F(Challenge, WithoutAFailureDialogTheTimeOutOnlyLogs) {
    StartChallenge(LevelDifficulty::Medium);
    // Emptied after the start, when the manager exists, and before the time is up, when the
    // template is needed.
    TemplateManager::instance->ChallengeFailureTemplate = {};
    Wait(121);
    EXPECT_FALSE(Clock().running);
    EXPECT_EQ(FailureDialogs(), 0);
    EXPECT_TRUE(Logged("time is up, no failure dialog to open"));
    EXPECT_EQ(TextAt(kClock), "0:00");
}

TEST_F(Challenge, ASolvedPuzzleStopsItsClockAtTheLastWord) {
    StartChallenge(LevelDifficulty::Medium);
    ASSERT_TRUE(CharPart::instance->m_board);
    EXPECT_EQ(GameController::instance->GetJsonKey(), "");
    Wait(5);
    for (std::size_t i = 0; i < Board().wordList.size(); ++i) {
        // With an index this plays that entry of the word list; with a path, as further down, it
        // looks up an object in the scene.
        Find(i);
    }
    EXPECT_FALSE(Clock().running) << "stopped with the last word, not a second later";
    // Read before any further wait, so that the comparison after 1.2 seconds catches a clock that
    // runs on under the settlement.
    const float time = Clock().played;
    EXPECT_GT(time, 5);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(Clock().played, time);
    // The settlement is told the whole seconds.
    EXPECT_TRUE(Logged("SetChallengeInfo " + std::to_string(static_cast<int>(time)) + "-"));
    ASSERT_NE(Find("AccountDialog/DialogPart/ChallengeFinish"), nullptr);
    EXPECT_TRUE(Find("AccountDialog/DialogPart/ChallengeFinish")->activeSelf());
    EXPECT_EQ(Store().jsonDictionary.size(), 0u) << "challenge boards are never saved";
}

// The game scene's +100 video over a running challenge: the clock stands still
// from the press until the video closes, and counts on after it.
class ChallengeVideo : public Challenge {
  protected:
    // The video is made ready before the press, and its opening is then reported by hand through
    // the callback. The video counts as playing from here until the test calls PlayVideo.
    void OpenVideo() {
        ads.videoReady = true;
        Press("GameCanvas/Props/BtVideo");
        ASSERT_FALSE(ads.shown.empty());
        ASSERT_EQ(ads.shown.back(), "video:search_resident");
        ads.rewardWillOpen("search_resident", "");
    }
};

TEST_F(ChallengeVideo, TheClockStandsStillWhileTheVideoPlaysAndCountsAgainAfter) {
    StartChallenge(LevelDifficulty::Medium);
    Wait(3);
    const float before = Clock().played;
    OpenVideo();
    EXPECT_NEAR(Clock().played, before, 2 * kFrame) << "the press's frames only";
    // Taken once the video is up, so the frames the press itself used are already in it and the
    // later checks can ask for equality.
    const float pressed = Clock().played;
    const std::string shown = TextAt(kClock);
    Wait(6);
    EXPECT_FLOAT_EQ(Clock().played, pressed);
    EXPECT_EQ(TextAt(kClock), shown);

    PlayVideo(true);
    Wait(3);
    // Closing the video is not enough: the clock stays held until the reward dialog is dismissed
    // as well.
    EXPECT_FLOAT_EQ(Clock().played, pressed) << "the reward dialog covers the grid";
    Press("RewardDialog/Panel/BtOK");
    Wait(0.5f);
    ASSERT_EQ(Find("RewardDialog"), nullptr);
    Wait(3);
    // Three seconds are waited for in full. The wide margin takes in whatever part of the half
    // second after the press on OK the clock already counts.
    EXPECT_NEAR(Clock().played, pressed + 3, 40 * kFrame) << "counts from where it stood";
    EXPECT_NE(TextAt(kClock), shown);

    // The settlement is told the time played, without the video's six seconds.
    for (std::size_t i = 0; i < Board().wordList.size(); ++i) {
        Find(i);
    }
    EXPECT_FALSE(Clock().running);
    const float played = Clock().played;
    // Three seconds after the video, the dialog and the drags: well short
    // of the six the video took.
    EXPECT_LT(played, pressed + 6);
    Wait(1.2f);
    EXPECT_TRUE(Logged("SetChallengeInfo " + std::to_string(static_cast<int>(played)) + "-"));
}

TEST_F(ChallengeVideo, TheTimeCannotRunOutBehindTheVideo) {
    StartChallenge(LevelDifficulty::Medium);
    Wait(119.5f);
    ASSERT_TRUE(Clock().running);
    OpenVideo();
    // Only half a second is left, so a clock that ran on behind the video would be out long before
    // these ten seconds end.
    Wait(10);
    EXPECT_TRUE(Clock().running);
    EXPECT_EQ(Find("ChallengeFailure"), nullptr) << "no failure dialog behind the video";
    // Closed without the reward, so there is no reward dialog to dismiss before the clock goes on.
    PlayVideo(false);
    Wait(1);
    EXPECT_FALSE(Clock().running);
    EXPECT_NE(Find("ChallengeFailure"), nullptr) << "the last half second runs out after it";
}

// Whatever covers the grid holds the clock, and it counts on from where it stood once the
// grid is back: a dialog of the game's own, the window in the back, the player's pause, an
// advert the advertising service has up.
enum class Cover { ADialog, WindowInTheBack, Pause, Interstitial };

// Put and Lift are a pair driven by the same parameter: a new cover needs a case in both, and a
// name in the instantiation below.
class ChallengeCovered : public Challenge, public testing::WithParamInterface<Cover> {
  protected:
    void Put() {
        switch (GetParam()) {
            case Cover::ADialog:
                // Any dialog of the game's own (settings, a prop's offer, a reward).
                kit::Dialog::Open("SettingsDialog", {560, 700});
                break;
            case Cover::WindowInTheBack:
                backend->SetInFront(false);
                break;
            case Cover::Pause:
                Press(kPause);
                ASSERT_NE(Find(NormalTitlePart::kPauseDialog), nullptr);
                break;
            case Cover::Interstitial:
                // Calls the manager's own callback in place of showing an advert; Lift calls the
                // matching close callback.
                AdManager::instance->actionForInterstitialWillShow("p", "");
                break;
        }
    }
    void Lift() {
        switch (GetParam()) {
            case Cover::ADialog:
                // Closes the dialog by a return request from the backend, then leaves time for it
                // to go.
                backend->RequestReturn();
                Wait(0.5f);
                break;
            case Cover::WindowInTheBack:
                backend->SetInFront(true);
                break;
            case Cover::Pause:
                Press(std::string(NormalTitlePart::kPauseDialog) + "/Panel/BtGoOn");
                Wait(0.5f);
                EXPECT_EQ(Find(NormalTitlePart::kPauseDialog), nullptr);
                break;
            case Cover::Interstitial:
                AdManager::instance->actionForInterstitialDidClose("p", "");
                break;
        }
        // Holds for every cover, including the two that open no dialog: nothing may be left over
        // the grid, or the clock would stay held in the checks that follow.
        EXPECT_TRUE(kit::Dialog::OpenDialogs().empty());
    }
};

TEST_P(ChallengeCovered, HoldsTheClockUntilTheGridIsBack) {
    StartChallenge(LevelDifficulty::Medium);
    Wait(3);
    Put();
    // Read after Put, since opening a cover may itself take frames that count.
    const float covered = Clock().played;
    const std::string shown = TextAt(kClock);
    Wait(30);
    EXPECT_FLOAT_EQ(Clock().played, covered);
    EXPECT_EQ(TextAt(kClock), shown);
    Lift();
    // Lift waits up to half a second for a dialog to close, and the clock may count part of that.
    // A fresh reading keeps it out of the two-second check below.
    const float lifted = Clock().played;
    EXPECT_LT(lifted, covered + 1) << "at most the closing's frames";
    Wait(2);
    EXPECT_NEAR(Clock().played, lifted + 2, 3 * kFrame);
}

TEST_P(ChallengeCovered, TheTimeCannotRunOutBehindTheCover) {
    StartChallenge(LevelDifficulty::Medium);
    // Two seconds left: more than lifting a cover takes.
    Wait(118);
    ASSERT_TRUE(Clock().running);
    Put();
    Wait(10);
    EXPECT_TRUE(Clock().running);
    EXPECT_EQ(Find("ChallengeFailure"), nullptr) << "no failure dialog behind the cover";
    Lift();
    EXPECT_EQ(Find("ChallengeFailure"), nullptr);
    // Longer than the two seconds that were left, so the time must run out now that nothing holds
    // the clock.
    Wait(3);
    EXPECT_FALSE(Clock().running);
    EXPECT_NE(Find("ChallengeFailure"), nullptr) << "the last seconds run out after it";
}

INSTANTIATE_TEST_SUITE_P(Covers, ChallengeCovered,
                         testing::Values(Cover::ADialog, Cover::WindowInTheBack, Cover::Pause,
                                         Cover::Interstitial),
                         [](const auto& param) {
                             // GoogleTest puts these names into the test names, so they must be
                             // unique and made of letters, digits or underscores. The last case
                             // breaks out to the final return, which gives every path a value.
                             switch (param.param) {
                                 case Cover::ADialog:
                                     return std::string("ADialog");
                                 case Cover::WindowInTheBack:
                                     return std::string("WindowInTheBack");
                                 case Cover::Pause:
                                     return std::string("Pause");
                                 case Cover::Interstitial:
                                     break;
                             }
                             return std::string("Interstitial");
                         });

TEST_F(Challenge, ThePauseHidesTheBoardEntirely) {
    StartChallenge(LevelDifficulty::Medium);
    Press(kPause);
    Wait(1);
    const auto* dim = Find(std::string(NormalTitlePart::kPauseDialog) + "/Dim");
    ASSERT_NE(dim, nullptr);
    // The clock is held during a pause, so a dim with alpha below 1 would let the player search
    // the grid at no cost in time.
    EXPECT_FLOAT_EQ(dim->GetComponent<engine::Image>()->color().a, 1) << "nothing shows through";
}

// A saved board that cannot be played is dropped, and the level starts from
// its content instead of never starting.
class DamagedSave : public PlayTest,
                    public ::testing::WithParamInterface<nlohmann::ordered_json> {};

TEST_P(DamagedSave, IsDroppedAndTheLevelStartsFromItsContent) {
    Data().SetCurrentNormalLevel(1);
    // Stored under the level's save key before Start, so that the scene finds it when it looks for
    // a board to resume.
    Store().AddObjectToJson("Normal-Level1", GetParam());
    Start();
    ASSERT_TRUE(CharPart::instance->m_board) << "the level started";
    EXPECT_FALSE(TemplateManager::instance->LoadingOverlay()->activeSelf());
    WordGame::Board content;
    content.FromJson(nlohmann::ordered_json::parse(Data().GetNormalLevelItem(1).sJson));
    // The damaged boards list other words than the level's content, so equal lists show which
    // source the board came from.
    EXPECT_EQ(Board().wordList, content.wordList);
    EXPECT_EQ(Store().GetLevelJson("Normal-Level1"), "");
    EXPECT_TRUE(Logged("saved board Normal-Level1 dropped"));
}

nlohmann::ordered_json Unreadable() {
    WordGame::Board board = PlayTest::MakeBoard(6, 5, {{u"CAT", 0, 0, 2}});
    // A placement whose letters do not spell its word.
    board.wordPlacementList[0].startPosInfo = {3, 0};
    return board.ToJson();
}

// Boards that read and lie on the grid but could never be finished, or drawn.
nlohmann::ordered_json Damaged(const std::function<void(WordGame::Board&)>& breakIt) {
    // Each case starts from the same sound board of two words, so the change made by breakIt is
    // the only thing wrong with it.
    WordGame::Board board = PlayTest::MakeBoard(6, 5, {{u"DUCK", 0, 0, 2}, {u"HEN", 2, 0, 2}});
    breakIt(board);
    return board.ToJson();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSave,
    ::testing::Values(nlohmann::ordered_json("not a board"),
                      nlohmann::ordered_json::object({{"rowCount", "six"}}), Unreadable(),
                      Damaged([](WordGame::Board& b) {
                          // The word list grows to three entries and the hints with it, while the
                          // placements stay at two: DUCK is listed twice but placed once.
                          b.wordList.push_back(u"DUCK");
                          b.hintList.push_back(0);
                      }),
                      Damaged([](WordGame::Board& b) {
                          // Word, hint and placement are added together, so the lists still agree
                          // in length and only the empty word is wrong.
                          b.wordList.push_back(u"");
                          b.hintList.push_back(0);
                          b.wordPlacementList.push_back({u"", {4, 0}, 0, 1});
                      }),
                      Damaged([](WordGame::Board& b) { b.boardStatus[2][1] = 0; }),
                      Damaged([](WordGame::Board& b) {
                          // HEN gets a second placement for its single entry in the word list.
                          b.wordPlacementList.push_back({u"HEN", {5, 3}, 0, 1});
                      }),
                      Damaged([](WordGame::Board& b) {
                          // Seven rows of five: no difficulty's size.
                          b.rowCount = 7;
                          // The last row is repeated in letters and status so that both match the
                          // new row count, leaving the size as the only fault.
                          b.boardChars.push_back(b.boardChars.back());
                          b.boardStatus.push_back(b.boardStatus.back());
                      })));

// A level whose board never comes shows a short message and a way back,
// instead of leaving the player under the loading overlay.
class NoBoard : public PlayTest {
  protected:
    void ExpectMessageAndWayBack() {
        ASSERT_NE(Find("LevelPanel"), nullptr);
        EXPECT_FALSE(TemplateManager::instance->LoadingOverlay()->activeSelf());
        EXPECT_TRUE(Logged("----no board"));
        Wait(0.5f);
        // The button's position is read after the half-second wait, and the press goes through
        // pointer input at that point, so the button must really be reachable there.
        const engine::Vector3 back = Find("LevelPanel/Panel/BtNext")->transform().position();
        Down({back.x, back.y});
        Up({back.x, back.y});
        Frames(3);
        // No home screen here: on to a Normal level.
        EXPECT_EQ(Data().m_modeType, ModeType::Normal);
        ASSERT_TRUE(CharPart::instance);
        EXPECT_TRUE(CharPart::instance->m_board);
    }
};

TEST_F(NoBoard, AThemeLevelWithoutItsRecord) {
    Data().SetCurrentModeType(ModeType::Theme);
    // Theme 999 stands for one the content has no record of.
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 999, 1);
    Start();
    ExpectMessageAndWayBack();
}

TEST_F(NoBoard, AnEasyChallengeWhichHasNoBoard) {
    Data().SetCurrentModeType(ModeType::Challenge);
    Data().SetChallengeLevelInfo(LevelDifficulty::Easy, 1);
    engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
    Start();
    ExpectMessageAndWayBack();
}

TEST_F(NoBoard, AContentTextThatIsNotABoardPassesOverThatLevel) {
    Data().SetCurrentNormalLevel(3);
    // The list counts from 0, so entry 2 is level 3, the current one. Its text is JSON cut off
    // inside an array, and it must be replaced before Start reads it.
    Data().EditContent(
        [](ContentCatalogue& c) { c.normalData()->NormalList[2].sJson = "{\"rowCount\": ["; });
    Start();
    ExpectMessageAndWayBack();
    // Level 3 would fail again in the same way, so the way back has to lead to level 4.
    EXPECT_EQ(GameController::instance->session().level().number, 4);
}

TEST_F(NoBoard, AGenerationThatDeliversNone) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
    // Starts with a single frame, so that the test can step in while the board is still being
    // generated.
    Start(1);
    // The request's worker is stopped, and its callback gets no board.
    WordGame::BoardCreator::StopRunning();
    // The worker has to be stopped first: left running, it could still deliver a real board after
    // this empty answer.
    GameController::instance->WhenLevelDataCreated(nullptr);
    Frames(1);
    ExpectMessageAndWayBack();
}

}  // namespace
