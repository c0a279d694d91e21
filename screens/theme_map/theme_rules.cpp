/*
 * Works out the theme map's numbers without keeping state; the pixel values have to agree with the
 * slot and part sizes in ThemeScene and ThemesPartCtrl.
 */
#include "screens/theme_map/theme_rules.h"

ThemeRules::Opening ThemeRules::OpeningOf(int theme) {
    if (theme <= 4) {
        return Opening::FromStart;
    }
    return theme <= 14 ? Opening::ByNormalLevel : Opening::ByPurchase;
}

std::string ThemeRules::ClosedLabel(int theme) {
    switch (OpeningOf(theme)) {
        case Opening::ByNormalLevel:
            return "Level " + std::to_string(OpeningLevel(theme));
        case Opening::ByPurchase:
            return std::to_string(Price(theme));
        case Opening::FromStart:
            break;
    }
    return {};
}

float ThemeRules::LevelRowX(int lastLevel, int levelCount) {
    const int p = lastLevel;
    const int n = levelCount;
    if (p < 5) {
        return 0;
    }
    // A slot takes 80 units, and every ten levels passed count as one slot more: level 12 of 30
    // gives 320 - 80 * (12 + 1) = -720.
    if (p < n - 4) {
        return static_cast<float>(320 - 80 * (p + (p - 1) / 10));
    }
    return static_cast<float>(160 - 80 * n);
}

std::vector<int> ThemeRules::ChestChildIndices(const std::vector<int>& chestLevels) {
    std::vector<int> indices;
    // Levels 10 and 20 give indices 10 and 21; the levels must be in ascending order.
    for (std::size_t k = 0; k < chestLevels.size(); ++k) {
        indices.push_back(static_cast<int>(k) + chestLevels[k]);
    }
    return indices;
}

ThemeRules::Move ThemeRules::OtherPartMove(int part, int chosen, int previous) {
    const int i = part;
    const int c = chosen;
    const int p = previous;
    // An open part is 70 taller and positions are of middles, hence 35: going from part 0 to part
    // 2, part 1 rises 70 and part 0 rises 35.
    if (i < p && c < i) {
        return {-70, 0.225f};
    }
    if (i == p && c < i) {
        return {-35, 0.2f};
    }
    if (p < i && i < c) {
        return {70, 0.225f};
    }
    if (i == p && i < c) {
        return {35, 0};
    }
    return {};
}

float ThemeRules::ChosenPartMove(int chosen, int previous) {
    if (chosen < previous) {
        return -35;
    }
    return chosen > previous ? 35 : 0;
}
