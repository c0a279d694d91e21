/*
 * Checks how play progress behaves in DataManager and under which preference keys it is stored. A
 * test takes a DataTest, which holds a run with its engine and the manager, writes through the
 * manager, then reads back through it or straight from the engine's preferences. The key names are
 * spelled out as literals, so a renamed key fails here just as it would lose the progress of an
 * installed game. The parameterised suite at the end opens a second store on the same data path to
 * see what has reached the disk.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/prefs/pref_store.h"
#include "tests/data/data_fixture.h"

namespace {

using L = LevelDifficulty;

TEST(DataManagerProgressTest, FreshInstallDefaults) {
    DataTest t;
    DataManager& dm = *t.dm;
    // No level has the number -1, so the 1 read back must have been written by the getter.
    int level = -1;
    EXPECT_TRUE(dm.GetCurrentNormalLevel(level));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(dm.GetNormalTodoLevel(level));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(dm.GetCurrentGoldCount(), 300);
    for (GoodsType prop :
         {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic, GoodsType::SkipLevel}) {
        EXPECT_EQ(dm.GetGoodCount(prop), 2) << ToString(prop);
    }
    for (L difficulty : kAllDifficulties) {
        // Themes 1 to 4 are open in all difficulties without any progress; 5 is the first one that
        // has to be reached.
        for (int theme = 1; theme <= 4; ++theme) {
            EXPECT_TRUE(dm.GetThemeState(difficulty, theme));
        }
        EXPECT_FALSE(dm.GetThemeState(difficulty, 5));
        // Progress starts at 1 and not 0: it runs one ahead of the levels done, which is why the
        // done count below is still 0.
        EXPECT_EQ(dm.GetThemeProgress(difficulty, 3), 1);
        EXPECT_FALSE(dm.GetChallengeDifficutyIsReward(difficulty));
    }
    EXPECT_EQ(dm.GetAllDoneThemeLevelCount(), 0);
    EXPECT_EQ(dm.GetChallengeIndex(), 0);
    EXPECT_EQ(dm.GetChallengePlayDayInfo(), "");
    EXPECT_EQ(dm.GetInfinitePlayCount(), 1);
    EXPECT_FALSE(dm.IsSentenceComplete(10101));
    EXPECT_FALSE(dm.GetLevelIsGetGiftLevel(10));
}

TEST(DataManagerProgressTest, PlayChoiceFieldsStartAsDocumented) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(dm.CurrentModeType(), ModeType::Normal);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_difficulty, L::Easy);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_levelId, 0);
    // The three variables start with values other than the expected ones, so the test shows that
    // the getter fills in Easy, 1, 1 even though it returns false.
    L difficulty = L::Pro;
    int theme = 0;
    int level = 0;
    EXPECT_FALSE(dm.GetCurrentThemeLevel(difficulty, theme, level));
    EXPECT_EQ(difficulty, L::Easy);
    EXPECT_EQ(theme, 1);
    EXPECT_EQ(level, 1);
}

TEST(DataManagerProgressTest, CurrentNormalLevelOnlyInNormalMode) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetCurrentNormalLevel(7);
    dm.SetCurrentModeType(ModeType::Infinite);
    int level = -1;
    // Outside Normal mode the getter refuses and sets the level to 0, while the number itself
    // stays stored and GetNormalLevelNumber still gives 7.
    EXPECT_FALSE(dm.GetCurrentNormalLevel(level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(dm.GetNormalLevelNumber(), 7);
}

TEST(DataManagerProgressTest, NormalLevelWrapsAfterTheLastAndHighestNeverFalls) {
    DataTest t;  // 30 Normal levels
    DataManager& dm = *t.dm;
    // With 30 levels, 31 is one past the end. The current level wraps round to 1, but the highest
    // level is capped at 30 when read.
    dm.SetCurrentNormalLevel(31);
    dm.SetNormalTodoLevel(31);
    EXPECT_EQ(dm.GetNormalLevelNumber(), 1);
    int todo = 0;
    dm.GetNormalTodoLevel(todo);
    EXPECT_EQ(todo, 30);
    dm.SetNormalTodoLevel(5);
    dm.SetNormalTodoLevel(32);
    dm.GetNormalTodoLevel(todo);
    EXPECT_EQ(todo, 30);
    // The cap applies to the read and not to the write: the key holds the raw 32 while the getter
    // gives 30.
    EXPECT_EQ(t.run->engine.prefs().GetInt("NormalTodoLevel"), 32);
}

TEST(DataManagerProgressTest, StoredNumbersBeyondShrunkContentReadAsOne) {
    DataTest t;
    // Written straight into the store, as if saved when there was more content: 45 is beyond the
    // 30 Normal levels and 9 beyond the 4 Easy infinite ones. Both are read as 1 and not capped to
    // the last level.
    t.run->engine.prefs().SetInt("NormalCurrentLevel", 45);
    t.run->engine.prefs().SetInt("InfiniteDifficultyEasy-DataId", 9);
    DataManager& dm = *t.dm;
    int level = 0;
    dm.GetCurrentNormalLevel(level);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(dm.GetNormalLevelItem(level).nItemId, 1);
    EXPECT_EQ(dm.GetInfiniteDataItem()->nItemId, 1);
    // Fetching the item above used up number 1 and moved the stored one to 2, so this check has to
    // come after it.
    EXPECT_EQ(dm.GetInfinitePlayCount(), 2);
}

TEST(DataManagerProgressTest, NormalBoardSizeGivesItsDifficulty) {
    DataTest t;
    DataManager& dm = *t.dm;
    struct Case {
        int rows;
        int cols;
        L expected;
    };
    // The cases share one manager and depend on their order. A size that fits no difficulty keeps
    // the last one found: 7x9 gives the Pro left by 13x11, and 5x5 the Hard left by 11x9.
    for (const Case& c : {Case{9, 7, L::Medium}, Case{6, 5, L::Easy}, Case{13, 11, L::Pro},
                          Case{7, 9, L::Pro}, Case{11, 9, L::Hard}, Case{5, 5, L::Hard}}) {
        EXPECT_EQ(dm.GetLevelDifficulty(c.rows, c.cols), c.expected) << c.rows << "x" << c.cols;
        // GetLevelDifficulty remembers its result, and this getter repeats it without needing the
        // size.
        EXPECT_EQ(dm.GetLevelDifficultyNormal(), c.expected);
    }
}

TEST(DataManagerProgressTest, ThemesFiveToFourteenOpenWithTheNormalLevel) {
    DataTest t;
    DataManager& dm = *t.dm;
    engine::PrefStore& prefs = t.run->engine.prefs();
    EXPECT_FALSE(dm.GetThemeState(L::Hard, 6));
    EXPECT_EQ(prefs.GetInt("theHardtheme6state", -1), 0);  // written on the first look
    // The levels checked fit a step of five per theme: theme 5 opens by level 5, theme 6 at 10 but
    // not at 9, and theme 10 at 30. Theme 7 is still closed at 10, and theme 11 at 30.
    dm.SetCurrentNormalLevel(9);
    EXPECT_TRUE(dm.GetThemeState(L::Hard, 5));
    EXPECT_FALSE(dm.GetThemeState(L::Hard, 6));
    dm.SetCurrentNormalLevel(10);
    EXPECT_TRUE(dm.GetThemeState(L::Hard, 6));
    EXPECT_EQ(prefs.GetInt("theHardtheme6state"), 1);
    EXPECT_FALSE(dm.GetThemeState(L::Easy, 7));
    // Level 30 reaches theme 10 but never theme 15 and beyond.
    dm.SetCurrentNormalLevel(30);
    EXPECT_TRUE(dm.GetThemeState(L::Pro, 10));
    EXPECT_FALSE(dm.GetThemeState(L::Pro, 11));
    EXPECT_FALSE(dm.GetThemeState(L::Pro, 15));
    // Opening a theme explicitly needs no level, and it counts for that difficulty alone: theme 15
    // stays closed in Medium.
    dm.SetThemeStateOpen(L::Pro, 15);
    EXPECT_TRUE(dm.GetThemeState(L::Pro, 15));
    EXPECT_FALSE(dm.GetThemeState(L::Medium, 15));
}

TEST(DataManagerProgressTest, ClosedKeyOfAReachedThemeStillOpens) {
    DataTest t;
    // A stored 0 does not hold a theme shut. Once the Normal level reaches it, here 5 for theme 5,
    // the level decides.
    t.run->engine.prefs().SetInt("theEasytheme5state", 0);
    t.dm->SetCurrentNormalLevel(5);
    EXPECT_TRUE(t.dm->GetThemeState(L::Easy, 5));
}

TEST(DataManagerProgressTest, ThemeProgressNeverFalls) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetThemeProgress(L::Hard, 3, 7);
    dm.SetThemeProgress(L::Hard, 3, 4);
    EXPECT_EQ(dm.GetThemeProgress(L::Hard, 3), 7);
    EXPECT_EQ(t.run->engine.prefs().GetInt("DifficultyHardTheme3Level"), 7);
    // Theme 66 is the last one the total below takes in.
    dm.SetThemeProgress(L::Easy, 66, 3);
    dm.SetThemeProgress(L::Easy, 67, 9);  // beyond the counted themes
    // A theme adds its progress less one: Hard 3 at 7 gives 6 and Easy 66 at 3 gives 2. Easy 67 at
    // 9 would add 8 if it were counted.
    EXPECT_EQ(dm.GetAllDoneThemeLevelCount(), 6 + 2);
}

TEST(DataManagerProgressTest, InfiniteNumbersWrapPerDifficulty) {
    DataTest t;  // Easy has 4 levels, Medium 5
    DataManager& dm = *t.dm;
    std::vector<int> easy;
    for (int i = 0; i < 6; ++i) {
        // The call hands out the current number and moves the stored one on, so reading it twice
        // gives two levels. After 4, the last Easy level, it goes back to 1.
        easy.push_back(dm.GetInfiniteDataId());
    }
    EXPECT_EQ(easy, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    // Six numbers were drawn, the last being 2, so 3 is next.
    EXPECT_EQ(dm.GetInfinitePlayCount(), 3);
    // Each difficulty has its own number: Medium begins at its first item although Easy stands at
    // 3.
    dm.SetInfiniteDifficulty(L::Medium);
    EXPECT_EQ(dm.GetInfiniteDataCount(), 5);
    EXPECT_EQ(dm.GetInfiniteDataItem()->sThemeName, "Infinite 1-1");
    EXPECT_EQ(dm.GetInfiniteDataItem()->sThemeName, "Infinite 1-2");
    // No difficulty has the value 9. The count is then 0 and the item null, so a caller must check
    // the pointer.
    dm.SetInfiniteDifficulty(static_cast<L>(9));
    EXPECT_EQ(dm.GetInfiniteDataCount(), 0);
    EXPECT_EQ(dm.GetInfiniteDataItem(), nullptr);
}

TEST(DataManagerProgressTest, ChallengeIndexRunsThroughTheListAndStartsAgain) {
    DataTest t;  // 30 challenges
    DataManager& dm = *t.dm;
    dm.AddChallengeIndex();
    EXPECT_EQ(dm.GetChallengeIndex(), 1);
    // The index counts from 1, so 30 is still the last valid challenge. The step after it leads to
    // 1, because 0 is the state before any challenge.
    t.run->engine.prefs().SetInt("ChallengeIndex", 30);
    dm.AddChallengeIndex();
    EXPECT_EQ(dm.GetChallengeIndex(), 1);
}

TEST(DataManagerProgressTest, ChallengeChoiceAndDailyFlags) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetChallengeLevelInfo(L::Hard, 12);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_difficulty, L::Hard);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_levelId, 12);
    dm.SetChallengeDifficutyIsReward(L::Pro, true);
    EXPECT_TRUE(dm.GetChallengeDifficutyIsReward(L::Pro));
    EXPECT_FALSE(dm.GetChallengeDifficutyIsReward(L::Hard));
    EXPECT_EQ(t.run->engine.prefs().GetInt("challengedifficultyProisUse"), 1);
    dm.SetChallengeDifficutyIsReward(L::Pro, false);
    EXPECT_FALSE(dm.GetChallengeDifficutyIsReward(L::Pro));
    dm.SetChallengePlayDayInfo("2026-12-23");
    EXPECT_EQ(dm.GetChallengePlayDayInfo(), "2026-12-23");
}

TEST(DataManagerProgressTest, ThemeLevelChoiceIsReadInThemeModeOnly) {
    DataTest t;
    DataManager& dm = *t.dm;
    // The choice is made while the mode is still Normal. The mode is checked on reading, so the
    // order of these two calls does not matter.
    dm.SetCurrentThemeLevel(L::Pro, 3, 8);
    dm.SetCurrentModeType(ModeType::Theme);
    L difficulty = L::Easy;
    int theme = 0;
    int level = 0;
    EXPECT_TRUE(dm.GetCurrentThemeLevel(difficulty, theme, level));
    EXPECT_EQ(difficulty, L::Pro);
    EXPECT_EQ(theme, 3);
    EXPECT_EQ(level, 8);
    dm.SetCurrentThemesPartIndex(2);
    EXPECT_EQ(dm.GetCurrentThemesPartIndex(), 2);
}

TEST(DataManagerProgressTest, SentencesAndTheirCounters) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetSentenceComplete(20105);
    EXPECT_TRUE(dm.IsSentenceComplete(20105));
    EXPECT_FALSE(dm.IsSentenceComplete(20106));
    dm.SetCompleteSentenceNumberByThemeName("Ocean Life", 3);
    EXPECT_EQ(dm.GetCompleteSentenceNumberByThemeName("Ocean Life"), 3);
    // The theme name goes into the key as it is, with its space, so the counter of a renamed theme
    // would start afresh.
    EXPECT_EQ(t.run->engine.prefs().GetInt("Theme-Ocean Life-CompleteSentenceNumber"), 3);
    EXPECT_EQ(t.run->engine.prefs().GetInt("Sentence20105Complete"), 1);
}

TEST(DataManagerProgressTest, ProgressSurvivesARestart) {
    DataTest t;
    t.dm->SetCurrentNormalLevel(12);
    t.dm->SetNormalTodoLevel(12);
    t.dm->SetThemeStateOpen(L::Easy, 20);
    t.dm->AddGoldNumber(40);
    DataManager& again = t.Restart();
    EXPECT_EQ(again.GetNormalLevelNumber(), 12);
    int todo = 0;
    again.GetNormalTodoLevel(todo);
    EXPECT_EQ(todo, 12);
    EXPECT_TRUE(again.GetThemeState(L::Easy, 20));
    // The 300 of a fresh install plus the 40 added before the restart.
    EXPECT_EQ(again.GetCurrentGoldCount(), 340);
}

// The writes marked to flush are on disk when they return; a second store opened
// on the same file sees them while the first still holds its other changes.
struct FlushCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*write)(DataManager&);
    const char* key;
    int value;
};

class DataManagerFlushTest : public ::testing::TestWithParam<FlushCase> {};

TEST_P(DataManagerFlushTest, FlushedWriteIsOnDiskAtOnce) {
    DataTest t;
    GetParam().write(*t.dm);
    // Opened while the manager's own store is still alive, so nothing has been saved by closing
    // it. A value held only in memory would read as -1 here.
    engine::PrefStore disk(t.data.path());
    EXPECT_EQ(disk.GetInt(GetParam().key, -1), GetParam().value);
}

// Each value is what one call leaves on a fresh install. The infinite case expects 2, because the
// call hands out 1 and stores the number that follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerFlushTest,
    ::testing::Values(
        FlushCase{"CurrentNormalLevel", [](DataManager& dm) { dm.SetCurrentNormalLevel(4); },
                  "NormalCurrentLevel", 4},
        FlushCase{"ThemeProgress", [](DataManager& dm) { dm.SetThemeProgress(L::Pro, 2, 3); },
                  "DifficultyProTheme2Level", 3},
        FlushCase{"InfiniteNumber", [](DataManager& dm) { dm.GetInfiniteDataId(); },
                  "InfiniteDifficultyEasy-DataId", 2},
        FlushCase{"ChallengeIndex", [](DataManager& dm) { dm.AddChallengeIndex(); },
                  "ChallengeIndex", 1},
        FlushCase{"SentenceComplete", [](DataManager& dm) { dm.SetSentenceComplete(7); },
                  "Sentence7Complete", 1},
        FlushCase{"SentenceCount",
                  [](DataManager& dm) { dm.SetCompleteSentenceNumberByThemeName("T", 2); },
                  "Theme-T-CompleteSentenceNumber", 2}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
