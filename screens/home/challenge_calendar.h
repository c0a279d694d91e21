#pragma once

#include <string>

#include "data/level_difficulty.h"
#include "platform/engine/local_clock.h"

// The calendar of the daily challenge as the home screen shows it: the
// countdown to the next day's puzzles and which difficulties the player has
// unlocked. The day change itself is a progress rule
// (PlayerProgress::RollChallengeDay).
class ChallengeCalendar {
  public:
    // Seconds from now to the next local midnight (1 to 86400).
    static long long SecondsToNextDay(const engine::LocalDateTime& now);
    // "New puzzles in: HH:MM:SS"; a count below zero reads 00:00:00.
    static std::string CountdownText(long long remainSeconds);
    // n in decimal, with a leading "0" when it is below 10.
    static std::string GetRemainTimeString(long long n);

    // The highest Normal level that unlocks a difficulty in the challenge (1
    // for one that is always open).
    static int UnlockLevel(LevelDifficulty difficulty);
    static bool IsUnlocked(LevelDifficulty difficulty, int normalTodoLevel) {
        return normalTodoLevel >= UnlockLevel(difficulty);
    }
    // Whether the daily puzzles have a board of that difficulty (Medium, Hard
    // and Pro; there is no Easy challenge).
    static bool HasBoard(LevelDifficulty difficulty) { return difficulty != LevelDifficulty::Easy; }
};
