#pragma once

#include <string>
#include <utility>

#include "data/search_config.h"

// The texts the book shows about one book theme.
class BookTexts {
  public:
    // "Collect from level " + the first level's title + " ~ " + the last's.
    static std::string RangeText(const SearchConfig::ThemeItem& theme);
    // "c / n": sentences collected of all.
    static std::string ProgressText(int collected, int count);
    static float ProgressFill(int collected, int count);
    // Where a sentence row names its level: the theme and the level's title.
    static std::string LevelName(const std::string& themeName, const std::string& titleName);

    // The range text's size, and the least it shrinks to for a long range.
    static constexpr int kRangeFontSize = 20;
    static constexpr int kRangeMinFontSize = 15;
};
