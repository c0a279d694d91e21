#pragma once

#include "data/level_difficulty.h"
#include "data/mode_type.h"

// The level the player chose for the game scene (on the home screen, the theme map or the
// command line), which lives for the run. Which fields count depends on the mode: a Normal
// level is the one the progress names; a Theme level has all three; an Infinite level its
// difficulty; a challenge its difficulty and level.
struct LevelChoice {
    ModeType mode = ModeType::Normal;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int themeId = 1;
    int level = 1;
};
