/*
 * Turns difficulties, modes and goods into their names, and a name back into a difficulty. A value
 * without a name comes out as its decimal number instead of failing. ParseDifficulty compares with
 * the text ToString returns, so a renamed difficulty is parsed under its new name without a second
 * table.
 */
#include <algorithm>
#include <cctype>

#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "data/mode_type.h"

std::string ToString(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return "Easy";
        case LevelDifficulty::Medium:
            return "Medium";
        case LevelDifficulty::Hard:
            return "Hard";
        case LevelDifficulty::Pro:
            return "Pro";
    }
    // Reached by values cast from other integers: 7 gives "7".
    return std::to_string(static_cast<int>(difficulty));
}

bool IsKnownDifficulty(LevelDifficulty difficulty) {
    const int value = static_cast<int>(difficulty);
    return value >= 0 && value <= 3;
}

std::optional<LevelDifficulty> ParseDifficulty(std::string_view name) {
    for (LevelDifficulty difficulty : kAllDifficulties) {
        const std::string known = ToString(difficulty);
        // Given both ends of each text, std::equal also requires equal lengths, so "eas" and
        // "easyx" match nothing. The casts matter because tolower is undefined for negative char
        // values.
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return difficulty;
        }
    }
    return std::nullopt;
}

std::string ToString(ModeType mode) {
    for (const ModeName& row : kModeNames) {
        if (row.mode == mode) {
            return row.name;
        }
    }
    return std::to_string(static_cast<int>(mode));
}

std::string ToString(GoodsType type) {
    switch (type) {
        case GoodsType::Coin:
            return "Coin";
        case GoodsType::Magic:
            return "Magic";
        case GoodsType::Remind:
            return "Remind";
        case GoodsType::Hint:
            return "Hint";
        case GoodsType::SkipLevel:
            return "SkipLevel";
    }
    return std::to_string(static_cast<int>(type));
}
