#pragma once

#include <string>

#include "data/goods_type.h"
#include "data/level_difficulty.h"

// The preference keys the player's progress, goods and gold are kept under.
namespace ProgressKeys {

std::string ThemeState(LevelDifficulty difficulty, int themeId);
std::string ThemeProgress(LevelDifficulty difficulty, int themeId);
std::string Treasure(LevelDifficulty difficulty, int themeId, int index);
std::string GiftLevel(int level);
std::string ChallengeReward(LevelDifficulty difficulty);
std::string GoodCount(GoodsType type);
std::string InfiniteDataId(LevelDifficulty difficulty);
std::string SentenceCount(const std::string& themeName);
std::string SentenceComplete(int sentenceId);

inline constexpr const char* kNormalCurrentLevel = "NormalCurrentLevel";
inline constexpr const char* kNormalTodoLevel = "NormalTodoLevel";
inline constexpr const char* kChallengeIndex = "ChallengeIndex";
inline constexpr const char* kChallengePlayDay = "challengeplaydayinfo";
// The gold of a finished level that its settlement has not paid yet.
inline constexpr const char* kOwedLevelGold = "levelgoldowed";
// A gift or chest drawn by a settlement and not yet collected: its reward text, and the
// key that marks it taken once it is.
inline constexpr const char* kOwedGift = "giftowed";
inline constexpr const char* kOwedGiftMark = "giftowedmark";
// 1 once the first level's lesson (a hand dragging over a word) and the first Theme level's
// line on the sentence and the book have gone, by a word found or a tap: neither shows again.
inline constexpr const char* kDragLessonDone = "draglessondone";
inline constexpr const char* kSentenceLessonDone = "sentencelessondone";

}  // namespace ProgressKeys
