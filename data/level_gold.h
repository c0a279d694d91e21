#pragma once

#include <optional>

#include "data/level_difficulty.h"

namespace engine {
class KeyValueStore;
}
class PlayerProgress;
class RewardDraws;
class Wallet;

// The gold a finished level pays: drawn once at the finish and owed from then on (recorded in
// the same save as the level's progress) until the settlement pays it. A daily challenge pays
// only the first finish of its difficulty on a day.
class LevelGold {
  public:
    LevelGold(engine::KeyValueStore& store, Wallet& wallet, PlayerProgress& progress,
              RewardDraws& draws);

    // A fresh draw; 10 to 20 for a level finished before.
    int Draw(LevelDifficulty difficulty, bool finishedBefore);
    // What is owed when something is, else a fresh draw, owed from now on.
    int Owe(LevelDifficulty difficulty, bool finishedBefore);
    // The same for a daily challenge: none when the day's reward of the difficulty was used
    // before this finish; else the gold, owed, with the reward marked used in the same save.
    std::optional<int> OweChallenge(LevelDifficulty difficulty);
    // A challenge skipped by a watched video: the day's reward of the difficulty is used, and
    // the gold it grants is drawn (the reward dialog pays it).
    int SkipChallenge(LevelDifficulty difficulty);

  private:
    engine::KeyValueStore& store_;
    Wallet& wallet_;
    PlayerProgress& progress_;
    RewardDraws& draws_;
};
