/*
 * Checks how play counts, Challenge times and runs of solved days come back out of the store they
 * are recorded in. The tests build a MemoryStore and a PlayStatistics over it, record some play
 * and read the results through the same object. The store offers two views, values() for what has
 * been written and saved() for what has gone to disk, and comparing them shows whether a record
 * was saved before its call returned. One test records inside a WriteBatch, where saving waits
 * until the batch is destroyed.
 */
#include "data/play_statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/stored_range.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/memory_store.h"

namespace {

using L = LevelDifficulty;

// Gives noon of a day written as yyyy-mm-dd. The parse result is dereferenced unchecked, so the
// text has to be a valid date.
engine::LocalDateTime Day(const char* date) {
    return *engine::LocalDateTime::Parse(std::string(date) + "T12:00:00");
}

// The streak after a history of days a Challenge was solved on, in the order the device's
// clock gave them.
TEST(PlayStatisticsTest, TheStreakCountsDaysInARowAndNeverGrowsFromAClockSetBack) {
    const struct {
        const char* what;
        std::vector<const char*> solved;
        // The day the streak is asked for, which may lie after or before the last solved day.
        const char* today;
        int current;
        int longest;
        // Days looked up once the whole history is recorded; an empty list checks nothing.
        std::vector<const char*> solvedDays;
        std::vector<const char*> unsolvedDays;
    } cases[] = {
        {"none yet", {}, "2027-01-04", 0, 0, {}, {"2027-01-04"}},
        {"one today", {"2027-01-04"}, "2027-01-04", 1, 1, {"2027-01-04"}, {"2027-01-03"}},
        {"yesterday's still stands today", {"2027-01-03"}, "2027-01-04", 1, 1, {}, {}},
        {"three in a row", {"2027-01-02", "2027-01-03", "2027-01-04"}, "2027-01-04", 3, 3, {}, {}},
        {"the same day twice counts once",
         {"2027-01-03", "2027-01-03", "2027-01-04"},
         "2027-01-04",
         2,
         2,
         {},
         {}},
        {"a skipped day ends it",
         {"2027-01-01", "2027-01-02", "2027-01-04"},
         "2027-01-04",
         1,
         2,
         {"2027-01-01", "2027-01-02", "2027-01-04"},
         {"2027-01-03"}},
        {"an unsolved day since ends it", {"2027-01-01", "2027-01-02"}, "2027-01-04", 0, 2, {}, {}},
        {"the clock set back adds no day",
         {"2027-01-04", "2027-01-03", "2027-01-02", "2027-01-04", "2027-01-05"},
         "2027-01-05",
         2,
         2,
         {"2027-01-04", "2027-01-05"},
         {"2027-01-02", "2027-01-03"}},
        {"a clock behind shows the streak as it stands",
         {"2027-01-04", "2027-01-05"},
         "2027-01-01",
         2,
         2,
         {},
         {}},
        {"across a month and a year",
         {"2027-12-30", "2027-12-31", "2028-01-01"},
         "2028-01-01",
         3,
         3,
         {"2027-12-31", "2028-01-01"},
         {"2028-12-31", "2027-01-01"}},
        {"the longest outlives a shorter run after it",
         {"2027-03-01", "2027-03-02", "2027-03-03", "2027-03-10", "2027-03-11"},
         "2027-03-11",
         2,
         3,
         {"2027-03-03", "2027-03-10"},
         {"2027-03-09"}},
    };
    for (const auto& c : cases) {
        engine::MemoryStore store;
        PlayStatistics stats(store);
        // In the case of the clock set back, 01-04 starts a run of 1, 01-03 and 01-02 lie before
        // it and add nothing, the second 01-04 is a repeat, and 01-05 makes the run 2.
        for (const char* day : c.solved) {
            stats.RecordChallengeDay(Day(day));
            EXPECT_EQ(store.saved(), store.values()) << c.what << ": saved before it returns";
        }
        // The current streak depends on the day asked: a run ending yesterday still counts, while
        // one ending on 01-02 reads 0 on 01-04. The longest streak takes no day and keeps its 2.
        EXPECT_EQ(stats.CurrentStreak(Day(c.today)), c.current) << c.what;
        EXPECT_EQ(stats.LongestStreak(), c.longest) << c.what;
        for (const char* day : c.solvedDays) {
            EXPECT_TRUE(stats.IsSolvedDay(Day(day))) << c.what << ": " << day;
        }
        for (const char* day : c.unsolvedDays) {
            EXPECT_FALSE(stats.IsSolvedDay(Day(day))) << c.what << ": " << day;
        }
    }
}

TEST(PlayStatisticsTest, ChallengeTimesKeepTheBestAndTheAveragePerDifficulty) {
    engine::MemoryStore store;
    PlayStatistics stats(store);
    EXPECT_EQ(stats.BestTime(L::Hard), 0) << "no time yet";
    EXPECT_EQ(stats.AverageTime(L::Hard), 0);
    // Best is 60 and average (90 + 60 + 120) / 3 = 90. Were the 0 counted, the best would be 0 and
    // the average 270 / 4.
    for (int seconds : {90, 60, 0, 120}) {  // a time of 0 is no time
        stats.RecordChallengeTime(L::Hard, seconds);
    }
    stats.RecordChallengeTime(L::Easy, 30);
    EXPECT_EQ(stats.BestTime(L::Hard), 60);
    EXPECT_EQ(stats.AverageTime(L::Hard), 90);
    EXPECT_EQ(stats.BestTime(L::Easy), 30);
    EXPECT_EQ(stats.AverageTime(L::Medium), 0);
    EXPECT_EQ(store.saved(), store.values());
}

TEST(PlayStatisticsTest, CountsAreKeptApartReadIntoRangeAndSaturate) {
    engine::MemoryStore store;
    PlayStatistics stats(store);
    stats.RecordLevel(ModeType::Normal, L::Easy);
    stats.RecordLevel(ModeType::Normal, L::Easy);
    stats.RecordLevel(ModeType::Theme, L::Easy);
    stats.RecordProp(GoodsType::Magic);
    stats.RecordWord();
    EXPECT_EQ(stats.LevelsFinished(ModeType::Normal, L::Easy), 2);
    EXPECT_EQ(stats.LevelsFinished(ModeType::Theme, L::Easy), 1);
    EXPECT_EQ(stats.LevelsFinished(ModeType::Normal, L::Pro), 0);
    EXPECT_EQ(stats.PropsUsed(GoodsType::Magic), 1);
    EXPECT_EQ(stats.PropsUsed(GoodsType::Hint), 0);
    EXPECT_EQ(stats.WordsFound(), 1);

    // A damaged or edited store: a negative count reads as 0, one at the cap stays there.
    store.SetInt("statswords", -5);
    // The same object sees a number put straight into the store, so the count is read from there
    // and not from a copy held since the last record.
    EXPECT_EQ(stats.WordsFound(), 0);
    store.SetInt("statswords", StoredRange::kMostCount);
    stats.RecordWord();
    EXPECT_EQ(stats.WordsFound(), StoredRange::kMostCount);
}

// Recorded inside a batch (the progress of the event it counts), a count goes to disk with
// the batch and not before: a kill before its end loses both, never one.
TEST(PlayStatisticsTest, ARecordInsideABatchIsSavedWithIt) {
    engine::MemoryStore store;
    PlayStatistics stats(store);
    {
        engine::KeyValueStore::WriteBatch together(store);
        // Stands for the progress that the recorded event belongs to, written in the same batch.
        store.SetInt("progress", 2);
        stats.RecordLevel(ModeType::Challenge, L::Pro);
        stats.RecordChallengeDay(Day("2027-01-04"));
        EXPECT_TRUE(store.saved().empty()) << "nothing reaches the disk before the batch's end";
    }
    // Leaving the scope above destroyed the batch, which is what saved all three writes together.
    EXPECT_EQ(store.saved(), store.values());
}

}  // namespace
