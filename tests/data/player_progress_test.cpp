/*
 * Checks how a player's progress is written to the key-value store, read back within the limits of
 * the loaded content, and repaired when a stored number is out of range. The fixture puts a
 * PlayerProgress over a MemoryStore and a small catalogue; tests act through one and look at the
 * other, by exact key, so a renamed key fails here. Setting a store key directly plays the part of
 * older or damaged data. Comparing saved() with values() shows that a write reached the disk
 * before it returned. The challenge tests drive the day change with dates passed in, so they do
 * not depend on the device's clock.
 */
#include "data/player_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "data/progress_keys.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/memory_store.h"
#include "tests/data/content_fixture.h"

namespace {

using L = LevelDifficulty;

// Progress over a store in memory and the content of a shape.
class PlayerProgressTest : public ::testing::Test {
  protected:
    engine::MemoryStore store;
    ContentCatalogue content = LoadedCatalogue();
    // Members are built in the order they are declared, so the store and the content have to stand
    // above the progress made from them.
    PlayerProgress progress{store, content};
};

// Whatever the player achieves is saved before the write returns: a kill the moment after
// finds it in the store.
TEST_F(PlayerProgressTest, EveryWriteIsSavedBeforeItReturns) {
    const struct {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"SetNormalLevel", [this] { progress.SetNormalLevel(12); }},
        {"SetNormalTodoLevel", [this] { progress.SetNormalTodoLevel(13); }},
        {"OpenTheme", [this] { progress.OpenTheme(L::Hard, 20); }},
        {"SetThemeProgress", [this] { progress.SetThemeProgress(L::Easy, 2, 4); }},
        {"NextInfiniteNumber", [this] { progress.NextInfiniteNumber(L::Medium); }},
        {"AddChallengeIndex", [this] { progress.AddChallengeIndex(); }},
        {"SetChallengePlayDay", [this] { progress.SetChallengePlayDay("2027-01-01"); }},
        {"SetChallengeRewardUsed", [this] { progress.SetChallengeRewardUsed(L::Pro, true); }},
        {"RollChallengeDay",
         [this] {
             progress.RollChallengeDay({2027, 1, 1, 9});
         }},
        {"SetCompleteSentenceCount", [this] { progress.SetCompleteSentenceCount("Sea", 2); }},
        {"SetSentenceComplete", [this] { progress.SetSentenceComplete(10101); }},
        {"SetGiftTaken", [this] { progress.SetGiftTaken(20, true); }},
        {"SetTreasureTaken", [this] { progress.SetTreasureTaken(L::Easy, 3, 1, true); }},
        {"OweGift", [this] { progress.OweGift("1004,1", 30); }},
        {"SettleOwedGift", [this] { progress.SettleOwedGift(); }},
    };
    // One store runs through all the cases, so a write needs arguments that change what the
    // earlier ones left. SettleOwedGift relies on the gift owed by the case just before it.
    for (const auto& c : cases) {
        const auto before = store.values();
        c.write();
        // Without this check a write that did nothing would pass, since the saved and current
        // values would still be equal.
        EXPECT_NE(store.values(), before) << c.what << " wrote nothing";
        EXPECT_EQ(store.saved(), store.values()) << c.what;
    }
}

// Owing a gift for level 40 leaves that level's flag alone. SettleOwedGift takes no argument, so
// the level it marks has to come from what OweGift stored.
TEST_F(PlayerProgressTest, AnOwedGiftIsKeptUntilSettledWhichMarksItsLevelsGiftTaken) {
    EXPECT_EQ(progress.OwedGift(), "");
    progress.OweGift("1002,2", 40);
    EXPECT_EQ(progress.OwedGift(), "1002,2");
    EXPECT_FALSE(progress.IsGiftTaken(40));
    progress.SettleOwedGift();
    EXPECT_TRUE(progress.IsGiftTaken(40));
    EXPECT_EQ(progress.OwedGift(), "");
}

// With an empty store the defaults come from the reads themselves: themes 1 to 4 are open and
// theme 5 waits for the Normal level. Theme progress and the Infinite count start at 1 because
// they name the level to play next, which is why the count of finished theme levels is still 0.
TEST_F(PlayerProgressTest, FreshInstallDefaults) {
    EXPECT_EQ(progress.NormalLevelNumber(), 1);
    EXPECT_EQ(progress.NormalTodoLevel(), 1);
    for (L difficulty : kAllDifficulties) {
        for (int theme = 1; theme <= 4; ++theme) {
            EXPECT_TRUE(progress.IsThemeOpen(difficulty, theme));
        }
        EXPECT_FALSE(progress.IsThemeOpen(difficulty, 5));
        EXPECT_EQ(progress.ThemeProgress(difficulty, 3), 1);
        EXPECT_FALSE(progress.IsChallengeRewardUsed(difficulty));
        EXPECT_EQ(progress.InfinitePlayCount(difficulty), 1);
    }
    EXPECT_EQ(progress.AllDoneThemeLevelCount(), 0);
    EXPECT_EQ(progress.ChallengeIndex(), 0);
    EXPECT_EQ(progress.ChallengePlayDay(), "");
    EXPECT_FALSE(progress.IsSentenceComplete(10101));
    EXPECT_FALSE(progress.IsGiftTaken(10));
    EXPECT_FALSE(progress.IsTreasureTaken(L::Easy, 1, 0));
}

// At Normal level 10 theme 6 reads as open although no state key exists for it. The loop goes to
// 20 to pass over themes open by default, themes opened by the level and themes beyond its reach,
// and none of these reads may store its answer.
TEST_F(PlayerProgressTest, ReadsWriteNothing) {
    store.SetInt("NormalCurrentLevel", 10);
    const engine::MemoryStore::Values before = store.values();
    for (L difficulty : kAllDifficulties) {
        for (int theme = 1; theme <= 20; ++theme) {
            progress.IsThemeOpen(difficulty, theme);
            progress.ThemeProgress(difficulty, theme);
        }
        progress.InfinitePlayCount(difficulty);
    }
    progress.NormalLevelNumber();
    progress.NormalTodoLevel();
    progress.AllDoneThemeLevelCount();
    EXPECT_EQ(store.values(), before);
}

// The content has 30 Normal levels. Level 31 is turned into 1 on writing, as the stored key shows,
// and not merely on reading.
TEST_F(PlayerProgressTest, NormalLevelWrapsAfterTheLast) {
    progress.SetNormalLevel(30);
    EXPECT_EQ(progress.NormalLevelNumber(), 30);
    progress.SetNormalLevel(31);
    EXPECT_EQ(progress.NormalLevelNumber(), 1);
    EXPECT_EQ(store.GetInt("NormalCurrentLevel"), 1);
}

// The number is kept as given and limited to the 30 levels on reading: 31 is stored but reads 30,
// 5 is lower and leaves 31 in place, and 32 replaces it. Keeping the larger number means it still
// counts if the content grows.
TEST_F(PlayerProgressTest, HighestLevelNeverFallsAndReadsAtMostTheLevelCount) {
    progress.SetNormalTodoLevel(31);
    EXPECT_EQ(progress.NormalTodoLevel(), 30);
    progress.SetNormalTodoLevel(5);
    EXPECT_EQ(store.GetInt("NormalTodoLevel"), 31);
    progress.SetNormalTodoLevel(32);
    EXPECT_EQ(store.GetInt("NormalTodoLevel"), 32);
    EXPECT_EQ(progress.NormalTodoLevel(), 30);
}

// Level 45 of 30 and Infinite number 9 of 4 both fall back to 1, not to the last one. Taking the
// Infinite number then hands out 1 and leaves 2 as the next.
TEST_F(PlayerProgressTest, StoredNumbersBeyondShrunkContentReadAsOne) {
    store.SetInt("NormalCurrentLevel", 45);
    store.SetInt("InfiniteDifficultyEasy-DataId", 9);
    EXPECT_EQ(progress.NormalLevelNumber(), 1);
    EXPECT_EQ(progress.NextInfiniteNumber(L::Easy), 1);
    EXPECT_EQ(progress.InfinitePlayCount(L::Easy), 2);
}

// The numbers here fit 4 + level / 5 in whole division: level 9 gives theme 5, level 10 gives 6
// and level 30 gives 10. The rule is the same in the difficulties asked.
TEST_F(PlayerProgressTest, ThemesFiveToFourteenOpenWithTheNormalLevel) {
    store.SetInt("NormalCurrentLevel", 9);
    EXPECT_TRUE(progress.IsThemeOpen(L::Hard, 5));
    EXPECT_FALSE(progress.IsThemeOpen(L::Hard, 6));
    store.SetInt("NormalCurrentLevel", 10);
    EXPECT_TRUE(progress.IsThemeOpen(L::Hard, 6));
    EXPECT_FALSE(progress.IsThemeOpen(L::Easy, 7));
    // Level 30 reaches theme 10, and no level reaches theme 15 and beyond.
    store.SetInt("NormalCurrentLevel", 30);
    EXPECT_TRUE(progress.IsThemeOpen(L::Pro, 10));
    EXPECT_FALSE(progress.IsThemeOpen(L::Pro, 11));
    EXPECT_FALSE(progress.IsThemeOpen(L::Pro, 15));
}

// For a theme the Normal level opens, a stored 0 does not count against the level: level 5 reaches
// theme 5, so it is open. Themes 1 to 4 behave the other way, see
// StoredClosedStateKeepsAnEarlyThemeClosed.
TEST_F(PlayerProgressTest, ClosedKeyOfAReachedThemeStillOpens) {
    store.SetInt("theEasytheme5state", 0);
    store.SetInt("NormalCurrentLevel", 5);
    EXPECT_TRUE(progress.IsThemeOpen(L::Easy, 5));
}

// Theme 15 is out of reach of the Normal level, so its state key, which carries the difficulty's
// name, is all that can open it.
TEST_F(PlayerProgressTest, OpeningAThemeOpensItInItsDifficultyOnly) {
    progress.OpenTheme(L::Pro, 15);
    EXPECT_TRUE(progress.IsThemeOpen(L::Pro, 15));
    EXPECT_FALSE(progress.IsThemeOpen(L::Medium, 15));
    EXPECT_EQ(store.GetInt("theProtheme15state"), 1);
}

// The early themes are open by default just while they have no key; a stored 0 overrides the
// default.
TEST_F(PlayerProgressTest, StoredClosedStateKeepsAnEarlyThemeClosed) {
    store.SetInt("theEasytheme2state", 0);
    EXPECT_FALSE(progress.IsThemeOpen(L::Easy, 2));
}

// Reaching level 10 writes an open state for theme 6 in all difficulties. Without those keys the
// theme would close once the level wraps to 1, because level 1 by itself reaches no theme past the
// fourth.
TEST_F(PlayerProgressTest, ThemesOpenedByTheNormalLevelStayOpenWhenItStartsAgain) {
    progress.SetNormalLevel(10);
    for (L difficulty : kAllDifficulties) {
        EXPECT_EQ(store.GetInt(std::string("the") + ToString(difficulty) + "theme6state"), 1);
    }
    // Level 10 stops short of theme 7, so its key must not appear: once written, it would keep the
    // theme open for good.
    EXPECT_FALSE(store.HasKey("theEasytheme7state"));
    progress.SetNormalLevel(31);  // past the last level: the sequence starts again at 1
    EXPECT_EQ(progress.NormalLevelNumber(), 1);
    EXPECT_TRUE(progress.IsThemeOpen(L::Hard, 6));
    EXPECT_FALSE(progress.IsThemeOpen(L::Hard, 11));
}

// The lower value is dropped when written, so the store itself still holds 7 and replaying an
// earlier level loses nothing.
TEST_F(PlayerProgressTest, ThemeProgressNeverFalls) {
    progress.SetThemeProgress(L::Hard, 3, 7);
    progress.SetThemeProgress(L::Hard, 3, 4);
    EXPECT_EQ(progress.ThemeProgress(L::Hard, 3), 7);
    EXPECT_EQ(store.GetInt("DifficultyHardTheme3Level"), 7);
}

TEST(PlayerProgressThemesTest, DoneThemeLevelsCountTheContentsThemesUpToTheFixedBound) {
    ContentShape shape;
    // Easy gets 67 themes of 4 levels, one theme more than the count takes in, so that the bound
    // itself is tested.
    shape.themeLevels[0] = std::vector<int>(67, 4);
    const ContentCatalogue content = LoadedCatalogue(shape);
    engine::MemoryStore store;
    PlayerProgress progress(store, content);
    // Progress names the next level, so 5 means 4 levels done and 3 means 2 done. That gives 4 +
    // 2, with the last two writes left out.
    progress.SetThemeProgress(L::Easy, 3, 5);
    progress.SetThemeProgress(L::Easy, 66, 3);
    progress.SetThemeProgress(L::Easy, 67, 4);  // beyond the counted themes
    progress.SetThemeProgress(L::Hard, 3, 7);   // a theme the content does not hold
    EXPECT_EQ(progress.AllDoneThemeLevelCount(), 4 + 2);
}

TEST_F(PlayerProgressTest, InfiniteNumbersWrapPerDifficulty) {
    // Easy has 4 levels, Medium 5.
    std::vector<int> easy;
    // Six calls on four levels go round once. A call returns the current number and stores the one
    // after it, so after the final 2 the count reads 3: it is the next number, not how many were
    // played.
    for (int i = 0; i < 6; ++i) {
        easy.push_back(progress.NextInfiniteNumber(L::Easy));
    }
    EXPECT_EQ(easy, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(progress.InfinitePlayCount(L::Easy), 3);
    // Medium still starts at 1, as its number has a key of its own.
    EXPECT_EQ(progress.NextInfiniteNumber(L::Medium), 1);
    EXPECT_EQ(progress.InfinitePlayCount(L::Medium), 2);
}

// 0 stands for no puzzle yet, while the list itself counts from 1. So stepping on from 30, the
// last one, leads to 1 and not back to 0.
TEST_F(PlayerProgressTest, ChallengeIndexRunsThroughTheListAndStartsAgain) {
    progress.AddChallengeIndex();
    EXPECT_EQ(progress.ChallengeIndex(), 1);
    store.SetInt("ChallengeIndex", 30);  // 30 puzzles
    progress.AddChallengeIndex();
    EXPECT_EQ(progress.ChallengeIndex(), 1);
}

// The stored keys are checked next to the reads because players' stores already hold them: a
// changed spelling would lose the flag or the day.
TEST_F(PlayerProgressTest, DailyChallengeFlagsPerDifficulty) {
    progress.SetChallengeRewardUsed(L::Pro, true);
    EXPECT_TRUE(progress.IsChallengeRewardUsed(L::Pro));
    EXPECT_FALSE(progress.IsChallengeRewardUsed(L::Hard));
    EXPECT_EQ(store.GetInt("challengedifficultyProisUse"), 1);
    progress.SetChallengeRewardUsed(L::Pro, false);
    EXPECT_FALSE(progress.IsChallengeRewardUsed(L::Pro));
    progress.SetChallengePlayDay("2026-12-23");
    EXPECT_EQ(progress.ChallengePlayDay(), "2026-12-23");
    EXPECT_EQ(store.GetString("challengeplaydayinfo"), "2026-12-23");
}

// Sentences are kept by their number, their counters by the theme's name. The name goes into the
// key as it is, space included.
TEST_F(PlayerProgressTest, SentencesAndTheirCounters) {
    progress.SetSentenceComplete(20105);
    EXPECT_TRUE(progress.IsSentenceComplete(20105));
    EXPECT_FALSE(progress.IsSentenceComplete(20106));
    progress.SetCompleteSentenceCount("Ocean Life", 3);
    EXPECT_EQ(progress.CompleteSentenceCount("Ocean Life"), 3);
    EXPECT_EQ(store.GetInt("Theme-Ocean Life-CompleteSentenceNumber"), 3);
    EXPECT_EQ(store.GetInt("Sentence20105Complete"), 1);
}

// Passing false clears the flag again, so the setter works both ways and the caller decides when a
// gift counts as taken.
TEST_F(PlayerProgressTest, GiftLevelsAreTakenOnce) {
    progress.SetGiftTaken(10, true);
    EXPECT_TRUE(progress.IsGiftTaken(10));
    EXPECT_FALSE(progress.IsGiftTaken(20));
    EXPECT_EQ(store.GetInt("levelgetgiftlevel10"), 1);
    progress.SetGiftTaken(10, false);
    EXPECT_FALSE(progress.IsGiftTaken(10));
}

// A chest is identified by difficulty, theme and index together. Changing just the index or just
// the difficulty has to find it untaken.
TEST_F(PlayerProgressTest, ChestsAreTakenPerThemeAndIndex) {
    progress.SetTreasureTaken(L::Hard, 3, 1, true);
    EXPECT_TRUE(progress.IsTreasureTaken(L::Hard, 3, 1));
    EXPECT_FALSE(progress.IsTreasureTaken(L::Hard, 3, 0));
    EXPECT_FALSE(progress.IsTreasureTaken(L::Pro, 3, 1));
    EXPECT_EQ(store.GetInt("themeHardtheme3treasurechest1isget"), 1);
}

// The writes that must survive a crash save the store before they return.
struct FlushCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits or underscores, or the suite will not register.
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; the write gets the fixture's
    // progress as its argument.
    void (*write)(PlayerProgress&);
    const char* key;
    int value;
};

class PlayerProgressFlushTest : public PlayerProgressTest,
                                public ::testing::WithParamInterface<FlushCase> {};

// Looks in saved() and not in values(), so a number that was written but not yet on disk fails the
// test.
TEST_P(PlayerProgressFlushTest, WriteIsSavedAtOnce) {
    GetParam().write(progress);
    const auto saved = store.saved().find(GetParam().key);
    // Stops the test here if the key is absent, since the next line would otherwise dereference
    // the end iterator.
    ASSERT_NE(saved, store.saved().end());
    EXPECT_EQ(std::get<std::int32_t>(saved->second), GetParam().value);
}

// The value is what the key holds after the write, not what the call returned: the first Easy
// Infinite number handed out is 1, and 2 is stored. Setting Normal level 5 is checked a second
// time through the state key of the theme it opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerProgressFlushTest,
    ::testing::Values(
        FlushCase{"NormalLevel", [](PlayerProgress& p) { p.SetNormalLevel(4); },
                  "NormalCurrentLevel", 4},
        FlushCase{"ThemeOpenedByTheNormalLevel", [](PlayerProgress& p) { p.SetNormalLevel(5); },
                  "theEasytheme5state", 1},
        FlushCase{"ThemeProgress", [](PlayerProgress& p) { p.SetThemeProgress(L::Pro, 2, 3); },
                  "DifficultyProTheme2Level", 3},
        FlushCase{"InfiniteNumber", [](PlayerProgress& p) { p.NextInfiniteNumber(L::Easy); },
                  "InfiniteDifficultyEasy-DataId", 2},
        FlushCase{"ChallengeIndex", [](PlayerProgress& p) { p.AddChallengeIndex(); },
                  "ChallengeIndex", 1},
        FlushCase{"SentenceComplete", [](PlayerProgress& p) { p.SetSentenceComplete(7); },
                  "Sentence7Complete", 1},
        FlushCase{"SentenceCount", [](PlayerProgress& p) { p.SetCompleteSentenceCount("T", 2); },
                  "Theme-T-CompleteSentenceNumber", 2}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- the challenge's day change

using engine::LocalDateTime;

// The time defaults to midnight, so At(y, mo, d) equals the stored play day, which keeps no time.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s};
}

class ChallengeDayTest : public PlayerProgressTest {
  protected:
    // Gives the day change something to clear. With unused flags a count of 0 after it would prove
    // nothing.
    void MarkAllRewarded() {
        for (LevelDifficulty d : kAllDifficulties) {
            progress.SetChallengeRewardUsed(d, true);
        }
    }
    int RewardedCount() const {
        int n = 0;
        for (LevelDifficulty d : kAllDifficulties) {
            n += progress.IsChallengeRewardUsed(d) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ChallengeDayTest, TheFirstStartEverClearsTheFlagsStoresTodayAndAdvancesTheIndex) {
    MarkAllRewarded();
    ASSERT_EQ(progress.ChallengeIndex(), 0);
    // The time of 23:59:30 checks that just the day is stored; comparing with midnight below would
    // fail if the time were kept.
    EXPECT_TRUE(progress.RollChallengeDay(At(2027, 1, 1, 23, 59, 30)));
    EXPECT_EQ(RewardedCount(), 0);
    EXPECT_EQ(progress.ChallengeIndex(), 1);
    auto stored = LocalDateTime::Parse(progress.ChallengePlayDay());
    // The text has to parse before it is dereferenced, so a failure ends the test here and prints
    // what was stored.
    ASSERT_TRUE(stored.has_value()) << progress.ChallengePlayDay();
    EXPECT_EQ(*stored, At(2027, 1, 1));
}

TEST_F(ChallengeDayTest, TheSameDayTwiceAndAClockSetBackChangeNothing) {
    ASSERT_TRUE(progress.RollChallengeDay(At(2027, 3, 10, 8)));
    MarkAllRewarded();
    const std::string day = progress.ChallengePlayDay();
    // The times lie later and earlier on the stored day, then on the day before and in the year
    // before. A day change on any of them would hand out the rewards again, so the flags, index
    // and stored day must all stay as they were.
    for (LocalDateTime now : {At(2027, 3, 10, 8), At(2027, 3, 10, 23, 59, 59),
                              At(2027, 3, 10, 0, 0, 0), At(2027, 3, 9, 12), At(2026, 12, 31)}) {
        EXPECT_FALSE(progress.RollChallengeDay(now)) << now.ToString();
    }
    EXPECT_EQ(RewardedCount(), 4);
    EXPECT_EQ(progress.ChallengeIndex(), 1);
    EXPECT_EQ(progress.ChallengePlayDay(), day);
}

TEST_F(ChallengeDayTest, EachLaterDayRollsOverOnceAndTheStoredDaySurvivesAKill) {
    // One second lies between this time and the next one, yet day, month and year all change. It
    // is the date that counts, not the time gone by.
    ASSERT_TRUE(progress.RollChallengeDay(At(2027, 12, 31, 23, 59, 59)));
    MarkAllRewarded();
    EXPECT_TRUE(progress.RollChallengeDay(At(2028, 1, 1, 0, 0, 0)));
    EXPECT_EQ(RewardedCount(), 0);
    EXPECT_EQ(progress.ChallengeIndex(), 2);

    // What a kill leaves is what was saved.
    engine::MemoryStore after;
    // Copies what was saved into a new store, as a restart would find it. A write that had not
    // reached the disk would be missing, and the same day would then roll over again.
    for (const auto& [key, value] : store.saved()) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            after.SetInt(key, *number);
        } else {
            after.SetString(key, std::get<std::string>(value));
        }
    }
    PlayerProgress again{after, content};
    EXPECT_FALSE(again.RollChallengeDay(At(2028, 1, 1, 18)));
    // Four days have passed since the stored one, but the index goes from 2 to 3: a day change
    // moves on by one puzzle however long the player was away.
    EXPECT_TRUE(again.RollChallengeDay(At(2028, 1, 5, 18)));  // days skipped: one step
    EXPECT_EQ(again.ChallengeIndex(), 3);
}

TEST_F(ChallengeDayTest, TheIndexWrapsAfterTheLastPuzzle) {
    // Puts the index on the last puzzle with yesterday as the stored day, so one day change has to
    // lead to puzzle 1.
    store.SetInt(ProgressKeys::kChallengeIndex, content.ChallengeCount());
    store.SetString(ProgressKeys::kChallengePlayDay, At(2027, 1, 1).ToString());
    EXPECT_TRUE(progress.RollChallengeDay(At(2027, 1, 2)));
    EXPECT_EQ(progress.ChallengeIndex(), 1);
}

// An unreadable day counts as an earlier one, so the first call rolls over. The second returning
// false shows that a readable day took its place; otherwise the rewards would come back on each
// entry.
TEST_F(ChallengeDayTest, AStoredDayThatDoesNotReadAsADateIsReplaced) {
    store.SetString(ProgressKeys::kChallengePlayDay, "the day before");
    EXPECT_TRUE(progress.RollChallengeDay(At(2027, 1, 1)));
    EXPECT_FALSE(progress.RollChallengeDay(At(2027, 1, 1, 20)));
}

// A day past the years the date's text holds (a clock run on past 9999-12-31) would be stored
// as "10000-01-01T00:00:00", which does not read back, and every later entry would take it for
// a new day with its rewards again: such a day never rolls over, however often it is asked.
TEST_F(ChallengeDayTest, ADayWhoseTextDoesNotReadBackNeverRollsOver) {
    // The last day whose text still reads back rolls over as usual, so the limit starts with the
    // day after it.
    ASSERT_TRUE(progress.RollChallengeDay(At(9999, 12, 31, 23, 59, 50)));
    MarkAllRewarded();
    const auto before = store.values();
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_FALSE(progress.RollChallengeDay(At(10000, 1, 1, 0, 0, entry)));
    }
    EXPECT_EQ(store.values(), before);
    EXPECT_EQ(RewardedCount(), 4);

    // A store that already holds such a text must recover: it is treated like any unreadable day
    // and replaced at the next ordinary date.
    store.SetString(ProgressKeys::kChallengePlayDay, "10000-01-01T00:00:00");
    EXPECT_TRUE(progress.RollChallengeDay(At(2027, 6, 1, 9)));
    EXPECT_FALSE(progress.RollChallengeDay(At(2027, 6, 1, 10))) << "one new day, not one an entry";
}

}  // namespace

// ---------------------------------------------------------------- stored values out of range

namespace {

// A number the store holds that no game wrote, and what it must read as.
struct OutOfRange {
    // Null for the sentence counter, whose key contains a theme name known only from the content;
    // the test then builds the key itself.
    const char* key;
    int stored;
    int expected;
    std::function<int(const PlayerProgress&)> read;
};

// Which way a number falls back depends on what it means. Too large a current level, Infinite
// number or puzzle index starts again at 1, while the highest level stops at 30 and the sentence
// count at the size of the book theme's list. Theme progress may stand one past the last level,
// which marks the theme as finished: 2 levels allow 3. Too small a number reads as 1, but as 0 for
// the puzzle index and the sentence count, where 0 means none yet.
std::vector<OutOfRange> OutOfRangeCases(const ContentCatalogue& content) {
    const std::string book = content.BookTheme(0).themeName;
    const int bookLevels = static_cast<int>(content.BookTheme(0).LevelList.size());
    const auto normal = [](const PlayerProgress& p) { return p.NormalLevelNumber(); };
    const auto todo = [](const PlayerProgress& p) { return p.NormalTodoLevel(); };
    const auto theme = [](const PlayerProgress& p) { return p.ThemeProgress(L::Easy, 1); };
    const auto infinite = [](const PlayerProgress& p) { return p.InfinitePlayCount(L::Easy); };
    const auto challenge = [](const PlayerProgress& p) { return p.ChallengeIndex(); };
    // Captures the name by copy, because the returned cases are read after this function and its
    // locals are gone.
    const auto sentences = [book](const PlayerProgress& p) {
        return p.CompleteSentenceCount(book);
    };
    const std::string sentenceKey = ProgressKeys::SentenceCount(book);
    // Normal: 30 levels; Easy theme 1: 2 levels; Easy Infinite: 4; 30 puzzles.
    return {
        {"NormalCurrentLevel", 0, 1, normal},
        {"NormalCurrentLevel", -1, 1, normal},
        {"NormalCurrentLevel", 1000000000, 1, normal},
        {"NormalTodoLevel", 0, 1, todo},
        {"NormalTodoLevel", 2147483647, 30, todo},
        {"DifficultyEasyTheme1Level", -2147483647 - 1, 1, theme},
        {"DifficultyEasyTheme1Level", 100000, 3, theme},
        {"InfiniteDifficultyEasy-DataId", 0, 1, infinite},
        {"InfiniteDifficultyEasy-DataId", 2147483647, 1, infinite},
        {"ChallengeIndex", 2147483647, 1, challenge},
        {"ChallengeIndex", -5, 0, challenge},
        {nullptr, -3, 0, sentences},
        {nullptr, 1000000, bookLevels, sentences},
    };
}

}  // namespace

// Every number the store holds is read into its range, never shown as it is; the repair at
// start writes it back in range with one line in the log, and a second repair finds nothing.
TEST_F(PlayerProgressTest, AStoredNumberOutOfItsRangeIsReadInRangeAndRepairedOnce) {
    for (const OutOfRange& c : OutOfRangeCases(content)) {
        const std::string key = c.key != nullptr
                                    ? std::string(c.key)
                                    : ProgressKeys::SentenceCount(content.BookTheme(0).themeName);
        SCOPED_TRACE(key + " = " + std::to_string(c.stored));
        // A new store for each case, so the repair finds one bad number and the single log line
        // can be tied to it.
        engine::MemoryStore fresh;
        PlayerProgress p(fresh, content);
        fresh.SetInt(key, c.stored);
        EXPECT_EQ(c.read(p), c.expected);
        // Starts after the first read, so the line counted below does not come from that read.
        engine::LogCapture log;
        p.RepairStoredValues();
        EXPECT_EQ(fresh.saved().count(key), 1u);
        EXPECT_EQ(fresh.GetInt(key), c.expected);
        EXPECT_EQ(c.read(p), c.expected);
        // Has to stop the test on a mismatch, because the next lines take the first log line
        // without looking whether there is one.
        ASSERT_EQ(log.lines().size(), 1u);
        // The line must name the key and the old number, as the repair overwrites that number and
        // the log is then the one place left to find it.
        EXPECT_NE(log.lines()[0].text.find(key), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(std::to_string(c.stored)), std::string::npos);
        p.RepairStoredValues();
        EXPECT_EQ(log.lines().size(), 1u) << "logged once";
    }
}

// The numbers the screens compute from stored ones stay in range too: the next day's puzzle
// after the largest index, the next Infinite number, the themes' count of levels done.
TEST_F(PlayerProgressTest, TheOperationsOnNumbersOutOfRangeNeitherOverflowNorShowThem) {
    // The stored index reads as 1 first and then moves on to 2. Adding 1 to the raw number would
    // overflow an int, which is undefined behaviour in C++.
    store.SetInt("ChallengeIndex", 2147483647);
    progress.AddChallengeIndex();
    EXPECT_EQ(progress.ChallengeIndex(), 2);
    store.SetInt("InfiniteDifficultyEasy-DataId", 2147483647);
    EXPECT_EQ(progress.NextInfiniteNumber(L::Easy), 1);
    EXPECT_EQ(progress.InfinitePlayCount(L::Easy), 2);
    store.SetInt("DifficultyEasyTheme1Level", -2147483647 - 1);
    store.SetInt("DifficultyEasyTheme2Level", 100000);
    store.SetInt("DifficultyEasyTheme3Level", 2147483647);
    // The lowest int reads as progress 1, so theme 1 has nothing done. The other two read as one
    // past their last level and count in full, 2 and 15. Subtracting or summing the raw numbers
    // would overflow.
    EXPECT_EQ(progress.AllDoneThemeLevelCount(), 0 + 2 + 15);
    progress.SetChallengeIndex(2147483647);
    EXPECT_EQ(store.GetInt("ChallengeIndex"), 1) << "a puzzle beyond the list starts again";
    // Writing is limited at the lower end too: a level below 1 becomes 1.
    progress.SetNormalLevel(-4);
    EXPECT_EQ(progress.NormalLevelNumber(), 1);
}

// With an asset missing its list bounds nothing but the lowest value: a player's progress is
// not lost because the content of a run was incomplete.
TEST(PlayerProgressRepairTest, ARepairWithoutTheContentsListsKeepsEveryValueAboveTheLowest) {
    // A catalogue that loaded nothing, so its lists are empty and give no upper limit. Taking
    // their size of 0 as the limit would throw away all progress.
    const ContentCatalogue none;
    engine::MemoryStore store;
    PlayerProgress progress(store, none);
    store.SetInt("NormalCurrentLevel", 500);
    store.SetInt("InfiniteDifficultyEasy-DataId", 70);
    store.SetInt("ChallengeIndex", 40);
    // The lower bound does not depend on the content, so this number is still repaired, to 1,
    // while the three large ones stay.
    store.SetInt("NormalTodoLevel", -2);
    progress.RepairStoredValues();
    EXPECT_EQ(store.GetInt("NormalCurrentLevel"), 500);
    EXPECT_EQ(store.GetInt("InfiniteDifficultyEasy-DataId"), 70);
    EXPECT_EQ(store.GetInt("ChallengeIndex"), 40);
    EXPECT_EQ(store.GetInt("NormalTodoLevel"), 1);
}
