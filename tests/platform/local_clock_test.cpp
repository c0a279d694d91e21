// The local date and time: reading and writing its text, day arithmetic
// across month, year and leap-day boundaries, and the set clock that runs
// with the engine's frames.
#include "platform/engine/local_clock.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/time.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::LocalDateTime;

// The time parts default to zero, so At(2027, 1, 2) stands for midnight at the start of that day.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s};
}

TEST(LocalDateTimeTest, ParsesItsOwnTextAndRefusesDatesThatDoNotExist) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Apart from the empty text, the refused texts each break one rule. 2100 is a century not
    // divisible by 400, so it has no 29 February, while 2000 has one. "+027" has the right length
    // but a sign where a digit belongs, which a lenient number reader would accept.
    const Case cases[] = {
        {"2027-01-01T23:59:30", true},   {"2027-01-01 23:59:30", true},
        {"2028-02-29T00:00:00", true},   {"2027-02-29T00:00:00", false},
        {"2100-02-29T00:00:00", false},  {"2000-02-29T12:00:00", true},
        {"2027-04-31T00:00:00", false},  {"2027-13-01T00:00:00", false},
        {"2027-00-10T00:00:00", false},  {"2027-01-01T24:00:00", false},
        {"2027-01-01T23:60:00", false},  {"2027-01-01T23:59:60", false},
        {"2027-1-01T23:59:30", false},   {"2027-01-01X23:59:30", false},
        {"2027-01-01T23:59:3a", false},  {"", false},
        {"2027-01-01T23:59:30Z", false}, {"+027-01-01T23:59:30", false},
    };
    for (const Case& c : cases) {
        auto parsed = LocalDateTime::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            // Values are compared, not texts, because the form with a space is accepted too while
            // ToString writes a T.
            EXPECT_EQ(LocalDateTime::Parse(parsed->ToString()), parsed) << c.text;
        }
    }
    EXPECT_EQ(LocalDateTime::Parse("2027-01-01T23:59:30"), At(2027, 1, 1, 23, 59, 30));
    EXPECT_EQ(At(2027, 3, 4, 5, 6, 7).ToString(), "2027-03-04T05:06:07");
}

TEST(LocalDateTimeTest, DayNumbersCountWholeDaysAcrossEveryBoundary) {
    EXPECT_EQ(At(1970, 1, 1).DayNumber(), 0);
    EXPECT_EQ(At(1969, 12, 31).DayNumber(), -1);
    EXPECT_EQ(At(2000, 3, 1).DayNumber() - At(2000, 2, 28).DayNumber(), 2);  // 2000 leaps
    EXPECT_EQ(At(2100, 3, 1).DayNumber() - At(2100, 2, 28).DayNumber(), 1);  // 2100 does not
    EXPECT_EQ(At(2028, 1, 1).DayNumber() - At(2027, 1, 1).DayNumber(), 365);
    EXPECT_EQ(At(2029, 1, 1).DayNumber() - At(2028, 1, 1).DayNumber(), 366);
    // From 1970 to 2027 there are 57 years: 57 * 365 = 20805 days, plus 14 leap days from 1972 to
    // 2024, gives 20819.
    EXPECT_EQ(At(2027, 1, 1).DayNumber(), 20819);
    // Every day of four years maps back to itself, in order.
    const long long first = At(2026, 1, 1).DayNumber();
    // Starts one day early so that the first pass of the loop already has a neighbour to compare
    // with.
    LocalDateTime previous = LocalDateTime::FromDayNumber(first - 1);
    // 4 * 366 = 1464 days, slightly more than four calendar years, so 29 February 2028 is among
    // them.
    for (long long n = first; n < first + 4 * 366; ++n) {
        LocalDateTime t = LocalDateTime::FromDayNumber(n);
        ASSERT_EQ(t.DayNumber(), n);
        ASSERT_TRUE(LocalDateTime::Parse(t.ToString()).has_value()) << t.ToString();
        // From one day to the next the day of the month either grows by one or starts again at 1.
        ASSERT_TRUE(t.day == previous.day + 1 || t.day == 1) << t.ToString();
        previous = t;
    }
}

TEST(LocalDateTimeTest, SecondsMoveThroughMidnightYearEndAndBack) {
    EXPECT_EQ(At(2027, 1, 1, 23, 59, 30).PlusSeconds(30), At(2027, 1, 2));
    EXPECT_EQ(At(2026, 12, 31, 23, 59, 59).PlusSeconds(1), At(2027, 1, 1));
    // A negative count borrows from the day, the month and the year at once.
    EXPECT_EQ(At(2027, 1, 1).PlusSeconds(-1), At(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(At(2028, 2, 28, 12).PlusSeconds(86400), At(2028, 2, 29, 12));
    EXPECT_EQ(At(2027, 5, 6, 7, 8, 9).Midnight(), At(2027, 5, 6));
    EXPECT_EQ(At(2027, 1, 2).Seconds() - At(2027, 1, 1, 23, 59, 30).Seconds(), 30);
}

class SetClockTest : public enginetest::EngineTest {};

TEST_F(SetClockTest, RunsOnWithUnscaledFramesFromTheMomentItIsSet) {
    Frames(90);  // time before the clock is set does not count
    // The clock is handed over with its start time and the engine's own clock, from which it
    // measures how much time has passed since.
    engine.SetLocalClock(
        std::make_unique<engine::SetLocalClock>(At(2027, 1, 1, 23, 59, 30), engine.clock()));
    EXPECT_EQ(engine::LocalClock::CurrentNow(), At(2027, 1, 1, 23, 59, 30));
    // 60 * 29 frames of 1/60 s are 29 seconds, which takes 23:59:30 to 23:59:59.
    Frames(60 * 29);
    EXPECT_EQ(engine.localClock().Now(), At(2027, 1, 1, 23, 59, 59));
    engine::Time::SetTimeScale(0);  // a paused game does not stop the calendar
    // One more second, counted in unscaled time, crosses midnight although scaled time stands
    // still.
    Frames(60);
    EXPECT_EQ(engine.localClock().Now(), At(2027, 1, 2));
}

// The date's text holds four-digit years: a clock set near the end of 9999 runs to its last
// second and stays there, so no day it gives is one the text cannot hold.
TEST_F(SetClockTest, AClockStopsAtTheLastSecondTheDatesTextHolds) {
    engine.SetLocalClock(
        std::make_unique<engine::SetLocalClock>(At(9999, 12, 31, 23, 59, 50), engine.clock()));
    Frames(60 * 15);
    const LocalDateTime now = engine.localClock().Now();
    EXPECT_EQ(now, At(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(LocalDateTime::Parse(now.ToString()), now);
}

TEST_F(SetClockTest, WithoutASetClockTheDeviceClockIsRead) {
    engine.SetLocalClock(nullptr);
    LocalDateTime now = engine.localClock().Now();
    // The real date cannot be known here, so only a lower bound and a well-formed result are
    // checked.
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(LocalDateTime::Parse(now.ToString()).has_value());
}

}  // namespace
