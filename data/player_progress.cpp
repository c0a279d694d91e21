#include "data/player_progress.h"

#include <algorithm>

#include "data/progress_keys.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/key_value_store.h"

PlayerProgress::PlayerProgress(engine::KeyValueStore& store, const ContentCatalogue& content)
    : store_(store), content_(content) {}

// ---------------------------------------------------------------- Normal levels

int PlayerProgress::NormalLevelNumber() const {
    const int level = store_.GetInt(ProgressKeys::kNormalCurrentLevel, 1);
    if (content_.HasNormalLevels() && level > content_.NormalCount()) {
        return 1;
    }
    return level;
}

void PlayerProgress::SetNormalLevel(int nLevel) {
    engine::KeyValueStore::WriteBatch together(store_);
    for (int theme = kFirstThemeOpenedByLevel; theme <= kLastThemeOpenedByLevel; ++theme) {
        if (!OpenedByNormalLevel(theme, nLevel)) {
            break;
        }
        for (LevelDifficulty difficulty : kAllDifficulties) {
            const std::string key = ProgressKeys::ThemeState(difficulty, theme);
            if (store_.GetInt(key, 0) != 1) {
                store_.SetInt(key, 1);
            }
        }
    }
    store_.SetInt(ProgressKeys::kNormalCurrentLevel, nLevel > content_.NormalCount() ? 1 : nLevel);
}

int PlayerProgress::NormalTodoLevel() const {
    return std::min(store_.GetInt(ProgressKeys::kNormalTodoLevel, 1), content_.NormalCount());
}

void PlayerProgress::SetNormalTodoLevel(int nLevel) {
    if (store_.GetInt(ProgressKeys::kNormalTodoLevel, 1) < nLevel) {
        store_.SetInt(ProgressKeys::kNormalTodoLevel, nLevel);
        store_.Save();
    }
}

// ---------------------------------------------------------------- themes

bool PlayerProgress::OpenedByNormalLevel(int themeId, int normalLevel) {
    return themeId >= kFirstThemeOpenedByLevel && themeId <= kLastThemeOpenedByLevel &&
           normalLevel / 5 + 4 >= themeId;
}

bool PlayerProgress::IsThemeOpen(LevelDifficulty difficulty, int themeId) const {
    if (OpenedByNormalLevel(themeId, NormalLevelNumber())) {
        return true;
    }
    const std::string key = ProgressKeys::ThemeState(difficulty, themeId);
    if (store_.HasKey(key)) {
        return store_.GetInt(key) == 1;
    }
    return themeId <= kOpenFromStart;
}

void PlayerProgress::OpenTheme(LevelDifficulty difficulty, int themeId) {
    store_.SetInt(ProgressKeys::ThemeState(difficulty, themeId), 1);
    store_.Save();
}

int PlayerProgress::ThemeProgress(LevelDifficulty difficulty, int themeId) const {
    return store_.GetInt(ProgressKeys::ThemeProgress(difficulty, themeId), 1);
}

void PlayerProgress::SetThemeProgress(LevelDifficulty difficulty, int themeId, int levelId) {
    const std::string key = ProgressKeys::ThemeProgress(difficulty, themeId);
    if (store_.GetInt(key, 0) < levelId) {
        store_.SetInt(key, levelId);
        store_.Save();
    }
}

int PlayerProgress::AllDoneThemeLevelCount() const {
    int done = 0;
    for (int theme = 1; theme <= kDoneThemeBound; ++theme) {
        for (LevelDifficulty difficulty : kAllDifficulties) {
            done += ThemeProgress(difficulty, theme) - 1;
        }
    }
    return done;
}

// ---------------------------------------------------------------- Infinite

int PlayerProgress::NextInfiniteNumber(LevelDifficulty difficulty) {
    const std::string key = ProgressKeys::InfiniteDataId(difficulty);
    const int count = content_.InfiniteCount(difficulty);
    int number = store_.GetInt(key, 1);
    // As for Normal levels: a number beyond a list that has since shrunk starts again at 1.
    if (number > count) {
        number = 1;
    }
    store_.SetInt(key, number + 1 > count ? 1 : number + 1);
    store_.Save();
    return number;
}

int PlayerProgress::InfinitePlayCount(LevelDifficulty difficulty) const {
    return store_.GetInt(ProgressKeys::InfiniteDataId(difficulty), 1);
}

// ---------------------------------------------------------------- daily challenge

int PlayerProgress::ChallengeIndex() const {
    return store_.GetInt(ProgressKeys::kChallengeIndex, 0);
}

void PlayerProgress::AddChallengeIndex() {
    const int next = ChallengeIndex() + 1;
    store_.SetInt(ProgressKeys::kChallengeIndex, next > content_.ChallengeCount() ? 1 : next);
    store_.Save();
}

std::string PlayerProgress::ChallengePlayDay() const {
    return store_.GetString(ProgressKeys::kChallengePlayDay, "");
}

void PlayerProgress::SetChallengePlayDay(const std::string& day) {
    store_.SetString(ProgressKeys::kChallengePlayDay, day);
    store_.Save();
}

bool PlayerProgress::IsChallengeRewardUsed(LevelDifficulty difficulty) const {
    return store_.GetInt(ProgressKeys::ChallengeReward(difficulty), 0) == 1;
}

void PlayerProgress::SetChallengeRewardUsed(LevelDifficulty difficulty, bool used) {
    store_.SetInt(ProgressKeys::ChallengeReward(difficulty), used ? 1 : 0);
    store_.Save();
}

bool PlayerProgress::RollChallengeDay(const engine::LocalDateTime& now) {
    const engine::LocalDateTime today = now.Midnight();
    // A stored day that does not read back as a date is treated like none:
    // otherwise the day could never change again.
    if (auto day = engine::LocalDateTime::Parse(ChallengePlayDay());
        day && today.DayNumber() <= day->DayNumber()) {
        return false;
    }
    engine::KeyValueStore::WriteBatch together(store_);
    for (LevelDifficulty d : kAllDifficulties) {
        SetChallengeRewardUsed(d, false);
    }
    SetChallengePlayDay(today.ToString());
    AddChallengeIndex();
    return true;
}

// ---------------------------------------------------------------- sentences

int PlayerProgress::CompleteSentenceCount(const std::string& themeName) const {
    return store_.GetInt(ProgressKeys::SentenceCount(themeName), 0);
}

void PlayerProgress::SetCompleteSentenceCount(const std::string& themeName, int count) {
    store_.SetInt(ProgressKeys::SentenceCount(themeName), count);
    store_.Save();
}

bool PlayerProgress::IsSentenceComplete(int sentenceId) const {
    return store_.GetInt(ProgressKeys::SentenceComplete(sentenceId), 0) == 1;
}

void PlayerProgress::SetSentenceComplete(int sentenceId) {
    store_.SetInt(ProgressKeys::SentenceComplete(sentenceId), 1);
    store_.Save();
}

// ---------------------------------------------------------------- gifts and chests

bool PlayerProgress::IsGiftTaken(int level) const {
    return store_.GetInt(ProgressKeys::GiftLevel(level), 0) != 0;
}

void PlayerProgress::SetGiftTaken(int level, bool taken) {
    store_.SetInt(ProgressKeys::GiftLevel(level), taken ? 1 : 0);
    store_.Save();
}

bool PlayerProgress::IsTreasureTaken(LevelDifficulty difficulty, int themeId, int index) const {
    return store_.GetInt(ProgressKeys::Treasure(difficulty, themeId, index), 0) != 0;
}

void PlayerProgress::SetTreasureTaken(LevelDifficulty difficulty, int themeId, int index,
                                      bool taken) {
    store_.SetInt(ProgressKeys::Treasure(difficulty, themeId, index), taken ? 1 : 0);
    store_.Save();
}

std::string PlayerProgress::OwedGift() const {
    return store_.GetString(ProgressKeys::kOwedGift, "");
}

void PlayerProgress::OweGift(const std::string& reward, int level) {
    engine::KeyValueStore::WriteBatch together(store_);
    store_.SetString(ProgressKeys::kOwedGift, reward);
    store_.SetString(ProgressKeys::kOwedGiftMark, ProgressKeys::GiftLevel(level));
}

void PlayerProgress::OweReward(const std::string& reward) {
    engine::KeyValueStore::WriteBatch together(store_);
    store_.SetString(ProgressKeys::kOwedGift, reward);
    store_.SetString(ProgressKeys::kOwedGiftMark, "");
}

void PlayerProgress::SettleOwedGift() {
    engine::KeyValueStore::WriteBatch together(store_);
    if (const std::string mark = store_.GetString(ProgressKeys::kOwedGiftMark, ""); !mark.empty()) {
        store_.SetInt(mark, 1);
    }
    store_.SetString(ProgressKeys::kOwedGift, "");
    store_.SetString(ProgressKeys::kOwedGiftMark, "");
}
