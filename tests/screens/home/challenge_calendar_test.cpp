// The daily challenge's calendar: the day change on the first start, on the
// same day, on a later day and with the clock set back; the countdown text;
// the difficulty locks.
#include "screens/home/challenge_calendar.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "tests/data/data_fixture.h"

namespace {

using engine::LocalDateTime;

// The time parts default to zero, so At(2027, 1, 1) means midnight, the form in which the stored
// day is compared below.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s};
}

class RollOverTest : public ::testing::Test {
  protected:
    DataTest t;
    // Every call follows the pointer anew, so no test holds a manager of its own unless it takes
    // the reference that Restart returns.
    DataManager& dm() { return *t.dm; }
    // Setting every flag first gives a later count of 0 a meaning: only the day change can have
    // cleared them.
    void MarkAllRewarded() {
        for (LevelDifficulty d : kAllDifficulties) {
            dm().SetChallengeDifficutyIsReward(d, true);
        }
    }
    // Gives 0 when the flags were cleared and 4 when all difficulties are still marked, so one
    // number covers the whole set.
    int RewardedCount() {
        int n = 0;
        for (LevelDifficulty d : kAllDifficulties) {
            n += dm().GetChallengeDifficutyIsReward(d) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RollOverTest, TheFirstStartEverClearsTheFlagsStoresTodayAndAdvancesTheIndex) {
    MarkAllRewarded();
    ASSERT_EQ(dm().GetChallengeIndex(), 0);
    EXPECT_TRUE(ChallengeCalendar::RollOver(dm(), At(2027, 1, 1, 23, 59, 30)));
    EXPECT_EQ(RewardedCount(), 0);
    EXPECT_EQ(dm().GetChallengeIndex(), 1);
    auto stored = LocalDateTime::Parse(dm().GetChallengePlayDayInfo());
    // An ASSERT, because reading an empty optional on the next line would be undefined behaviour.
    // The start at 23:59:30 must have been stored as midnight of that day, without its time.
    ASSERT_TRUE(stored.has_value()) << dm().GetChallengePlayDayInfo();
    EXPECT_EQ(*stored, At(2027, 1, 1));
}

TEST_F(RollOverTest, TheSameDayTwiceAndAClockSetBackChangeNothing) {
    ASSERT_TRUE(ChallengeCalendar::RollOver(dm(), At(2027, 3, 10, 8)));
    MarkAllRewarded();
    // A copy of the text as it was stored, to show after the loop that none of the refused calls
    // rewrote it.
    const std::string day = dm().GetChallengePlayDayInfo();
    // The first roll was at 08:00 on 10 March. The day's first second lies before that moment and
    // its last second after it, yet both count as the same day; the two earlier dates must be
    // refused as well.
    for (LocalDateTime now : {At(2027, 3, 10, 8), At(2027, 3, 10, 23, 59, 59),
                              At(2027, 3, 10, 0, 0, 0), At(2027, 3, 9, 12), At(2026, 12, 31)}) {
        EXPECT_FALSE(ChallengeCalendar::RollOver(dm(), now)) << now.ToString();
    }
    EXPECT_EQ(RewardedCount(), 4);
    EXPECT_EQ(dm().GetChallengeIndex(), 1);
    EXPECT_EQ(dm().GetChallengePlayDayInfo(), day);
}

TEST_F(RollOverTest, EachLaterDayRollsOverOnceAndTheStoredDaySurvivesARestart) {
    // The next call comes one second later but on a new date, so it is the calendar day that
    // counts and not 24 hours gone by.
    ASSERT_TRUE(ChallengeCalendar::RollOver(dm(), At(2027, 12, 31, 23, 59, 59)));
    MarkAllRewarded();
    EXPECT_TRUE(ChallengeCalendar::RollOver(dm(), At(2028, 1, 1, 0, 0, 0)));
    EXPECT_EQ(RewardedCount(), 0);
    EXPECT_EQ(dm().GetChallengeIndex(), 2);

    // From here on the tests use the returned manager, which must find 1 January 2028 already
    // stored.
    DataManager& again = t.Restart();
    EXPECT_FALSE(ChallengeCalendar::RollOver(again, At(2028, 1, 1, 18)));
    EXPECT_TRUE(ChallengeCalendar::RollOver(again, At(2028, 1, 5, 18)));  // days skipped: one step
    EXPECT_EQ(again.GetChallengeIndex(), 3);
}

TEST_F(RollOverTest, TheIndexWrapsAfterTheLastPuzzle) {
    engine::PrefStore& prefs = t.run->engine.prefs();
    // An index equal to the level count stands on the last puzzle. The step after it gives 1,
    // neither count + 1 nor 0. The stored day is set too, so that this is an ordinary later day.
    prefs.SetInt(ProgressKeys::kChallengeIndex, dm().GetChallengeLevelCount());
    prefs.SetString(ProgressKeys::kChallengePlayDay, At(2027, 1, 1).ToString());
    EXPECT_TRUE(ChallengeCalendar::RollOver(dm(), At(2027, 1, 2)));
    EXPECT_EQ(dm().GetChallengeIndex(), 1);
}

TEST_F(RollOverTest, AStoredDayThatDoesNotReadAsADateIsReplaced) {
    // Unreadable text must not block the day change. The refusal at 20:00 then shows that a
    // readable day was written in its place.
    t.run->engine.prefs().SetString(ProgressKeys::kChallengePlayDay, "the day before");
    EXPECT_TRUE(ChallengeCalendar::RollOver(dm(), At(2027, 1, 1)));
    EXPECT_FALSE(ChallengeCalendar::RollOver(dm(), At(2027, 1, 1, 20)));
}

TEST(ChallengeCountdownTest, CountsDownToTheNextLocalMidnight) {
    struct Case {
        LocalDateTime now;
        long long seconds;
        const char* text;
    };
    // At 14:50:00 there are 9 hours and 10 minutes left: 9 * 3600 + 600 = 33000. Midnight itself
    // gives a whole day, 86400, and not zero. On 28 February 2028 the next midnight begins the
    // 29th.
    const Case cases[] = {
        {At(2027, 1, 1, 23, 59, 30), 30, "New puzzles in: 00:00:30"},
        {At(2027, 1, 1, 0, 0, 0), 86400, "New puzzles in: 24:00:00"},
        {At(2027, 1, 1, 12, 0, 1), 43199, "New puzzles in: 11:59:59"},
        {At(2027, 1, 1, 14, 50, 0), 33000, "New puzzles in: 09:10:00"},
        {At(2028, 2, 28, 23, 0, 0), 3600, "New puzzles in: 01:00:00"},
    };
    for (const Case& c : cases) {
        const long long remain = ChallengeCalendar::SecondsToNextDay(c.now);
        EXPECT_EQ(remain, c.seconds) << c.now.ToString();
        EXPECT_EQ(ChallengeCalendar::CountdownText(remain), c.text) << c.now.ToString();
    }
    // Zero and negative remainders both show as zero, so a countdown that runs past midnight never
    // shows a minus sign.
    EXPECT_EQ(ChallengeCalendar::CountdownText(0), "New puzzles in: 00:00:00");
    EXPECT_EQ(ChallengeCalendar::CountdownText(-5), "New puzzles in: 00:00:00");
    // One part of the clock text, padded to two digits: 9 needs the leading zero, 10 does not.
    EXPECT_EQ(ChallengeCalendar::GetRemainTimeString(9), "09");
    EXPECT_EQ(ChallengeCalendar::GetRemainTimeString(10), "10");
    EXPECT_EQ(ChallengeCalendar::GetRemainTimeString(0), "00");
}

TEST(ChallengeLocksTest, HardOpensAtLevelTwentyAndProAtFifty) {
    struct Case {
        int todo;
        bool hard;
        bool pro;
    };
    // The values lie on both sides of each limit: 19 and 20 for Hard, 49 and 50 for Pro. The limit
    // itself already opens the difficulty.
    const Case cases[] = {{1, false, false}, {19, false, false}, {20, true, false},
                          {49, true, false}, {50, true, true},   {300, true, true}};
    for (const Case& c : cases) {
        EXPECT_TRUE(ChallengeCalendar::IsUnlocked(LevelDifficulty::Easy, c.todo));
        EXPECT_TRUE(ChallengeCalendar::IsUnlocked(LevelDifficulty::Medium, c.todo));
        EXPECT_EQ(ChallengeCalendar::IsUnlocked(LevelDifficulty::Hard, c.todo), c.hard) << c.todo;
        EXPECT_EQ(ChallengeCalendar::IsUnlocked(LevelDifficulty::Pro, c.todo), c.pro) << c.todo;
    }
}

}  // namespace
