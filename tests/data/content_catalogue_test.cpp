/*
 * Checks how a content catalogue is filled from named text assets and how its lookups answer
 * afterwards. A load test takes a set of asset texts from the fixture, erases or replaces one
 * entry, passes the set through a reader to Load, and then inspects the result: returned paths, a
 * ContentError, or the records held. The expected counts and names in the lookup tests mirror the
 * fixture's content, so a change there must be matched here. Two tests work on the tuning's JSON
 * conversion directly, without a catalogue.
 */
#include "data/content_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/content_error.h"
#include "tests/data/content_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using L = LevelDifficulty;

// A value that selects no list. Lookups by difficulty must answer it with null or 0 instead of
// reading some default list.
constexpr auto kUnknown = static_cast<L>(7);

TEST(ContentCatalogueLoadTest, LoadsEveryAssetAndTheTuning) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.NormalCount(), 30);
    EXPECT_EQ(catalogue.InfiniteCount(L::Easy), 4);
    EXPECT_EQ(catalogue.ChallengeCount(), 30);
    EXPECT_EQ(catalogue.ThemeCount(L::Easy), 6);
    EXPECT_EQ(catalogue.BookThemeCount(), 8);
    // Index 3 is the last entry, since the tuning must hold exactly four.
    EXPECT_EQ(catalogue.tuning().m_difficultyInfoList[3].boardRowCount, 13);
    EXPECT_EQ(catalogue.tuning().m_hintMinusGold, 25);
    EXPECT_THAT(catalogue.tuning().m_colorLine, ElementsAre("line/0", "line/1", "line/2"));
}

// Load returns the paths of absent assets instead of throwing, and still assigns the other
// records. An absent record differs from an empty list: the optional has no value, though the
// count reads 0 in both cases.
TEST(ContentCatalogueLoadTest, MissingAssetLeavesItsRecordEmptyAndIsReported) {
    AssetTexts assets = ContentAssets();
    assets.erase(ContentCatalogue::kChallengeAsset);
    ContentCatalogue catalogue;
    EXPECT_THAT(catalogue.Load(ReaderOf(assets)), ElementsAre("GameData/ChallengeData"));
    EXPECT_FALSE(catalogue.challengeData().has_value());
    EXPECT_TRUE(catalogue.normalData().has_value());
    EXPECT_EQ(catalogue.ChallengeCount(), 0);
    EXPECT_EQ(catalogue.FindChallenge(1), nullptr);
}

// The tuning is the asset the catalogue can't do without, so its absence throws where a missing
// challenge asset is merely reported.
TEST(ContentCatalogueLoadTest, MissingTuningFailsAndAssignsNothing) {
    AssetTexts assets = ContentAssets();
    assets.erase(ContentCatalogue::kTuningAsset);
    ContentCatalogue catalogue;
    try {
        catalogue.Load(ReaderOf(assets));
        // Reached only if Load returns normally. FAIL leaves the test at once, so the check after
        // the catch runs only when an error was thrown.
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("GameData/Tuning: missing"));
    }
    // The normal asset was intact, so an empty record here shows that nothing is stored until the
    // whole load has succeeded.
    EXPECT_FALSE(catalogue.normalData().has_value());
}

TEST(ContentCatalogueLoadTest, RecordsThatAreHeldAreNotLoadedAgain) {
    const AssetTexts assets = ContentAssets();
    ContentCatalogue catalogue;
    catalogue.Load(ReaderOf(assets));
    // The three edits mark the state before the second Load. A list cut to 1 entry would grow back
    // to 30 if it were read again, the reset record has to be refilled, and the changed tuning
    // value has to be overwritten.
    catalogue.normalData()->NormalList.resize(1);
    catalogue.challengeData().reset();
    catalogue.tuning().m_hintMinusGold = 1;
    catalogue.Load(ReaderOf(assets));
    EXPECT_EQ(catalogue.NormalCount(), 1);
    EXPECT_EQ(catalogue.ChallengeCount(), 30);
    EXPECT_EQ(catalogue.tuning().m_hintMinusGold, 25);  // the tuning is read every time
}

// One way to break an asset: the text at path is replaced, and message is the part the error must
// contain. The name becomes the suffix of the test's name, so it must be unique and made of
// letters and digits.
struct BrokenAsset {
    const char* name;
    const char* path;
    const char* text;
    const char* message;
};

class ContentCatalogueBrokenAssetTest : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(ContentCatalogueBrokenAssetTest, FailsWithPathAndReasonAndAssignsNothing) {
    const BrokenAsset& broken = GetParam();
    AssetTexts assets = ContentAssets();
    assets[broken.path] = broken.text;
    ContentCatalogue catalogue;
    try {
        catalogue.Load(ReaderOf(assets));
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(broken.message));
    }
    // Not even the assets read before the broken one are kept.
    EXPECT_FALSE(catalogue.themeConfig().has_value());
    EXPECT_FALSE(catalogue.normalData().has_value());
    // The fixture's tuning has three colour lines, so an empty list means the default tuning is
    // still in place.
    EXPECT_TRUE(catalogue.tuning().m_colorLine.empty());
}

// The cases go from broken syntax down to a bad value deep inside a list. Each message gives the
// asset path, then the field path with indexes counted from 0: a number as the first word of the
// first level of the first easy theme is reported at EasyTheme[0].LevelList[0].wordList[0]. In
// MissingList the three lists present are empty, yet only ProList is reported, so an empty list is
// valid and an absent one is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCatalogueBrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"NotJson", "GameData/NormalData", "{\"NormalList\":[",
                    "GameData/NormalData: not valid JSON"},
        BrokenAsset{"WrongRoot", "Asset/SentenceItem", "[]",
                    "Asset/SentenceItem: expected an object, found array"},
        BrokenAsset{"MissingList", "GameData/InfiniteData",
                    "{\"EasyList\":[],\"MediumList\":[],\"HardList\":[]}",
                    "GameData/InfiniteData: ProList: missing"},
        BrokenAsset{"WrongFieldType", "GameData/ChallengeData",
                    "{\"challengeList\":[{\"nItemId\":\"1\",\"sThemeName\":\"x\",\"sMedium\":\"\","
                    "\"sHard\":\"\",\"sPro\":\"\"}]}",
                    "GameData/ChallengeData: challengeList[0].nItemId: expected an integer, found "
                    "string"},
        BrokenAsset{
            "NestedField", "Asset/ThemeItem",
            "{\"EasyTheme\":[{\"themeID\":1,\"themeName\":\"A\",\"LevelList\":[{\"levelID\":"
            "1,\"titleName\":\"t\",\"sentence\":\"s\",\"sentenceID\":3,\"wordList\":[1]}]}],"
            "\"MediumTheme\":[],\"HardTheme\":[],\"ProTheme\":[]}",
            "Asset/ThemeItem: EasyTheme[0].LevelList[0].wordList[0]: expected a string"},
        BrokenAsset{"TuningWrongSize", "GameData/Tuning", "{\"m_difficultyInfoList\":[]}",
                    "GameData/Tuning: m_difficultyInfoList: needs 4 entries, found 0"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataTuningFillerTest, ReadsTheLetterWeightsAndWritesThemBack) {
    nlohmann::json json = TestTuning().ToJson();
    // Without letters the key is left out altogether, and reading accepts its absence, so a tuning
    // with no weights survives the round trip.
    EXPECT_FALSE(json.contains("m_fillerLetterWeights"));
    EXPECT_TRUE(DataTuning::FromJson(json, "t").m_fillerLetters.empty());
    // JSON object keys are held in sorted byte order, so A comes before B whatever the order
    // written here, and the two-byte UTF-8 letter comes last. It becomes a single UTF-16 unit.
    // Letters and weights are parallel lists: A has 3, B has 0 and U+00D1 has 2. A weight of 0 is
    // kept, not dropped.
    json["m_fillerLetterWeights"] = {{"B", 0}, {"A", 3}, {"\xC3\x91", 2}};  // N with a tilde
    const DataTuning tuning = DataTuning::FromJson(json, "t");
    EXPECT_EQ(tuning.m_fillerLetters, u"AB\u00D1");
    EXPECT_THAT(tuning.m_fillerWeights, ElementsAre(3, 0, 2));
    const DataTuning again = DataTuning::FromJson(tuning.ToJson(), "t");
    EXPECT_EQ(again.m_fillerLetters, tuning.m_fillerLetters);
    EXPECT_EQ(again.m_fillerWeights, tuning.m_fillerWeights);
}

TEST(DataTuningFillerTest, RefusesWeightsNoDrawCanUse) {
    // The string "t" passed to FromJson is the prefix of each message. The NUL key is built by
    // length because a plain literal would end at the NUL and give an empty key. A weight of 0 is
    // refused only when no other letter has more, and the limit applies to the sum: 600000 twice
    // makes 1200000, though each alone is below 1000000.
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {nlohmann::json::array(), "t: m_fillerLetterWeights: expected an object"},
        {{{"AB", 1}}, "t: m_fillerLetterWeights.AB: a key must be one letter"},
        {{{" ", 1}}, "a key must be one letter"},
        // The message stops at the key's NUL; it still names the field.
        {{{std::string(1, '\0'), 1}}, "t: m_fillerLetterWeights."},
        {{{"A", -1}}, "t: m_fillerLetterWeights.A: must be at least 0"},
        {{{"A", "x"}}, "t: m_fillerLetterWeights.A: expected an integer"},
        {{{"A", 0}}, "t: m_fillerLetterWeights: needs a letter of weight above 0"},
        {{{"A", 600000}, {"B", 600000}}, "the weights add up to more than 1000000"}};
    for (const auto& [weights, message] : cases) {
        nlohmann::json json = TestTuning().ToJson();
        json["m_fillerLetterWeights"] = weights;
        EXPECT_THAT([&] { DataTuning::FromJson(json, "t"); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(message)))
            << weights.dump();
    }
}

// Numbers start at 1, so 0 and 31 lie just outside a list of 30. Both throw, whereas a challenge
// number that isn't found gives null.
TEST(ContentCatalogueLookupTest, NormalItemsByNumberWithinTheList) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.NormalLevelItem(1).sThemeName, "Normal 1");
    EXPECT_EQ(catalogue.NormalLevelItem(30).nItemId, 30);
    EXPECT_THROW(catalogue.NormalLevelItem(0), std::out_of_range);
    EXPECT_THROW(catalogue.NormalLevelItem(31), std::out_of_range);
}

TEST(ContentCatalogueLookupTest, ThemeListsByDifficulty) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    ASSERT_NE(catalogue.ThemeList(L::Medium), nullptr);
    EXPECT_EQ(catalogue.ThemeList(L::Medium)->size(), 1u);
    EXPECT_EQ(catalogue.ThemeList(kUnknown), nullptr);
    EXPECT_EQ(catalogue.ThemeCount(L::Easy), 6);
    // Hard is a known difficulty whose loaded list is empty, so it shares the count 0 with the
    // unknown one.
    EXPECT_EQ(catalogue.ThemeCount(L::Hard), 0);
    EXPECT_EQ(catalogue.ThemeCount(kUnknown), 0);
    // One term for each theme, 88 levels in all. The third term, 15, is why level 15 of easy theme
    // 3 is found and level 16 is not.
    EXPECT_EQ(catalogue.AllThemeLevelCount(), 2 + 2 + 15 + 20 + 21 + 24 + 3 + 1);
}

TEST(ContentCatalogueLookupTest, ThemesAndLevelsByNumber) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.FindTheme(L::Easy, 4)->themeName, "Theme 0-4");
    EXPECT_EQ(catalogue.FindTheme(L::Easy, 7), nullptr);
    EXPECT_EQ(catalogue.FindTheme(kUnknown, 1), nullptr);
    EXPECT_EQ(catalogue.FindThemeLevel(L::Easy, 3, 15)->sentenceID, 10315);
    EXPECT_EQ(catalogue.FindThemeLevel(L::Easy, 3, 16), nullptr);
    // The theme is looked up first, so a missing theme gives null just as a missing level does.
    EXPECT_EQ(catalogue.FindThemeLevel(L::Easy, 9, 1), nullptr);
}

// Positions start at 0, unlike the theme numbers: position 5 is the sixth easy theme and 6 is past
// the end. An unknown difficulty is settled before the position is looked at, so even 99 gives 0
// and no exception.
TEST(ContentCatalogueLookupTest, ThemesByListPosition) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.ThemeLevelCount(L::Easy, 5), 24);
    EXPECT_EQ(catalogue.ThemeLevelCount(kUnknown, 99), 0);
    EXPECT_THROW(catalogue.ThemeLevelCount(L::Easy, 6), std::out_of_range);
    EXPECT_EQ(catalogue.ThemeTitle(L::Medium, 0), "Theme 1-1");
    EXPECT_THROW(catalogue.ThemeTitle(L::Hard, 0), std::out_of_range);
}

// Each part of the game stands on its own asset: a record never loaded answers every lookup as
// an empty list would, so that the screens of the other parts still open.
TEST(ContentCatalogueLookupTest, ARecordNeverLoadedAnswersAsAnEmptyList) {
    ContentCatalogue empty;
    EXPECT_EQ(empty.ThemeTitle(kUnknown, 0), "");
    EXPECT_EQ(empty.ThemeList(kUnknown), nullptr);
    // With no record the title is empty, while a list that is loaded but empty throws for position
    // 0, as Hard does in the test above.
    EXPECT_EQ(empty.ThemeTitle(L::Easy, 0), "");
    EXPECT_EQ(empty.ThemeList(L::Easy), nullptr);
    EXPECT_EQ(empty.ThemeCount(L::Pro), 0);
    EXPECT_EQ(empty.ThemeLevelCount(L::Easy, 0), 0);
    EXPECT_EQ(empty.FindThemeLevel(L::Easy, 1, 1), nullptr);
    EXPECT_EQ(empty.AllThemeLevelCount(), 0);
    EXPECT_EQ(empty.NormalCount(), 0);
    // This lookup and BookTheme throw even without a record, so callers must check the count
    // first.
    EXPECT_THROW(empty.NormalLevelItem(1), std::out_of_range);
    EXPECT_EQ(empty.InfiniteList(L::Easy), nullptr);
    EXPECT_EQ(empty.InfiniteCount(L::Hard), 0);
    EXPECT_EQ(empty.ChallengeCount(), 0);
    EXPECT_EQ(empty.FindChallenge(1), nullptr);
    EXPECT_EQ(empty.BookThemeCount(), 0);
    EXPECT_THROW(empty.BookTheme(0), std::out_of_range);
    EXPECT_EQ(empty.FindBookTheme("Theme 1-1"), nullptr);
}

TEST(ContentCatalogueLookupTest, RepeatedLevelIdFindsTheFirst) {
    ContentCatalogue catalogue = LoadedCatalogue();
    // Bound by reference so that the edit reaches the catalogue's own list and the addresses can
    // be compared below.
    auto& levels = catalogue.themeConfig()->EasyTheme[0].LevelList;
    // Now the first two levels share number 1. Only the address tells which one was found, and it
    // must be the earlier in list order.
    levels[1].levelID = 1;
    EXPECT_EQ(catalogue.FindThemeLevel(L::Easy, 1, 1), &levels[0]);
}

TEST(ContentCatalogueLookupTest, InfiniteListsByDifficulty) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.InfiniteList(L::Medium)->front().sThemeName, "Infinite 1-1");
    EXPECT_EQ(catalogue.InfiniteCount(L::Pro), 5);
    EXPECT_EQ(catalogue.InfiniteList(kUnknown), nullptr);
    EXPECT_EQ(catalogue.InfiniteCount(kUnknown), 0);
}

TEST(ContentCatalogueLookupTest, ChallengeByItemNumber) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.FindChallenge(2)->sThemeName, "Challenge 2");
    EXPECT_EQ(catalogue.FindChallenge(0), nullptr);
    EXPECT_EQ(catalogue.FindChallenge(31), nullptr);
}

TEST(ContentCatalogueLookupTest, BookEntriesByPositionAndName) {
    const ContentCatalogue catalogue = LoadedCatalogue();
    EXPECT_EQ(catalogue.BookTheme(6).themeName, "Theme 1-1");
    EXPECT_THROW(catalogue.BookTheme(8), std::out_of_range);
    // Equal addresses show that the search by name returns a pointer into the catalogue's list,
    // not to a copy.
    EXPECT_EQ(catalogue.FindBookTheme("Theme 3-1"), &catalogue.BookTheme(7));
    // Names are matched with case, so a lower-case first letter finds nothing.
    EXPECT_EQ(catalogue.FindBookTheme("theme 3-1"), nullptr);
}

TEST(ContentCatalogueLoadTest, ReadsTheBlockList) {
    AssetTexts assets = ContentAssets();
    assets[ContentCatalogue::kBlockListAsset] = R"(["RUDE","OAF"])";
    ContentCatalogue catalogue;
    EXPECT_TRUE(catalogue.Load(ReaderOf(assets)).empty());
    EXPECT_THAT(catalogue.blockList(), ElementsAre("RUDE", "OAF"));
}

// The block list is optional: its absence isn't even reported in the result of Load, unlike that
// of the challenge asset.
TEST(ContentCatalogueLoadTest, ContentWithoutABlockListLoadsWithAnEmptyOne) {
    AssetTexts assets = ContentAssets();
    assets.erase(ContentCatalogue::kBlockListAsset);
    ContentCatalogue catalogue;
    EXPECT_TRUE(catalogue.Load(ReaderOf(assets)).empty());
    EXPECT_TRUE(catalogue.blockList().empty());
    EXPECT_TRUE(catalogue.normalData().has_value());
}

TEST(ContentCatalogueLoadTest, BrokenBlockListFailsAndAssignsNothing) {
    // In turn: an object where a list is expected, an entry that isn't a string, and an empty
    // word.
    for (const char* text : {R"({"words":[]})", R"(["OK", 3])", R"([""])"}) {
        AssetTexts assets = ContentAssets();
        assets[ContentCatalogue::kBlockListAsset] = text;
        ContentCatalogue catalogue;
        try {
            catalogue.Load(ReaderOf(assets));
            // Unlike FAIL, this records the failure and carries on, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "no error for " << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("GameData/BlockList: ")) << text;
        }
        EXPECT_FALSE(catalogue.normalData().has_value()) << text;
    }
}

}  // namespace
