/*
 * Builds the store keys that vary with a difficulty, theme, level, good or sentence by joining
 * fixed text with the value's own text. The spelling is the saved format: change a literal and the
 * values stored under the old key read as absent.
 */
#include "data/progress_keys.h"

namespace ProgressKeys {

std::string ThemeState(LevelDifficulty difficulty, int themeId) {
    return "the" + ToString(difficulty) + "theme" + std::to_string(themeId) + "state";
}

std::string ThemeProgress(LevelDifficulty difficulty, int themeId) {
    return "Difficulty" + ToString(difficulty) + "Theme" + std::to_string(themeId) + "Level";
}

// The fixed text between the two numbers keeps them apart: theme 1 with chest 12 and theme 11 with
// chest 2 get different keys.
std::string Treasure(LevelDifficulty difficulty, int themeId, int index) {
    return "theme" + ToString(difficulty) + "theme" + std::to_string(themeId) + "treasurechest" +
           std::to_string(index) + "isget";
}

std::string GiftLevel(int level) {
    return "levelgetgiftlevel" + std::to_string(level);
}

std::string ChallengeReward(LevelDifficulty difficulty) {
    return "challengedifficulty" + ToString(difficulty) + "isUse";
}

std::string GoodCount(GoodsType type) {
    return "good" + ToString(type) + "count";
}

std::string InfiniteDataId(LevelDifficulty difficulty) {
    return "InfiniteDifficulty" + ToString(difficulty) + "-DataId";
}

std::string SentenceCount(const std::string& themeName) {
    return "Theme-" + themeName + "-CompleteSentenceNumber";
}

std::string SentenceComplete(int sentenceId) {
    return "Sentence" + std::to_string(sentenceId) + "Complete";
}

}  // namespace ProgressKeys
