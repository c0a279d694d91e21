#include "play/modes/mode_rules.h"

std::string ModeRules::Title(const Level& level, const ContentCatalogue& /*content*/) const {
    return level.dataItem ? level.dataItem->sThemeName : std::string();
}

std::string ModeRules::NextScene() const {
    return kGameScene;
}
