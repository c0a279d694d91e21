#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/random_source.h"
#include "data/data_tuning.h"
#include "data/level_difficulty.h"

// The random rewards: the gold of a finished level and the contents of a gift,
// drawn with the tuning's ranges; and where a theme's treasure chests lie.
class RewardDraws {
  public:
    explicit RewardDraws(const DataTuning& tuning);

    // Makes the draws repeatable (tests fix it); the clock seeds them otherwise.
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    // Drawn from the difficulty's finish-gold pair (x, y), truncated, x <= r < y;
    // 10 to 20 for a level finished before. Throws std::out_of_range for a
    // difficulty outside Easy to Pro.
    int LevelFinishGold(LevelDifficulty difficulty, bool finishedBefore);
    // One reward entry "type,count": gold (20 %), Magic (30 %), Hint (30 %) or
    // Remind (20 %), with the tuning's gift counts.
    std::string AwardGiftInfo();

    // The theme levels at which the chests of a theme of that many levels lie.
    static std::vector<int> TreasureLevels(int levelCount);

  private:
    const DataTuning& tuning_;
    WordGame::RandomSource random_ = WordGame::RandomSource::FromClock();
};
