/*
 * Default answers for modes that do not override them: the title, the head bar's text and the
 * scene that follows.
 */
#include "play/modes/mode_rules.h"

std::string ModeRules::Title(const Level& level, const ContentCatalogue& /*content*/) const {
    return level.dataItem ? level.dataItem->sThemeName : std::string();
}

Whereabouts ModeRules::Place(const Level& level, const ContentCatalogue& /*content*/, int found,
                             int words) const {
    // A board with no words leaves the main line empty instead of showing "0 / 0 found".
    return {words > 0 ? FoundCount(found, words) : "",
            ToString(mode()) + " \u00B7 " + ToString(level.difficulty)};
}

std::string ModeRules::FoundCount(int found, int words) {
    return std::to_string(found) + " / " + std::to_string(words) + " found";
}

std::string ModeRules::NextScene() const {
    return kGameScene;
}
