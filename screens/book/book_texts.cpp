/*
 * Makes the texts and the bar fill for the book's themes and breaks a long sentence in two by its
 * measured width.
 */
#include "screens/book/book_texts.h"

#include "platform/engine/engine.h"

std::string BookTexts::RangeText(const SearchConfig::ThemeItem& theme) {
    if (theme.LevelList.empty()) {
        return {};
    }
    return "Collect from level " + theme.LevelList.front().titleName + " ~ " +
           theme.LevelList.back().titleName;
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

std::pair<std::string, std::string> BookTexts::BreakLine(const std::string& text, int fontSize,
                                                         float width) {
    engine::Backend& backend = engine::Engine::Current().backend();
    if (backend.MeasureTextWidth(text, fontSize) <= width) {
        return {text, {}};
    }
    std::size_t cut = std::string::npos;
    // cut remembers the last space whose text before it still fits. If "the quick" fits and "the
    // quick brown" does not, "the quick brown fox" is cut at 9.
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        if (backend.MeasureTextWidth(text.substr(0, at), fontSize) > width) {
            break;
        }
        cut = at;
    }
    if (cut == std::string::npos) {
        return {text, {}};  // one long word: it stays whole
    }
    // The space at the cut belongs to neither part. The second part is not measured, so it can be
    // wider than the given width.
    return {text.substr(0, cut), text.substr(cut + 1)};
}
