#pragma once

#include <string>

#include "data/content_catalogue.h"
#include "data/level_difficulty.h"
#include "data/stored_range.h"

namespace engine {
class KeyValueStore;
struct LocalDateTime;
}  // namespace engine

// What the player has achieved, kept in a key-value store under the keys of
// ProgressKeys: the Normal levels, the themes, the Infinite positions, the daily
// challenge, the collected sentences, and the gifts and chests taken. The
// content gives the list sizes at which the numbers start again. Every number is
// read into its range (StoredRange): levels and positions within the content's
// lists, counts from 0; RepairStoredValues writes those the store holds outside
// back into it. Reads never write; every write saves the store before it returns (or, inside a
// write batch of the store, at the batch's end), since whatever the player achieved must survive
// the app being killed the moment after.
class PlayerProgress {
  public:
    PlayerProgress(engine::KeyValueStore& store, const ContentCatalogue& content);

    // --- Normal levels ---
    // Writes every number the store holds outside its range back into it, each with a
    // line in the log, in one save. A list of the content that is not loaded bounds nothing
    // but the lowest value, so a missing asset costs no progress.
    void RepairStoredValues();

    // The Normal level to play next; 1 when it lies beyond the Normal levels
    // (left by a longer list of an earlier content version) or below 1.
    int NormalLevelNumber() const;
    // A number beyond the last level starts the sequence again at 1.
    // Themes that the level opens are recorded as open first, so they stay open
    // when the sequence starts again.
    void SetNormalLevel(int nLevel);
    // The highest level reached, at most the number of Normal levels.
    int NormalTodoLevel() const;
    // Never lowers the stored value.
    void SetNormalTodoLevel(int nLevel);

    // --- themes ---
    // Themes 1 to 4 are open from the start; themes 5 to 14 open as the Normal
    // level reaches 5 * (theme - 4); any theme opens through OpenTheme.
    bool IsThemeOpen(LevelDifficulty difficulty, int themeId) const;
    void OpenTheme(LevelDifficulty difficulty, int themeId);
    // The next level of the theme to play: 1 + the levels finished, at most one past its
    // last level.
    int ThemeProgress(LevelDifficulty difficulty, int themeId) const;
    // Never lowers the stored value.
    void SetThemeProgress(LevelDifficulty difficulty, int themeId, int levelId);
    // The theme levels finished over the content's themes 1 to kDoneThemeBound of every
    // difficulty.
    int AllDoneThemeLevelCount() const;

    // --- Infinite ---
    // Hands out the next level number of the difficulty and moves on,
    // starting again at 1 after its last level.
    int NextInfiniteNumber(LevelDifficulty difficulty);
    // The next number without moving on.
    int InfinitePlayCount(LevelDifficulty difficulty) const;

    // --- daily challenge ---
    // The day's puzzle; 0 before the first day change.
    int ChallengeIndex() const;
    // Makes a puzzle the day's; one beyond the puzzles starts again at 1.
    void SetChallengeIndex(int index);
    // 1, 2, ... up to the number of puzzles, then 1 again.
    void AddChallengeIndex();
    std::string ChallengePlayDay() const;
    void SetChallengePlayDay(const std::string& day);
    bool IsChallengeRewardUsed(LevelDifficulty difficulty) const;
    void SetChallengeRewardUsed(LevelDifficulty difficulty, bool used);
    // The day change of the challenge: when the stored day is empty (the first start),
    // cannot be read, or lies before the day of `now`, the four reward flags are cleared,
    // that day is stored and the challenge index advances, in one save. True when it rolled
    // over. A clock set back to an earlier day changes nothing, nor does a day whose
    // text would not read back.
    bool RollChallengeDay(const engine::LocalDateTime& now);

    // --- sentences ---
    int CompleteSentenceCount(const std::string& themeName) const;
    void SetCompleteSentenceCount(const std::string& themeName, int count);
    bool IsSentenceComplete(int sentenceId) const;
    void SetSentenceComplete(int sentenceId);

    // --- gifts and chests ---
    bool IsGiftTaken(int level) const;
    void SetGiftTaken(int level, bool taken);
    bool IsTreasureTaken(LevelDifficulty difficulty, int themeId, int index) const;
    void SetTreasureTaken(LevelDifficulty difficulty, int themeId, int index, bool taken);

    // A reward the player has earned and not yet collected, kept across a kill: the gift of
    // a Normal level drawn by its settlement, or what a video watched to its end grants. Its
    // reward text (empty when none), and for a gift the level's gift mark that collecting it
    // sets.
    std::string OwedGift() const;
    void OweGift(const std::string& reward, int level);
    void OweReward(const std::string& reward);
    // Marks an owed gift taken and clears what is owed, in one save.
    void SettleOwedGift();

    static constexpr int kDoneThemeBound = 66;
    static constexpr int kOpenFromStart = 4;
    static constexpr int kFirstThemeOpenedByLevel = 5;
    static constexpr int kLastThemeOpenedByLevel = 14;

  private:
    static bool OpenedByNormalLevel(int themeId, int normalLevel);
    StoredRange NormalLevelRange() const;
    StoredRange ThemeProgressRange(LevelDifficulty difficulty, int themeId) const;
    StoredRange InfiniteRange(LevelDifficulty difficulty) const;
    StoredRange ChallengeRange() const;
    StoredRange SentenceCountRange(const std::string& themeName) const;

    engine::KeyValueStore& store_;
    const ContentCatalogue& content_;
};
