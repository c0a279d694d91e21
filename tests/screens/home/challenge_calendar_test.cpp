// The daily challenge's calendar as the home screen shows it: the countdown
// text and the difficulty locks (the day change is tested with the progress).
#include "screens/home/challenge_calendar.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalDateTime;

// The time defaults to midnight, so a call with only a date means the first second of that day.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s};
}

TEST(ChallengeCountdownTest, CountsDownToTheNextLocalMidnight) {
    struct Case {
        LocalDateTime now;
        long long seconds;
        const char* text;
    };
    // Exactly midnight counts as a whole day ahead: 86400 seconds, shown as 24:00:00 rather than
    // wrapping to zero. At 14:50:00, 9 hours and 10 minutes are left, 9 * 3600 + 10 * 60 = 33000.
    // The 2028 row runs into 29 February, a leap day.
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
    // Zero and negative remainders both read as zero, so a countdown read late shows no minus
    // sign.
    EXPECT_EQ(ChallengeCalendar::CountdownText(0), "New puzzles in: 00:00:00");
    EXPECT_EQ(ChallengeCalendar::CountdownText(-5), "New puzzles in: 00:00:00");
    // Each part of the time is padded to two digits; 9 and 10 sit on either side of the change.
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
    // Each threshold is tested from both sides: 19 and 20 for Hard, 49 and 50 for Pro.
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
