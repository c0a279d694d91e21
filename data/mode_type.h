#pragma once

#include <string>

// The four ways to play.
enum class ModeType { Normal = 0, Theme = 1, Infinite = 2, Challenge = 3 };

// "Normal", "Theme", "Infinite", "Challenge"; the decimal value for anything else.
std::string ToString(ModeType mode);
