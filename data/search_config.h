#pragma once

#include <string>
#include <vector>

#include "data/level_difficulty.h"

// Read-only level content as it ships with the game. Field names are also the keys
// of the content assets' JSON encoding.
namespace SearchConfig {

// One level whose board is a ready board JSON text.
struct DataItem {
    int nItemId = 0;
    std::string sThemeName;
    std::string sJson;
    bool operator==(const DataItem&) const = default;
};

// Normal level n is NormalList[n - 1].
struct NormalData {
    std::vector<DataItem> NormalList;
    bool operator==(const NormalData&) const = default;
};

struct InfiniteData {
    std::vector<DataItem> EasyList;
    std::vector<DataItem> MediumList;
    std::vector<DataItem> HardList;
    std::vector<DataItem> ProList;
    bool operator==(const InfiniteData&) const = default;
};

// One day's puzzle; there is no Easy board.
struct ChallengeItem {
    int nItemId = 0;
    std::string sThemeName;
    std::string sMedium;
    std::string sHard;
    std::string sPro;
    bool operator==(const ChallengeItem&) const = default;
};

struct ChallengeData {
    std::vector<ChallengeItem> challengeList;
    bool operator==(const ChallengeData&) const = default;
};

// The words the game lays on a theme level's board; a theme level lists exactly
// this many, so that every word it names is on the board.
inline constexpr int kThemeBoardWords = 5;

// A theme level, or one sentence of the book.
struct LevelItem {
    int levelID = 0;
    std::string titleName;
    std::string sentence;
    int sentenceID = 0;
    std::vector<std::string> wordList;
    bool operator==(const LevelItem&) const = default;
};

struct ThemeItem {
    int themeID = 0;
    std::string themeName;
    std::vector<LevelItem> LevelList;
    bool operator==(const ThemeItem&) const = default;
};

struct ThemeConfig {
    std::vector<ThemeItem> EasyTheme;
    std::vector<ThemeItem> MediumTheme;
    std::vector<ThemeItem> HardTheme;
    std::vector<ThemeItem> ProTheme;
    bool operator==(const ThemeConfig&) const = default;
};

// The book: each entry's LevelList holds the theme's sentences in book order.
struct SentenceConfig {
    std::vector<ThemeItem> SentenceList;
    bool operator==(const SentenceConfig&) const = default;
};

// The list of a difficulty (EasyList or EasyTheme for Easy, and so on); null for
// a value outside Easy to Pro.
std::vector<DataItem>* ListOf(InfiniteData& data, LevelDifficulty difficulty);
const std::vector<DataItem>* ListOf(const InfiniteData& data, LevelDifficulty difficulty);
std::vector<ThemeItem>* ListOf(ThemeConfig& config, LevelDifficulty difficulty);
const std::vector<ThemeItem>* ListOf(const ThemeConfig& config, LevelDifficulty difficulty);

}  // namespace SearchConfig
