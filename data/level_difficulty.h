#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Difficulty of a level. The value names appear in preference keys and save keys.
enum class LevelDifficulty { Easy = 0, Medium = 1, Hard = 2, Pro = 3 };

inline constexpr std::array<LevelDifficulty, 4> kAllDifficulties = {
    LevelDifficulty::Easy, LevelDifficulty::Medium, LevelDifficulty::Hard, LevelDifficulty::Pro};

// "Easy", "Medium", "Hard", "Pro"; the decimal value for anything outside the four.
std::string ToString(LevelDifficulty difficulty);

// True for the four named values; casts from integers can produce others.
bool IsKnownDifficulty(LevelDifficulty difficulty);

// Parses a value name, ignoring case ("easy" and "Easy" both give Easy).
std::optional<LevelDifficulty> ParseDifficulty(std::string_view name);
