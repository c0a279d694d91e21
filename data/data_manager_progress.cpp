// DataManager: the progress it keeps in the preference store (levels, themes,
// the daily challenge, collected sentences) and the keys it keeps it under.
#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/prefs/pref_store.h"

// ---------------------------------------------------------------- keys

std::string DataManager::ThemeStateKey(LevelDifficulty difficulty, int themeId) {
    // The text of these keys is the save format: if a word changes, values stored under the old
    // key are no longer found and reads fall back to their defaults.
    return "the" + ToString(difficulty) + "theme" + std::to_string(themeId) + "state";
}

std::string DataManager::ThemeProgressKey(LevelDifficulty difficulty, int themeId) {
    return "Difficulty" + ToString(difficulty) + "Theme" + std::to_string(themeId) + "Level";
}

// The words between the numbers keep keys apart: theme 1 with index 12 and theme 11 with index 2
// would otherwise run together as the same digits.
std::string DataManager::TreasureKey(LevelDifficulty difficulty, int themeId, int index) {
    return "theme" + ToString(difficulty) + "theme" + std::to_string(themeId) + "treasurechest" +
           std::to_string(index) + "isget";
}

std::string DataManager::GiftLevelKey(int level) {
    return "levelgetgiftlevel" + std::to_string(level);
}

std::string DataManager::ChallengeRewardKey(LevelDifficulty difficulty) {
    return "challengedifficulty" + ToString(difficulty) + "isUse";
}

std::string DataManager::GoodCountKey(GoodsType type) {
    return "good" + ToString(type) + "count";
}

std::string DataManager::InfiniteDataIdKey(LevelDifficulty difficulty) {
    return "InfiniteDifficulty" + ToString(difficulty) + "-DataId";
}

// Keyed by the theme's name, not its number, so a renamed theme starts counting from 0 again.
std::string DataManager::SentenceCountKey(const std::string& themeName) {
    return "Theme-" + themeName + "-CompleteSentenceNumber";
}

std::string DataManager::SentenceCompleteKey(int sentenceId) {
    return "Sentence" + std::to_string(sentenceId) + "Complete";
}

// ---------------------------------------------------------------- Normal progress

int DataManager::NormalCount() const {
    // Throws std::bad_optional_access while the Normal content is not loaded, so callers need the
    // content first or must test m_normalData, as GetNormalLevelNumber does.
    return static_cast<int>(m_normalData.value().NormalList.size());
}

// Levels count from 1. A number beyond the list is only replaced in the answer; the stored one
// stays until SetCurrentNormalLevel writes again. Without content the stored number is returned
// unchecked.
int DataManager::GetNormalLevelNumber() const {
    const int level = Prefs().GetInt(kNormalCurrentLevelKey, 1);
    // A number left by a longer list of an earlier content version would make every
    // lookup of the current level fail; start such a player again at level 1.
    if (m_normalData && level > NormalCount()) {
        return 1;
    }
    return level;
}

bool DataManager::GetCurrentNormalLevel(int& nLevel) const {
    if (m_modeType != ModeType::Normal) {
        nLevel = 0;
        return false;
    }
    nLevel = GetNormalLevelNumber();
    return true;
}

// Wraps after the last level: in a list of 200, level 201 is stored as 1.
void DataManager::SetCurrentNormalLevel(int nLevel) {
    Prefs().SetInt(kNormalCurrentLevelKey, nLevel > NormalCount() ? 1 : nLevel);
    Prefs().Save();
}

// Capped at the last level rather than wrapped, so a finished player stays at the end of the list.
// With 200 levels a stored 201 reads as 200.
bool DataManager::GetNormalTodoLevel(int& nLevel) const {
    nLevel = std::min(Prefs().GetInt(kNormalTodoLevelKey, 1), NormalCount());
    return true;
}

// Only moves forward, so replaying an earlier level does not take back what was reached.
void DataManager::SetNormalTodoLevel(int nLevel) {
    if (Prefs().GetInt(kNormalTodoLevelKey, 1) < nLevel) {
        Prefs().SetInt(kNormalTodoLevelKey, nLevel);
    }
}

// The row of the size table that matches is the difficulty's number. The match is remembered for
// GetLevelDifficultyNormal; a size not in the table leaves and returns the previous difficulty.
LevelDifficulty DataManager::GetLevelDifficulty(int nRow, int nCol) {
    for (std::size_t i = 0; i < DataTuning::kBoardSizes.size(); ++i) {
        if (DataTuning::kBoardSizes[i][0] == nRow && DataTuning::kBoardSizes[i][1] == nCol) {
            m_levelDifficultyNormal = static_cast<LevelDifficulty>(i);
        }
    }
    return m_levelDifficultyNormal;
}

// ---------------------------------------------------------------- theme progress

bool DataManager::GetThemeState(LevelDifficulty difficulty, int themeId) {
    const std::string key = ThemeStateKey(difficulty, themeId);
    engine::PrefStore& prefs = Prefs();
    // Themes 5 to 14 open by themselves as the Normal levels advance: theme t at 5 * (t - 4).
    if (themeId >= 5 && themeId <= 14 && GetNormalLevelNumber() / 5 + 4 >= themeId) {
        // Level 5 gives 5 / 5 + 4 = 5 and opens theme 5; level 50 opens theme 14. The flag is
        // stored because the level number returns to 1 after the last level, and a theme opened
        // here must then stay open.
        prefs.SetInt(key, 1);
        return true;
    }
    if (prefs.HasKey(key)) {
        return prefs.GetInt(key) == 1;
    }
    // The first question about a theme settles its stored state: 1 to 4 open, later ones closed. A
    // stored 0 does not hold back themes 5 to 14, since the level test above runs before the flag
    // is read.
    const bool open = themeId <= 4;
    prefs.SetInt(key, open ? 1 : 0);
    return open;
}

void DataManager::SetThemeStateOpen(LevelDifficulty difficulty, int themeId) {
    Prefs().SetInt(ThemeStateKey(difficulty, themeId), 1);
}

// The value is the next level to play, so a theme never played reads 1.
int DataManager::GetThemeProgress(LevelDifficulty difficulty, int nThemeId) const {
    return Prefs().GetInt(ThemeProgressKey(difficulty, nThemeId), 1);
}

void DataManager::SetThemeProgress(LevelDifficulty difficulty, int nThemeId, int nLevelId) {
    const std::string key = ThemeProgressKey(difficulty, nThemeId);
    // Progress only rises. The default here is 0, not the 1 of GetThemeProgress, so that a first
    // write of level 1 is stored too.
    if (Prefs().GetInt(key, 0) < nLevelId) {
        Prefs().SetInt(key, nLevelId);
        Prefs().Save();
    }
}

int DataManager::GetAllDoneThemeLevelCount() const {
    int done = 0;
    for (int theme = 1; theme <= kDoneThemeBound; ++theme) {
        for (LevelDifficulty difficulty : kAllDifficulties) {
            // Progress names the next level, so one less is the number done: progress 4 adds 3,
            // and a theme never played adds 0.
            done += GetThemeProgress(difficulty, theme) - 1;
        }
    }
    return done;
}

// Kept in memory for the run and not stored. GetCurrentThemeLevel hands it out only in Theme mode.
void DataManager::SetCurrentThemeLevel(LevelDifficulty difficulty, int nThemeId, int nThemeLevel) {
    m_levelDifficultyTheme = difficulty;
    m_nThemeId = nThemeId;
    m_nThemeLevel = nThemeLevel;
}

bool DataManager::GetCurrentThemeLevel(LevelDifficulty& difficulty, int& nThemeId,
                                       int& nThemeLevel) const {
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
    // Every call uses up a number, so call it once for each game started. Each difficulty has its
    // own counter.
    const std::string key = InfiniteDataIdKey(m_levelDifficultyInfinite);
    const int count = GetInfiniteDataCount();
    int number = Prefs().GetInt(key, 1);
    // As for Normal levels: a number beyond a list that has since shrunk starts again at 1.
    if (number > count) {
        number = 1;
    }
    // The successor is stored and the current number returned. With 100 entries, a stored 100 is
    // returned and 1 is stored for the next call.
    Prefs().SetInt(key, number + 1 > count ? 1 : number + 1);
    Prefs().Save();
    return number;
}

// Looks at the same counter without advancing it or checking it against the list. Since it holds
// the next number, it reads 4 after three games in a longer list.
int DataManager::GetInfinitePlayCount() const {
    return Prefs().GetInt(InfiniteDataIdKey(m_levelDifficultyInfinite), 1);
}

// ---------------------------------------------------------------- challenge

void DataManager::SetChallengeLevelInfo(LevelDifficulty type, int level) {
    m_challengeLevelInfo.m_difficulty = type;
    m_challengeLevelInfo.m_levelId = level;
}

int DataManager::GetChallengeIndex() const {
    return Prefs().GetInt(kChallengeIndexKey, 0);
}

void DataManager::AddChallengeIndex() {
    const int next = GetChallengeIndex() + 1;
    // The index is 0 only until the first advance; from then on it runs from 1 to the level count
    // and back to 1. With 30 levels, 29 goes to 30 and 30 to 1.
    Prefs().SetInt(kChallengeIndexKey, next > GetChallengeLevelCount() ? 1 : next);
    Prefs().Save();
}

void DataManager::SetChallengePlayDayInfo(const std::string& day) {
    Prefs().SetString(kChallengePlayDayKey, day);
}

std::string DataManager::GetChallengePlayDayInfo() const {
    return Prefs().GetString(kChallengePlayDayKey, "");
}

// The key holds the difficulty and no day, so a reward marked used stays used until this is called
// with false.
void DataManager::SetChallengeDifficutyIsReward(LevelDifficulty type, bool isUse) {
    Prefs().SetInt(ChallengeRewardKey(type), isUse ? 1 : 0);
}

bool DataManager::GetChallengeDifficutyIsReward(LevelDifficulty type) const {
    return Prefs().GetInt(ChallengeRewardKey(type), 0) == 1;
}

// ---------------------------------------------------------------- sentences

int DataManager::GetCompleteSentenceNumberByThemeName(const std::string& sThemeName) const {
    return Prefs().GetInt(SentenceCountKey(sThemeName), 0);
}

// Replaces the stored number, so the caller passes the new total, not an increase.
// SetSentenceComplete does not touch this count; the two are kept separately.
void DataManager::SetCompleteSentenceNumberByThemeName(const std::string& sThemeName, int nNum) {
    Prefs().SetInt(SentenceCountKey(sThemeName), nNum);
    Prefs().Save();
}

bool DataManager::IsSentenceComplete(int nSentenceId) const {
    return Prefs().GetInt(SentenceCompleteKey(nSentenceId), 0) == 1;
}

// Marking a sentence twice leaves the same state, so callers need not ask IsSentenceComplete
// first.
void DataManager::SetSentenceComplete(int nSentenceId) {
    Prefs().SetInt(SentenceCompleteKey(nSentenceId), 1);
    Prefs().Save();
}
