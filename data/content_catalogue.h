#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/data_tuning.h"
#include "data/level_difficulty.h"
#include "data/search_config.h"

// The game's read-only content: the five content records and the tuning
// record, and the lookups on them. The lookups return the records themselves.
// A record that was never loaded (its asset missing) reads as empty lists, so
// each part of the game stands on its own asset: its counts are 0, its lists
// null. A lookup by position outside its list throws std::out_of_range; one by
// number or name that matches nothing returns null.
class ContentCatalogue {
  public:
    // The text of the asset at a resource path, or nullopt when there is none.
    using AssetReader = std::function<std::optional<std::string>(const char* path)>;

    static constexpr const char* kThemeAsset = "Asset/ThemeItem";
    static constexpr const char* kSentenceAsset = "Asset/SentenceItem";
    static constexpr const char* kInfiniteAsset = "GameData/InfiniteData";
    static constexpr const char* kChallengeAsset = "GameData/ChallengeData";
    static constexpr const char* kNormalAsset = "GameData/NormalData";
    static constexpr const char* kTuningAsset = "GameData/Tuning";
    // Optional: content built before it existed loads with an empty block list.
    static constexpr const char* kBlockListAsset = "GameData/BlockList";

    // Loads every content record that is still empty, and the tuning. A missing
    // content asset leaves its record empty; their paths are returned. Content
    // that cannot be read, or a missing tuning asset, throws a ContentError naming
    // the asset and the place, and nothing is assigned.
    std::vector<std::string> Load(const AssetReader& read);

    std::optional<SearchConfig::ThemeConfig>& themeConfig() { return themeConfig_; }
    const std::optional<SearchConfig::ThemeConfig>& themeConfig() const { return themeConfig_; }
    std::optional<SearchConfig::SentenceConfig>& sentenceConfig() { return sentenceConfig_; }
    const std::optional<SearchConfig::SentenceConfig>& sentenceConfig() const {
        return sentenceConfig_;
    }
    std::optional<SearchConfig::InfiniteData>& infiniteData() { return infiniteData_; }
    const std::optional<SearchConfig::InfiniteData>& infiniteData() const { return infiniteData_; }
    std::optional<SearchConfig::ChallengeData>& challengeData() { return challengeData_; }
    const std::optional<SearchConfig::ChallengeData>& challengeData() const {
        return challengeData_;
    }
    std::optional<SearchConfig::NormalData>& normalData() { return normalData_; }
    const std::optional<SearchConfig::NormalData>& normalData() const { return normalData_; }
    DataTuning& tuning() { return tuning_; }
    const DataTuning& tuning() const { return tuning_; }
    // Words the filler of a board generated at run time must not spell (upper case).
    const std::vector<std::string>& blockList() const { return blockList_; }

    // Normal level n is item n - 1.
    const SearchConfig::DataItem& NormalLevelItem(int nLevel) const;
    int NormalCount() const;
    bool HasNormalLevels() const { return normalData_.has_value(); }

    // Null for a difficulty outside Easy to Pro, or without themes.
    const std::vector<SearchConfig::ThemeItem>* ThemeList(LevelDifficulty difficulty) const;
    int ThemeCount(LevelDifficulty difficulty) const;
    const SearchConfig::ThemeItem* FindTheme(LevelDifficulty difficulty, int themeId) const;
    const SearchConfig::LevelItem* FindThemeLevel(LevelDifficulty difficulty, int themeId,
                                                  int levelId) const;
    // By list position (the theme number - 1); 0 and the empty text for a
    // difficulty outside Easy to Pro.
    int ThemeLevelCount(LevelDifficulty difficulty, int position) const;
    std::string ThemeTitle(LevelDifficulty difficulty, int position) const;
    int AllThemeLevelCount() const;

    // Null for a difficulty outside Easy to Pro, or without Infinite levels.
    const std::vector<SearchConfig::DataItem>* InfiniteList(LevelDifficulty difficulty) const;
    int InfiniteCount(LevelDifficulty difficulty) const;

    int ChallengeCount() const;
    const SearchConfig::ChallengeItem* FindChallenge(int itemId) const;

    int BookThemeCount() const;
    const SearchConfig::ThemeItem& BookTheme(int index) const;
    const SearchConfig::ThemeItem* FindBookTheme(const std::string& themeName) const;

  private:
    std::optional<SearchConfig::ThemeConfig> themeConfig_;
    std::optional<SearchConfig::SentenceConfig> sentenceConfig_;
    std::optional<SearchConfig::InfiniteData> infiniteData_;
    std::optional<SearchConfig::ChallengeData> challengeData_;
    std::optional<SearchConfig::NormalData> normalData_;
    DataTuning tuning_;
    std::vector<std::string> blockList_;
};
