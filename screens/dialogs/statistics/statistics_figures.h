#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/level_difficulty.h"
#include "data/mode_type.h"
#include "platform/engine/local_date.h"

class PlayStatistics;

// What the statistics page shows, read from the play statistics as of a day: plain values
// for the view to lay out.
struct StatisticsFigures {
    struct ModeRow {
        ModeType mode;
        std::string name;
        std::array<int, kAllDifficulties.size()> levels{};  // as kAllDifficulties
    };
    struct TimeRow {
        LevelDifficulty difficulty;
        std::string best;  // "m:ss", or a dash while no time was recorded
        std::string average;
    };
    // One month: its days in weeks of seven from Monday, 0 where the grid has no day.
    struct Month {
        std::string title;  // "January 2027"
        std::vector<int> days;
        std::vector<bool> solved;  // beside days
        int today = 0;
    };

    std::vector<ModeRow> levels;
    int words = 0;
    int hints = 0;
    int reminds = 0;
    int magics = 0;
    std::vector<TimeRow> times;  // the difficulties a Challenge has
    int currentStreak = 0;
    int longestStreak = 0;
    Month month;

    static StatisticsFigures Read(const PlayStatistics& stats, const engine::LocalDateTime& today);
    // A time of the Challenge: minutes and two-digit seconds, a dash for none.
    static std::string TimeText(int seconds);
    // "1 day", "3 days".
    static std::string Days(int count);
};
