#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/difficulty_info.h"
#include "board/random_source.h"
#include "data/data_tuning.h"
#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "data/level_info.h"
#include "data/mode_type.h"
#include "data/notification.h"
#include "data/search_config.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace engine {
class PrefStore;
}

// The game's one data object: the loaded content and its lookups, the tuning
// tables, the player's progress in the preference store, the goods and gold, and
// the choice of the level the game scene is to play. It lives on an object that
// survives scene changes.
class DataManager : public engine::Component {
  public:
    static inline engine::Ref<DataManager> instance;

    std::optional<SearchConfig::ThemeConfig> m_themeConfig;
    std::optional<SearchConfig::SentenceConfig> m_sentenceConfig;
    std::optional<SearchConfig::InfiniteData> m_infiniteData;
    std::optional<SearchConfig::ChallengeData> m_challengeData;
    std::optional<SearchConfig::NormalData> m_normalData;

    // Raised after every change of the gold made by AddGoldNumber or MinusGoldNumber.
    static inline Notification onCurrentGoldChanged;

    // Tuning, from the tuning asset.
    std::array<WordGame::DifficultyInfo, 4> m_difficultyInfoList{};
    std::array<int, 4> m_nCharFontSize{};
    std::array<int, 4> m_lineWidth{};
    std::vector<engine::Sprite> m_colorLine;
    std::vector<engine::Sprite> m_colorWordBg;
    std::array<engine::Vector2, 4> m_levelFinishAward{};
    int m_hintMinusGold = 0;
    int m_magicMinusGold = 0;
    int m_remindMinusGold = 0;
    std::array<int, 2> m_giftGoldRange{};
    int m_giftHintNumber = 0;
    int m_giftMagicNumber = 0;
    int m_giftRemindNumber = 0;

    ModeType m_modeType = ModeType::Normal;
    int m_currentGoldCount = 0;
    int m_lineSpriteIndex = 0;
    int m_currentLineWidth = 0;
    LevelDifficulty m_levelDifficultyNormal = LevelDifficulty::Easy;
    LevelDifficulty m_levelDifficultyTheme = LevelDifficulty::Easy;
    int m_nThemeId = 1;
    int m_nThemeLevel = 1;
    int m_nThemePartId = 0;
    LevelDifficulty m_levelDifficultyInfinite = LevelDifficulty::Easy;
    LevelInfo m_challengeLevelInfo;

    // Resource paths of the content assets, and of the tuning asset.
    static constexpr const char* kThemeAsset = "Asset/ThemeItem";
    static constexpr const char* kSentenceAsset = "Asset/SentenceItem";
    static constexpr const char* kInfiniteAsset = "GameData/InfiniteData";
    static constexpr const char* kChallengeAsset = "GameData/ChallengeData";
    static constexpr const char* kNormalAsset = "GameData/NormalData";
    static constexpr const char* kTuningAsset = "GameData/Tuning";

    // Loads every content field that is still empty. A missing content asset leaves
    // its field empty and is logged. Content that cannot be read (not JSON, a field
    // missing or of the wrong kind, a tuning table of the wrong size) throws a
    // ContentError naming the asset and the place, and nothing is assigned: the game
    // never runs on half-read content. The tuning asset is required.
    void LoadConfig();
    void ApplyTuning(const DataTuning& tuning);
    // Why the content could not be read when the object was created (the run was
    // ended then); empty when it loaded.
    const std::string& contentError() const { return m_contentError; }

    // Reseeds the draws of finish gold and gifts (tests fix it).
    void SeedRandom(std::uint64_t seed) { m_random.Seed(seed); }

    // --- content lookups ---
    const SearchConfig::DataItem& GetNormalLevelItem(int nLevel) const;
    void GetThemeList(LevelDifficulty difficulty,
                      const std::vector<SearchConfig::ThemeItem>*& themeList) const;
    int GetThemeCount(LevelDifficulty difficulty) const;
    const SearchConfig::ThemeItem* GetThemeItem(LevelDifficulty difficulty, int nThemeId) const;
    const SearchConfig::LevelItem* GetThemeLevelItem(LevelDifficulty difficulty, int nThemeId,
                                                     int nLevelId) const;
    // themeId is a list position (the theme number - 1).
    int GetThemeLevelCount(LevelDifficulty difficulty, int themeId) const;
    std::string GetThemeTitle(LevelDifficulty difficulty, int themeId) const;
    int GetAllThemeLevelCount() const;
    int GetInfiniteDataCount() const;
    // Advances the stored Infinite number of the chosen difficulty.
    const SearchConfig::DataItem* GetInfiniteDataItem();
    int GetChallengeLevelCount() const;
    const SearchConfig::ChallengeItem* GetChallengeItem() const;
    std::string GetChallengeTitle() const;
    int GetBookThemeCount() const;
    const SearchConfig::ThemeItem& GetBookThemeItem(int nIndex) const;
    const SearchConfig::ThemeItem* GetBookThemeByName(const std::string& sThemeName) const;

    // --- board view tuning ---
    // The shared entry: a change made through it is seen by every later caller.
    WordGame::DifficultyInfo& GetDifficultyInfo(LevelDifficulty difficulty);
    int GetCharFontSize(LevelDifficulty difficulty) const;
    void SetLikeLineWidth(LevelDifficulty difficulty);
    int GetLinkLineWidth() const { return m_currentLineWidth; }
    void InitLineSprite() { m_lineSpriteIndex = 0; }
    engine::Sprite GetCurrentLineColor();
    engine::Sprite GetFlyWordBg(const engine::Sprite& spr) const;

    // --- progress: Normal ---
    bool GetCurrentNormalLevel(int& nLevel) const;
    int GetNormalLevelNumber() const;
    void SetCurrentNormalLevel(int nLevel);
    bool GetNormalTodoLevel(int& nLevel) const;
    void SetNormalTodoLevel(int nLevel);
    LevelDifficulty GetLevelDifficulty(int nRow, int nCol);
    LevelDifficulty GetLevelDifficultyNormal() const { return m_levelDifficultyNormal; }

    ModeType CurrentModeType() const { return m_modeType; }
    void SetCurrentModeType(ModeType mode) { m_modeType = mode; }

    // --- progress: themes ---
    bool GetThemeState(LevelDifficulty difficulty, int themeId);
    void SetThemeStateOpen(LevelDifficulty difficulty, int themeId);
    int GetThemeProgress(LevelDifficulty difficulty, int nThemeId) const;
    void SetThemeProgress(LevelDifficulty difficulty, int nThemeId, int nLevelId);
    int GetAllDoneThemeLevelCount() const;
    void SetCurrentThemeLevel(LevelDifficulty difficulty, int nThemeId, int nThemeLevel);
    bool GetCurrentThemeLevel(LevelDifficulty& difficulty, int& nThemeId, int& nThemeLevel) const;
    int GetCurrentThemesPartIndex() const { return m_nThemePartId; }
    void SetCurrentThemesPartIndex(int nThemePartId) { m_nThemePartId = nThemePartId; }

    // --- progress: Infinite ---
    void SetInfiniteDifficulty(LevelDifficulty difficulty) {
        m_levelDifficultyInfinite = difficulty;
    }
    LevelDifficulty GetInfiniteDifficulty() const { return m_levelDifficultyInfinite; }
    int GetInfiniteDataId();
    int GetInfinitePlayCount() const;

    // --- progress: challenge ---
    void SetChallengeLevelInfo(LevelDifficulty type, int level);
    LevelInfo& GetChallengeLevelInfo() { return m_challengeLevelInfo; }
    int GetChallengeIndex() const;
    void AddChallengeIndex();
    void SetChallengePlayDayInfo(const std::string& day);
    std::string GetChallengePlayDayInfo() const;
    void SetChallengeDifficutyIsReward(LevelDifficulty type, bool isUse);
    bool GetChallengeDifficutyIsReward(LevelDifficulty type) const;

    // --- progress: sentences ---
    int GetCompleteSentenceNumberByThemeName(const std::string& sThemeName) const;
    void SetCompleteSentenceNumberByThemeName(const std::string& sThemeName, int nNum);
    bool IsSentenceComplete(int nSentenceId) const;
    void SetSentenceComplete(int nSentenceId);

    // --- goods and gold ---
    int GetGoodCount(GoodsType type);
    int GetCurrentGoldCount();
    void SetGoodCount(GoodsType type, int count);
    void AddGoodNumber(GoodsType type, int num);
    void AddGoldNumber(int num);
    void MinusGoldNumber(int num);
    int GetGoodMinusGold(GoodsType type) const;
    bool CanPropUse(GoodsType type);
    bool MinusGoodNumber(GoodsType type, int num);

    int GetLevelFinishGoldCount(LevelDifficulty type, int themeId, int levelId);
    std::string GetAwardGiftInfo();
    bool GetLevelIsGetGiftLevel(int level) const;
    void SetLevelIsGetGiftLevel(int level, bool isget);
    std::vector<int> GetThemesTreasureInfo(LevelDifficulty difficulty, int themeId) const;
    bool GetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index) const;
    void SetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index, bool isget);

    // --- preference keys ---
    static std::string ThemeStateKey(LevelDifficulty difficulty, int themeId);
    static std::string ThemeProgressKey(LevelDifficulty difficulty, int themeId);
    static std::string TreasureKey(LevelDifficulty difficulty, int themeId, int index);
    static std::string GiftLevelKey(int level);
    static std::string ChallengeRewardKey(LevelDifficulty difficulty);
    static std::string GoodCountKey(GoodsType type);
    static std::string InfiniteDataIdKey(LevelDifficulty difficulty);
    static std::string SentenceCountKey(const std::string& themeName);
    static std::string SentenceCompleteKey(int sentenceId);
    static constexpr const char* kNormalCurrentLevelKey = "NormalCurrentLevel";
    static constexpr const char* kNormalTodoLevelKey = "NormalTodoLevel";
    static constexpr const char* kChallengeIndexKey = "ChallengeIndex";
    static constexpr const char* kChallengePlayDayKey = "challengeplaydayinfo";

    // Themes counted by GetAllDoneThemeLevelCount in every difficulty.
    static constexpr int kDoneThemeBound = 66;

  protected:
    void Awake() override;

  private:
    engine::PrefStore& Prefs() const;
    int NormalCount() const;
    const std::vector<SearchConfig::DataItem>* InfiniteList() const;
    const std::vector<SearchConfig::ThemeItem>& ThemeListAt(LevelDifficulty difficulty) const;

    WordGame::RandomSource m_random = WordGame::RandomSource::FromClock();
    std::string m_contentError;
};
