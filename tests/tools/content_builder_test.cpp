/*
 * Drives the content builder from text sources to written JSON assets and reads the results back
 * with the game's own board and data types. A typical test takes a fresh SampleSources, changes a
 * source with Edit and then calls Build, which loads the folder again, so edits have to come
 * before it. Refused sources are table rows: a parameterised test applies one edit and looks for
 * the expected part of the ContentError text. Board generation is also called directly, with word
 * lists and blocked words chosen to force its retries. The closing tests run the Spanish sources
 * under es/ through the same steps and check that the English assets do not change.
 */
#include "tools/content/content_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "board/board.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "data/content_error.h"
#include "data/content_json.h"
#include "tests/platform/engine_fixture.h"
#include "tools/content/content_stats.h"

namespace {

namespace fs = std::filesystem;
using enginetest::ReadFile;
using enginetest::WriteFile;
using ::testing::HasSubstr;

// A copy of the small sample sources that a test may change before building.
class SampleSources {
  public:
    // Copies the whole sample tree into this object's own folder, so an edit or a deleted file in
    // one test cannot reach another test or the checked-in sample.
    SampleSources() {
        fs::copy(WS_TEST_SAMPLE_DIR, folder_.path() / "src", fs::copy_options::recursive);
    }
    fs::path src() const { return folder_.path() / "src"; }
    // Only names the place: the folder does not exist until a test creates it or Write fills it.
    // It lies beside src, so listing the parent shows anything a build leaves next to its output.
    fs::path out() const { return folder_.path() / "out"; }

    // Replaces the first `find` in the file, or appends when find is empty.
    void Edit(const std::string& file, const std::string& find, const std::string& replace) {
        const fs::path path = src() / file;
        std::string text = ReadFile(path);
        if (find.empty()) {
            text += replace;
        } else {
            // Only the first match is replaced and the search is case-sensitive, so a search text
            // that occurs more than once must be long enough to pick the right record.
            const std::size_t at = text.find(find);
            // A failed ASSERT returns from Edit alone: the file stays as it was and the calling
            // test runs on, already marked as failed. Without this check a changed sample would
            // make npos reach replace(), which throws an error that says nothing about the file.
            ASSERT_NE(at, std::string::npos) << find << " not in " << file;
            text.replace(at, find.size(), replace);
        }
        WriteFile(path, text);
    }

    // Reads the sources from disk on each call, so two calls around an Edit give a before and an
    // after. Loading and building both happen in here, so a test that wraps it in a throw check
    // accepts a ContentError from either step.
    BuiltContent Build() const { return ContentBuilder::Build(ContentSource::Load(src())); }

  private:
    enginetest::TempDir folder_;
};

// Checks a board text the way the game will use it: the grid has the size of its
// difficulty and every word reads letter by letter along its placement.
void ExpectPlayableBoard(const std::string& json, int rows, int cols,
                         const std::vector<std::string>& words) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    // The sizes are asserted, not merely expected, because the loops below index the grid with
    // them; a wrong size ends the check here.
    ASSERT_EQ(board.rowCount, rows);
    ASSERT_EQ(board.colCount, cols);
    ASSERT_EQ(board.boardChars.size(), static_cast<std::size_t>(rows));
    // Multisets ignore the order in which the board lists its words but still count repeats, so a
    // word stored twice does not pass for a word stored once.
    std::multiset<std::string> expected(words.begin(), words.end());
    std::multiset<std::string> actual;
    for (const auto& word : board.wordList) {
        actual.insert(WordGame::TextCodec::ToUtf8(word));
    }
    EXPECT_EQ(actual, expected);
    for (const auto& word : board.wordList) {
        const auto placement = board.FindPlacement(word);
        // The placement is dereferenced in the loop below, so a word without one has to stop the
        // check.
        ASSERT_TRUE(placement) << WordGame::TextCodec::ToUtf8(word);
        for (int32_t i = 0; i < static_cast<int32_t>(word.size()); ++i) {
            const WordGame::Position cell = placement->CellAt(i);
            // Row and column are checked at both ends before the grid is indexed: a placement that
            // runs off the edge should be a reported failure, not a read outside the vectors.
            ASSERT_TRUE(cell.rowIndex >= 0 && cell.rowIndex < rows && cell.colIndex >= 0 &&
                        cell.colIndex < cols);
            // Compares UTF-16 units, the form in which the board holds both its grid and its
            // words; UTF-8 is used only for the readable messages and the word list comparison.
            EXPECT_EQ(board.boardChars[cell.rowIndex][cell.colIndex], word[i]);
        }
    }
}

TEST(ContentBuilderTest, SampleBuildsEveryRecordWithPlayableBoards) {
    SampleSources sample;
    const BuiltContent built = sample.Build();

    ASSERT_EQ(built.normal.NormalList.size(), 2u);
    // The item id is the one written in the source record, and the source rules make ids run in
    // order, so index 0 holds id 1.
    EXPECT_EQ(built.normal.NormalList[0].nItemId, 1);
    EXPECT_EQ(built.normal.NormalList[0].sThemeName, "Kitchen Drawer");
    // Grid sizes tell the difficulties apart throughout these tests: 6 x 5 is easy, 9 x 7 medium,
    // 11 x 9 hard and 13 x 11 pro.
    ExpectPlayableBoard(built.normal.NormalList[0].sJson, 6, 5, {"SPOON", "FORK", "KNIFE"});
    ExpectPlayableBoard(built.normal.NormalList[1].sJson, 9, 7,
                        {"RAKE", "HOSE", "SPADE", "TROWEL", "SHEARS"});

    ASSERT_EQ(built.infinite.EasyList.size(), 1u);
    // Infinite levels are split by difficulty into separate lists; the sample has only an easy
    // one, and a difficulty without levels must give an empty list, not an error.
    EXPECT_TRUE(built.infinite.MediumList.empty());
    ExpectPlayableBoard(built.infinite.EasyList[0].sJson, 6, 5, {"CLOUD", "MUD", "BOOTS"});

    ASSERT_EQ(built.challenge.challengeList.size(), 1u);
    // One challenge record carries three boards, medium, hard and pro, each with its own word list
    // and grid size. There is no easy board in it.
    const auto& challenge = built.challenge.challengeList[0];
    EXPECT_EQ(challenge.sThemeName, "Night Sky");
    ExpectPlayableBoard(challenge.sMedium, 9, 7, {"MOON", "STARS", "COMET", "ORBIT", "NIGHT"});
    ExpectPlayableBoard(challenge.sHard, 11, 9,
                        {"PLANET", "GALAXY", "METEOR", "NEBULA", "ECLIPSE", "ASTEROID", "SATURN"});
    ExpectPlayableBoard(challenge.sPro, 13, 11,
                        {"TELESCOPE", "SUPERNOVA", "MOONLIGHT", "STARDUST", "OBSERVATORY",
                         "HORIZON", "ECLIPSE", "METEOR", "ZENITH"});

    ASSERT_EQ(built.themes.EasyTheme.size(), 1u);
    const SearchConfig::ThemeItem& theme = built.themes.EasyTheme[0];
    EXPECT_EQ(theme.themeID, 1);
    EXPECT_EQ(theme.themeName, "Picnic Day");
    ASSERT_EQ(theme.LevelList.size(), 2u);
    EXPECT_EQ(theme.LevelList[1].levelID, 2);
    EXPECT_EQ(theme.LevelList[1].titleName, "Basket");
    // Two numbers belong to a theme level: levelID is its place within the theme, here 2, while
    // sentenceID is the id written in the source, which must be unique across levels.
    EXPECT_EQ(theme.LevelList[1].sentenceID, 10102);
    // Unlike the board check above, this compares vectors, so the words must keep the order in
    // which the source lists them.
    EXPECT_EQ(theme.LevelList[1].wordList,
              (std::vector<std::string>{"BREAD", "JAM", "RIPE", "PLUMS", "FILL"}));

    ASSERT_EQ(built.book.SentenceList.size(), 1u);
    EXPECT_EQ(built.book.SentenceList[0].themeName, "Picnic Day");
    // The book repeats the level list of the theme with the same name; the two copies must agree
    // in every compared field.
    EXPECT_EQ(built.book.SentenceList[0].LevelList, theme.LevelList);
    // The difficulty list runs easy, medium, hard, pro, so index 3 is pro with its 13 rows.
    EXPECT_EQ(built.tuning.m_difficultyInfoList[3].boardRowCount, 13);
}

// A round trip: each asset is written, parsed again and compared with the record it came from, so
// a field that the writer drops or the reader changes shows up as a difference.
TEST(ContentBuilderTest, WrittenAssetsDecodeToTheBuiltRecords) {
    SampleSources sample;
    const BuiltContent built = sample.Build();
    ContentBuilder::Write(built, sample.out());
    const auto parse = [&](const char* file) {
        return ContentJson::Parse(ReadFile(sample.out() / file), file);
    };
    EXPECT_EQ(ContentJson::ThemeFromJson(parse("Asset/ThemeItem.json"), "t"), built.themes);
    EXPECT_EQ(ContentJson::SentenceFromJson(parse("Asset/SentenceItem.json"), "s"), built.book);
    EXPECT_EQ(ContentJson::NormalFromJson(parse("GameData/NormalData.json"), "n"), built.normal);
    EXPECT_EQ(ContentJson::InfiniteFromJson(parse("GameData/InfiniteData.json"), "i"),
              built.infinite);
    EXPECT_EQ(ContentJson::ChallengeFromJson(parse("GameData/ChallengeData.json"), "c"),
              built.challenge);
    // The tuning is compared through its JSON form on both sides, so this covers the values that
    // ToJson writes out.
    const DataTuning tuning = DataTuning::FromJson(parse("GameData/Tuning.json"), "u");
    EXPECT_EQ(tuning.ToJson(), built.tuning.ToJson());
}

// The output names that are not the six assets or their two folders: what a build leaves.
std::set<std::string> StrayNames(const fs::path& folder) {
    std::set<std::string> names;
    // Lists the direct entries only and filters nothing, so an expected set has to name Asset and
    // GameData as well as anything extra. The set makes the result independent of the order in
    // which the file system returns entries.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ContentBuilderTest, ARebuildReplacesTheWholeOutputEvenWhereAnAssetCouldNotBeWritten) {
    SampleSources sample;
    ContentBuilder::Write(sample.Build(), sample.out());
    // Kept from the first build so that the last check can show the asset really changed and was
    // not simply left from before.
    const std::string oldNormal = ReadFile(sample.out() / "GameData/NormalData.json");
    // An asset that cannot be replaced in place: a folder stands at its name.
    fs::remove(sample.out() / "GameData/NormalData.json");
    // The folder gets a child on purpose: an empty folder could be removed by a plain remove,
    // while one with content cannot be removed or overwritten that way. The rebuild therefore has
    // to swap the whole asset folder to get past it.
    fs::create_directories(sample.out() / "GameData/NormalData.json/in-the-way");
    sample.Edit("normal.txt", "title: Kitchen Drawer", "title: Cutlery Drawer");
    const BuiltContent rebuilt = sample.Build();
    ContentBuilder::Write(rebuilt, sample.out());
    const std::string normal = ReadFile(sample.out() / "GameData/NormalData.json");
    EXPECT_THAT(normal, HasSubstr("Cutlery Drawer"));
    // The text search shows that the new title arrived; comparing the parsed records shows that
    // the whole file belongs to the rebuild.
    EXPECT_EQ(ContentJson::NormalFromJson(ContentJson::Parse(normal, "n"), "n"), rebuilt.normal);
    // Nothing of the staging folder or the previous build stays beside the output.
    EXPECT_EQ(StrayNames(sample.out().parent_path()), (std::set<std::string>{"out", "src"}));
    EXPECT_EQ(StrayNames(sample.out()), (std::set<std::string>{"Asset", "GameData"}));
    EXPECT_NE(oldNormal, normal);
}

// Write may replace the two asset folders but not the folder around them, which can hold files of
// other owners, as a build tree does.
TEST(ContentBuilderTest, OtherFilesOfTheOutputFolderStayInIt) {
    SampleSources sample;
    fs::create_directories(sample.out() / "CMakeFiles");
    WriteFile(sample.out() / "CMakeFiles" / "rules.cmake", "mine");
    // Joining with an empty path adds a trailing separator. For such a path parent_path() gives
    // the folder itself and not the one above it, so anything placed beside the output by way of
    // the parent would land inside it. The two listings below would show that.
    ContentBuilder::Write(sample.Build(), sample.out() / "");
    EXPECT_EQ(ReadFile(sample.out() / "CMakeFiles" / "rules.cmake"), "mine");
    EXPECT_EQ(StrayNames(sample.out()), (std::set<std::string>{"Asset", "CMakeFiles", "GameData"}));
    EXPECT_EQ(StrayNames(sample.out().parent_path()), (std::set<std::string>{"out", "src"}));
}

TEST(ContentBuilderTest, ASourceThatIsAFolderOrEmptyIsAnError) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {{"normal.txt", "normal.txt: is not a file"},
                 {"challenge.txt", "challenge.txt: is not a file"}};
    for (const auto& c : cases) {
        // Fresh sources for each case, since the damage done by one would otherwise be reported
        // again in the next.
        SampleSources sample;
        fs::remove(sample.src() / c.file);
        // The name still exists after this, so a mere existence check would accept it; the error
        // has to say that it is not a file.
        fs::create_directory(sample.src() / c.file);
        // The matcher calls the lambda itself and fails when nothing is thrown or when the
        // exception is not a ContentError, so the message is only compared for the right type.
        EXPECT_THAT([&] { sample.Build(); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(c.message)));
    }
    // A file of no bytes and a file of comments and blank lines are told apart: the first "is
    // empty", the second "holds no levels" because it parses but yields no record.
    const struct {
        const char* file;
        std::string text;
        const char* message;
    } empty[] = {{"infinite.txt", "", "infinite.txt: is empty"},
                 {"themes/easy.txt", "", "themes/easy.txt: is empty"},
                 {"normal.txt", "# nothing but a comment\n\n", "normal.txt: holds no levels"}};
    for (const auto& c : empty) {
        SampleSources sample;
        WriteFile(sample.src() / c.file, c.text);
        EXPECT_THAT([&] { sample.Build(); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(c.message)));
    }
}

TEST(ContentBuilderTest, InvalidUtf8IsNamedByFileAndLineWhenRead) {
    SampleSources sample;
    sample.Edit("normal.txt", "title: Garden Shed", "title: Garden \xC3\x28Shed");
    // Calls Load alone, without Build, which pins the check to the moment the text is read, while
    // file and line are still known.
    EXPECT_THAT([&] { ContentSource::Load(sample.src()); },
                ::testing::ThrowsMessage<ContentError>(
                    HasSubstr("normal.txt:9: not valid UTF-8 (byte 0xC3 in column 15)")));
}

TEST(ContentBuilderTest, AByteOrderMarkAtTheStartOfASourceIsSkipped) {
    SampleSources sample;
    const BuiltContent plain = sample.Build();
    // Covers both kinds of source, line-based text and JSON. In book.txt the mark lands right
    // before the first entry, so if it were kept as text the entry would no longer equal the theme
    // name "Picnic Day" and the build would be refused.
    for (const char* file : {"normal.txt", "tuning.json", "book.txt"}) {
        WriteFile(sample.src() / file, "\xEF\xBB\xBF" + ReadFile(sample.src() / file));
    }
    const BuiltContent marked = sample.Build();
    // The marked sources must give the very same boards as the plain ones, so the mark may not
    // influence layout either.
    EXPECT_EQ(marked.normal, plain.normal);
    EXPECT_EQ(marked.book, plain.book);
    EXPECT_EQ(marked.tuning.ToJson(), plain.tuning.ToJson());
}

// Builds the real starter sources twice, from loading to writing, into two folders and compares
// the files byte for byte. Anything that varies between runs, such as an unseeded random number or
// the order in which threads finish, would show up here.
TEST(ContentBuilderTest, StarterContentBuildsIdenticallyTwice) {
    enginetest::TempDir first;
    enginetest::TempDir second;
    ContentBuilder::Write(ContentBuilder::Build(ContentSource::Load(WS_CONTENT_SRC_DIR)),
                          first.path());
    ContentBuilder::Write(ContentBuilder::Build(ContentSource::Load(WS_CONTENT_SRC_DIR)),
                          second.path());
    for (const char* file : ContentBuilder::kAssetFiles) {
        const std::string a = ReadFile(first.path() / file);
        // Two empty files would be equal to each other, so each asset must hold something before
        // the comparison means anything.
        EXPECT_FALSE(a.empty()) << file;
        EXPECT_EQ(a, ReadFile(second.path() / file)) << file;
    }
}

// A board may depend only on its own level. If levels drew from one shared random sequence, or if
// the number of levels entered the seed, adding one could change boards that players already know.
TEST(ContentBuilderTest, AddingALevelKeepsTheOtherBoards) {
    SampleSources sample;
    const BuiltContent before = sample.Build();
    sample.Edit("normal.txt", "",
                "\nid: 3\ntitle: Toy Box\ndifficulty: easy\nwords: BALL, KITE, DOLL\n");
    const BuiltContent after = sample.Build();
    ASSERT_EQ(after.normal.NormalList.size(), 3u);
    EXPECT_EQ(after.normal.NormalList[0], before.normal.NormalList[0]);
    EXPECT_EQ(after.normal.NormalList[1], before.normal.NormalList[1]);
}

// One edit to the sample and the error it must cause. The members are plain pointers that own
// nothing, so each must point to a literal or to a string that lives as long as the test program.
struct WrongSourceCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and made of
    // letters and digits that GoogleTest accepts.
    const char* name;
    // Path relative to the sample's source folder, with subfolders where needed, as in
    // "themes/easy.txt".
    const char* file;
    // Text to look for, handed to Edit: the first match is replaced, and an empty string means
    // that the replacement is appended to the file.
    const char* find;
    const char* replace;
    // A part of the expected message, not all of it. Where it starts with a file and line, the
    // line is counted in the edited file: faults of a whole record point at its first line, such
    // as normal.txt:8, and faults of one key at that key's line, such as normal.txt:10 for the
    // difficulty.
    const char* message;
};

// Adds nothing to the base class; it exists to give these cases a suite of their own, apart from
// the Spanish ones, which use the same struct with another way of building.
class ContentBuilderRejectsTest : public ::testing::TestWithParam<WrongSourceCase> {};

TEST_P(ContentBuilderRejectsTest, NamesTheFaultAndWhereItIs) {
    const WrongSourceCase& wrong = GetParam();
    SampleSources sample;
    // A search text that no longer occurs in the sample fails inside Edit, so a case that has gone
    // stale is reported as such before the build is tried.
    sample.Edit(wrong.file, wrong.find, wrong.replace);
    try {
        sample.Build();
        // Reached only when Build returns normally. FAIL records the failure and returns, so it is
        // not picked up by the handler below; an exception of another type is not picked up either
        // and fails the test on its own.
        FAIL() << "built a wrong source";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(wrong.message));
    }
}

// A complete medium theme that keeps the other rules: its five words all stand in the sentence,
// the sentence ends with a full stop and the id is not used by the easy levels. The theme name is
// then the only thing a case can get wrong.
constexpr const char* kMediumTheme =
    "theme: %s\n\nlevel: Ship\nid: 20101\nsentence: The tall ship sails past the old grey "
    "harbour wall.\nwords: TALL, SHIP, SAILS, PAST, HARBOUR\n";

// Fills the placeholder by a plain text replacement of two characters, not by a printf call, so a
// percent sign in the name would have no special meaning.
std::string MediumTheme(const std::string& name) {
    std::string text = kMediumTheme;
    text.replace(text.find("%s"), 2, name);
    return text;
}

// Has to be a named object at namespace scope because the table keeps only its c_str() pointer; a
// temporary would be gone before the tests run. It stands above the table because objects in one
// source file are initialised from top to bottom.
const std::string kPicnicMedium = MediumTheme("Picnic Day");
const std::string kHarbourMedium = MediumTheme("Harbour");

// Limits are approached closely, so the numbers matter. The unchanged Hard and Pro boards have 7 +
// 9 = 16 words, of which ECLIPSE and METEOR repeat: 2 of 16 is 12.5 %, under the 15 % allowed.
// Putting MOONS and STAR in the place of PLANET and GALAXY gives 4 of 16, or 25 %, and is refused.
// For the levels that do not grow, CLOUD, MUD, BOOTS have 13 letters and TENT, FIRE, LOG only 11,
// so the last third asks for less than the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentBuilderRejectsTest,
    ::testing::Values(
        WrongSourceCase{"DuplicateNormalId", "normal.txt", "id: 2", "id: 1",
                        "normal.txt:8: duplicate Normal level id 1, first at normal.txt:3"},
        WrongSourceCase{"NormalIdOutOfOrder", "normal.txt", "id: 2", "id: 3",
                        "normal.txt:8: Normal level 3 \"Garden Shed\": expected id 2"},
        WrongSourceCase{"NormalWordTooLong", "normal.txt", "FORK, KNIFE", "FORK, KNIFE, SPATULA",
                        "normal.txt:3: Normal level 1 \"Kitchen Drawer\": word SPATULA has 7 "
                        "letters, easy allows at most 5"},
        WrongSourceCase{"NormalTooFewWords", "normal.txt", "SPOON, FORK, KNIFE", "SPOON, FORK",
                        "Normal level 1 \"Kitchen Drawer\": 2 words; easy boards hold 3 to 5"},
        WrongSourceCase{"NormalTooManyWords", "normal.txt", "SPOON, FORK, KNIFE",
                        "SPOON, FORK, KNIFE, CUP, BOWL, PLATE", "6 words; easy boards hold 3 to 5"},
        WrongSourceCase{"WordTwice", "normal.txt", "SPOON, FORK, KNIFE", "SPOON, FORK, fork",
                        "Normal level 1 \"Kitchen Drawer\": word FORK appears twice"},
        WrongSourceCase{"UnknownDifficulty", "normal.txt", "difficulty: medium",
                        "difficulty: tricky",
                        "normal.txt:10: difficulty must be easy, medium, hard or pro"},
        WrongSourceCase{"MissingTitle", "normal.txt", "title: Garden Shed\n", "",
                        "normal.txt:8: the record needs a non-empty \"title\""},
        WrongSourceCase{"UnknownKey", "normal.txt", "title: Garden Shed\n",
                        "title: Garden Shed\ncolour: green\n",
                        "normal.txt:10: unknown key \"colour\""},
        WrongSourceCase{
            "DuplicateInfiniteId", "infinite.txt", "",
            "\nid: 1\ntitle: Hills\ndifficulty: easy\nwords: HILL, FARM, LANE\n",
            "infinite.txt:6: duplicate easy Infinite level id 1, first at infinite.txt:1"},
        WrongSourceCase{"DuplicateChallengeId", "challenge.txt", "",
                        "\nid: 1\ntitle: Copy\nmedium: A\nhard: B\npro: C\n",
                        "challenge.txt:7: duplicate challenge id 1, first at challenge.txt:1"},
        WrongSourceCase{
            "ChallengeBoardTooSmall", "challenge.txt", "medium: MOON, STARS, COMET, ", "medium: ",
            "challenge 1 \"Night Sky\" medium board: 2 words; medium boards hold 5 to 7"},
        WrongSourceCase{"FewerThanFiveUsableWords", "themes/easy.txt", "RIPE, PLUMS, FILL",
                        "RIPE, PLUMS",
                        "themes/easy.txt:8: easy theme \"Picnic Day\" level 2 \"Basket\": 4 usable "
                        "words, a theme level needs 5"},
        WrongSourceCase{"MoreWordsThanAThemeBoardHolds", "themes/easy.txt", "PLUMS, FILL",
                        "PLUMS, FILL, OLD",
                        "themes/easy.txt:8: easy theme \"Picnic Day\" level 2 \"Basket\": 6 "
                        "words, but a theme board holds 5: the game would never place some of "
                        "them (list 5, without OLD for one)"},
        WrongSourceCase{"WordNotInSentence", "themes/easy.txt", "PLUMS, FILL", "PLUMS, FILL, CAKE",
                        "level 2 \"Basket\": word CAKE is not a word of the sentence"},
        WrongSourceCase{
            "DuplicateSentenceId", "themes/easy.txt", "id: 10102", "id: 10101",
            "themes/easy.txt:8: duplicate sentence id 10101, first at themes/easy.txt:3"},
        WrongSourceCase{"SentenceWithDigit", "themes/easy.txt", "the blue rug", "the 2 blue rug",
                        "the sentence may hold only letters"},
        WrongSourceCase{"SentenceWithALoneHyphen", "themes/easy.txt", "the blue rug",
                        "the blue - rug",
                        "level 1 \"Blanket\": a hyphen joins two letters (\"six-sided\"), "
                        "found one at character 17"},
        WrongSourceCase{"SentenceWithAnApostropheBeforeAWord", "themes/easy.txt", "the blue rug",
                        "the 'blue rug", "an apostrophe follows a letter"},
        WrongSourceCase{"WordWrittenWithAnApostropheInTheSentence", "themes/easy.txt",
                        "ripe plums fill", "ripe plums' skins fill",
                        "level 2 \"Basket\": word PLUMS is not a word of the sentence (a word "
                        "written with an apostrophe or a hyphen is never one to find)"},
        WrongSourceCase{"TitleWithADigit", "normal.txt", "title: Garden Shed",
                        "title: Garden Shed 2",
                        "normal.txt:8: Normal level 2 \"Garden Shed 2\": a title holds letters, "
                        "spaces and apostrophes after a letter (found \"2\")"},
        WrongSourceCase{"ThemeNameWithAQuote", "themes/easy.txt", "theme: Picnic Day",
                        "theme: Picnic 'Day", "themes/easy.txt:1: theme \"Picnic 'Day\": a title"},
        WrongSourceCase{"SentenceWithoutEnd", "themes/easy.txt", "near the pond.", "near the pond",
                        "level 1 \"Blanket\": the sentence must end with . ! or ?"},
        WrongSourceCase{
            "ThemeWithoutBookEntry", "book.txt", "Picnic Day", "# nothing yet",
            "themes/easy.txt:1: theme \"Picnic Day\" has no book entry of the same name"},
        WrongSourceCase{"BookEntryWithoutTheme", "book.txt", "", "Beach Day\n",
                        "book.txt:2: book entry \"Beach Day\" names no theme"},
        WrongSourceCase{"BookEntryTwice", "book.txt", "", "Picnic Day\n",
                        "book.txt:2: book entry \"Picnic Day\" appears twice, first at book.txt:1"},
        WrongSourceCase{"DuplicateThemeName", "themes/medium.txt", "", kPicnicMedium.c_str(),
                        "themes/medium.txt:2: duplicate theme name \"Picnic Day\", first at "
                        "themes/easy.txt:1"},
        WrongSourceCase{"ThemeWithoutLevels", "themes/hard.txt", "", "theme: Empty Rooms\n",
                        "themes/hard.txt:2: theme \"Empty Rooms\" has no levels"},
        WrongSourceCase{"LevelBeforeTheme", "themes/pro.txt", "",
                        "level: Lost\nid: 40101\nsentence: Where am I?\nwords: WHERE\n",
                        "themes/pro.txt:2: a level record comes before the first theme record"},
        WrongSourceCase{"TuningBoardSize", "tuning.json", "\"boardRowCount\": 6",
                        "\"boardRowCount\": 7",
                        "tuning.json: m_difficultyInfoList[0]: Easy boards are 6 x 5, found 7 x 5"},
        WrongSourceCase{"TuningNotJson", "tuning.json", "{", "", "tuning.json: not valid JSON"},
        WrongSourceCase{"TuningAwardBeyondAnyGold", "tuning.json", "\"y\": 56", "\"y\": 1e30",
                        "tuning.json: m_levelFinishAward[3].y: must be a gold amount from 0 to "
                        "1000000"},
        WrongSourceCase{"TuningAwardBelowNothing", "tuning.json", "\"x\": 15", "\"x\": -3e9",
                        "tuning.json: m_levelFinishAward[0].x: must be a gold amount"},
        WrongSourceCase{"NotACommonWord", "normal.txt", "FORK, KNIFE", "FORK, KNIFE, QUAZ",
                        "normal.txt:3: Normal level 1 \"Kitchen Drawer\": word QUAZ is not in "
                        "the common-word lists (sizes up to 50) nor in allowlist.txt"},
        WrongSourceCase{"TwoPartWordWithAnUnknownPart", "normal.txt", "RAKE, HOSE",
                        "RAKE, HOSE, ICE QUAZ", "word ICEQUAZ is not in the common-word lists"},
        WrongSourceCase{"WordInsideAnother", "normal.txt", "FORK, KNIFE", "FORK, KNIFE, FOR",
                        "normal.txt:3: Normal level 1 \"Kitchen Drawer\": word FOR is part of "
                        "FORK"},
        WrongSourceCase{"WordInsideAnotherBackwards", "normal.txt", "FORK, KNIFE",
                        "FORK, KNIFE, FIN", "word FIN is part of KNIFE read backwards"},
        WrongSourceCase{"TwoFormsOfOneWord", "normal.txt", "RAKE, HOSE", "RAKE, RAKING",
                        "Normal level 2 \"Garden Shed\": words RAKE and RAKING are two forms of "
                        "one word"},
        WrongSourceCase{"ThemeWordInsideAnother", "themes/easy.txt", "GRASS, POND",
                        "GRASS, POND, ON", "level 1 \"Blanket\": word ON is part of POND"},
        WrongSourceCase{"ChallengeWordsInsideEachOther", "challenge.txt", "MOON, STARS",
                        "MOON, MOONS",
                        "challenge 1 \"Night Sky\" medium board: word MOON is part "
                        "of MOONS"},
        WrongSourceCase{"SentenceTooLong", "themes/easy.txt", "near the pond.",
                        "near the pond by the tall old trees.",
                        "themes/easy.txt:3: easy theme \"Picnic Day\" level 1 \"Blanket\": the "
                        "sentence has 76 characters, the title part shows at most 64"},
        WrongSourceCase{"LevelTitleTwiceInATheme", "themes/easy.txt", "level: Basket",
                        "level: Blanket",
                        "themes/easy.txt:8: easy theme \"Picnic Day\" level 2 \"Blanket\": the "
                        "title is used before, at themes/easy.txt:3"},
        WrongSourceCase{"NormalTitleTwice", "normal.txt", "title: Garden Shed",
                        "title: Kitchen Drawer",
                        "normal.txt:8: Normal level 2 \"Kitchen Drawer\": the title is used "
                        "before, at normal.txt:3"},
        WrongSourceCase{"NormalWordListTwice", "normal.txt", "",
                        "\nid: 3\ntitle: Cutlery\ndifficulty: easy\nwords: KNIFE, SPOON, fork\n",
                        "normal.txt:13: Normal level 3 \"Cutlery\": the same words as the level "
                        "at normal.txt:3"},
        WrongSourceCase{"InfiniteRepeatsANormalLevel", "infinite.txt", "CLOUD, MUD, BOOTS",
                        "FORK, SPOON, KNIFE",
                        "infinite.txt:1: easy Infinite level 1 \"Rainy Walk\": the same words as "
                        "the level at normal.txt:3"},
        WrongSourceCase{"InfiniteMostlyANormalLevel", "infinite.txt", "CLOUD, MUD, BOOTS",
                        "FORK, SPOON, KNIFE, MUG",
                        "infinite.txt:1: easy Infinite level 1 \"Rainy Walk\": shares 3 of its 4 "
                        "words with Normal level 1 \"Kitchen Drawer\" at normal.txt:3; an "
                        "Infinite level must be mostly new"},
        WrongSourceCase{"InfiniteTitleTwiceInADifficulty", "infinite.txt", "",
                        "\nid: 2\ntitle: Rainy Walk\ndifficulty: easy\nwords: HILL, FARM, LANE\n",
                        "infinite.txt:6: easy Infinite level 2 \"Rainy Walk\": the title is used "
                        "before, at infinite.txt:1"},
        WrongSourceCase{"ChallengeTitleTwice", "challenge.txt", "",
                        "\nid: 2\ntitle: Night Sky\nmedium: A\nhard: B\npro: C\n",
                        "challenge.txt:7: challenge 2 \"Night Sky\": the title is used before, at "
                        "challenge.txt:1"},
        WrongSourceCase{"WordUsedTooOftenInNormal", "normal.txt", "",
                        "\nid: 3\ntitle: A\ndifficulty: easy\nwords: SPOON, CUP, BOWL\n"
                        "\nid: 4\ntitle: B\ndifficulty: easy\nwords: SPOON, MUG, DISH\n"
                        "\nid: 5\ntitle: C\ndifficulty: easy\nwords: SPOON, PAN, POT\n",
                        "normal.txt:23: Normal level 5 \"C\": word SPOON is used 4 times across "
                        "Normal levels, at most 3 allowed"},
        WrongSourceCase{"AllowedWordWithoutReason", "allowlist.txt", "", "QUOKKA\n",
                        "allowlist.txt:3: the allowed word QUOKKA needs a reason"},
        WrongSourceCase{"InfiniteLevelsThatDoNotGrow", "infinite.txt", "",
                        "\nid: 2\ntitle: Beach\ndifficulty: easy\nwords: SAND, SHELL, WAVE\n"
                        "\nid: 3\ntitle: Camp\ndifficulty: easy\nwords: TENT, FIRE, LOG\n",
                        "infinite.txt:11: easy Infinite levels: the last third of the levels (3 "
                        "to 3) ask for 11.0 letters a level, the first third (1 to 1) 13.0; the "
                        "last third needs at least 14.9"},
        WrongSourceCase{"DailyHardBoardsPaddedWithEasierWords", "challenge.txt", "PLANET, GALAXY",
                        "MOONS, STAR",
                        "challenge.txt:1: challenge 1 \"Night Sky\": 4 of the 16 Hard and Pro "
                        "words repeat a word of an easier board or its plural (MOONS, STAR, "
                        "ECLIPSE, METEOR); at most 15 % may"},
        WrongSourceCase{"NormalWordOnTheBlockList", "normal.txt", "FORK, KNIFE", "RUDE, KNIFE",
                        "normal.txt:3: Normal level 1 \"Kitchen Drawer\": word RUDE is on the "
                        "block list"},
        WrongSourceCase{"InfiniteWordOnTheBlockList", "infinite.txt", "MUD, BOOTS", "MUD, CRAP",
                        "infinite.txt:1: easy Infinite level 1 \"Rainy Walk\": word CRAP is on "
                        "the block list"},
        WrongSourceCase{"ChallengeWordOnTheBlockList", "challenge.txt", "COMET, ORBIT",
                        "COMET, DAMN",
                        "challenge 1 \"Night Sky\" medium board: word DAMN is on "
                        "the block list"},
        WrongSourceCase{"ThemeWordOnTheBlockList", "themes/easy.txt",
                        "grass near the pond.\nwords: BLUE, RUG, GREEN, GRASS",
                        "damn near the pond.\nwords: BLUE, RUG, GREEN, DAMN",
                        "themes/easy.txt:3: easy theme \"Picnic Day\" level 1 \"Blanket\": word "
                        "DAMN is on the block list"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ContentBuilderTest, TheBlockListKeepsWhatABoardCanSpell) {
    // The sample's two list files: phrases lose their spaces; entries with digits, of two
    // letters or longer than the largest board's longest line (13) are left out; a repeat
    // is one word.
    const BuiltContent built = SampleSources().Build();
    // The expected list is in alphabetical order and the comparison respects order, so entries
    // from both files must come out merged and sorted, not in file order.
    EXPECT_EQ(built.blocklist,
              (std::vector<std::string>{"ASS", "BIGMESS", "CRAP", "DAMN", "RUDE"}));
}

// Checks the rule for a single entry without any file. An entry that gives no value is left out of
// the list and is not an error, because a list may well hold entries that a board has no way to
// spell.
TEST(ContentBuilderTest, ABlockListEntryIsTakenAsABoardSpellsIt) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"damn", "DAMN"},
        {"Blow Job", "BLOWJOB"},
        {"ass", "ASS"},
        {"ab", std::nullopt},
        {"2g1c", std::nullopt},
        {"s-o-b", std::nullopt},
        {"\xF0\x9F\x96\x95", std::nullopt}};
    // Case is raised and spaces are closed up, so "Blow Job" becomes one run of letters. A digit,
    // a hyphen or a character that is no letter drops the whole entry; it is not stripped to leave
    // a shorter word, which could block something unrelated.
    for (const auto& [entry, word] : cases) {
        EXPECT_EQ(ContentSource::BlockListWord(entry), word) << entry;
    }
}

TEST(ContentBuilderTest, ASourceWithoutABlockListIsRefused) {
    SampleSources sample;
    // Removes the folder with all its lists. The build has to stop here, because going on with an
    // empty list would accept each word and each filler without a word about it.
    fs::remove_all(sample.src() / "blocklist");
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("blocklist/: holds no .txt")));
}

// An absent file gets a message of its own, "cannot be read", distinct from the ones for a folder
// or an empty file tested above.
TEST(ContentBuilderTest, MissingSourceFileIsNamed) {
    SampleSources sample;
    fs::remove(sample.src() / "book.txt");
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("book.txt: cannot be read")));
}

// Allows more and longer words on easy boards than a 6 x 5 grid can take, and gives
// the first Normal level eight six-letter words.
void OverfillFirstNormalLevel(SampleSources& sample) {
    // The limits have to be raised first in effect: with the sample's 5 words of 5 letters the new
    // list would be refused by the word count or length check, and the layout would never be
    // tried. The row and column counts stay as they are.
    sample.Edit("tuning.json", "\"maxWordsNum\": 5, \"wordMaxLength\": 5",
                "\"maxWordsNum\": 9, \"wordMaxLength\": 6");
    // Eight words of six letters make 48 letters for a grid of 6 x 5 = 30 cells.
    sample.Edit("normal.txt", "SPOON, FORK, KNIFE",
                "GARDEN, PLANET, BUTTER, WINDOW, MARKET, SILVER, ORANGE, TURKEY");
}

// Names the first Normal level; both tests below expect it, the second one although an Infinite
// level fails as well.
constexpr const char* kOverfilled =
    "normal.txt:3: Normal level 1 \"Kitchen Drawer\": the 6 x 5 board cannot hold its words";

TEST(ContentBuilderTest, BoardThatCannotHoldItsWordsIsRejected) {
    SampleSources sample;
    // Reaches the failure inside board layout, after the checks on the words themselves have
    // passed.
    OverfillFirstNormalLevel(sample);
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(kOverfilled)));
}

TEST(ContentBuilderTest, OfBoardsThatFailTheFirstInTheSourcesIsReported) {
    SampleSources sample;
    OverfillFirstNormalLevel(sample);
    // Boards are laid out side by side; both of these fail, the Normal one first in
    // the order the sources are read, whichever thread finishes first.
    sample.Edit("infinite.txt", "CLOUD, MUD, BOOTS",
                "CASTLE, BRIDGE, FOREST, CANDLE, PENCIL, BASKET, FLOWER, STRING");
    // Expecting the Normal level's text shows that errors are ranked by source order and not by
    // time. Otherwise the same wrong sources could give a different message from one run to the
    // next.
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(kOverfilled)));
}

TEST(ContentBuilderTest, ThemeWordLongerThanTheDifficultyAllowsIsRejected) {
    SampleSources sample;
    // The sentence is changed together with the word list: MEADOW must be a word of the sentence,
    // or the build could complain about that and not about its length. The list still has five
    // words, so the count rule is kept too.
    sample.Edit("themes/easy.txt", "green grass near", "green meadow near");
    sample.Edit("themes/easy.txt", "GREEN, GRASS", "GREEN, MEADOW");
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(
                    HasSubstr("themes/easy.txt:3: easy theme \"Picnic Day\" level 1 \"Blanket\": "
                              "word MEADOW has 6 letters, easy allows at most 5")));
}

TEST(ContentBuilderTest, ApostrophesAndHyphensStandInsideTheWordsOfASentence) {
    SampleSources sample;
    // The sentence has 55 characters, under the limit of 64, and still contains the five listed
    // words unmarked. Gran's and well-worn are in the sentence but not in the list, since a word
    // written with such a mark is not one to find.
    const std::string sentence = "Bread, jam and ripe plums fill Gran's well-worn basket.";
    sample.Edit("themes/easy.txt", "Bread, jam and ripe plums fill the old wicker basket.",
                sentence);
    sample.Edit("themes/easy.txt", "level: Basket", "level: Gran's Basket");
    const BuiltContent built = sample.Build();
    const auto& level = built.themes.EasyTheme.at(0).LevelList.at(1);
    // The marks are only checked and not removed: sentence and title must arrive exactly as typed.
    EXPECT_EQ(level.sentence, sentence);
    EXPECT_EQ(level.titleName, "Gran's Basket");
    // The neighbouring marks may not disturb how the sentence is split, so the same five words are
    // still found in it.
    EXPECT_EQ(level.wordList, (std::vector<std::string>{"BREAD", "JAM", "RIPE", "PLUMS", "FILL"}));
}

TEST(ContentBuilderTest, ThemeWordsThatTheGameCannotLayOutAreNamed) {
    // Only the grid size is set here; the remaining members keep their defaults, because the
    // question is purely whether the words can be laid out.
    WordGame::DifficultyInfo roomy;
    roomy.boardRowCount = 6;
    roomy.boardColumnCount = 5;
    EXPECT_THAT(ContentBuilder::ThemeWordsLeftOut(roomy, {"BLUE", "RUG", "GREEN", "GRASS", "POND"},
                                                  "Blanket"),
                ::testing::IsEmpty());
    // Fifteen different letters cannot share nine cells: some word always stays out.
    WordGame::DifficultyInfo tiny;
    tiny.boardRowCount = 3;
    tiny.boardColumnCount = 3;
    const std::vector<std::string> words = {"CAT", "DOG", "PIN", "RUB", "ELK"};
    const std::vector<std::string> leftOut = ContentBuilder::ThemeWordsLeftOut(tiny, words, "Zoo");
    // Which words stay out depends on the layout, so the test asks only that there is at least one
    // and that each comes from the given list.
    EXPECT_FALSE(leftOut.empty());
    for (const std::string& word : leftOut) {
        EXPECT_THAT(words, ::testing::Contains(word));
    }
}

// The letters that are not part of any word of the board.
std::string FillerLetters(const std::string& json) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    // Starts with no cell marked. Marking works on a grid and not by counting letters, because two
    // words may cross in one cell, which must then be marked once.
    std::vector<std::vector<bool>> placed(board.rowCount, std::vector<bool>(board.colCount));
    for (const auto& placement : board.wordPlacementList) {
        for (int32_t i = 0; i < static_cast<int32_t>(placement.wordStr.size()); ++i) {
            placed[placement.CellAt(i).rowIndex][placement.CellAt(i).colIndex] = true;
        }
    }
    std::string filler;
    // Collects the free cells row by row into one string. Letters next to each other in it need
    // not be neighbours on the board, so it is fit for asking about single letters but not about
    // longer words.
    for (int r = 0; r < board.rowCount; ++r) {
        for (int c = 0; c < board.colCount; ++c) {
            if (!placed[r][c]) {
                filler += WordGame::TextCodec::ToUtf8(board.boardChars[r][c]);
            }
        }
    }
    return filler;
}

TEST(ContentBuilderTest, FillerNeverSpellsABlockedWord) {
    // With two single letters blocked about three fillers in four fail on a 6 x 5 board
    // with 16 filler cells, so most levels below need their filler drawn again.
    ContentBuilder::BoardFiller rules;
    // Single letters make the check simple: the filler is clean of blocked words exactly when
    // neither letter is in it, and none of the three placed words contains Q or X.
    rules.blocklist = {"Q", "X"};
    // Six rows, five columns, and 5 for both the word limits. SPOON, FORK and KNIFE have 5 + 4 + 5
    // = 14 letters, which leaves 30 - 14 = 16 filler cells when no words cross.
    const WordGame::DifficultyInfo easy{6, 5, 5, 5};
    for (int level = 0; level < 8; ++level) {
        // The label is the only argument that changes from pass to pass, which gives the loop its
        // eight different boards.
        const std::string json = ContentBuilder::GenerateBoard(
            easy, {"SPOON", "FORK", "KNIFE"}, rules, "level " + std::to_string(level));
        const std::string filler = FillerLetters(json);
        EXPECT_EQ(filler.find_first_of("QX"), std::string::npos) << filler;
        // An empty string contains no Q or X either, so this makes sure that there was filler to
        // look at.
        EXPECT_FALSE(filler.empty());
    }
}

// The retries must come to an end: when no attempt can succeed, the caller gets an error with its
// own label in front, so the level at fault can be found, and not an endless loop.
TEST(ContentBuilderTest, GivesUpWhenEverySeedSpellsABlockedWord) {
    ContentBuilder::BoardFiller filler;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // Builds a string of one character, so after the loop each letter from A to Z is a blocked
        // word. Nine letters of words leave at least 21 of the 30 cells to be filled, and whatever
        // letter goes there is blocked.
        filler.blocklist.emplace_back(1, c);
    }
    EXPECT_THAT(
        [&] {
            ContentBuilder::GenerateBoard({6, 5, 5, 5}, {"CAT", "DOG", "OWL"}, filler,
                                          "normal.txt:3: Normal level 1");
        },
        ::testing::ThrowsMessage<ContentError>(
            HasSubstr("normal.txt:3: Normal level 1: every seed tried: the board still spells "
                      "the blocked word")));
}

// Three words that fill a 3 x 3 grid: only a new layout can keep CDE from reading down the
// first column when the words lie in rows in this order.
TEST(ContentBuilderTest, WordsThatSpellABlockedWordAcrossEachOtherAreLaidOutAgain) {
    const WordGame::DifficultyInfo full{3, 3, 3, 3};
    // Nine letters for nine cells: there is no filler to draw again, so a retry helps only if it
    // moves the words.
    const std::vector<std::string> words = {"CAT", "DOG", "EMU"};
    ContentBuilder::BoardFiller filler;
    // With CAT, DOG and EMU as rows in this order, the first column reads CDE, the last column TGU
    // and the diagonal from the top left COU.
    filler.blocklist = {"CDE", "TGU", "COU"};
    int spelledWithoutTheList = 0;
    for (int level = 0; level < 30; ++level) {
        const std::string name = "level " + std::to_string(level);
        WordGame::Board plain;
        // The same words and label without a block list show what this level would look like if
        // nothing were forbidden.
        plain.FromJson(
            nlohmann::ordered_json::parse(ContentBuilder::GenerateBoard(full, words, {}, name)));
        // Counts the plain boards on which a blocked word can be read; the search gives a value
        // when it finds one and nothing otherwise.
        spelledWithoutTheList += WordGame::FillerScan::FindBlockedWord(
                                     WordGame::FillerScan::Rows(plain),
                                     WordGame::FillerScan::Placements(plain), filler.blocklist)
                                     ? 1
                                     : 0;
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(
            ContentBuilder::GenerateBoard(full, words, filler, name)));
        // The placements are passed along with the rows, so the search knows which cells belong to
        // placed words as well as what the letters are.
        EXPECT_EQ(WordGame::FillerScan::FindBlockedWord(WordGame::FillerScan::Rows(board),
                                                        WordGame::FillerScan::Placements(board),
                                                        filler.blocklist),
                  std::nullopt)
            << name;
    }
    // Proves that the loop tested something: if none of the plain boards had spelled a blocked
    // word, the checks above would pass even with the block list ignored.
    EXPECT_GT(spelledWithoutTheList, 0);
}

// A second reading of a word would leave the player with a correct-looking answer that the board
// does not store, so chance copies in the filler have to be prevented.
TEST(ContentBuilderTest, EveryWordOfABoardReadsInExactlyOnePlace) {
    // Two-letter words turn up by chance in a third of 6 x 5 boards or so, so most
    // of these levels need a fresh filler or a later seed before each word has one
    // answer.
    const std::vector<std::string> words = {"AB", "CD", "EF", "GH"};
    for (int level = 0; level < 8; ++level) {
        const std::string json = ContentBuilder::GenerateBoard({6, 5, 5, 5}, words, {},
                                                               "level " + std::to_string(level));
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(json));
        std::vector<std::string> rows;
        for (const auto& row : board.boardChars) {
            // Converts each row to UTF-8 text, since the count works on strings of the same form
            // as the words.
            rows.push_back(WordGame::TextCodec::ToUtf8(std::u16string(row.begin(), row.end())));
        }
        for (const std::string& word : words) {
            // Exactly one, not at most one: a count of zero would mean that the placed word itself
            // cannot be read.
            EXPECT_EQ(WordGame::FillerScan::CountReadings(rows, word), 1)
                << word << " in level " << level;
        }
    }
}

// In the sources such a pair is refused earlier, as one word being part of another. Calling
// GenerateBoard directly gets past that check and reaches the point where each layout and each
// filler leaves CAT with two readings.
TEST(ContentBuilderTest, GivesUpWhenEverySeedLetsAWordReadTwice) {
    // CAT can always be read inside CATS as well as where it is placed.
    EXPECT_THAT(
        [&] {
            ContentBuilder::GenerateBoard({6, 5, 5, 5}, {"CAT", "CATS", "DOG"}, {},
                                          "normal.txt:3: Normal level 1");
        },
        ::testing::ThrowsMessage<ContentError>(
            HasSubstr("normal.txt:3: Normal level 1: every seed tried: the board still lets a "
                      "word be read in more than one place (CAT reads in 2 places)")));
}

TEST(ContentBuilderTest, ThemesComeFromTheDifficultyFileThenOneFilePerTheme) {
    SampleSources sample;
    fs::create_directories(sample.src() / "themes" / "easy");
    // Written before 01-sun.txt on purpose: the result below has Sunny Day first, so the files are
    // taken by name and not by the time they were made.
    WriteFile(sample.src() / "themes" / "easy" / "02-rain.txt",
              "theme: Rainy Day\n\nlevel: Drops\nid: 10301\nsentence: Big drops fall on the "
              "red roof and the green gate.\nwords: BIG, DROPS, FALL, ROOF, GATE\n");
    WriteFile(sample.src() / "themes" / "easy" / "01-sun.txt",
              "theme: Sunny Day\n\nlevel: Warm\nid: 10201\nsentence: The warm sun dries the "
              "wet sand by the sea.\nwords: WARM, SUN, DRIES, WET, SAND\n");
    // Only theme text files count; if this one were read, its line would not parse as a record and
    // the build would fail.
    WriteFile(sample.src() / "themes" / "easy" / "notes.md", "not a theme file\n");
    // Each new theme needs a book entry of the same name. The entries are given in the opposite
    // order to the files, to tell the book's order from the order of the themes.
    sample.Edit("book.txt", "", "Rainy Day\nSunny Day\n");
    const BuiltContent built = sample.Build();
    ASSERT_EQ(built.themes.EasyTheme.size(), 3u);
    // The theme of easy.txt comes first, then those of the folder.
    EXPECT_EQ(built.themes.EasyTheme[0].themeName, "Picnic Day");
    EXPECT_EQ(built.themes.EasyTheme[1].themeName, "Sunny Day");
    EXPECT_EQ(built.themes.EasyTheme[2].themeName, "Rainy Day");
    // The id follows from the position over all the files of a difficulty: one theme in easy.txt
    // and two after it make Rainy Day the third.
    EXPECT_EQ(built.themes.EasyTheme[2].themeID, 3);
    ASSERT_EQ(built.book.SentenceList.size(), 3u);
    // The book keeps the order of book.txt, so Rainy Day is second here although it is third among
    // the themes.
    EXPECT_EQ(built.book.SentenceList[1].themeName, "Rainy Day");
}

// The current theme ends with its file. Otherwise this level would quietly join Picnic Day, the
// last theme read before it, and the mistake would be seen only in the game.
TEST(ContentBuilderTest, ALevelInAThemeFileNeedsItsOwnThemeRecord) {
    SampleSources sample;
    fs::create_directories(sample.src() / "themes" / "easy");
    WriteFile(sample.src() / "themes" / "easy" / "01-more.txt",
              "level: Drops\nid: 10301\nsentence: Big drops fall on the red roof.\nwords: "
              "BIG, DROPS, FALL, RED, ROOF\n");
    EXPECT_THAT([&] { sample.Build(); },
                ::testing::ThrowsMessage<ContentError>(
                    HasSubstr("themes/easy/01-more.txt:1: a level record comes before the first "
                              "theme record")));
}

TEST(ContentStatsTest, CountsTheWrittenAssetsPerModeAndDifficulty) {
    SampleSources sample;
    ContentBuilder::Write(sample.Build(), sample.out());
    // The counts come from the written assets read back from disk, not from the records in memory.
    const std::string table = ContentStats::Table(ContentStats::Read(sample.out()));
    // The columns are easy, medium, hard, pro and the total: one easy and one medium level make 2.
    EXPECT_THAT(table, HasSubstr("| Normal levels (by grid size) | 1 | 1 | 0 | 0 | 2 |\n"));
    // Shows the id of the first level of each size, so 1 for easy and 2 for medium; a size without
    // levels gets a dash, because 0 would look like an id.
    EXPECT_THAT(table, HasSubstr("| first Normal level of the size | 1 | 2 | - | - | |\n"));
    EXPECT_THAT(table, HasSubstr("| Infinite levels | 1 | 0 | 0 | 0 | 1 |\n"));
    // A daily puzzle has no easy board, so that column is 0, and the last column counts puzzles,
    // not the three boards added together.
    EXPECT_THAT(table, HasSubstr("| Challenge boards (one per daily puzzle) | 0 | 1 | 1 | 1 | 1 "
                                 "puzzles |\n"));
    EXPECT_THAT(table, HasSubstr("| themes | 1 | 0 | 0 | 0 | 1 |\n"));
    EXPECT_THAT(table, HasSubstr("| theme levels (sentences) | 2 | 0 | 0 | 0 | 2 |\n"));
    EXPECT_THAT(table, HasSubstr("| book entries | | | | | 1 |\n"));
}

TEST(ContentStatsTest, ShowsTheRampTheFillerAndTheBlockListScan) {
    SampleSources sample;
    // The third level has four words so that the levels grow: TENT, FIRES, LOGS, CAMP have 4 + 5 +
    // 4 + 4 = 17 letters against 13 for the first. Three short words here would be refused by the
    // build.
    sample.Edit("infinite.txt", "",
                "\nid: 2\ntitle: Beach\ndifficulty: easy\nwords: SAND, SHELL, WAVE\n"
                "\nid: 3\ntitle: Camp\ndifficulty: easy\nwords: TENT, FIRES, LOGS, CAMP\n");
    ContentBuilder::Write(sample.Build(), sample.out());
    const std::string text = ContentStats::Quality(ContentStats::Read(sample.out()));
    // Levels of 13, 13 and 17 letters: one block, and the last third 1.31 times the first.
    EXPECT_THAT(text, HasSubstr("| Infinite Easy | 3 | 14.3 | 13.0 | 17.0 | 1.31 |\n"));
    // With a single level there are no thirds to compare, so only the average is given: SPOON,
    // FORK, KNIFE have 14 letters.
    EXPECT_THAT(text, HasSubstr("| Normal Easy | 1 | 14.0 | | | |\n"));
    EXPECT_THAT(text, HasSubstr("J, Q, X and Z together"));
    // The five words are the sample's English block list after its unusable entries have been left
    // out.
    EXPECT_THAT(text, HasSubstr("Block-list scan of the pre-built boards (5 words): no blocked "
                                "word reads on any board\n"));
}

// The Spanish sources of the sample, es/ beside the English ones, built as the build does.
class SpanishSample : public ::testing::Test {
  protected:
    // Builds the Spanish sources only; sample.Build() next to it builds the English ones. The
    // language has to be passed, since it decides which letters and word lists apply.
    BuiltContent Build() const {
        return ContentBuilder::Build(
            ContentSource::Load(sample.src() / "es", ContentLanguage::Spanish()));
    }
    std::vector<std::string> WordsOf(const std::string& json) const {
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(json));
        std::vector<std::string> words;
        for (const auto& word : board.wordList) {
            words.push_back(WordGame::TextCodec::ToUtf8(word));
        }
        // Sorted so that tests need not know the order on the board. The order is that of the
        // UTF-8 bytes, in which Ñ comes after Z, so CANA stands before CAÑA.
        std::ranges::sort(words);
        return words;
    }
    SampleSources sample;
};

TEST_F(SpanishSample, BuildsIntoItsOwnFolderAndLeavesTheEnglishAssetsAsTheyWere) {
    // Holds a build of the English sources alone, the reference for what the combined build must
    // still produce.
    enginetest::TempDir englishOnly;
    ContentBuilder::Write(sample.Build(), englishOnly.path());
    // Writes the English assets straight into the output folder and the Spanish ones into es/
    // below it, under the same file names.
    ContentBuilder::BuildAll(sample.src(), sample.out());
    for (const char* file : ContentBuilder::kAssetFiles) {
        // Compared byte for byte, so even a change in layout or formatting caused by the second
        // language would be noticed.
        EXPECT_EQ(ReadFile(sample.out() / file), ReadFile(englishOnly.path() / file)) << file;
        EXPECT_FALSE(ReadFile(sample.out() / "es" / file).empty()) << file;
    }
    const BuiltContent spanish = ContentStats::Read(sample.out() / "es");
    ASSERT_EQ(spanish.normal.NormalList.size(), 2u);
    EXPECT_EQ(spanish.normal.NormalList[1].sThemeName, "D\u00EDa de campo");
    // Accents dropped, Ñ kept: CAÑA and CANA are two words of one board.
    EXPECT_EQ(WordsOf(spanish.normal.NormalList[1].sJson),
              (std::vector<std::string>{"ARBOL", "CAMION", "CANA", "CA\u00D1A", "LIMON"}));
    EXPECT_EQ(WordsOf(spanish.normal.NormalList[0].sJson),
              (std::vector<std::string>{"A\u00D1O", "RELOJ", "UVAS"}));
    // The block list goes through the same folding as the words: phrases are joined, accents are
    // dropped and Ñ stays, so that it matches what a Spanish board can spell.
    EXPECT_EQ(spanish.blocklist, (std::vector<std::string>{"GATOLOCO", "PEZON", "U\u00D1A"}));
}

TEST_F(SpanishSample, TakesItsFillerLettersFromItsOwnTuningOverTheEnglishOne) {
    const BuiltContent spanish = Build();
    const std::u16string letters = u"AENOS\u00D1";
    EXPECT_EQ(spanish.tuning.m_fillerLetters, letters);
    // Everything else is the English tuning's.
    BuiltContent english = sample.Build();
    // Letters and weights are copied over together, as they form one setting. After that the two
    // tunings must give the same JSON, which shows that the Spanish file replaces these two values
    // and inherits the others.
    english.tuning.m_fillerLetters = spanish.tuning.m_fillerLetters;
    english.tuning.m_fillerWeights = spanish.tuning.m_fillerWeights;
    EXPECT_EQ(spanish.tuning.ToJson(), english.tuning.ToJson());
    int enye = 0;
    for (const auto& level : spanish.normal.NormalList) {
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(level.sJson));
        // Tells word cells from free ones. Placed words may use letters outside the filler set, so
        // only the free cells are held against it.
        const auto placed = WordGame::FillerScan::PlacedCells(board);
        for (std::size_t r = 0; r < placed.size(); ++r) {
            for (std::size_t c = 0; c < placed[r].size(); ++c) {
                if (!placed[r][c]) {
                    // Each free cell must hold one of the six letters of the Spanish tuning; a
                    // letter outside them would mean that the English set was used.
                    EXPECT_NE(letters.find(board.boardChars[r][c]), std::u16string::npos);
                    enye += board.boardChars[r][c] == u'\u00D1' ? 1 : 0;
                }
            }
        }
    }
    // The check inside the loop would also pass if Ñ were never drawn, so at least one must turn
    // up over the two boards.
    EXPECT_GT(enye, 0) << "Ñ fills free cells too";
}

class SpanishSourceFaultTest : public ::testing::TestWithParam<WrongSourceCase> {};

// Goes through BuildAll, not a Spanish build alone, because the message must begin with es/ to
// tell the file from the English one of the same name. The English sources are left unchanged, so
// the fault can come only from the Spanish side.
TEST_P(SpanishSourceFaultTest, IsNamedByTheLanguageFolderFileAndLine) {
    const WrongSourceCase& c = GetParam();
    SampleSources sample;
    sample.Edit(c.file, c.find, c.replace);
    EXPECT_THAT([&] { ContentBuilder::BuildAll(sample.src(), sample.out()); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(c.message)));
}

// The quoted word shows how far a source got: a bad letter is reported with the word as typed,
// "camiøn", while later checks name the folded form, such as UÑA for uña. AÑO and AÑOS are caught
// by the rule against one word inside another. The last case unbalances the JSON by putting a
// bracket before its first brace, and asks only that the file be named.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpanishSourceFaultTest,
    ::testing::Values(
        WrongSourceCase{"ALetterOfAnotherLanguage", "es/normal.txt", "camión", "camiøn",
                        "es/normal.txt:11: word \"camiøn\" may hold only the letters A to Z "
                        "and Ñ"},
        WrongSourceCase{"AnInvertedQuestionMark", "es/infinite.txt", "GOTA", "¿GOTA",
                        "es/infinite.txt:4: word \"¿GOTA\" may hold only the letters"},
        WrongSourceCase{"ABlockedWordWithEnye", "es/normal.txt", "reloj", "uña",
                        "es/normal.txt:3: Normal level 1 \"Año nuevo\": word UÑA is on the "
                        "block list"},
        WrongSourceCase{"NotInTheSpanishList", "es/normal.txt", "reloj", "clock",
                        "es/normal.txt:3: Normal level 1 \"Año nuevo\": word CLOCK is not in "
                        "the Spanish word list (wspanish) nor in allowlist.txt"},
        WrongSourceCase{"TwoFormsOfOneWord", "es/normal.txt", "uvas", "años",
                        "es/normal.txt:3: Normal level 1 \"Año nuevo\": word AÑO is part of "
                        "AÑOS"},
        WrongSourceCase{"ATitleMark", "es/infinite.txt", "title: Lluvia", "title: ¡Lluvia!",
                        "es/infinite.txt:1: easy Infinite level 1 \"¡Lluvia!\": a title holds "
                        "letters"},
        WrongSourceCase{"ATuningThatIsNoObject", "es/tuning.json", "{", "[{", "es/tuning.json"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
