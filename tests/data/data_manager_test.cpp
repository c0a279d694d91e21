/*
 * Runs DataManager on the headless backend with generated content in temporary folders and checks
 * its loading, lookups, tuning, play choices, stored progress and gold. Many tests build a
 * DataTest, which writes the asset files, starts the engine and adds the manager, whose creation
 * loads the content. Tests that remove or damage an asset build the folders and the DataRun by
 * hand, because that has to happen before the manager exists. What reached the disk is read
 * through a second PrefStore on the data folder, and Restart shows what a later start makes of it.
 */
#include "data/data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/debug_log.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "tests/data/data_fixture.h"
#include "tests/platform/full_disk.h"

namespace {

using ::testing::HasSubstr;
using L = LevelDifficulty;

// Subscribes to the gold notification for the length of a test.
class GoldWatcher {
  public:
    // The callback captures this, so the watcher has to stay where it was built and unsubscribe
    // before it goes away. A copy would hold the same id, and its destructor would end the
    // original's subscription, so copying is deleted.
    GoldWatcher() : id_(DataManager::onCurrentGoldChanged.Subscribe([this] { ++raised; })) {}
    ~GoldWatcher() { DataManager::onCurrentGoldChanged.Unsubscribe(id_); }
    GoldWatcher(const GoldWatcher&) = delete;
    GoldWatcher& operator=(const GoldWatcher&) = delete;
    int raised = 0;

  private:
    engine::Notification::Id id_;
};

// ---------------------------------------------------------------- creation and loading

TEST(DataManagerLoadTest, LoadsEveryAssetAndTheTuning) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(DataManager::instance.get(), &dm);
    EXPECT_TRUE(dm.gameObject().survivesSceneChange());
    EXPECT_TRUE(dm.contentError().empty());
    EXPECT_EQ(dm.m_normalData->NormalList.size(), 30u);
    EXPECT_EQ(dm.m_infiniteData->EasyList.size(), 4u);
    EXPECT_EQ(dm.m_challengeData->challengeList.size(), 30u);
    EXPECT_EQ(dm.m_themeConfig->EasyTheme.size(), 6u);
    // One record for each theme of every difficulty: 6 easy, 1 medium, 0 hard and 1 pro make 8.
    EXPECT_EQ(dm.m_sentenceConfig->SentenceList.size(), 8u);
    EXPECT_EQ(dm.GetDifficultyInfo(L::Pro).boardRowCount, 13);
    // TestTuning sets 70 - 10 * i and Hard has index 2, which gives 50.
    EXPECT_EQ(dm.GetCharFontSize(L::Hard), 50);
    EXPECT_EQ(dm.m_hintMinusGold, 25);
    ASSERT_EQ(dm.m_colorLine.size(), 3u);
    EXPECT_EQ(dm.m_colorLine[2].name, "line/2");
}

TEST(DataManagerLoadTest, StaysUnderASurvivingParentAcrossSceneChanges) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path());
    DataRun run(data.path(), content.path());
    run.engine.scenes().Register("A", [] { engine::GameObject::Create("Canvas"); });
    run.engine.scenes().Register("B", [] { engine::GameObject::Create("Canvas"); });
    run.engine.Start("A");
    engine::GameObject& managers = engine::GameObject::Create("Managers");
    // Only the parent is marked to survive. The manager has to stay its child and last through the
    // scene change that way, so that the path Managers/DataManager still finds it.
    managers.DontDestroyOnLoad();
    engine::GameObject& holder = engine::GameObject::Create("DataManager", &managers);
    DataManager& dm = holder.AddComponent<DataManager>();
    EXPECT_EQ(holder.parent(), &managers);
    engine::SceneManager::LoadScene("B");
    run.engine.Step(1.0f / 60);
    run.engine.Step(1.0f / 60);
    EXPECT_EQ(DataManager::instance.get(), &dm);
    EXPECT_EQ(engine::GameObject::Find("Managers/DataManager"), &holder);
}

TEST(DataManagerLoadTest, SecondObjectDestroysItselfAndLoadsNothing) {
    DataTest t;
    engine::GameObject& second = engine::GameObject::Create("DataManager2");
    DataManager& other = second.AddComponent<DataManager>();
    EXPECT_EQ(DataManager::instance.get(), t.dm);
    // The second manager has already found the first one during AddComponent, so it holds no
    // content and its object is marked for destruction. It can still be read here because the
    // destruction is only pending; after the Step below it must not be touched.
    EXPECT_FALSE(other.m_normalData.has_value());
    EXPECT_TRUE(second.destroyPending());
    t.run->engine.Step(1.0f / 60);
    EXPECT_EQ(DataManager::instance.get(), t.dm);
}

TEST(DataManagerLoadTest, MissingAssetLeavesItsFieldEmptyAndIsLogged) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path());
    std::filesystem::remove(content.path() / "GameData/ChallengeData.json");
    // The capture starts before the run because the manager loads its content, and logs what is
    // missing, while it is being created.
    engine::LogCapture log;
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_FALSE(dm.m_challengeData.has_value());
    EXPECT_TRUE(dm.m_normalData.has_value());
    EXPECT_TRUE(log.Contains("Content asset missing: GameData/ChallengeData"));
    EXPECT_FALSE(run.engine.quitRequested());
    // With no challenge record the lookups answer with a count of 0 and a null item, so callers
    // need no check of their own on the optional.
    EXPECT_EQ(dm.GetChallengeLevelCount(), 0);
    EXPECT_EQ(dm.GetChallengeItem(), nullptr);
}

TEST(DataManagerLoadTest, UnreadableAssetEndsTheRunWithPathAndReasonAndAssignsNothing) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path());
    // The text stops inside the array, so it cannot be parsed.
    enginetest::WriteFile(content.path() / "GameData/NormalData.json", "{\"NormalList\":[");
    engine::LogCapture log;
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_THAT(dm.contentError(), HasSubstr("GameData/NormalData: not valid JSON"));
    EXPECT_TRUE(log.Contains("GameData/NormalData: not valid JSON"));
    EXPECT_TRUE(run.engine.quitRequested());
    // The theme and tuning files are intact, yet their fields stay empty too: one unreadable asset
    // keeps the whole set from being assigned, so the manager never holds part of it.
    EXPECT_FALSE(dm.m_themeConfig.has_value());
    EXPECT_FALSE(dm.m_normalData.has_value());
    EXPECT_TRUE(dm.m_colorLine.empty());
}

TEST(DataManagerLoadTest, MissingTuningEndsTheRun) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path());
    // Unlike the missing challenge asset, which is only logged, a missing tuning asset counts as a
    // content error and requests a quit.
    std::filesystem::remove(content.path() / "GameData/Tuning.json");
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_THAT(dm.contentError(), HasSubstr("GameData/Tuning: missing"));
    EXPECT_TRUE(run.engine.quitRequested());
}

TEST(DataManagerLoadTest, LoadConfigKeepsFieldsThatHoldARecord) {
    DataTest t;
    // One record is shortened and another removed, which tells filling gaps from reloading: the
    // level list keeps its single entry because its record is present, while the challenges come
    // back from the file as 30.
    t.dm->EditContent([](ContentCatalogue& c) {
        c.normalData()->NormalList.resize(1);
        c.challengeData().reset();
    });
    t.dm->LoadConfig();
    EXPECT_EQ(t.dm->m_normalData->NormalList.size(), 1u);
    EXPECT_EQ(t.dm->GetChallengeLevelCount(), 30);
}

// ---------------------------------------------------------------- lookups over progress

TEST(DataManagerLookupTest, ThemeListIsSetForKnownDifficultiesOnly) {
    DataTest t;
    const std::vector<SearchConfig::ThemeItem>* list = nullptr;
    t.dm->GetThemeList(L::Medium, list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);
    // The list still points at the medium themes here, so null afterwards shows that an unknown
    // difficulty clears the output instead of leaving the old pointer in it.
    t.dm->GetThemeList(static_cast<L>(7), list);
    EXPECT_EQ(list, nullptr);
}

TEST(DataManagerLookupTest, ChallengeItemFollowsTheStoredIndex) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(dm.GetChallengeItem(), nullptr);  // index 0 before the first day change
    EXPECT_EQ(dm.GetChallengeTitle(), "");
    dm.AddChallengeIndex();
    dm.AddChallengeIndex();
    EXPECT_EQ(dm.GetChallengeItem()->nItemId, 2);
    EXPECT_EQ(dm.GetChallengeTitle(), "Challenge 2");
}

TEST(DataManagerLookupTest, InfiniteItemsFollowTheChosenDifficulty) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetInfiniteDifficulty(L::Medium);
    EXPECT_EQ(dm.GetInfiniteDataCount(), 5);
    // Reading an item also moves the stored number on: starting from 1, the two reads give items 1
    // and 2 and leave 3 as the next. A caller that needs the same item twice has to keep the
    // pointer, not call again.
    EXPECT_EQ(dm.GetInfiniteDataItem()->sThemeName, "Infinite 1-1");
    EXPECT_EQ(dm.GetInfiniteDataItem()->sThemeName, "Infinite 1-2");
    EXPECT_EQ(dm.GetInfinitePlayCount(), 3);
    dm.SetInfiniteDifficulty(static_cast<L>(9));
    EXPECT_EQ(dm.GetInfiniteDataCount(), 0);
    EXPECT_EQ(dm.GetInfiniteDataItem(), nullptr);
}

TEST(DataManagerLookupTest, StoredInfiniteNumberBeyondShrunkContentGivesTheFirstItem) {
    DataTest t;
    // The easy list has 4 items, so a stored 9 points past its end.
    t.run->engine.prefs().SetInt("InfiniteDifficultyEasy-DataId", 9);
    EXPECT_EQ(t.dm->GetInfiniteDataItem()->nItemId, 1);
}

TEST(DataManagerLookupTest, ChestsOfAThemeByItsNumber) {
    DataTest t;  // easy themes of 2, 2, 15, 20, 21 and 24 levels
    // Theme numbers count from 1: number 3 has 15 levels with chests at 7 and 15, and number 6 has
    // 24 levels with chests at 8, 16 and 24. In both the final chest falls on the last level.
    EXPECT_EQ(t.dm->GetThemesTreasureInfo(L::Easy, 3), (std::vector<int>{7, 15}));
    EXPECT_EQ(t.dm->GetThemesTreasureInfo(L::Easy, 6), (std::vector<int>{8, 16, 24}));
}

// ---------------------------------------------------------------- board view tuning

TEST(DataManagerTuningTest, DifficultyInfoIsSharedBetweenCallers) {
    DataTest t;
    // TestTuning gives Medium 5 + 2 * 1 = 7, so reading 5 through both the getter and the field
    // shows that they use the edited record and not a copy taken at loading. Hard keeps 5 + 2 * 2
    // = 9.
    t.dm->EditContent(
        [](ContentCatalogue& c) { c.tuning().m_difficultyInfoList[1].maxWordsNum = 5; });
    EXPECT_EQ(t.dm->GetDifficultyInfo(L::Medium).maxWordsNum, 5);
    EXPECT_EQ(t.dm->m_difficultyInfoList[1].maxWordsNum, 5);
    EXPECT_EQ(t.dm->GetDifficultyInfo(L::Hard).maxWordsNum, 9);
}

TEST(DataManagerTuningTest, LineColoursTakeTurnsAndRestart) {
    DataTest t;  // three colours
    DataManager& dm = *t.dm;
    dm.InitLineSprite();
    std::vector<std::string> names;
    // Each call hands out a colour and steps on; after line/2 the turn wraps, so the fourth and
    // fifth reads repeat the first two.
    for (int i = 0; i < 5; ++i) {
        names.push_back(dm.GetCurrentLineColor().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"line/0", "line/1", "line/2", "line/0", "line/1"}));
    // After five reads the next turn would be line/2, so line/0 below can only come from the
    // restart.
    dm.InitLineSprite();
    EXPECT_EQ(dm.GetCurrentLineColor().name, "line/0");
}

TEST(DataManagerTuningTest, FlyWordBackgroundMatchesTheLineColour) {
    DataTest t;
    EXPECT_EQ(t.dm->GetFlyWordBg(engine::Sprite{"line/2"}).name, "word/bg2");
    // A sprite that is not among the line colours falls back to the first background.
    EXPECT_EQ(t.dm->GetFlyWordBg(engine::Sprite{"line/9"}).name, "word/bg0");
}

TEST(DataManagerTuningTest, LineWidthOfTheCurrentBoard) {
    DataTest t;
    // The width is 0 until a difficulty is set; Hard then gives 100 - 20 * 2 = 60.
    EXPECT_EQ(t.dm->GetLinkLineWidth(), 0);
    t.dm->SetLikeLineWidth(L::Hard);
    EXPECT_EQ(t.dm->GetLinkLineWidth(), 60);
}

TEST(DataManagerTuningTest, AppliedTuningReplacesPricesAndColours) {
    DataTest t;
    DataTuning tuning = TestTuning(2);
    tuning.m_hintMinusGold = 7;
    t.dm->ApplyTuning(tuning);
    EXPECT_EQ(t.dm->m_hintMinusGold, 7);
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::Hint), 7);
    EXPECT_EQ(t.dm->m_colorLine.size(), 2u);
}

// ---------------------------------------------------------------- play choice

TEST(DataManagerChoiceTest, PlayChoiceFieldsStartAsDocumented) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(dm.CurrentModeType(), ModeType::Normal);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_difficulty, L::Easy);
    EXPECT_EQ(dm.GetChallengeLevelInfo().m_levelId, 0);
    // The outputs start with values other than the defaults, so the checks below show that the
    // call writes Easy, 1 and 1 even though it returns false in Normal mode.
    L difficulty = L::Pro;
    int theme = 0;
    int level = 0;
    EXPECT_FALSE(dm.GetCurrentThemeLevel(difficulty, theme, level));
    EXPECT_EQ(difficulty, L::Easy);
    EXPECT_EQ(theme, 1);
    EXPECT_EQ(level, 1);
}

TEST(DataManagerChoiceTest, CurrentNormalLevelOnlyInNormalMode) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetCurrentNormalLevel(7);
    int level = -1;
    EXPECT_TRUE(dm.GetCurrentNormalLevel(level));
    EXPECT_EQ(level, 7);
    dm.SetCurrentModeType(ModeType::Infinite);
    EXPECT_FALSE(dm.GetCurrentNormalLevel(level));
    // In another mode the output is overwritten with 0, but the chosen level is not lost:
    // GetNormalLevelNumber still gives 7.
    EXPECT_EQ(level, 0);
    EXPECT_EQ(dm.GetNormalLevelNumber(), 7);
}

TEST(DataManagerChoiceTest, ThemeLevelChoiceIsReadInThemeModeOnly) {
    DataTest t;
    DataManager& dm = *t.dm;
    // The choice is stored while the mode is still Normal; the mode only decides whether
    // GetCurrentThemeLevel hands it out.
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

TEST(DataManagerChoiceTest, ChallengeLevelChoice) {
    DataTest t;
    t.dm->SetChallengeLevelInfo(L::Hard, 12);
    EXPECT_EQ(t.dm->GetChallengeLevelInfo().m_difficulty, L::Hard);
    EXPECT_EQ(t.dm->GetChallengeLevelInfo().m_levelId, 12);
}

TEST(DataManagerChoiceTest, NormalBoardSizeGivesItsDifficulty) {
    DataTest t;
    // The lookup also remembers its answer, which GetLevelDifficultyNormal then returns, so the
    // two calls depend on this order.
    EXPECT_EQ(t.dm->GetLevelDifficulty(9, 7), L::Medium);
    EXPECT_EQ(t.dm->GetLevelDifficultyNormal(), L::Medium);
    EXPECT_EQ(t.dm->GetLevelDifficulty(6, 5), L::Easy);
    EXPECT_EQ(t.dm->GetLevelDifficultyNormal(), L::Easy);
}

TEST(DataManagerChoiceTest, UnknownBoardSizeKeepsTheLastDifficulty) {
    DataTest t;
    t.dm->GetLevelDifficulty(13, 11);
    // 7 by 9 is the medium board with rows and columns swapped, which matches no known size. The
    // Pro answer for 13 by 11 is returned again and stays remembered.
    EXPECT_EQ(t.dm->GetLevelDifficulty(7, 9), L::Pro);
    EXPECT_EQ(t.dm->GetLevelDifficultyNormal(), L::Pro);
}

// ---------------------------------------------------------------- progress in the store

TEST(DataManagerProgressTest, ThemeStateIsReadWithoutWriting) {
    DataTest t;
    // Nothing is stored for either theme, so both answers are defaults worked out from the theme
    // number. Reading them must not create the keys or leave a change waiting for a save.
    EXPECT_FALSE(t.dm->GetThemeState(L::Hard, 6));
    EXPECT_TRUE(t.dm->GetThemeState(L::Hard, 2));
    EXPECT_FALSE(t.run->engine.prefs().HasKey("theHardtheme6state"));
    EXPECT_FALSE(t.run->engine.prefs().HasKey("theHardtheme2state"));
    EXPECT_FALSE(t.run->engine.prefs().hasPendingChanges());
}

TEST(DataManagerProgressTest, FlushedWriteIsOnDiskAtOnce) {
    DataTest t;
    t.dm->SetCurrentNormalLevel(4);
    // A second store on the same folder sees only what was written to disk, and the default of -1
    // would reveal a missing key.
    engine::PrefStore disk(t.data.path());
    EXPECT_EQ(disk.GetInt("NormalCurrentLevel", -1), 4);
}

TEST(DataManagerProgressTest, ProgressSurvivesARestart) {
    DataTest t;
    t.dm->SetCurrentNormalLevel(12);
    t.dm->SetNormalTodoLevel(12);
    t.dm->SetThemeStateOpen(L::Easy, 20);
    t.dm->AddGoldNumber(40);
    // Restart destroys the old manager, so only the returned reference may be used from here on.
    // The gold expected below is the starting 300 plus 40.
    DataManager& again = t.Restart();
    EXPECT_EQ(again.GetNormalLevelNumber(), 12);
    int todo = 0;
    again.GetNormalTodoLevel(todo);
    EXPECT_EQ(todo, 12);
    EXPECT_TRUE(again.GetThemeState(L::Easy, 20));
    EXPECT_EQ(again.GetCurrentGoldCount(), 340);
}

// Every write the screens make, with the data folder's disk full: none throws, each is read
// back from memory, the failure is logged once, and the first save once space is back writes
// them all.
TEST(DataManagerProgressTest, WithTheDiskFullEveryWriteIsKeptInMemoryAndSavedOnceSpaceIsBack) {
    if (!enginetest::FullDisk::kAvailable) {
        GTEST_SKIP() << "no file size limit to fill the disk with here";
    }
    DataTest t;
    t.dm->SetCurrentNormalLevel(2);  // the store's files exist before the disk fills
    engine::LogCapture log;
    // The disk fills only once the capture is running, so the first failed save is among the lines
    // counted below.
    enginetest::FullDisk disk;
    const std::vector<std::pair<const char*, std::function<void(DataManager&)>>> writes = {
        {"Infinite number", [](DataManager& d) { d.GetInfiniteDataId(); }},
        {"Normal level", [](DataManager& d) { d.SetCurrentNormalLevel(3); }},
        {"Normal reached", [](DataManager& d) { d.SetNormalTodoLevel(3); }},
        {"theme opened", [](DataManager& d) { d.SetThemeStateOpen(L::Hard, 30); }},
        {"theme progress", [](DataManager& d) { d.SetThemeProgress(L::Easy, 1, 2); }},
        {"challenge", [](DataManager& d) { d.AddChallengeIndex(); }},
        {"gold", [](DataManager& d) { d.AddGoldNumber(40); }},
        {"goods", [](DataManager& d) { d.AddGoodNumber(GoodsType::Hint, 1); }},
        {"owed gold", [](DataManager& d) { d.GetOwedLevelGold(L::Easy, 0, 0); }},
        {"settlement", [](DataManager& d) { d.SettleLevelGold(10); }},
        {"gift", [](DataManager& d) { d.OweLevelGift(5, "1,1,1,1"); }},
        {"sentence", [](DataManager& d) { d.SetSentenceComplete(7); }},
    };
    for (const auto& [name, write] : writes) {
        EXPECT_NO_THROW(write(*t.dm)) << name;
    }
    // These values exist only in memory. The infinite number moved from 1 to 2, and the gold is
    // 300 + 40 from the direct addition + 10 from the settlement, which pays its own argument and
    // not the amount drawn just before it.
    EXPECT_EQ(t.dm->GetInfinitePlayCount(), 2);
    EXPECT_EQ(t.dm->GetNormalLevelNumber(), 3);
    EXPECT_EQ(t.dm->GetCurrentGoldCount(), 350);
    EXPECT_TRUE(t.run->engine.prefs().hasPendingChanges());
    int failures = 0;
    for (const auto& line : log.lines()) {
        failures += line.text.find("saving the preferences failed") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failures, 1) << "logged once, not at every write";

    disk.GiveSpaceBack();
    // Writing one unrelated key is enough: its save also carries every change left pending by the
    // failed ones.
    t.dm->SetGoodCount(GoodsType::Magic, 4);
    EXPECT_FALSE(t.run->engine.prefs().hasPendingChanges());
    engine::PrefStore saved(t.data.path());
    EXPECT_EQ(saved.GetInt("NormalCurrentLevel"), 3);
    EXPECT_EQ(saved.GetInt("goodCoincount"), 350);
    EXPECT_EQ(saved.GetInt("ChallengeIndex"), 1);
    EXPECT_EQ(saved.GetString("giftowed"), "1,1,1,1");
    EXPECT_EQ(saved.GetInt("goodMagiccount"), 4);
}

// Gold and levels that no game wrote, in the file as 64-bit integers: the game starts with them
// in range (the gold at its cap, not 0 or -1), pays the owed gold without overflowing, and the
// file holds the repaired values from then on.
TEST(DataManagerProgressTest, NumbersOutOfRangeInTheFileAreRepairedAtTheStart) {
    DataTest t;
    // The run has to end before the file is edited, because its store still holds the old values
    // and is saved at quit, which could undo the rows inserted below.
    t.run.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((t.data.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // Cut to 32 bits, 4294967296 (2^32) would become 0 and 9223372036854775807 (2^63 - 1) would
    // become -1, so the range has to be applied to the 64-bit value before it is narrowed.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT OR REPLACE INTO prefs VALUES('goodCoincount', 4294967296), "
                           "('goodHintcount', 9223372036854775807), ('levelgoldowed', 2147483647), "
                           "('NormalCurrentLevel', -1), ('ChallengeIndex', 2147483647)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    // The run is rebuilt by hand, which does not refresh t.dm as Restart would, so the test goes
    // on with the local dm.
    t.run = std::make_unique<DataRun>(t.data.path(), t.content.path());
    DataManager& dm = t.run->CreateDataManager();
    EXPECT_EQ(dm.GetCurrentGoldCount(), StoredRange::kMostCount);
    EXPECT_EQ(dm.GetGoodCount(GoodsType::Hint), StoredRange::kMostCount);
    EXPECT_EQ(dm.GetNormalLevelNumber(), 1);
    // A challenge index that is too large goes back to 1 and is not cut to an upper limit, unlike
    // the counts above.
    EXPECT_EQ(dm.GetChallengeIndex(), 1);
    EXPECT_TRUE(log.Contains("NormalCurrentLevel of -1"));
    engine::PrefStore saved(t.data.path());
    EXPECT_EQ(saved.GetInt("goodCoincount"), StoredRange::kMostCount);
    EXPECT_EQ(saved.GetInt("levelgoldowed"), 0);
    EXPECT_EQ(saved.GetInt("NormalCurrentLevel"), 1);
    EXPECT_EQ(saved.GetInt("ChallengeIndex"), 1);
}

// ---------------------------------------------------------------- gold

// The gold of a finished level is drawn once and owed until its settlement pays it; a run
// killed in between (nothing of the run saved but the debt) has it paid at the next start.
TEST(DataManagerGoldTest, TheOwedLevelGoldIsDrawnOnceAndPaidAtTheNextStartWhenUnsettled) {
    DataTest t;
    const int gold = t.dm->GetOwedLevelGold(L::Easy, 0, 0);
    EXPECT_GT(gold, 0);
    // Pro pays from a higher range, but a debt is already open, so its amount is returned and the
    // difficulty has no effect.
    EXPECT_EQ(t.dm->GetOwedLevelGold(L::Pro, 0, 0), gold) << "the finish's draw, not a new one";
    {
        // The block closes this store before Restart opens the folder again.
        engine::PrefStore disk(t.data.path());
        EXPECT_EQ(disk.GetInt("levelgoldowed"), gold) << "owed on disk at once";
    }
    DataManager& again = t.Restart();
    // The start adds the stored debt to the initial 300 and clears it, so the second restart finds
    // nothing left to pay.
    EXPECT_EQ(again.GetCurrentGoldCount(), 300 + gold);
    EXPECT_EQ(again.wallet().OwedGold(), 0);
    EXPECT_EQ(t.Restart().GetCurrentGoldCount(), 300 + gold) << "paid once";
}

TEST(DataManagerGoldTest, SettlingPaysTheAmountAndClearsTheDebtSoTheNextStartPaysNothing) {
    DataTest t;
    const int gold = t.dm->GetOwedLevelGold(L::Easy, 0, 0);
    // The caller decides the amount: twice the draw is added in full, and the debt drops to 0, not
    // to a remainder. A debt left behind would be paid again at the restart below.
    t.dm->SettleLevelGold(2 * gold);
    {
        engine::PrefStore disk(t.data.path());
        EXPECT_EQ(disk.GetInt("goodCoincount"), 300 + 2 * gold);
        EXPECT_EQ(disk.GetInt("levelgoldowed"), 0);
    }
    EXPECT_EQ(t.Restart().GetCurrentGoldCount(), 300 + 2 * gold);
}

// The day's reward of a challenge is used up by the gold it owes, in the same save; a second
// finish that day owes nothing.
TEST(DataManagerGoldTest, AChallengeOwesItsGoldOncePerDayAndMarksTheRewardUsedWithIt) {
    DataTest t;
    const std::optional<int> gold = t.dm->GetOwedChallengeGold(L::Hard);
    ASSERT_TRUE(gold.has_value());
    // The reward is already marked as used here, yet the call still answers, because an open debt
    // takes precedence over the mark. Once SettleLevelGold has cleared the debt, the mark gives
    // nullopt.
    EXPECT_EQ(t.dm->GetOwedChallengeGold(L::Hard), gold) << "the settlement reads the finish's";
    {
        engine::PrefStore disk(t.data.path());
        EXPECT_EQ(disk.GetInt("levelgoldowed"), *gold);
        EXPECT_EQ(disk.GetInt("challengedifficultyHardisUse"), 1);
    }
    t.dm->SettleLevelGold(*gold);
    EXPECT_EQ(t.dm->GetOwedChallengeGold(L::Hard), std::nullopt);
}

TEST(DataManagerGoldTest, GoldChangesRaiseTheNotification) {
    DataTest t;
    DataManager& dm = *t.dm;
    GoldWatcher watcher;
    dm.AddGoldNumber(25);
    EXPECT_EQ(watcher.raised, 1);
    EXPECT_EQ(dm.m_currentGoldCount, 325);
    dm.MinusGoldNumber(5);
    EXPECT_EQ(watcher.raised, 2);
    dm.SetGoodCount(GoodsType::Hint, 0);
    // With no hints left the price is taken in gold, and that raises the third notification;
    // setting the hint count raised none.
    EXPECT_TRUE(dm.MinusGoodNumber(GoodsType::Hint, 1));  // paid with gold
    EXPECT_EQ(watcher.raised, 3);
    // SetGoodCount raises nothing even for Coin, so a listener is not told of gold set this way.
    dm.SetGoodCount(GoodsType::Coin, 10);
    EXPECT_EQ(watcher.raised, 3);
}

TEST(DataManagerGoldTest, GoldAddedBeforeAnyReadAddsToTheStoredCount) {
    DataTest t;
    t.dm->AddGoldNumber(40);
    DataManager& again = t.Restart();
    // The new manager has not been asked for its gold yet. The addition has to start from the
    // stored 340 and not from a field that was never filled.
    again.AddGoldNumber(10);
    EXPECT_EQ(again.GetCurrentGoldCount(), 350);
}

TEST(DataManagerGoldTest, ReplayedThemeLevelPaysTenToTwentyInThemeModeOnly) {
    DataTest t;
    DataManager& dm = *t.dm;
    // With progress at 6, lower levels count as replays, while level 6 itself still pays the full
    // award.
    dm.SetThemeProgress(L::Medium, 1, 6);
    const auto range = [&](int level) {
        // The ordered map puts the lowest and highest of 1000 draws at its ends, and the manager's
        // fixed seed makes them repeatable. The medium award {30, 40} excludes its upper end,
        // giving 30 to 39, while the replay range includes 20.
        std::map<int, int> seen;
        for (int i = 0; i < 1000; ++i) {
            ++seen[dm.GetLevelFinishGoldCount(L::Medium, 1, level)];
        }
        return std::pair{seen.begin()->first, seen.rbegin()->first};
    };
    dm.SetCurrentModeType(ModeType::Theme);
    EXPECT_EQ(range(3), (std::pair{10, 20}));
    EXPECT_EQ(range(6), (std::pair{30, 39}));
    dm.SetCurrentModeType(ModeType::Normal);
    // The same level 3 now pays the full award, since theme progress counts only in Theme mode.
    EXPECT_EQ(range(3), (std::pair{30, 39}));
}

}  // namespace
