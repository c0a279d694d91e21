#include "screens/book/book_texts.h"

std::string BookTexts::RangeText(const SearchConfig::ThemeItem& theme) {
    if (theme.LevelList.empty()) {
        return {};
    }
    // A theme's levels are numbered from 1 on the map, in the order of the list.
    const std::size_t count = theme.LevelList.size();
    if (count == 1) {
        return "Level 1";
    }
    return "Levels 1 to " + std::to_string(count);
}

std::string BookTexts::ProgressText(int collected, int count) {
    return std::to_string(collected) + " / " + std::to_string(count);
}

float BookTexts::ProgressFill(int collected, int count) {
    // 3 of 12 gives 0.25. The check keeps a theme without sentences from dividing by zero.
    return count > 0 ? static_cast<float>(collected) / static_cast<float>(count) : 0.0f;
}

std::string BookTexts::LevelName(const std::string& themeName, const std::string& titleName) {
    // A separator between the two names, so that they do not run together.
    return themeName + " \u00B7 " + titleName;
}
