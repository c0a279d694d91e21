#pragma once

#include <string>
#include <utility>

#include "data/search_config.h"

// The texts the book shows about one book theme.
class BookTexts {
  public:
    // Which of the theme's levels give its sentences: "Levels 1 to 12".
    static std::string RangeText(const SearchConfig::ThemeItem& theme);
    // "c / n": sentences collected of all.
    static std::string ProgressText(int collected, int count);
    static float ProgressFill(int collected, int count);
    // Where a sentence row names its level: the theme and the level's title.
    static std::string LevelName(const std::string& themeName, const std::string& titleName);

    // The range text's size, and the least it shrinks to for a long range.
    static constexpr int kRangeFontSize = 20;
    static constexpr int kRangeMinFontSize = 15;
    // A theme list row's name: its room, its size, and the least it shrinks to
    // so that the longest name fits.
    static constexpr float kNameWidth = 440;
    static constexpr int kNameFontSize = 30;
    static constexpr int kNameMinFontSize = 20;
    // The name over a theme's page, shrunk from this size to fit when long.
    static constexpr int kPageNameFontSize = 34;
};
