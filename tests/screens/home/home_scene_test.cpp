// The home scene driven through its buttons: mode entry, the day change on
// entry, the difficulty dialog's parts, locks, gifts and countdown, and the
// way back from a game.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "screens/home/difficulty_dialog.h"
#include "screens/home/home_controller.h"
#include "screens/kit/dialog.h"
#include "tests/screens/scene_fixture.h"

namespace {

using scenetest::GameObject;
using scenetest::LocalDateTime;

// Ends in a slash, so child paths are appended to it directly.
constexpr const char* kDialog = "DifficultyDialog/Panel/";

class HomeSceneTest : public scenetest::SceneTest {
  protected:
    // The clock is set before the scene starts because entering home compares the stored play day
    // with it. The default of noon leaves twelve hours to midnight, so tests that don't care about
    // the date stay within one day.
    void StartHome(const LocalDateTime& now = {2027, 1, 1, 12, 0, 0}) {
        SetClock(now);
        Start("HomeScene");
    }
    void SetTodo(int level) { prefs().SetInt(ProgressKeys::kNormalTodoLevel, level); }
    // The component is dereferenced unchecked, so the path must name an object that carries a
    // Button; SpriteOf needs an Image in the same way.
    bool Interactable(const std::string& path) {
        return Object(path).GetComponent<engine::Button>()->interactable();
    }
    std::string SpriteOf(const std::string& path) {
        return Object(path).GetComponent<engine::Image>()->sprite().name;
    }
};

TEST_F(HomeSceneTest, TheThemeProgressReadsLevelsDoneOfAll) {
    // The stored value is the next level to do, one more than the levels done. The two themes add
    // up to 12 + 1 = 13, across different difficulties.
    prefs().SetInt(ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 6), 13);  // 12 done
    prefs().SetInt(ProgressKeys::ThemeProgress(LevelDifficulty::Hard, 1), 2);   // 1 done
    StartHome();
    EXPECT_EQ(TextOf("Canvas/ThemeProgress/Text"),
              "13 / " + std::to_string(data().GetAllThemeLevelCount()));
}

// The Challenge button says how many days in a row a Challenge was solved, while the streak
// stands: one solved yesterday still counts today, a day missed ends it. One history, day by
// day, the home screen entered again at each step.
TEST_F(HomeSceneTest, TheChallengeButtonShowsTheStreakWhileThereIsOne) {
    // The rows depend on their order, since recorded days pile up. Days 5 and 6 solved give 2; day
    // 7 unsolved still shows 2 because day 6 was yesterday; on day 8 the last solved day is two
    // days back, so the streak is gone, and solving day 8 starts again at 1.
    const struct {
        int today;         // of January 2027
        bool solvedToday;  // recorded before the home screen is entered
        const char* note;
    } steps[] = {
        {5, false, "A new puzzle every day"}, {5, true, "Streak: 1 day in a row"},
        {6, true, "Streak: 2 days in a row"}, {7, false, "Streak: 2 days in a row"},
        {8, false, "A new puzzle every day"}, {8, true, "Streak: 1 day in a row"},
    };
    StartHome({2027, 1, 5, 9, 0, 0});
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.today) + (step.solvedToday ? " solved" : ""));
        const LocalDateTime today{2027, 1, step.today, 9, 0, 0};
        SetClock(today);
        if (step.solvedToday) {
            data().stats().RecordChallengeDay(today);
        }
        // The clock and the record must be in place before this load, because the note is read
        // from the scene it enters.
        engine::SceneManager::LoadScene("HomeScene");
        Frames(2);
        EXPECT_EQ(TextOf("Canvas/Modes/BtChallenge/Note"), step.note);
    }
}

// A Normal level's gift drawn by its settlement and not collected before the game stopped is
// offered at the next home start; collecting it grants it and marks the level's gift taken,
// in one save.
TEST_F(HomeSceneTest, AGiftLeftUncollectedIsOfferedAgainAndCollectedOnce) {
    // The text holds a goods number and a count: 1004 is the hint, as the rise of 3 hints checked
    // below shows. The mark names the key to be set to 1 once the gift is collected.
    prefs().SetString(ProgressKeys::kOwedGift, "1004,3");
    prefs().SetString(ProgressKeys::kOwedGiftMark, ProgressKeys::GiftLevel(20));
    prefs().Save();
    StartHome();
    Settle();
    ASSERT_TRUE(Active("RewardDialog"));
    // Taken while the dialog is still open, so the later comparison measures just what pressing OK
    // grants.
    const int hints = data().GetGoodCount(GoodsType::Hint);
    Press("RewardDialog/Panel/BtOK");
    Settle();
    EXPECT_EQ(Find("RewardDialog"), nullptr);
    EXPECT_EQ(SavedInt(ProgressKeys::GoodCount(GoodsType::Hint)), hints + 3);
    EXPECT_EQ(SavedInt(ProgressKeys::GiftLevel(20)), 1);
    EXPECT_EQ(data().GetOwedGift(), "");
    // Leaves home and starts it afresh: a gift still recorded as owed would bring the dialog up
    // again here.
    Press("Canvas/Modes/BtNormal");
    Settle();
    Start("HomeScene");
    Settle();
    EXPECT_EQ(Find("RewardDialog"), nullptr) << "offered once";
}

TEST_F(HomeSceneTest, EachModeButtonSetsItsModeAndOpensItsPlace) {
    StartHome();
    Press("Canvas/Modes/BtNormal");
    EXPECT_EQ(data().CurrentModeType(), ModeType::Normal);
    EXPECT_EQ(scene(), "GameScene");

    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    Press("Canvas/Modes/BtTheme");
    EXPECT_EQ(data().CurrentModeType(), ModeType::Theme);
    EXPECT_EQ(scene(), "ThemeScene");

    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    Press("Canvas/Modes/BtInfinite");
    // The mode is set by this press alone, before a difficulty is picked; the scene changes only
    // once a difficulty button is pressed.
    EXPECT_EQ(data().CurrentModeType(), ModeType::Infinite);
    Settle();
    EXPECT_TRUE(Active("DifficultyDialog/Panel/InfinitePart"));
    EXPECT_FALSE(Active("DifficultyDialog/Panel/ChallengePart"));
    Press(std::string(kDialog) + "InfinitePart/BtHard");
    EXPECT_EQ(data().GetInfiniteDifficulty(), LevelDifficulty::Hard);
    EXPECT_EQ(scene(), "GameScene");
}

TEST_F(HomeSceneTest, TheChallengeStartsTheChosenDifficultysPuzzleOfTheDay) {
    // Level 50 is the first at which Pro is open; below it the press on BtPro further down would
    // do nothing.
    SetTodo(50);
    StartHome();
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_TRUE(Active("DifficultyDialog/Panel/ChallengePart"));
    EXPECT_FALSE(Active("DifficultyDialog/Panel/InfinitePart"));
    // Only the difficulties the daily puzzles have a board of are offered.
    EXPECT_FALSE(Active(std::string(kDialog) + "ChallengePart/RowEasy"));
    EXPECT_EQ(TextOf(std::string(kDialog) + "ChallengePart/ChallengeThemeText"),
              data().GetChallengeTitle());
    Press(std::string(kDialog) + "ChallengePart/RowPro/BtPro");
    EXPECT_EQ(scene(), "GameScene");
    EXPECT_EQ(data().GetChallengeLevelInfo().m_difficulty, LevelDifficulty::Pro);
    EXPECT_EQ(data().GetChallengeLevelInfo().m_levelId, 0);
    EXPECT_EQ(data().CurrentModeType(), ModeType::Challenge);
}

TEST_F(HomeSceneTest, HardAndProStayLockedUntilTheirNormalLevel) {
    struct Case {
        int todo;
        bool hard;
        bool pro;
    };
    for (Case c : {Case{19, false, false}, Case{20, true, false}, Case{50, true, true}}) {
        SCOPED_TRACE(c.todo);
        SetTodo(c.todo);
        StartHome();
        // With the mode already Challenge, entering home opens the dialog by itself, so no press
        // on the Challenge button is needed before looking at its rows.
        data().SetCurrentModeType(ModeType::Challenge);
        engine::SceneManager::LoadScene("HomeScene");
        Frames(2);
        Settle();
        const std::string part = std::string(kDialog) + "ChallengePart/";
        int todo = 0;
        // The level is returned through the reference argument. It is checked against the case
        // before the locks are, so a wrong starting level stops the test instead of showing up as
        // lock failures.
        data().GetNormalTodoLevel(todo);
        ASSERT_EQ(todo, c.todo) << "the content has fewer Normal levels than the case needs";
        EXPECT_TRUE(Interactable(part + "RowMedium/BtMedium"));
        EXPECT_EQ(Interactable(part + "RowHard/BtHard"), c.hard);
        EXPECT_EQ(Interactable(part + "RowPro/BtPro"), c.pro);
        EXPECT_EQ(SpriteOf(part + "RowHard/BtHard"), c.hard ? "button/primary" : "button/gray");
        EXPECT_EQ(SpriteOf(part + "RowHard/Gift"), c.hard ? "box/light" : "box/gray");
        EXPECT_EQ(Active(part + "RowHard/BtHard/Lock"), !c.hard);
        // Read in all three cases, including level 50 where Pro is open, so the tag's text must be
        // filled in whether or not the button is locked.
        EXPECT_EQ(TextOf(part + "RowPro/BtPro/Lock/Text"), "Normal level 50");
        if (!c.pro) {
            Press(part + "RowPro/BtPro");  // a locked button does not react
            EXPECT_EQ(scene(), "HomeScene");
        }
        engine::SceneManager::LoadScene("GameScene");
        Frames(2);
        engine::SceneManager::LoadScene("HomeScene");
        Frames(2);
    }
}

TEST_F(HomeSceneTest, TheDaysUsedGiftShowsOpenAndTheOthersClosed) {
    SetTodo(50);
    // The play day must match the clock's date. With another day stored, or none, entering home
    // would roll the day over and clear the Hard gift's flag before the dialog could show it.
    prefs().SetString(ProgressKeys::kChallengePlayDay, "2027-01-01T00:00:00");
    prefs().SetInt(ProgressKeys::ChallengeReward(LevelDifficulty::Hard), 1);
    StartHome({2027, 1, 1, 9, 0, 0});
    Press("Canvas/Modes/BtChallenge");
    const std::string part = std::string(kDialog) + "ChallengePart/";
    EXPECT_EQ(SpriteOf(part + "RowHard/Gift"), "box/open");
    EXPECT_EQ(SpriteOf(part + "RowMedium/Gift"), "box/light");
    EXPECT_EQ(Object(part + "RowHard/Gift").transform().size(), (engine::Vector2{128, 128}));
}

TEST_F(HomeSceneTest, EnteringHomeRollsTheDayOverOncePerCalendarDay) {
    // No play day is stored yet, so the first entry counts as a day change: the index becomes 1
    // and this flag is cleared.
    prefs().SetInt(ProgressKeys::ChallengeReward(LevelDifficulty::Medium), 1);
    StartHome({2027, 1, 1, 23, 59, 30});  // the first start ever
    EXPECT_EQ(data().GetChallengeIndex(), 1);
    EXPECT_FALSE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium));
    // The day is stored as its midnight, not as the moment of entry at 23:59:30.
    EXPECT_EQ(data().GetChallengePlayDayInfo(), "2027-01-01T00:00:00");

    // Set again after the first rollover, so that a second, unwanted one would show itself by
    // clearing it.
    data().SetChallengeDifficutyIsReward(LevelDifficulty::Medium, true);
    engine::SceneManager::LoadScene("GameScene");
    // The clock runs on with the waiting: 23:59:30 plus 20 seconds is about 23:59:50, still 1
    // January.
    Wait(20);
    engine::SceneManager::LoadScene("HomeScene");  // the same day again
    Frames(2);
    EXPECT_EQ(data().GetChallengeIndex(), 1);
    EXPECT_TRUE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium));

    // Past midnight in another scene: nothing changes there, the next entry
    // home rolls over.
    engine::SceneManager::LoadScene("GameScene");
    // Another 20 seconds brings the clock to about 00:00:10 on 2 January.
    Wait(20);
    EXPECT_EQ(data().GetChallengeIndex(), 1);
    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    EXPECT_EQ(data().GetChallengeIndex(), 2);
    EXPECT_FALSE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium));
    EXPECT_EQ(data().GetChallengePlayDayInfo(), "2027-01-02T00:00:00");

    // The clock set back a day: no day change.
    SetClock({2027, 1, 1, 10, 0, 0});
    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    EXPECT_EQ(data().GetChallengeIndex(), 2);
    EXPECT_EQ(data().GetChallengePlayDayInfo(), "2027-01-02T00:00:00");
}

TEST_F(HomeSceneTest, TheCountdownTicksEachSecondAndBringsTheNewPuzzleAtMidnight) {
    StartHome({2027, 1, 1, 23, 59, 30});
    Press("Canvas/Modes/BtChallenge");
    const std::string timer = std::string(kDialog) + "ChallengePart/Timer/ChallengeTimeText";
    const std::string title = std::string(kDialog) + "ChallengePart/ChallengeThemeText";
    // Kept before midnight to compare with the title after the rollover; this relies on the
    // content giving the two days different titles.
    const std::string yesterday = TextOf(title);
    EXPECT_EQ(TextOf(timer), "New puzzles in: 00:00:30");
    // The extra 0.05 seconds carries the wait just beyond the tenth tick, so the text has gone
    // from 30 to 20.
    Wait(10.05f);
    EXPECT_EQ(TextOf(timer), "New puzzles in: 00:00:20");
    EXPECT_EQ(data().GetChallengeIndex(), 1);
    // Midnight with the dialog open: the day rolls over there and then.
    Wait(20.2f);
    EXPECT_EQ(data().GetChallengeIndex(), 2);
    EXPECT_EQ(data().GetChallengePlayDayInfo(), "2027-01-02T00:00:00");
    EXPECT_NE(TextOf(title), yesterday) << "the new puzzle is the one offered";
    Wait(1.5f);
    // Only the hours and minutes are compared, as the exact second depends on how the frames fall
    // after midnight.
    EXPECT_TRUE(TextOf(timer).starts_with("New puzzles in: 23:59:")) << TextOf(timer);
}

TEST_F(HomeSceneTest, ADialogReopenedAfterMidnightOnTheSameVisitOffersTheNewPuzzle) {
    prefs().SetInt(ProgressKeys::ChallengeReward(LevelDifficulty::Medium), 1);
    StartHome({2027, 1, 1, 23, 59, 50});
    Press("Canvas/Modes/BtChallenge");
    Settle();
    const std::string title = std::string(kDialog) + "ChallengePart/ChallengeThemeText";
    const std::string yesterday = TextOf(title);
    // The first entry cleared the flag seeded above, so it is set once more; the rollover on
    // reopening must clear it again.
    data().SetChallengeDifficutyIsReward(LevelDifficulty::Medium, true);
    Press(std::string(kDialog) + "BtClose");
    Settle();
    // Ten seconds were left at the start, so 15 are enough to cross midnight. The hidden dialog's
    // countdown must not roll the day over; the next press on the Challenge button does.
    Wait(15);  // past midnight on the home screen, the dialog closed
    EXPECT_EQ(data().GetChallengeIndex(), 1) << "nothing rolls over while nobody asks";
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(data().GetChallengeIndex(), 2);
    EXPECT_FALSE(data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium))
        << "the new day's gifts are unused";
    EXPECT_NE(TextOf(title), yesterday);
    EXPECT_TRUE(TextOf(std::string(kDialog) + "ChallengePart/Timer/ChallengeTimeText")
                    .starts_with("New puzzles in: 23:59:"));
}

TEST_F(HomeSceneTest, AtRestTheCountdownDrawsOneFrameEachSecondAndKeepsTime) {
    StartHome({2027, 1, 1, 23, 59, 30});
    Press("Canvas/Modes/BtChallenge");
    Settle();
    const std::string timer = std::string(kDialog) + "ChallengePart/Timer/ChallengeTimeText";
    // The later readings count down from this value, so the test stops here if settling the dialog
    // has already used up a second.
    ASSERT_EQ(TextOf(timer), "New puzzles in: 00:00:30");
    // Ten seconds in frames as far apart as the countdown allows: it shows
    // each second, drawn once, and none is lost to the long frames.
    EXPECT_EQ(RestFor(10.0), 10);
    EXPECT_EQ(TextOf(timer), "New puzzles in: 00:00:20");
    // A sleep the loop did not choose (a frame of three seconds) still
    // counts every second in it.
    Step(3.0f);
    EXPECT_EQ(TextOf(timer), "New puzzles in: 00:00:17");
}

TEST_F(HomeSceneTest, ComingBackFromAGameReopensTheDialogOfThatMode) {
    StartHome();
    Press("Canvas/Modes/BtInfinite");
    // Picking a difficulty leaves the mode at Infinite, and that mode decides which part of the
    // dialog opens on the way back.
    Press(std::string(kDialog) + "InfinitePart/BtMedium");
    ASSERT_EQ(scene(), "GameScene");
    engine::SceneManager::LoadScene("HomeScene");  // the game's way back
    Frames(2);
    Settle();
    EXPECT_TRUE(Active("DifficultyDialog/Panel/InfinitePart"));
    EXPECT_FALSE(Active("DifficultyDialog/Panel/ChallengePart"));

    // Normal has no difficulty to choose, so entering home in this mode opens no dialog.
    data().SetCurrentModeType(ModeType::Normal);
    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    EXPECT_EQ(Find("DifficultyDialog"), nullptr);
}

TEST_F(HomeSceneTest, TheCloseButtonHidesTheDialogWhichIsShownAgainLater) {
    StartHome();
    Press("Canvas/Modes/BtInfinite");
    Settle();
    auto* home = Object("Canvas/HomeController").GetComponent<HomeController>();
    // Remembered so that the later opening, for the other mode, can be shown to reuse this same
    // dialog instead of building a second one.
    DifficultyDialog* first = home->m_difficultyDialog.get();
    ASSERT_NE(first, nullptr);
    Press(std::string(kDialog) + "BtClose");
    Settle();
    // Find gives null for a hidden dialog even though the object still exists; the controller's
    // pointer is compared further down for that reason.
    EXPECT_EQ(Find("DifficultyDialog"), nullptr);  // hidden
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(home->m_difficultyDialog.get(), first);
    EXPECT_TRUE(Active("DifficultyDialog/Panel/ChallengePart"));
    Press(std::string(kDialog) + "BtClose");
    Settle();
    // Pressed while the dialog is hidden for the second time: the press must reach the mode button
    // beneath it.
    Press("Canvas/Modes/BtNormal");
    EXPECT_EQ(scene(), "GameScene") << "the hidden dialog took the press";
}

TEST_F(HomeSceneTest, AnEmptyHeadBarSlotIsLoggedAndTheSceneGoesOn) {
    // The capture has to exist before home starts, since the message is logged while the scene is
    // being entered.
    engine::LogCapture log;
    StartHome();
    EXPECT_TRUE(log.Contains("HeadNodeTemplate is not set"));
    EXPECT_EQ(Find("Canvas/HeadNode"), nullptr);

    // Filled in after the first start, when the manager's instance exists. The slot takes a name
    // and a function that creates the object under the given parent; the next entry home uses it,
    // and the head node then appears under the canvas.
    TemplateManager::instance->HeadNodeTemplate = {
        "HeadNode",
        [](GameObject* parent) -> GameObject& { return GameObject::Create("HeadNode", parent); }};
    engine::SceneManager::LoadScene("HomeScene");
    Frames(2);
    EXPECT_NE(Find("Canvas/HeadNode"), nullptr);
}

}  // namespace
