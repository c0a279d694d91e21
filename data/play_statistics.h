#pragma once

#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "data/mode_type.h"

namespace engine {
class KeyValueStore;
struct LocalDateTime;
}  // namespace engine

// What the player has done, for the statistics page: the levels finished per mode and
// difficulty, the words found, the props used, the Challenge times per difficulty and the
// daily streak (days in a row with a Challenge solved), kept in a key-value store. Every
// count is read from 0 to StoredRange::kMostCount and saturates there. Every record saves the
// store before it returns, or with the batch it is written in, so a count goes to disk in the
// same save as the progress of the event it counts.
//
// The streak counts the days of the Challenge puzzles solved: a day after the last solved one
// lengthens it, a later day starts it again at 1, and a day on or before the last solved one
// (the same day again, or the clock set back) changes nothing.
class PlayStatistics {
  public:
    explicit PlayStatistics(engine::KeyValueStore& store);

    // --- records ---
    void RecordLevel(ModeType mode, LevelDifficulty difficulty);
    void RecordWord();
    void RecordProp(GoodsType prop);
    void RecordChallengeDay(const engine::LocalDateTime& day);
    // A time below 1 second is no time and is not recorded.
    void RecordChallengeTime(LevelDifficulty difficulty, int seconds);

    // --- reads ---
    int LevelsFinished(ModeType mode, LevelDifficulty difficulty) const;
    int WordsFound() const;
    int PropsUsed(GoodsType prop) const;
    // In seconds; 0 while no time was recorded.
    int BestTime(LevelDifficulty difficulty) const;
    int AverageTime(LevelDifficulty difficulty) const;
    // The streak as of `today`: 0 once a day after the last solved one has passed unsolved.
    int CurrentStreak(const engine::LocalDateTime& today) const;
    int LongestStreak() const;
    // A Challenge was solved on the day, as the streak counted it.
    bool IsSolvedDay(const engine::LocalDateTime& day) const;

  private:
    int Count(const char* key) const;
    void Add(const char* key, int change);

    engine::KeyValueStore& store_;
};
