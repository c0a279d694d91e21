#pragma once

#include "data/level_difficulty.h"

// The challenge level chosen for the game scene.
struct LevelInfo {
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int m_levelId = 0;
};
