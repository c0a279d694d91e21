/*
 * Turns the play statistics into the plain values the page shows. Read gathers them in one pass:
 * counts by mode and difficulty, totals, times already written as text, streaks and the calendar.
 * MonthOf lays the month out in whole weeks, with days and solved kept at equal length so that one
 * index serves both.
 */
#include "screens/dialogs/statistics/statistics_figures.h"

#include "data/goods_type.h"
#include "data/play_statistics.h"

namespace {

const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// The % operator keeps the sign of a, so b is added and the rest taken again: for -1 and 7 that
// gives -1, then 6. This keeps weekdays right for negative day numbers; b must be positive.
long long FloorMod(long long a, long long b) {
    return ((a % b) + b) % b;
}

StatisticsFigures::Month MonthOf(const PlayStatistics& stats, const engine::LocalDateTime& today) {
    StatisticsFigures::Month month;
    month.title = std::string(kMonthNames[static_cast<std::size_t>(today.month - 1)]) + " " +
                  std::to_string(today.year);
    month.today = today.day;
    const engine::LocalDateTime first{today.year, today.month, 1};
    // The distance to the first of the next month gives this month's length, leap years included,
    // without a table of lengths. December has to step into the next year.
    const engine::LocalDateTime next = today.month == 12
                                           ? engine::LocalDateTime{today.year + 1, 1, 1}
                                           : engine::LocalDateTime{today.year, today.month + 1, 1};
    const long long start = first.DayNumber();
    const int length = static_cast<int>(next.DayNumber() - start);
    // Day 0 of the count, 1970-01-01, was a Thursday: the fourth day of a week from Monday.
    const int lead = static_cast<int>(FloorMod(start + 3, 7));
    // Empty cells up to the weekday of the 1st: a month starting on a Friday gets 4.
    month.days.assign(static_cast<std::size_t>(lead), 0);
    month.solved.assign(static_cast<std::size_t>(lead), false);
    for (int d = 1; d <= length; ++d) {
        month.days.push_back(d);
        month.solved.push_back(
            stats.IsSolvedDay(engine::LocalDateTime::FromDayNumber(start + d - 1)));
    }
    // Fills the last week. A 31-day month from a Friday has 4 + 31 = 35 cells and needs none; from
    // a Saturday it has 36 and is filled to 42.
    while (month.days.size() % 7 != 0) {
        month.days.push_back(0);
        month.solved.push_back(false);
    }
    return month;
}

}  // namespace

std::string StatisticsFigures::TimeText(int seconds) {
    if (seconds <= 0) {
        return "-";
    }
    // 65 seconds become "1:05". Minutes are not carried into hours, so 3600 seconds read "60:00".
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string StatisticsFigures::Days(int count) {
    return std::to_string(count) + (count == 1 ? " day" : " days");
}

StatisticsFigures StatisticsFigures::Read(const PlayStatistics& stats,
                                          const engine::LocalDateTime& today) {
    StatisticsFigures f;
    for (const ModeName& mode : kModeNames) {
        ModeRow row{mode.mode, mode.name, {}};
        for (std::size_t i = 0; i < kAllDifficulties.size(); ++i) {
            // Stored by position in kAllDifficulties, which the view relies on to match counts to
            // columns.
            row.levels[i] = stats.LevelsFinished(mode.mode, kAllDifficulties[i]);
        }
        f.levels.push_back(row);
    }
    f.words = stats.WordsFound();
    f.hints = stats.PropsUsed(GoodsType::Hint);
    f.reminds = stats.PropsUsed(GoodsType::Remind);
    f.magics = stats.PropsUsed(GoodsType::Magic);
    for (LevelDifficulty d :
         {LevelDifficulty::Medium, LevelDifficulty::Hard, LevelDifficulty::Pro}) {
        f.times.push_back({d, TimeText(stats.BestTime(d)), TimeText(stats.AverageTime(d))});
    }
    f.currentStreak = stats.CurrentStreak(today);
    f.longestStreak = stats.LongestStreak();
    f.month = MonthOf(stats, today);
    return f;
}
