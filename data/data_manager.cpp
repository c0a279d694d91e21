// DataManager: the component over the content catalogue, the player's progress,
// the wallet and the reward draws. It adds what needs the engine (the instance,
// the assets and sprites from the resources, the preference store) and the play
// choice that lives for the run.
#include "data/data_manager.h"

#include "data/content_error.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/pref_store.h"

using SearchConfig::ChallengeItem;
using SearchConfig::DataItem;
using SearchConfig::LevelItem;
using SearchConfig::ThemeItem;

// Asks the current engine on each call and keeps no reference, so the store always belongs to the
// engine that is running now.
engine::KeyValueStore& DataManager::CurrentPrefs() {
    return engine::Engine::Current().prefs();
}

void DataManager::RaiseGoldChanged() {
    if (onCurrentGoldChanged.HasSubscribers()) {
        onCurrentGoldChanged.Raise();
    }
}

void DataManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // Under a surviving parent (the managers template) the object already lives for
    // the run and stays where it was built.
    if (!gameObject().Root().survivesSceneChange()) {
        gameObject().DontDestroyOnLoad();
    }
    m_wallet.RepairStoredValues();
    // The gold operations start from the mirror; filling it now means a change made
    // before any head bar has read the count adds to the stored gold, not to 0.
    GetCurrentGoldCount();
    // A run that ended between a level's finish and its settlement's payment.
    if (const int owed = m_wallet.OwedGold(); owed > 0) {
        m_wallet.PayOwed(owed);
        engine::Debug::Log("----the gold of a level left unsettled paid: " + std::to_string(owed) +
                           "----");
    }
    try {
        LoadConfig();
        // The progress is bounded by the content's lists, so only once they are read.
        m_progress.RepairStoredValues();
    } catch (const ContentError& error) {
        // Playing on with part of the content would fail later in ways that are hard
        // to trace; end the run now with the reason in the log.
        m_contentError = error.what();
        engine::Debug::LogError("----Content cannot be read: " + m_contentError + "----");
        engine().QuitWithError("content cannot be read: " + m_contentError);
    }
}

// Can run again: the catalogue skips the records it already holds, but the tuning and the sprites
// are renewed each time.
void DataManager::LoadConfig() {
    const engine::Resources& resources = engine().resources();
    // The lambda holds `resources` by reference, which is enough because the catalogue uses the
    // reader only during this call.
    const std::vector<std::string> missing =
        m_catalogue.Load([&resources](const char* path) { return resources.LoadText(path); });
    for (const std::string& path : missing) {
        // Only a warning, because the rest of the game can run; a later lookup in the absent
        // record throws std::bad_optional_access.
        engine::Debug::LogWarning("----Content asset missing: " + path + "----");
    }
    ApplyTuning(m_catalogue.tuning());
}

// Takes either a new tuning record or the catalogue's own, as LoadConfig passes it. After the
// first step the catalogue's copy is the one in force, and the sprites are built from that.
void DataManager::ApplyTuning(const DataTuning& tuning) {
    // Compares addresses, not contents, to avoid assigning the record to itself.
    if (&tuning != &m_catalogue.tuning()) {
        m_catalogue.tuning() = tuning;
    }
    const auto toSprites = [this](const std::vector<std::string>& names) {
        std::vector<engine::Sprite> sprites;
        for (const std::string& name : names) {
            // A sprite that cannot be loaded is replaced by one that has only the name. Leaving it
            // out would shift the later entries and break the pairing by index between line
            // colours and word backgrounds.
            sprites.push_back(engine().resources().LoadSprite(name).value_or(engine::Sprite{name}));
        }
        return sprites;
    };
    // Both lists are replaced as a whole. Entry i of the one belongs to entry i of the other,
    // which GetFlyWordBg relies on.
    m_colorLine = toSprites(m_catalogue.tuning().m_colorLine);
    m_colorWordBg = toSprites(m_catalogue.tuning().m_colorWordBg);
}

// ---------------------------------------------------------------- content lookups

const DataItem& DataManager::GetNormalLevelItem(int nLevel) const {
    return m_catalogue.NormalLevelItem(nLevel);
}

// Hands the list back through the parameter, which becomes null for an unknown difficulty, so
// callers must test it before use.
void DataManager::GetThemeList(LevelDifficulty difficulty,
                               const std::vector<ThemeItem>*& themeList) const {
    themeList = m_catalogue.ThemeList(difficulty);
}

int DataManager::GetThemeCount(LevelDifficulty difficulty) const {
    return m_catalogue.ThemeCount(difficulty);
}

const ThemeItem* DataManager::GetThemeItem(LevelDifficulty difficulty, int nThemeId) const {
    return m_catalogue.FindTheme(difficulty, nThemeId);
}

const LevelItem* DataManager::GetThemeLevelItem(LevelDifficulty difficulty, int nThemeId,
                                                int nLevelId) const {
    return m_catalogue.FindThemeLevel(difficulty, nThemeId, nLevelId);
}

// Here themeId is a list position counted from 0, not a theme number: theme 1 is asked for with 0.
// GetThemeItem, in contrast, takes the number.
int DataManager::GetThemeLevelCount(LevelDifficulty difficulty, int themeId) const {
    return m_catalogue.ThemeLevelCount(difficulty, themeId);
}

// Takes a position from 0 as GetThemeLevelCount does, and gives an empty text for an unknown
// difficulty.
std::string DataManager::GetThemeTitle(LevelDifficulty difficulty, int themeId) const {
    return m_catalogue.ThemeTitle(difficulty, themeId);
}

int DataManager::GetAllThemeLevelCount() const {
    return m_catalogue.AllThemeLevelCount();
}

// The count depends on the Infinite difficulty chosen last, so that choice has to be made first.
int DataManager::GetInfiniteDataCount() const {
    return m_catalogue.InfiniteCount(m_levelDifficultyInfinite);
}

const DataItem* DataManager::GetInfiniteDataItem() {
    // The number is asked for before the list is checked, so this call into the progress happens
    // even when the result is null.
    const int number = GetInfiniteDataId();
    const auto* list = m_catalogue.InfiniteList(m_levelDifficultyInfinite);
    if (list == nullptr) {
        return nullptr;
    }
    // Numbers count from 1, so number 1 is index 0. A number of 0 or one past the end makes at()
    // throw instead of reading outside the list.
    return &list->at(static_cast<std::size_t>(number - 1));
}

int DataManager::GetChallengeLevelCount() const {
    return m_catalogue.ChallengeCount();
}

// The stored index is matched against the item's nItemId and is not used as a position, so null
// comes back when no item carries that number.
const ChallengeItem* DataManager::GetChallengeItem() const {
    return m_catalogue.FindChallenge(GetChallengeIndex());
}

std::string DataManager::GetChallengeTitle() const {
    const ChallengeItem* item = GetChallengeItem();
    // No matching challenge gives an empty title, so callers need no null test.
    return item == nullptr ? std::string() : item->sThemeName;
}

int DataManager::GetBookThemeCount() const {
    return m_catalogue.BookThemeCount();
}

const ThemeItem& DataManager::GetBookThemeItem(int nIndex) const {
    return m_catalogue.BookTheme(nIndex);
}

const ThemeItem* DataManager::GetBookThemeByName(const std::string& sThemeName) const {
    return m_catalogue.FindBookTheme(sThemeName);
}

// ---------------------------------------------------------------- board view tuning

const WordGame::DifficultyInfo& DataManager::GetDifficultyInfo(LevelDifficulty difficulty) const {
    return m_difficultyInfoList.at(static_cast<std::size_t>(difficulty));
}

int DataManager::GetCharFontSize(LevelDifficulty difficulty) const {
    return m_nCharFontSize.at(static_cast<std::size_t>(difficulty));
}

void DataManager::SetLikeLineWidth(LevelDifficulty difficulty) {
    // Only stores the width for this difficulty as the current one; it has to be called again when
    // the difficulty changes.
    m_currentLineWidth = m_lineWidth.at(static_cast<std::size_t>(difficulty));
}

// Moves on to the next colour with every call, so a caller that needs the same colour twice must
// keep the returned sprite.
engine::Sprite DataManager::GetCurrentLineColor() {
    const engine::Sprite& sprite =
        m_colorLine.at(static_cast<std::size_t>(m_lineSpriteIndex) % m_colorLine.size());
    // With 3 colours, the indexes 0, 1, 2, 3 give colours 0, 1, 2, 0. The counter itself is not
    // wrapped; the remainder above does that, and it requires a list that is not empty.
    ++m_lineSpriteIndex;
    return sprite;
}

engine::Sprite DataManager::GetFlyWordBg(const engine::Sprite& spr) const {
    // Stops at the end of the shorter list, so a line colour without a background partner is never
    // used as an index.
    for (std::size_t i = 0; i < m_colorLine.size() && i < m_colorWordBg.size(); ++i) {
        // Sprites are compared by name, which also works for those that could not be loaded, since
        // they keep their name.
        if (m_colorLine[i].name == spr.name) {
            return m_colorWordBg[i];
        }
    }
    // A sprite that is not among the line colours gets the first background; with no backgrounds
    // at all, at() throws.
    return m_colorWordBg.at(0);
}

// ---------------------------------------------------------------- Normal progress

int DataManager::GetNormalLevelNumber() const {
    return m_progress.NormalLevelNumber();
}

// Outside Normal mode the result is false and the level 0, which is no valid level number, so it
// must not be passed on to GetNormalLevelItem.
bool DataManager::GetCurrentNormalLevel(int& nLevel) const {
    if (m_modeType != ModeType::Normal) {
        nLevel = 0;
        return false;
    }
    nLevel = GetNormalLevelNumber();
    return true;
}

void DataManager::SetCurrentNormalLevel(int nLevel) {
    m_progress.SetNormalLevel(nLevel);
}

bool DataManager::GetNormalTodoLevel(int& nLevel) const {
    // The to-do level is given in every mode, so the result is true regardless, unlike in
    // GetCurrentNormalLevel.
    nLevel = m_progress.NormalTodoLevel();
    return true;
}

void DataManager::SetNormalTodoLevel(int nLevel) {
    m_progress.SetNormalTodoLevel(nLevel);
}

LevelDifficulty DataManager::GetLevelDifficulty(int nRow, int nCol) {
    // A board size that belongs to no difficulty leaves the last one in force. The call therefore
    // also changes state: the difficulty found here is remembered for the next unknown size.
    if (const auto difficulty = DataTuning::DifficultyOfBoardSize(nRow, nCol)) {
        m_levelDifficultyNormal = *difficulty;
    }
    return m_levelDifficultyNormal;
}

// ---------------------------------------------------------------- theme progress

bool DataManager::GetThemeState(LevelDifficulty difficulty, int themeId) const {
    return m_progress.IsThemeOpen(difficulty, themeId);
}

void DataManager::SetThemeStateOpen(LevelDifficulty difficulty, int themeId) {
    m_progress.OpenTheme(difficulty, themeId);
}

int DataManager::GetThemeProgress(LevelDifficulty difficulty, int nThemeId) const {
    return m_progress.ThemeProgress(difficulty, nThemeId);
}

void DataManager::SetThemeProgress(LevelDifficulty difficulty, int nThemeId, int nLevelId) {
    m_progress.SetThemeProgress(difficulty, nThemeId, nLevelId);
}

int DataManager::GetAllDoneThemeLevelCount() const {
    return m_progress.AllDoneThemeLevelCount();
}

// Records which theme level is being played, in memory only. The saved progress is changed
// separately through SetThemeProgress.
void DataManager::SetCurrentThemeLevel(LevelDifficulty difficulty, int nThemeId, int nThemeLevel) {
    m_levelDifficultyTheme = difficulty;
    m_nThemeId = nThemeId;
    m_nThemeLevel = nThemeLevel;
}

bool DataManager::GetCurrentThemeLevel(LevelDifficulty& difficulty, int& nThemeId,
                                       int& nThemeLevel) const {
    // In other modes the outputs are still set, to Easy, theme 1, level 1, so they never stay
    // uninitialised; only the result tells these defaults from a real choice.
    if (m_modeType != ModeType::Theme) {
        difficulty = LevelDifficulty::Easy;
        nThemeId = 1;
        nThemeLevel = 1;
        return false;
    }
    difficulty = m_levelDifficultyTheme;
    nThemeId = m_nThemeId;
    nThemeLevel = m_nThemeLevel;
    return true;
}

// ---------------------------------------------------------------- Infinite progress

int DataManager::GetInfiniteDataId() {
    // Goes by the Infinite difficulty of this run, so the same call can give another number after
    // that difficulty changes.
    return m_progress.NextInfiniteNumber(m_levelDifficultyInfinite);
}

int DataManager::GetInfinitePlayCount() const {
    return m_progress.InfinitePlayCount(m_levelDifficultyInfinite);
}

// ---------------------------------------------------------------- challenge

void DataManager::SetChallengeLevelInfo(LevelDifficulty type, int level) {
    // Kept in this object for the run and not passed to the progress.
    m_challengeLevelInfo.m_difficulty = type;
    m_challengeLevelInfo.m_levelId = level;
}

int DataManager::GetChallengeIndex() const {
    return m_progress.ChallengeIndex();
}

void DataManager::AddChallengeIndex() {
    m_progress.AddChallengeIndex();
}

void DataManager::SetChallengePlayDayInfo(const std::string& day) {
    m_progress.SetChallengePlayDay(day);
}

std::string DataManager::GetChallengePlayDayInfo() const {
    return m_progress.ChallengePlayDay();
}

void DataManager::SetChallengeDifficutyIsReward(LevelDifficulty type, bool isUse) {
    m_progress.SetChallengeRewardUsed(type, isUse);
}

bool DataManager::GetChallengeDifficutyIsReward(LevelDifficulty type) const {
    return m_progress.IsChallengeRewardUsed(type);
}

// ---------------------------------------------------------------- sentences

int DataManager::GetCompleteSentenceNumberByThemeName(const std::string& sThemeName) const {
    return m_progress.CompleteSentenceCount(sThemeName);
}

void DataManager::SetCompleteSentenceNumberByThemeName(const std::string& sThemeName, int nNum) {
    m_progress.SetCompleteSentenceCount(sThemeName, nNum);
}

bool DataManager::IsSentenceComplete(int nSentenceId) const {
    return m_progress.IsSentenceComplete(nSentenceId);
}

void DataManager::SetSentenceComplete(int nSentenceId) {
    m_progress.SetSentenceComplete(nSentenceId);
}

// ---------------------------------------------------------------- goods and gold

int DataManager::GetGoodCount(GoodsType type) {
    return m_wallet.GoodCount(type);
}

// Not const, because reading the count may first fill the wallet's mirror of the stored gold;
// Awake calls it for that effect alone.
int DataManager::GetCurrentGoldCount() {
    return m_wallet.CurrentGold();
}

void DataManager::SetGoodCount(GoodsType type, int count) {
    m_wallet.SetGoodCount(type, count);
}

void DataManager::AddGoodNumber(GoodsType type, int num) {
    m_wallet.AddGoods(type, num);
}

void DataManager::AddGoldNumber(int num) {
    m_wallet.AddGold(num);
}

void DataManager::MinusGoldNumber(int num) {
    m_wallet.MinusGold(num);
}

int DataManager::GetGoodMinusGold(GoodsType type) const {
    return m_wallet.Price(type);
}

bool DataManager::CanPropUse(GoodsType type) {
    return m_wallet.CanUse(type);
}

// The result comes from the wallet and tells whether the goods were spent, so callers should check
// it before granting the effect.
bool DataManager::MinusGoodNumber(GoodsType type, int num) {
    return m_wallet.Spend(type, num);
}

// ---------------------------------------------------------------- rewards

int DataManager::GetLevelFinishGoldCount(LevelDifficulty type, int themeId, int levelId) {
    return m_levelGold.Draw(type, FinishedBefore(type, themeId, levelId));
}

bool DataManager::FinishedBefore(LevelDifficulty type, int themeId, int levelId) const {
    // The level flow raises a theme's progress past a level before its settlement,
    // so a theme level finished now counts as finished before, as the rule says.
    return m_modeType == ModeType::Theme && GetThemeProgress(type, themeId) > levelId;
}

int DataManager::GetOwedLevelGold(LevelDifficulty type, int themeId, int levelId) {
    return m_levelGold.Owe(type, FinishedBefore(type, themeId, levelId));
}

std::optional<int> DataManager::GetOwedChallengeGold(LevelDifficulty type) {
    return m_levelGold.OweChallenge(type);
}

void DataManager::OweVideoReward(const std::string& reward, bool replacesLevelGold) {
    // Groups the new reward with the cancelling of the level's gold, so that the one is not stored
    // without the other.
    auto together = WriteTogether();
    m_progress.OweReward(reward);
    if (replacesLevelGold) {
        // A debt of 0 fails the owed > 0 tests, so neither Awake nor a later settlement pays the
        // level's gold on top of the video reward.
        m_wallet.OweGold(0);
    }
}

void DataManager::SettleLevelGold(int amount) {
    // Pays the amount given by the caller, not the one recorded as owed, so the settlement decides
    // the final sum.
    m_wallet.PayOwed(amount);
}

std::string DataManager::GetAwardGiftInfo() {
    return m_rewards.AwardGiftInfo();
}

bool DataManager::GetLevelIsGetGiftLevel(int level) const {
    return m_progress.IsGiftTaken(level);
}

void DataManager::SetLevelIsGetGiftLevel(int level, bool isget) {
    m_progress.SetGiftTaken(level, isget);
}

std::vector<int> DataManager::GetThemesTreasureInfo(LevelDifficulty difficulty, int themeId) const {
    // Here themeId is the theme number counted from 1, while the count goes by position: theme 3
    // is looked up at 2. Number 0 would become -1 and throw. An unknown difficulty passes a count
    // of 0 on to the draw.
    return RewardDraws::TreasureLevels(GetThemeLevelCount(difficulty, themeId - 1));
}

bool DataManager::GetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index) const {
    // The theme number goes on unchanged here, without the step down by one that
    // GetThemesTreasureInfo makes; reading and setting must use the same number and index to meet
    // the same entry.
    return m_progress.IsTreasureTaken(difficulty, themeId, index);
}

void DataManager::SetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index,
                                        bool isget) {
    m_progress.SetTreasureTaken(difficulty, themeId, index, isget);
}
