#pragma once

#include <cstdint>

namespace WordGame {

// The board parameters of one difficulty: grid size, most words and longest word allowed.
struct DifficultyInfo {
    int32_t boardRowCount = 0;
    int32_t boardColumnCount = 0;
    int32_t maxWordsNum = 0;
    int32_t wordMaxLength = 0;
};

}  // namespace WordGame
