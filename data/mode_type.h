#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The four ways to play.
enum class ModeType { Normal = 0, Theme = 1, Infinite = 2, Challenge = 3 };

// A mode's name as logs and tests print it, and the word the --mode option takes for it.
struct ModeName {
    ModeType mode;
    const char* name;
    const char* option;
};

// Every mode, in the enum's order: the one list that ToString and the option parser read.
inline constexpr std::array<ModeName, 4> kModeNames{{
    {ModeType::Normal, "Normal", "normal"},
    {ModeType::Theme, "Theme", "theme"},
    {ModeType::Infinite, "Infinite", "infinite"},
    {ModeType::Challenge, "Challenge", "challenge"},
}};

// "Normal", "Theme", "Infinite", "Challenge"; the decimal value for anything else.
std::string ToString(ModeType mode);
// The mode whose option word is `option`, if any.
std::optional<ModeType> ModeOfOption(std::string_view option);
// The option words of every mode, as "normal, theme, infinite, challenge".
std::string ModeOptionList();
