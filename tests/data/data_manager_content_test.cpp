/*
 * Checks how DataManager loads the content and tuning assets and answers lookups over them. A test
 * writes a generated content set into a temporary folder, starts the headless engine on it and
 * adds the manager as a component; loading happens during that step, so files and log captures
 * have to be prepared before it. The load tests then look at the manager's fields, contentError(),
 * the log and the quit request. The lookup and tuning tests compare results with numbers that
 * follow from the default ContentShape and TestTuning, so a change to either fixture moves the
 * expected values here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "tests/data/data_fixture.h"

namespace {

using ::testing::HasSubstr;
using L = LevelDifficulty;

// The book holds the themes of all difficulties in one list: 6 + 1 + 0 + 1 = 8. The font size of
// Hard, index 2, is 70 - 10 * 2 = 50.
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
    EXPECT_EQ(dm.m_sentenceConfig->SentenceList.size(), 8u);
    EXPECT_EQ(dm.GetDifficultyInfo(L::Pro).boardRowCount, 13);
    EXPECT_EQ(dm.GetCharFontSize(L::Hard), 50);
    EXPECT_EQ(dm.m_hintMinusGold, 25);
    ASSERT_EQ(dm.m_colorLine.size(), 3u);
    EXPECT_EQ(dm.m_colorLine[2].name, "line/2");
}

// As a child object the manager depends on its root to outlive the scene, so the test marks only
// the parent with DontDestroyOnLoad and expects the manager to stay where it is in the hierarchy.
TEST(DataManagerLoadTest, StaysUnderASurvivingParentAcrossSceneChanges) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path(), {});
    DataRun run(data.path(), content.path());
    run.engine.scenes().Register("A", [] { engine::GameObject::Create("Canvas"); });
    run.engine.scenes().Register("B", [] { engine::GameObject::Create("Canvas"); });
    run.engine.Start("A");
    engine::GameObject& managers = engine::GameObject::Create("Managers");
    managers.DontDestroyOnLoad();
    engine::GameObject& holder = engine::GameObject::Create("DataManager", &managers);
    DataManager& dm = holder.AddComponent<DataManager>();
    EXPECT_EQ(holder.parent(), &managers);
    engine::SceneManager::LoadScene("B");
    // Frames have to run between the request for scene B and the checks, so that the change can
    // take place.
    run.engine.Step(1.0f / 60);
    run.engine.Step(1.0f / 60);
    EXPECT_EQ(DataManager::instance.get(), &dm);
    EXPECT_EQ(engine::GameObject::Find("Managers/DataManager"), &holder);
}

// The first manager keeps the instance slot. The second is only marked for destruction when added,
// so its fields are read before the next frame; the check after that frame shows that removing it
// does not clear the slot.
TEST(DataManagerLoadTest, SecondObjectDestroysItselfAndLoadsNothing) {
    DataTest t;
    engine::GameObject& second = engine::GameObject::Create("DataManager2");
    DataManager& other = second.AddComponent<DataManager>();
    EXPECT_EQ(DataManager::instance.get(), t.dm);
    EXPECT_FALSE(other.m_normalData.has_value());
    EXPECT_TRUE(second.destroyPending());
    t.run->engine.Step(1.0f / 60);
    EXPECT_EQ(DataManager::instance.get(), t.dm);
}

// A missing content asset is not fatal: the run goes on without a quit request, and the gap shows
// up later, when a getter that needs the field throws bad_optional_access.
TEST(DataManagerLoadTest, MissingAssetLeavesItsFieldEmptyAndIsLogged) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path(), {});
    std::filesystem::remove(content.path() / "GameData/ChallengeData.json");
    // The capture has to exist before the manager is added, because the message is logged while
    // the assets load.
    engine::LogCapture log;
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_FALSE(dm.m_challengeData.has_value());
    EXPECT_TRUE(dm.m_normalData.has_value());
    EXPECT_TRUE(log.Contains("Content asset missing: GameData/ChallengeData"));
    EXPECT_FALSE(run.engine.quitRequested());
    EXPECT_THROW(dm.GetChallengeLevelCount(), std::bad_optional_access);
}

// One damaged file: name becomes the test's suffix, file is relative to the content folder, text
// replaces the whole file, and message is the part expected both in contentError() and in the log.
struct BrokenAsset {
    const char* name;
    const char* file;
    const char* text;
    const char* message;
};

class DataManagerBrokenAssetTest : public ::testing::TestWithParam<BrokenAsset> {};

// Loading is all or nothing for malformed assets: whichever file is broken, content and tuning
// fields alike stay empty and the engine is asked to quit.
TEST_P(DataManagerBrokenAssetTest, EndsTheRunWithPathAndReasonAndAssignsNothing) {
    const BrokenAsset& broken = GetParam();
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path(), {});
    WriteText(content.path() / broken.file, broken.text);
    engine::LogCapture log;
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_THAT(dm.contentError(), HasSubstr(broken.message));
    EXPECT_TRUE(log.Contains(broken.message));
    EXPECT_TRUE(run.engine.quitRequested());
    // Not even the assets read before the broken one are kept.
    EXPECT_FALSE(dm.m_themeConfig.has_value());
    EXPECT_FALSE(dm.m_normalData.has_value());
    EXPECT_TRUE(dm.m_colorLine.empty());
}

// Each message starts with the resource path without its extension, and where a field is at fault,
// the route to it with zero-based indexes follows. The cases go from broken syntax and a wrong
// root to faults inside nested lists. In MissingList the three empty lists are accepted and only
// the absent one is reported. The names must be unique and alphanumeric, as googletest builds test
// names from them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerBrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"NotJson", "GameData/NormalData.json", "{\"NormalList\":[",
                    "GameData/NormalData: not valid JSON"},
        BrokenAsset{"WrongRoot", "Asset/SentenceItem.json", "[]",
                    "Asset/SentenceItem: expected an object, found array"},
        BrokenAsset{"MissingList", "GameData/InfiniteData.json",
                    "{\"EasyList\":[],\"MediumList\":[],\"HardList\":[]}",
                    "GameData/InfiniteData: ProList: missing"},
        BrokenAsset{"WrongFieldType", "GameData/ChallengeData.json",
                    "{\"challengeList\":[{\"nItemId\":\"1\",\"sThemeName\":\"x\",\"sMedium\":\"\","
                    "\"sHard\":\"\",\"sPro\":\"\"}]}",
                    "GameData/ChallengeData: challengeList[0].nItemId: expected an integer, found "
                    "string"},
        BrokenAsset{
            "NestedField", "Asset/ThemeItem.json",
            "{\"EasyTheme\":[{\"themeID\":1,\"themeName\":\"A\",\"LevelList\":[{\"levelID\":"
            "1,\"titleName\":\"t\",\"sentence\":\"s\",\"sentenceID\":3,\"wordList\":[1]}]}],"
            "\"MediumTheme\":[],\"HardTheme\":[],\"ProTheme\":[]}",
            "Asset/ThemeItem: EasyTheme[0].LevelList[0].wordList[0]: expected a string"},
        BrokenAsset{"TuningWrongSize", "GameData/Tuning.json", "{\"m_difficultyInfoList\":[]}",
                    "GameData/Tuning: m_difficultyInfoList: needs 4 entries, found 0"}),
    [](const auto& param) { return std::string(param.param.name); });

// Unlike a content asset, the tuning is required, so its absence is treated like a malformed file.
TEST(DataManagerLoadTest, MissingTuningEndsTheRun) {
    enginetest::TempDir data;
    enginetest::TempDir content;
    WriteContent(content.path(), {});
    std::filesystem::remove(content.path() / "GameData/Tuning.json");
    DataRun run(data.path(), content.path());
    DataManager& dm = run.CreateDataManager();
    EXPECT_THAT(dm.contentError(), HasSubstr("GameData/Tuning: missing"));
    EXPECT_TRUE(run.engine.quitRequested());
}

// A second LoadConfig fills only the empty fields: the list cut to 1 record stays at 1, while the
// reset challenge data is read again with all 30.
TEST(DataManagerLoadTest, LoadConfigKeepsFieldsThatHoldARecord) {
    DataTest t;
    t.dm->m_normalData->NormalList.resize(1);
    t.dm->m_challengeData.reset();
    t.dm->LoadConfig();
    EXPECT_EQ(t.dm->m_normalData->NormalList.size(), 1u);
    EXPECT_EQ(t.dm->m_challengeData->challengeList.size(), 30u);
}

// Level numbers start at 1, so 0 and 31 both lie just outside the 30 records and throw instead of
// returning a default.
TEST(DataManagerLookupTest, NormalItemsByNumberWithinTheList) {
    DataTest t;
    EXPECT_EQ(t.dm->GetNormalLevelItem(1).sThemeName, "Normal 1");
    EXPECT_EQ(t.dm->GetNormalLevelItem(30).nItemId, 30);
    EXPECT_THROW(t.dm->GetNormalLevelItem(0), std::out_of_range);
    EXPECT_THROW(t.dm->GetNormalLevelItem(31), std::out_of_range);
}

// Two ways of addressing are mixed here. GetThemeItem and GetThemeLevelItem take ids from 1 and
// return null when nothing matches, while GetThemeLevelCount and GetThemeTitle take positions from
// 0 and throw past the end. An unknown difficulty gives null, zero or an empty title, even with
// position 99.
TEST(DataManagerLookupTest, ThemesByDifficultyNumberAndPosition) {
    DataTest t;
    DataManager& dm = *t.dm;
    const auto unknown = static_cast<L>(7);
    const std::vector<SearchConfig::ThemeItem>* list = nullptr;
    dm.GetThemeList(L::Medium, list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);
    // The pointer still holds the Medium list from the call above, so this shows that an unknown
    // difficulty overwrites it with null.
    dm.GetThemeList(unknown, list);
    EXPECT_EQ(list, nullptr);

    EXPECT_EQ(dm.GetThemeCount(L::Easy), 6);
    EXPECT_EQ(dm.GetThemeCount(L::Hard), 0);
    EXPECT_EQ(dm.GetThemeCount(unknown), 0);
    EXPECT_EQ(dm.GetThemeItem(L::Easy, 4)->themeName, "Theme 0-4");
    EXPECT_EQ(dm.GetThemeItem(L::Easy, 7), nullptr);
    EXPECT_EQ(dm.GetThemeItem(unknown, 1), nullptr);
    // The fixture builds the id as (0 + 1) * 10000 + 3 * 100 + 15 = 10315; 15 is also the last
    // level of that theme, so 16 finds nothing.
    EXPECT_EQ(dm.GetThemeLevelItem(L::Easy, 3, 15)->sentenceID, 10315);
    EXPECT_EQ(dm.GetThemeLevelItem(L::Easy, 3, 16), nullptr);
    EXPECT_EQ(dm.GetThemeLevelItem(L::Easy, 9, 1), nullptr);

    EXPECT_EQ(dm.GetThemeLevelCount(L::Easy, 5), 24);
    EXPECT_EQ(dm.GetThemeLevelCount(unknown, 99), 0);
    EXPECT_THROW(dm.GetThemeLevelCount(L::Easy, 6), std::out_of_range);
    EXPECT_EQ(dm.GetThemeTitle(L::Medium, 0), "Theme 1-1");
    EXPECT_EQ(dm.GetThemeTitle(unknown, 0), "");
    EXPECT_THROW(dm.GetThemeTitle(L::Hard, 0), std::out_of_range);
    EXPECT_EQ(dm.GetAllThemeLevelCount(), 2 + 2 + 15 + 20 + 21 + 24 + 3 + 1);
}

// Two levels now share id 1. Comparing addresses also proves that the lookup returns a pointer
// into the stored list, not a copy.
TEST(DataManagerLookupTest, RepeatedLevelIdFindsTheFirst) {
    DataTest t;
    auto& levels = t.dm->m_themeConfig->EasyTheme[0].LevelList;
    levels[1].levelID = 1;
    EXPECT_EQ(t.dm->GetThemeLevelItem(L::Easy, 1, 1), &levels[0]);
}

// The stored index counts from 1 and starts at 0, which means no challenge yet: the item is null
// and the title empty. Two increments lead to the record with id 2.
TEST(DataManagerLookupTest, ChallengeItemFollowsTheStoredIndex) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(dm.GetChallengeLevelCount(), 30);
    EXPECT_EQ(dm.GetChallengeItem(), nullptr);  // index 0 before the first day change
    EXPECT_EQ(dm.GetChallengeTitle(), "");
    dm.AddChallengeIndex();
    dm.AddChallengeIndex();
    EXPECT_EQ(dm.GetChallengeItem()->nItemId, 2);
    EXPECT_EQ(dm.GetChallengeTitle(), "Challenge 2");
}

// The book lists themes in difficulty order, so positions 0 to 5 are Easy, 6 is Medium and 7 is
// Pro. Names must match exactly, including case.
TEST(DataManagerLookupTest, BookEntriesByPositionAndName) {
    DataTest t;
    DataManager& dm = *t.dm;
    EXPECT_EQ(dm.GetBookThemeCount(), 8);
    EXPECT_EQ(dm.GetBookThemeItem(6).themeName, "Theme 1-1");
    EXPECT_THROW(dm.GetBookThemeItem(8), std::out_of_range);
    EXPECT_EQ(dm.GetBookThemeByName("Theme 3-1"), &dm.m_sentenceConfig->SentenceList[7]);
    EXPECT_EQ(dm.GetBookThemeByName("theme 3-1"), nullptr);
}

// The getter returns a reference to the manager's own record, so a caller's change is seen by
// later callers. Medium starts at 5 + 2 * 1 = 7 and Hard keeps 5 + 2 * 2 = 9.
TEST(DataManagerTuningTest, DifficultyInfoIsSharedBetweenCallers) {
    DataTest t;
    t.dm->GetDifficultyInfo(L::Medium).maxWordsNum = 5;
    EXPECT_EQ(t.dm->GetDifficultyInfo(L::Medium).maxWordsNum, 5);
    EXPECT_EQ(t.dm->GetDifficultyInfo(L::Hard).maxWordsNum, 9);
}

// GetCurrentLineColor moves on to the next colour with every call, so a caller that needs the same
// colour twice has to keep the result.
TEST(DataManagerTuningTest, LineColoursTakeTurnsAndRestart) {
    DataTest t;  // three colours
    DataManager& dm = *t.dm;
    dm.InitLineSprite();
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        names.push_back(dm.GetCurrentLineColor().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"line/0", "line/1", "line/2", "line/0", "line/1"}));
    dm.InitLineSprite();
    EXPECT_EQ(dm.GetCurrentLineColor().name, "line/0");
}

// The background is chosen by the position of the line colour's name in the tuning list; a name
// that is not there falls back to the first background.
TEST(DataManagerTuningTest, FlyWordBackgroundMatchesTheLineColour) {
    DataTest t;
    EXPECT_EQ(t.dm->GetFlyWordBg(engine::Sprite{"line/2"}).name, "word/bg2");
    EXPECT_EQ(t.dm->GetFlyWordBg(engine::Sprite{"line/9"}).name, "word/bg0");
}

// The width is 0 until a difficulty is set; Hard then gives 100 - 20 * 2 = 60.
TEST(DataManagerTuningTest, LineWidthOfTheCurrentBoard) {
    DataTest t;
    EXPECT_EQ(t.dm->GetLinkLineWidth(), 0);
    t.dm->SetLikeLineWidth(L::Hard);
    EXPECT_EQ(t.dm->GetLinkLineWidth(), 60);
}

}  // namespace
