/*
 * Turns the player's stored numbers and flags into positions that fit the content at hand, and
 * writes new ones back. The numeric getters build a StoredRange from the content's list sizes on
 * each call and read through it, so a changed list takes effect without a rewrite of the store.
 * Some setters apply the range before storing, while others store the number as given and leave
 * the bounding to the getter. Where several keys must change together, a WriteBatch gathers them,
 * and the saves of the setters called inside it, into one save. An owed reward is stored first by
 * OweGift or OweReward and later cleared by SettleOwedGift.
 */
#include "data/player_progress.h"

#include <algorithm>

#include "data/progress_keys.h"
#include "data/stored_range.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/key_value_store.h"

// Both are held by reference, so the store and the catalogue must outlive this object.
PlayerProgress::PlayerProgress(engine::KeyValueStore& store, const ContentCatalogue& content)
    : store_(store), content_(content) {}

// ---------------------------------------------------------------- Normal levels

namespace {

// Up to the length of a list of the content, or the cap while the list is not loaded.
int UpTo(int count) {
    // An empty list would otherwise give a range of 1 to 0, whose highest lies below its lowest;
    // std::clamp in StoredRange::Apply does not allow that.
    return count > 0 ? count : StoredRange::kMostCount;
}

}  // namespace

StoredRange PlayerProgress::NormalLevelRange() const {
    // Beyond the last level (left by a longer list of an earlier content) starts again at 1.
    return {1, UpTo(content_.NormalCount()), true};
}

// This range does not wrap: a theme of 10 levels gives 1 to 11, and a stored 15 reads as 11, which
// still means finished.
StoredRange PlayerProgress::ThemeProgressRange(LevelDifficulty difficulty, int themeId) const {
    // 1 + the levels finished: one past the last level once every level is done.
    const SearchConfig::ThemeItem* theme = content_.FindTheme(difficulty, themeId);
    return {1, theme != nullptr ? static_cast<int>(theme->LevelList.size()) + 1
                                : StoredRange::kMostCount};
}

StoredRange PlayerProgress::InfiniteRange(LevelDifficulty difficulty) const {
    return {1, UpTo(content_.InfiniteCount(difficulty)), true};
}

// Wrapping goes to 1, not to the lowest value: with 30 puzzles a stored 31 reads as 1, while a
// negative number reads as 0.
StoredRange PlayerProgress::ChallengeRange() const {
    // 0 before the first day change.
    return {0, UpTo(content_.ChallengeCount()), true};
}

StoredRange PlayerProgress::SentenceCountRange(const std::string& themeName) const {
    const SearchConfig::ThemeItem* theme = content_.FindBookTheme(themeName);
    return {0,
            theme != nullptr ? static_cast<int>(theme->LevelList.size()) : StoredRange::kMostCount};
}

void PlayerProgress::RepairStoredValues() {
    engine::KeyValueStore::WriteBatch together(store_);
    NormalLevelRange().Repair(store_, ProgressKeys::kNormalCurrentLevel);
    // Unlike the current level, the highest level reached must not start again: with 100 levels a
    // stored 101 becomes 100 here, but 1 in the line above.
    StoredRange{1, UpTo(content_.NormalCount())}.Repair(store_, ProgressKeys::kNormalTodoLevel);
    for (LevelDifficulty difficulty : kAllDifficulties) {
        // A difficulty without a theme list is skipped, since the list supplies the theme ids
        // whose keys are to be checked.
        if (const auto* themes = content_.ThemeList(difficulty)) {
            for (const SearchConfig::ThemeItem& theme : *themes) {
                ThemeProgressRange(difficulty, theme.themeID)
                    .Repair(store_, ProgressKeys::ThemeProgress(difficulty, theme.themeID));
            }
        }
        InfiniteRange(difficulty).Repair(store_, ProgressKeys::InfiniteDataId(difficulty));
    }
    ChallengeRange().Repair(store_, ProgressKeys::kChallengeIndex);
    for (int i = 0; i < content_.BookThemeCount(); ++i) {
        const std::string& name = content_.BookTheme(i).themeName;
        SentenceCountRange(name).Repair(store_, ProgressKeys::SentenceCount(name));
    }
}

// ---------------------------------------------------------------- Normal levels

int PlayerProgress::NormalLevelNumber() const {
    return NormalLevelRange().Read(store_, ProgressKeys::kNormalCurrentLevel, 1);
}

// The themes are worked out from nLevel as given, before the range is applied. With 50 levels, 51
// opens themes up to 14 and is then stored as 1; level 1 alone opens none of them, so from then on
// IsThemeOpen relies on the flags written here. The batch does the saving at its end.
void PlayerProgress::SetNormalLevel(int nLevel) {
    engine::KeyValueStore::WriteBatch together(store_);
    for (int theme = kFirstThemeOpenedByLevel; theme <= kLastThemeOpenedByLevel; ++theme) {
        // The level needed rises with the theme id, so the first theme still closed ends the
        // search. Level 12 gives 12 / 5 + 4 = 6, which opens themes 5 and 6.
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
    store_.SetInt(ProgressKeys::kNormalCurrentLevel, NormalLevelRange().Apply(nLevel));
}

int PlayerProgress::NormalTodoLevel() const {
    return StoredRange{1, UpTo(content_.NormalCount())}.Read(store_, ProgressKeys::kNormalTodoLevel,
                                                             1);
}

void PlayerProgress::SetNormalTodoLevel(int nLevel) {
    // The level is stored without an upper bound, and NormalTodoLevel caps it on reading. With 100
    // levels a stored 101 reads as 100, and as 101 once the list has grown.
    if (store_.GetInt(ProgressKeys::kNormalTodoLevel, 1) < nLevel) {
        store_.SetInt(ProgressKeys::kNormalTodoLevel, nLevel);
        store_.Save();
    }
}

// ---------------------------------------------------------------- themes

bool PlayerProgress::OpenedByNormalLevel(int themeId, int normalLevel) {
    // The division drops the remainder: levels 5 to 9 reach theme 5, level 10 reaches theme 6 and
    // level 50 reaches theme 14. Ids outside 5 to 14 never open this way.
    return themeId >= kFirstThemeOpenedByLevel && themeId <= kLastThemeOpenedByLevel &&
           normalLevel / 5 + 4 >= themeId;
}

// Three sources are asked in order: the current Normal level, the stored flag, then the default by
// id. The default applies only while no flag is stored.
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
    return ThemeProgressRange(difficulty, themeId)
        .Read(store_, ProgressKeys::ThemeProgress(difficulty, themeId), 1);
}

void PlayerProgress::SetThemeProgress(LevelDifficulty difficulty, int themeId, int levelId) {
    const std::string key = ProgressKeys::ThemeProgress(difficulty, themeId);
    // levelId is the next level to play, so replaying an earlier level writes nothing. A missing
    // key counts as 0, which lets even level 1 be stored.
    if (store_.GetInt(key, 0) < levelId) {
        store_.SetInt(key, levelId);
        store_.Save();
    }
}

int PlayerProgress::AllDoneThemeLevelCount() const {
    // Over the themes the content holds, each read within its levels, so that the count never
    // exceeds the levels there are.
    int done = 0;
    for (LevelDifficulty difficulty : kAllDifficulties) {
        if (const auto* themes = content_.ThemeList(difficulty)) {
            for (const SearchConfig::ThemeItem& theme : *themes) {
                if (theme.themeID >= 1 && theme.themeID <= kDoneThemeBound) {
                    // Progress is the next level, one more than the levels finished: an untouched
                    // theme reads 1 and adds 0, a finished theme of 10 levels reads 11 and adds
                    // 10.
                    done += ThemeProgress(difficulty, theme.themeID) - 1;
                }
            }
        }
    }
    return done;
}

// ---------------------------------------------------------------- Infinite

int PlayerProgress::NextInfiniteNumber(LevelDifficulty difficulty) {
    const std::string key = ProgressKeys::InfiniteDataId(difficulty);
    // As for Normal levels: a number beyond a list that has since shrunk starts again at 1.
    const int number = InfiniteRange(difficulty).Read(store_, key, 1);
    // The following number is saved before this one is handed out, so a kill right afterwards does
    // not give the same level twice. With 120 levels, 120 is returned and 1 is stored.
    store_.SetInt(key, InfiniteRange(difficulty).Apply(number + 1));
    store_.Save();
    return number;
}

int PlayerProgress::InfinitePlayCount(LevelDifficulty difficulty) const {
    return InfiniteRange(difficulty).Read(store_, ProgressKeys::InfiniteDataId(difficulty), 1);
}

// ---------------------------------------------------------------- daily challenge

int PlayerProgress::ChallengeIndex() const {
    return ChallengeRange().Read(store_, ProgressKeys::kChallengeIndex, 0);
}

void PlayerProgress::SetChallengeIndex(int index) {
    store_.SetInt(ProgressKeys::kChallengeIndex, ChallengeRange().Apply(index));
    store_.Save();
}

void PlayerProgress::AddChallengeIndex() {
    const int next = ChallengeIndex() + 1;
    // The first day change takes the index from 0 to 1; with 30 puzzles, 30 is followed by 1.
    // Index 0 never comes back this way.
    SetChallengeIndex(next > content_.ChallengeCount() ? 1 : next);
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
    // A day whose text would not read back (beyond the four-digit years) is never stored:
    // the next entry would take the stored day for none and grant a new day again.
    if (!engine::LocalDateTime::Parse(today.ToString())) {
        return false;
    }
    // A stored day that does not read back as a date is treated like none:
    // otherwise the day could never change again.
    if (auto day = engine::LocalDateTime::Parse(ChallengePlayDay());
        day && today.DayNumber() <= day->DayNumber()) {
        return false;
    }
    // The setters below each save on their own. The batch joins them, so the new day is not saved
    // without its cleared reward flags and its new puzzle.
    engine::KeyValueStore::WriteBatch together(store_);
    for (LevelDifficulty d : kAllDifficulties) {
        SetChallengeRewardUsed(d, false);
    }
    SetChallengePlayDay(today.ToString());
    // The index moves by one per rollover, however many days have passed: after three days away,
    // puzzle 7 is followed by 8.
    AddChallengeIndex();
    return true;
}

// ---------------------------------------------------------------- sentences

int PlayerProgress::CompleteSentenceCount(const std::string& themeName) const {
    return SentenceCountRange(themeName).Read(store_, ProgressKeys::SentenceCount(themeName), 0);
}

void PlayerProgress::SetCompleteSentenceCount(const std::string& themeName, int count) {
    // Stored as given, even when lower than before; CompleteSentenceCount bounds it by the theme's
    // sentences on reading.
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

// There is one slot for an owed reward, so a second call replaces the first.
void PlayerProgress::OweGift(const std::string& reward, int level) {
    engine::KeyValueStore::WriteBatch together(store_);
    store_.SetString(ProgressKeys::kOwedGift, reward);
    // The mark is itself a store key, the one IsGiftTaken reads for this level, so SettleOwedGift
    // can set it without knowing the level.
    store_.SetString(ProgressKeys::kOwedGiftMark, ProgressKeys::GiftLevel(level));
}

void PlayerProgress::OweReward(const std::string& reward) {
    engine::KeyValueStore::WriteBatch together(store_);
    store_.SetString(ProgressKeys::kOwedGift, reward);
    // Clears the mark of an earlier gift; left in place, it would have SettleOwedGift mark that
    // gift's level as taken for this reward.
    store_.SetString(ProgressKeys::kOwedGiftMark, "");
}

void PlayerProgress::SettleOwedGift() {
    engine::KeyValueStore::WriteBatch together(store_);
    // An empty mark means the reward belongs to no level, so there is no flag to set. The mark
    // must be read before it is cleared below.
    if (const std::string mark = store_.GetString(ProgressKeys::kOwedGiftMark, ""); !mark.empty()) {
        store_.SetInt(mark, 1);
    }
    store_.SetString(ProgressKeys::kOwedGift, "");
    store_.SetString(ProgressKeys::kOwedGiftMark, "");
}
