#pragma once

#include <array>
#include <string>

// The four ways to play.
enum class ModeType { Normal = 0, Theme = 1, Infinite = 2, Challenge = 3 };

// A mode's name as logs and tests print it. The statistics' stored keys are made of these
// names, so they never change; a mode without a row here is named by its number. What a mode
// is, how it is entered and played, is the mode table's (play/modes/mode_table.h).
struct ModeName {
    ModeType mode;
    const char* name;
};

inline constexpr std::array<ModeName, 4> kModeNames{{
    {ModeType::Normal, "Normal"},
    {ModeType::Theme, "Theme"},
    {ModeType::Infinite, "Infinite"},
    {ModeType::Challenge, "Challenge"},
}};

// "Normal", "Theme", "Infinite", "Challenge"; the decimal value for anything else.
std::string ToString(ModeType mode);
