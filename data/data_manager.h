#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/difficulty_info.h"
#include "data/content_catalogue.h"
#include "data/data_tuning.h"
#include "data/goods_type.h"
#include "data/level_choice.h"
#include "data/level_difficulty.h"
#include "data/level_gold.h"
#include "data/level_info.h"
#include "data/mode_type.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "data/reward_draws.h"
#include "data/search_config.h"
#include "data/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/notification.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/prefs/key_value_store.h"

// The game's one data object, on an object that survives scene changes: the
// content and its lookups (ContentCatalogue), the tuning, the player's progress
// (PlayerProgress), the goods and gold (Wallet) and the reward draws
// (RewardDraws), over the engine's preference store; and the choice of the level
// the game scene is to play, which lives for the run.
class DataManager : public engine::Component {
  private:
    // First, since the public fields below refer into them.
    engine::KeyValueStore& m_prefs = CurrentPrefs();
    ContentCatalogue m_catalogue;
    Wallet m_wallet{m_prefs, m_catalogue.tuning(), RaiseGoldChanged};
    PlayerProgress m_progress{m_prefs, m_catalogue};
    RewardDraws m_rewards{m_catalogue.tuning()};
    LevelGold m_levelGold{m_prefs, m_wallet, m_progress, m_rewards};
    PlayStatistics m_stats{m_prefs};

    const ContentCatalogue& Content() const { return m_catalogue; }

  public:
    static inline engine::Ref<DataManager> instance;

    // The loaded content, held by the catalogue; read only (tests stage content
    // through EditContent).
    const std::optional<SearchConfig::ThemeConfig>& m_themeConfig = Content().themeConfig();
    const std::optional<SearchConfig::SentenceConfig>& m_sentenceConfig =
        Content().sentenceConfig();
    const std::optional<SearchConfig::InfiniteData>& m_infiniteData = Content().infiniteData();
    const std::optional<SearchConfig::ChallengeData>& m_challengeData = Content().challengeData();
    const std::optional<SearchConfig::NormalData>& m_normalData = Content().normalData();

    // Raised after every change of the gold made by AddGoldNumber or MinusGoldNumber.
    static inline engine::Notification onCurrentGoldChanged;

    // Tuning: the fields of the tuning record the catalogue holds, read only
    // (ApplyTuning replaces it). The line colours are its sprite names made
    // sprites.
    const std::array<WordGame::DifficultyInfo, 4>& m_difficultyInfoList =
        Content().tuning().m_difficultyInfoList;
    const std::array<int, 4>& m_nCharFontSize = Content().tuning().m_nCharFontSize;
    const std::array<int, 4>& m_lineWidth = Content().tuning().m_lineWidth;
    std::vector<engine::Sprite> m_colorLine;
    std::vector<engine::Sprite> m_colorWordBg;
    const std::array<engine::Vector2, 4>& m_levelFinishAward =
        Content().tuning().m_levelFinishAward;
    const int& m_hintMinusGold = Content().tuning().m_hintMinusGold;
    const int& m_magicMinusGold = Content().tuning().m_magicMinusGold;
    const int& m_remindMinusGold = Content().tuning().m_remindMinusGold;
    const std::array<int, 2>& m_giftGoldRange = Content().tuning().m_giftGoldRange;
    const int& m_giftHintNumber = Content().tuning().m_giftHintNumber;
    const int& m_giftMagicNumber = Content().tuning().m_giftMagicNumber;
    const int& m_giftRemindNumber = Content().tuning().m_giftRemindNumber;

    ModeType m_modeType = ModeType::Normal;
    // The wallet's mirror of the stored gold, read only (the wallet's
    // operations change it).
    const int& m_currentGoldCount = std::as_const(m_wallet).currentGoldCount();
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
    static constexpr const char* kThemeAsset = ContentCatalogue::kThemeAsset;
    static constexpr const char* kSentenceAsset = ContentCatalogue::kSentenceAsset;
    static constexpr const char* kInfiniteAsset = ContentCatalogue::kInfiniteAsset;
    static constexpr const char* kChallengeAsset = ContentCatalogue::kChallengeAsset;
    static constexpr const char* kNormalAsset = ContentCatalogue::kNormalAsset;
    static constexpr const char* kTuningAsset = ContentCatalogue::kTuningAsset;

    DataManager() = default;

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
    void SeedRandom(std::uint64_t seed) { m_rewards.Seed(seed); }

    // Every write below saves the store before it returns. The writes made while the
    // returned batch lives are saved once, at its end, so that what belongs together (a
    // level's progress and its gold, a price and what it bought) survives a crash whole.
    [[nodiscard]] engine::KeyValueStore::WriteBatch WriteTogether() {
        return engine::KeyValueStore::WriteBatch(m_prefs);
    }

    // The parts behind the operations, for code that needs one of them alone.
    const ContentCatalogue& catalogue() const { return m_catalogue; }
    // Changes the loaded content in place: for tests and benchmarks that stage
    // content (a damaged level, an asset left out, a reload). The game loads it
    // once and only reads it.
    void EditContent(const std::function<void(ContentCatalogue&)>& edit) { edit(m_catalogue); }
    PlayerProgress& progress() { return m_progress; }
    Wallet& wallet() { return m_wallet; }
    LevelGold& levelGold() { return m_levelGold; }
    PlayStatistics& stats() { return m_stats; }
    engine::KeyValueStore& prefs() { return m_prefs; }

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
    const WordGame::DifficultyInfo& GetDifficultyInfo(LevelDifficulty difficulty) const;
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
    bool GetThemeState(LevelDifficulty difficulty, int themeId) const;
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
    const LevelInfo& GetChallengeLevelInfo() const { return m_challengeLevelInfo; }
    int GetChallengeIndex() const;
    void AddChallengeIndex();
    void SetChallengePlayDayInfo(const std::string& day);
    std::string GetChallengePlayDayInfo() const;
    void SetChallengeDifficutyIsReward(LevelDifficulty type, bool isUse);
    bool GetChallengeDifficutyIsReward(LevelDifficulty type) const;
    bool RollChallengeDay(const engine::LocalDateTime& now) {
        return m_progress.RollChallengeDay(now);
    }

    // --- statistics (the level session records them) ---
    const PlayStatistics& statistics() const { return m_stats; }
    // The days in a row with a Challenge solved, as of `now`; 0 when there is no streak.
    int ChallengeStreak(const engine::LocalDateTime& now) const {
        return m_stats.CurrentStreak(now);
    }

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
    // The gold the level just finished pays: drawn with GetLevelFinishGoldCount once and
    // owed from then on (the finish records it with the level's progress), until
    // SettleLevelGold. A run that ends before has it paid at the next start.
    int GetOwedLevelGold(LevelDifficulty type, int themeId, int levelId);
    // The same for a daily challenge: none when the day's reward of the difficulty was used
    // before this finish; else the gold, owed, with the reward marked used in the same save.
    std::optional<int> GetOwedChallengeGold(LevelDifficulty type);
    // The chosen challenge skipped by a watched video: its day's reward used, and the gold the
    // skip grants.
    int SkipChallenge() { return m_levelGold.SkipChallenge(m_challengeLevelInfo.m_difficulty); }
    // Pays `amount` for the finished level (what it owed, or 0 when a video's reward took
    // its place) and clears the debt, in one save.
    void SettleLevelGold(int amount);
    std::string GetAwardGiftInfo();
    bool GetLevelIsGetGiftLevel(int level) const;
    void SetLevelIsGetGiftLevel(int level, bool isget);
    // The gift of a Normal gift level, drawn by its settlement, or the reward of a video
    // watched to its end, owed until it is collected: a run that ends before offers it again
    // at the next home start. SettleOwedGift marks a gift taken and clears what is owed.
    std::string GetOwedGift() const { return m_progress.OwedGift(); }
    void OweLevelGift(int level, const std::string& reward) { m_progress.OweGift(reward, level); }
    // The double-gold video's reward takes the place of the level's owed gold, in one save.
    void OweVideoReward(const std::string& reward, bool replacesLevelGold);
    void SettleOwedGift() { m_progress.SettleOwedGift(); }
    std::vector<int> GetThemesTreasureInfo(LevelDifficulty difficulty, int themeId) const;
    bool GetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index) const;
    void SetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index, bool isget);

  protected:
    void Awake() override;

  private:
    // The preference store of the engine the object is being created in.
    static engine::KeyValueStore& CurrentPrefs();
    static void RaiseGoldChanged();
    bool FinishedBefore(LevelDifficulty type, int themeId, int levelId) const;

    std::string m_contentError;
};
