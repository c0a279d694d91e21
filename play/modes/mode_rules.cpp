#include "play/modes/mode_rules.h"

#include "play/modes/challenge_rules.h"
#include "play/modes/infinite_rules.h"
#include "play/modes/normal_rules.h"
#include "play/modes/theme_rules.h"

std::unique_ptr<ModeRules> ModeRules::For(ModeType mode) {
    switch (mode) {
        case ModeType::Theme:
            return std::make_unique<ThemeRules>();
        case ModeType::Infinite:
            return std::make_unique<InfiniteRules>();
        case ModeType::Challenge:
            return std::make_unique<ChallengeRules>();
        case ModeType::Normal:
            break;
    }
    return std::make_unique<NormalRules>();
}

std::string ModeRules::Title(const Level& level, const ContentCatalogue& /*content*/) const {
    return level.dataItem ? level.dataItem->sThemeName : std::string();
}

std::string ModeRules::NextScene() const {
    return kGameScene;
}
