// Checks the assets the build wrote from content/src, as the game will load them:
// the amount of content each mode needs, and every rule of the content builder
// again on every board, word list and sentence, independently of the builder's
// own checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "board/board.h"
#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/filler_draw.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "data/content_json.h"
#include "data/theme_sentence.h"
#include "platform/text/font_metrics.h"
#include "screens/kit/theme_badge.h"
#include "tests/platform/temp_dir.h"
#include "tools/content/common_words.h"
#include "tools/content/content_builder.h"
#include "tools/content/content_source.h"
#include "tools/content/content_stats.h"
#include "tools/content/source_reader.h"
#include "tools/content/word_letters.h"
#include "tools/content/word_rules.h"

namespace {

namespace fs = std::filesystem;
using SearchConfig::DataItem;
using SearchConfig::ThemeItem;

// The rows and columns, longest word and fewest and most words on a pre-built board,
// per difficulty.
struct Limits {
    int rows;
    int cols;
    int longest;
    int fewest;
    int most;
};
// Indexed by difficulty, 0 for Easy to 3 for Pro. The longest word equals the column count in each
// entry, so it also fits across the shorter side: 6 rows by 5 columns allow 5 letters.
constexpr std::array<Limits, 4> kLimits = {
    {{6, 5, 5, 4, 5}, {9, 7, 7, 6, 8}, {11, 9, 9, 8, 10}, {13, 11, 11, 10, 14}}};

// Everything the checks need of one language, read once for the whole suite.
struct Content {
    ContentLanguage language;
    // Read from the build output, while the word lists below come from the sources, so the two
    // sides of a check do not share one origin.
    BuiltContent built;
    CommonWords common;
    std::map<std::string, std::string> twoPart;
    std::vector<std::string> blocklist;
};

// The English assets are at the top of the built folder, another language's in the folder
// of its code, as the sources are.
Content Load(const ContentLanguage& language) {
    const fs::path folder = language.IsEnglish() ? fs::path() : fs::path(language.code);
    Content c{language, {}, {}, {}, {}};
    c.built = ContentStats::Read(fs::path(WS_BUILT_CONTENT_DIR) / folder);
    const ContentSource source =
        ContentSource::Load(fs::path(WS_CONTENT_SRC_DIR) / folder, language);
    c.common = source.commonWords;
    c.twoPart = source.twoPartWords;
    c.blocklist = source.blocklist;
    return c;
}

const Content& Loaded() {
    static const Content content = Load(ContentLanguage::English());
    return content;
}

const Content& LoadedSpanish() {
    static const Content content = Load(ContentLanguage::Spanish());
    return content;
}

// A word of the lists or the allow-list, or a two-part word of two such words.
bool IsKnown(const Content& content, const std::string& word) {
    if (content.common.Contains(word)) {
        return true;
    }
    const auto written = content.twoPart.find(word);
    if (written == content.twoPart.end()) {
        return false;
    }
    const std::size_t space = written->second.find(' ');
    return content.common.Contains(written->second.substr(0, space)) &&
           content.common.Contains(written->second.substr(space + 1));
}

// Every rule a level's words keep: known words, no repeats, none inside another,
// no two forms of one word, none longer than the difficulty allows.
void ExpectGoodWords(const Content& content, const std::vector<std::string>& words, int difficulty,
                     const std::string& level) {
    const std::set<std::string> unique(words.begin(), words.end());
    EXPECT_EQ(unique.size(), words.size()) << level;
    EXPECT_EQ(WordRules::LevelProblem(words, content.language), std::nullopt) << level;
    for (const std::string& word : words) {
        const std::size_t letters = WordLetters::Count(word);
        EXPECT_LE(static_cast<int>(letters), kLimits[difficulty].longest) << level << word;
        EXPECT_GE(letters, 2u) << level;
        EXPECT_TRUE(IsKnown(content, word)) << level << " " << word;
    }
}

// Checks a pre-built board the way a player meets it: the grid of its difficulty's
// size, each word spelled along its placement and readable in no other place, and no
// block-list word in the filler.
void ExpectGoodBoard(const Content& content, const std::string& json, int difficulty,
                     const std::string& level) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    const Limits& limits = kLimits[difficulty];
    ASSERT_EQ(board.rowCount, limits.rows) << level;
    ASSERT_EQ(board.colCount, limits.cols) << level;
    std::vector<std::string> words;
    for (const auto& word : board.wordList) {
        words.push_back(WordGame::TextCodec::ToUtf8(word));
    }
    EXPECT_GE(static_cast<int>(words.size()), limits.fewest) << level;
    EXPECT_LE(static_cast<int>(words.size()), limits.most) << level;
    ExpectGoodWords(content, words, difficulty, level);
    // The scan's one byte a cell keeps Ñ apart from N, so AÑO never counts as ANO.
    const std::vector<std::string> rows = WordGame::FillerScan::Rows(board);
    ASSERT_EQ(board.wordPlacementList.size(), words.size()) << level;
    for (const auto& placement : board.wordPlacementList) {
        for (int32_t i = 0; i < static_cast<int32_t>(placement.wordStr.size()); ++i) {
            const WordGame::Position cell = placement.CellAt(i);
            ASSERT_TRUE(cell.rowIndex >= 0 && cell.rowIndex < limits.rows && cell.colIndex >= 0 &&
                        cell.colIndex < limits.cols)
                << level;
            EXPECT_EQ(board.boardChars[cell.rowIndex][cell.colIndex], placement.wordStr[i])
                << level;
        }
    }
    for (const std::string& word : words) {
        EXPECT_EQ(WordGame::FillerScan::CountReadings(
                      rows, WordGame::FillerScan::ScanText(WordGame::TextCodec::FromUtf8(word))),
                  1)
            << level << " " << word;
    }
    EXPECT_EQ(WordGame::FillerScan::FindBlockedWord(rows, WordGame::FillerScan::Placements(board),
                                                    content.blocklist),
              std::nullopt)
        << level;
}

// Recovers the difficulty from the grid size, which works because the four sizes differ. It
// returns -1 for another size, so callers must check the result before using it as an index.
int DifficultyOfBoard(const std::string& json) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    for (int d = 0; d < 4; ++d) {
        if (board.rowCount == kLimits[d].rows && board.colCount == kLimits[d].cols) {
            return d;
        }
    }
    return -1;
}

// A set ignores the order of the words, so two boards that list the same words differently count
// as the same list.
std::set<std::string> SortedWords(const std::string& json) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    std::set<std::string> words;
    for (const auto& word : board.wordList) {
        words.insert(WordGame::TextCodec::ToUtf8(word));
    }
    return words;
}

// The Normal levels of one language: at least `fewest`, the first ten on the smallest grid
// and the larger grids opening early.
void ExpectNormalLevelsRampThroughTheFourGridSizes(const Content& content, std::size_t fewest) {
    const auto& levels = content.built.normal.NormalList;
    ASSERT_GE(levels.size(), fewest);
    std::array<int, 4> firstOfSize = {0, 0, 0, 0};
    std::set<std::string> titles;
    std::set<std::set<std::string>> lists;
    std::map<std::string, int> uses;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const DataItem& level = levels[i];
        const int number = static_cast<int>(i) + 1;
        const std::string name = "Normal level " + std::to_string(number);
        EXPECT_EQ(level.nItemId, number);
        EXPECT_FALSE(level.sThemeName.empty()) << name;
        EXPECT_TRUE(titles.insert(level.sThemeName).second) << name << " title twice";
        const int difficulty = DifficultyOfBoard(level.sJson);
        ASSERT_GE(difficulty, 0) << name;
        EXPECT_EQ(difficulty == 0, number <= 10) << name << ": only the first ten are 6 x 5";
        if (firstOfSize[difficulty] == 0) {
            firstOfSize[difficulty] = number;
        }
        ExpectGoodBoard(content, level.sJson, difficulty, name);
        const std::set<std::string> words = SortedWords(level.sJson);
        EXPECT_TRUE(lists.insert(words).second) << name << " repeats a word list";
        for (const std::string& word : words) {
            EXPECT_LE(++uses[word], 3) << name << " " << word;
        }
    }
    EXPECT_EQ(firstOfSize[1], 11);
    EXPECT_LT(firstOfSize[2], 20) << "11 x 9 boards come before Hard opens";
    EXPECT_LT(firstOfSize[3], 50) << "13 x 11 boards come before Pro opens";
}

// The map and the book show a badge that fits each theme, and no two themes of a
// difficulty show the same one.
TEST(BuiltContentTest, EveryThemeHasAFittingBadgeOfItsOwnInItsDifficulty) {
    for (const LevelDifficulty difficulty : kAllDifficulties) {
        SCOPED_TRACE(ToString(difficulty));
        std::vector<std::string> names;
        for (const ThemeItem& theme : *SearchConfig::ListOf(Loaded().built.themes, difficulty)) {
            names.push_back(theme.themeName);
        }
        ASSERT_FALSE(names.empty());
        const std::vector<int> badges = kit::ThemeBadge::ForThemes(names);
        std::map<int, std::string> shownBy;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::vector<int> fitting = kit::ThemeBadge::Fitting(names[i]);
            EXPECT_NE(std::find(fitting.begin(), fitting.end(), badges[i]), fitting.end())
                << names[i] << " shows a badge its row does not name";
            const auto [at, fresh] = shownBy.emplace(badges[i], names[i]);
            EXPECT_TRUE(fresh) << names[i] << " shares its badge with " << at->second;
        }
    }
}

TEST(BuiltContentTest, NormalLevelsRampThroughTheFourGridSizes) {
    ExpectNormalLevelsRampThroughTheFourGridSizes(Loaded(), 300);
}

TEST(BuiltSpanishContentTest, NormalLevelsRampThroughTheFourGridSizes) {
    ExpectNormalLevelsRampThroughTheFourGridSizes(LoadedSpanish(), 150);
}

void ExpectInfiniteLevelsOfEachDifficultyNewToNormal(const Content& content, std::size_t fewest) {
    const auto& inf = content.built.infinite;
    std::set<std::set<std::string>> normalLists;
    for (const DataItem& level : content.built.normal.NormalList) {
        normalLists.insert(SortedWords(level.sJson));
    }
    const std::array<const std::vector<DataItem>*, 4> lists = {&inf.EasyList, &inf.MediumList,
                                                               &inf.HardList, &inf.ProList};
    for (int d = 0; d < 4; ++d) {
        ASSERT_GE(lists[d]->size(), fewest) << d;
        std::set<std::string> titles;
        for (std::size_t i = 0; i < lists[d]->size(); ++i) {
            const DataItem& level = (*lists[d])[i];
            const std::string name =
                "Infinite " + std::to_string(d) + " level " + std::to_string(i + 1);
            EXPECT_EQ(level.nItemId, static_cast<int>(i) + 1);
            EXPECT_TRUE(titles.insert(level.sThemeName).second) << name;
            ExpectGoodBoard(content, level.sJson, d, name);
            const std::set<std::string> words = SortedWords(level.sJson);
            for (const std::set<std::string>& normal : normalLists) {
                std::size_t shared = 0;
                for (const std::string& word : words) {
                    shared += normal.contains(word) ? 1 : 0;
                }
                const std::size_t together = words.size() + normal.size() - shared;
                EXPECT_LT(static_cast<double>(shared),
                          ContentBuilder::kMostSharedWithNormal * static_cast<double>(together))
                    << name << " is mostly a Normal level";
            }
        }
    }
}

TEST(BuiltContentTest, InfiniteLevelsOfEachDifficultyAreNewToNormal) {
    ExpectInfiniteLevelsOfEachDifficultyNewToNormal(Loaded(), 100);
}

TEST(BuiltSpanishContentTest, InfiniteLevelsOfEachDifficultyAreNewToNormal) {
    ExpectInfiniteLevelsOfEachDifficultyNewToNormal(LoadedSpanish(), 50);
}

void ExpectEveryDailyPuzzleHasAMediumHardAndProBoard(const Content& content, std::size_t fewest) {
    const auto& puzzles = content.built.challenge.challengeList;
    ASSERT_GE(puzzles.size(), fewest);
    std::set<std::string> titles;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto& puzzle = puzzles[i];
        const std::string name = "challenge " + std::to_string(i + 1);
        EXPECT_EQ(puzzle.nItemId, static_cast<int>(i) + 1);
        EXPECT_TRUE(titles.insert(puzzle.sThemeName).second) << name;
        ExpectGoodBoard(content, puzzle.sMedium, 1, name + " medium");
        ExpectGoodBoard(content, puzzle.sHard, 2, name + " hard");
        ExpectGoodBoard(content, puzzle.sPro, 3, name + " pro");
    }
}

TEST(BuiltContentTest, EveryDailyPuzzleHasAMediumHardAndProBoard) {
    // A daily player meets no repeat within a year, a leap year too.
    ExpectEveryDailyPuzzleHasAMediumHardAndProBoard(Loaded(), 366);
}

TEST(BuiltSpanishContentTest, EveryDailyPuzzleHasAMediumHardAndProBoard) {
    ExpectEveryDailyPuzzleHasAMediumHardAndProBoard(LoadedSpanish(), 120);
}

// The puzzle of a day follows the player's own count of days, not the calendar, so a
// puzzle about a season, a festival or a month would turn up at the wrong time of year.
// `whole`: words that name a time of year by themselves; `inside`: names that do so inside a
// longer word too.
void ExpectNoDailyPuzzleOfASeasonAFestivalOrAMonth(const Content& content,
                                                   const std::set<std::string>& whole,
                                                   const std::vector<std::string>& inside) {
    const auto expectTimeless = [&](const std::string& word, const std::string& where) {
        EXPECT_FALSE(whole.contains(word)) << where << " " << word;
        for (const std::string& name : inside) {
            EXPECT_EQ(word.find(name), std::string::npos) << where << " " << word;
        }
    };
    const auto& puzzles = content.built.challenge.challengeList;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto& puzzle = puzzles[i];
        const std::string name = "challenge " + std::to_string(i + 1);
        std::istringstream title(puzzle.sThemeName);
        std::string titleWord;
        while (title >> titleWord) {
            expectTimeless(WordLetters::Spelled(titleWord).value_or(titleWord), name + " title");
        }
        for (const std::string* board : {&puzzle.sMedium, &puzzle.sHard, &puzzle.sPro}) {
            for (const std::string& word : SortedWords(*board)) {
                expectTimeless(word, name);
            }
        }
    }
}

TEST(BuiltContentTest, NoDailyPuzzleBelongsToASeasonAFestivalOrAMonth) {
    ExpectNoDailyPuzzleOfASeasonAFestivalOrAMonth(
        Loaded(),
        {"SPRING", "EASTER", "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY",
         "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"},
        {"CHRISTMAS", "HALLOWEEN", "WINTER", "SUMMER", "AUTUMN"});
}

TEST(BuiltSpanishContentTest, NoDailyPuzzleBelongsToASeasonAFestivalOrAMonth) {
    ExpectNoDailyPuzzleOfASeasonAFestivalOrAMonth(
        LoadedSpanish(),
        {"PASCUA", "ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
         "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"},
        {"NAVIDAD", "NAVIDEÑ", "PRIMAVERA", "VERANO", "VERANIEG", "OTOÑ", "INVIERN", "CARNAVAL"});
}

TEST(BuiltContentTest, ThemesOfEveryDifficultyCarrySentencesToCollect) {
    const auto& themes = Loaded().built.themes;
    const std::array<const std::vector<ThemeItem>*, 4> lists = {
        &themes.EasyTheme, &themes.MediumTheme, &themes.HardTheme, &themes.ProTheme};
    std::set<std::string> names;
    std::set<int> sentenceIds;
    for (int d = 0; d < 4; ++d) {
        ASSERT_GE(lists[d]->size(), 16u) << d;
        int longThemes = 0;
        for (std::size_t t = 0; t < lists[d]->size(); ++t) {
            const ThemeItem& theme = (*lists[d])[t];
            EXPECT_EQ(theme.themeID, static_cast<int>(t) + 1);
            EXPECT_TRUE(names.insert(theme.themeName).second) << theme.themeName;
            EXPECT_GE(theme.LevelList.size(), 10u) << theme.themeName;
            EXPECT_LE(theme.LevelList.size(), 24u) << theme.themeName;
            longThemes += theme.LevelList.size() > 20 ? 1 : 0;
            std::set<std::string> titles;
            for (std::size_t l = 0; l < theme.LevelList.size(); ++l) {
                const auto& level = theme.LevelList[l];
                const std::string name = theme.themeName + " level " + std::to_string(l + 1);
                EXPECT_EQ(level.levelID, static_cast<int>(l) + 1);
                EXPECT_TRUE(titles.insert(level.titleName).second) << name;
                EXPECT_TRUE(sentenceIds.insert(level.sentenceID).second) << name;
                EXPECT_LE(level.sentence.size(), ContentBuilder::kSentenceMaxChars) << name;
                EXPECT_THAT(std::string(".!?"),
                            ::testing::HasSubstr(level.sentence.substr(level.sentence.size() - 1)))
                    << name;
                std::set<std::string> tokens;
                for (const auto& token : SearchConfig::ThemeSentence::Cut(level.sentence)) {
                    tokens.insert(token.value);
                }
                EXPECT_GE(level.wordList.size(), 5u) << name;
                for (const std::string& word : level.wordList) {
                    EXPECT_TRUE(tokens.contains(word)) << name << " " << word;
                }
                ExpectGoodWords(Loaded(), level.wordList, d, name);
            }
        }
        EXPECT_GE(longThemes, 4) << "difficulty " << d << " needs themes of three chests";
    }
}

// The game lays a theme board out while it runs, from a seed of the clock: every
// word a level lists must land on the board whatever the seed, and the board must
// pass the block-list scan with the game's own list and filler letters. Seeds other
// than the builder's, with no more layouts than the builder allows each. One case a
// difficulty, so the four run side by side.
class BuiltThemeBoardsTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BuiltThemeBoardsTest, BoardsTheGameLaysOutHoldEveryListedWordAndSpellNothingBlocked) {
    constexpr int kSeeds = 12;
    const auto& built = Loaded().built;
    const char* listFile = ContentBuilder::kAssetFiles.back();
    const std::vector<std::string> blocklist = ContentJson::BlockListFromJson(
        ContentJson::Parse(
            SourceReader::ReadText(fs::path(WS_BUILT_CONTENT_DIR) / listFile, listFile), listFile),
        listFile);
    ASSERT_FALSE(built.tuning.m_fillerLetters.empty());
    const std::array<const std::vector<ThemeItem>*, 4> lists = {
        &built.themes.EasyTheme, &built.themes.MediumTheme, &built.themes.HardTheme,
        &built.themes.ProTheme};
    const std::size_t d = GetParam();
    const WordGame::DifficultyInfo& info = built.tuning.m_difficultyInfoList[d];
    ASSERT_FALSE(lists[d]->empty());
    for (const ThemeItem& theme : *lists[d]) {
        for (const auto& level : theme.LevelList) {
            EXPECT_EQ(level.wordList.size(),
                      static_cast<std::size_t>(SearchConfig::kThemeBoardWords))
                << theme.themeName << " / " << level.titleName;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                WordGame::BoardCreator::BoardConfig config;
                config.rowCount = info.boardRowCount;
                config.colCount = info.boardColumnCount;
                for (const std::string& word : level.wordList) {
                    config.wordList.push_back(WordGame::TextCodec::FromUtf8(word));
                }
                config.randomAllChars = built.tuning.m_fillerLetters;
                config.letterWeights = built.tuning.m_fillerWeights;
                config.blockedWords = blocklist;
                config.algoTimeoutInMilliseconds = 0;
                config.numberSamplesToGenerate = ContentBuilder::kThemeFitSamples;
                config.randomNum.Seed(static_cast<std::uint64_t>(level.sentenceID) * 7919 +
                                      static_cast<std::uint64_t>(seed));
                WordGame::BoardCreatorWorker worker(std::move(config));
                worker.Running();
                ASSERT_NE(worker.CompletedBoard, nullptr) << worker.Error;
                const std::string name =
                    theme.themeName + " / " + level.titleName + " seed " + std::to_string(seed);
                EXPECT_EQ(worker.CompletedBoard->wordPlacementList.size(), level.wordList.size())
                    << name;
                EXPECT_EQ(worker.Warning, "") << name;
                EXPECT_EQ(WordGame::FillerDraw::Fault(*worker.CompletedBoard, blocklist),
                          std::nullopt)
                    << name;
            }
        }
    }
}

std::string DifficultyName(const testing::TestParamInfo<std::size_t>& param) {
    constexpr std::array<const char*, 4> kNames = {"Easy", "Medium", "Hard", "Pro"};
    return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, BuiltThemeBoardsTest, testing::Values(0u, 1u, 2u, 3u),
                         DifficultyName);

TEST(BuiltContentTest, BookHoldsEveryThemeOnceWithTheDifficultiesMixed) {
    const auto& built = Loaded().built;
    std::map<std::string, int> difficultyOf;
    const std::array<const std::vector<ThemeItem>*, 4> lists = {
        &built.themes.EasyTheme, &built.themes.MediumTheme, &built.themes.HardTheme,
        &built.themes.ProTheme};
    for (int d = 0; d < 4; ++d) {
        for (const ThemeItem& theme : *lists[d]) {
            // The names serve as keys, which relies on theme names being unique across the
            // difficulties; two equal names would merge into one entry.
            difficultyOf[theme.themeName] = d;
        }
    }
    const auto& book = built.book.SentenceList;
    // Equal sizes, known names and no repeats together prove that the book and the themes match
    // one to one.
    ASSERT_EQ(book.size(), difficultyOf.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < book.size(); ++i) {
        ASSERT_TRUE(difficultyOf.contains(book[i].themeName)) << book[i].themeName;
        EXPECT_TRUE(seen.insert(book[i].themeName).second) << book[i].themeName;
        if (i > 0) {
            // The lookups with [] find existing keys, because each name was asserted to be in the
            // map when its entry was reached.
            EXPECT_NE(difficultyOf[book[i].themeName], difficultyOf[book[i - 1].themeName])
                << "book entries " << i << " and " << i + 1 << " share a difficulty";
        }
    }
}

TEST(BuiltContentTest, FormatPageShowsTheCountsOfTheBuiltContent) {
    const std::string page =
        SourceReader::ReadText(fs::path(WS_CONTENT_SRC_DIR) / "FORMAT.md", "FORMAT.md");
    EXPECT_THAT(page, ::testing::HasSubstr(ContentStats::Table(Loaded().built)))
        << "run wordsearch-content stats on the built content and paste its table";
    EXPECT_THAT(page, ::testing::HasSubstr(ContentStats::Table(LoadedSpanish().built)))
        << "run wordsearch-content stats on the built content and paste its Spanish table";
}

TEST(BuiltContentTest, AssetsStayUnderFourMegabytes) {
    std::uintmax_t bytes = 0;
    for (const char* file : ContentBuilder::kAssetFiles) {
        // file_size throws when a file does not exist, so a missing asset fails the test instead
        // of counting as zero bytes.
        bytes += fs::file_size(fs::path(WS_BUILT_CONTENT_DIR) / file);
    }
    EXPECT_LT(bytes, 4u * 1024 * 1024);
}

TEST(BuiltContentTest, SourcesBuildToTheSameBytesAsTheBuild) {
    enginetest::TempDir out;
    ContentBuilder::BuildAll(WS_CONTENT_SRC_DIR, out.path());
    for (const fs::path& folder : {fs::path(), fs::path(ContentLanguage::Spanish().code)}) {
        for (const char* file : ContentBuilder::kAssetFiles) {
            const fs::path asset = folder / file;
            EXPECT_EQ(
                SourceReader::ReadText(out.path() / asset, asset.string()),
                SourceReader::ReadText(fs::path(WS_BUILT_CONTENT_DIR) / asset, asset.string()))
                << asset;
        }
    }
}

// The sentence box of the theme title part: lines of 620 canvas pixels, words in a
// 32-pixel font 12 pixels apart.
constexpr float kLineWidth = 620;
constexpr int kSentenceFont = 32;
constexpr float kWordSpacing = 12;

// The lines a sentence takes when its words are cut and laid into lines as the
// title part does: a word goes on the current line only while the line is wider
// than the words so far, each with the spacing after it, plus the new word.
int LinesOf(const std::string& sentence, engine::FontMetrics& fonts) {
    int lines = 0;
    float used = 0;
    for (const auto& token : SearchConfig::ThemeSentence::Cut(sentence)) {
        const std::string& word = token.text;
        const float width = word.empty() ? 0 : fonts.MeasureWidth(word, kSentenceFont);
        if (lines == 0 || !(kLineWidth > used + width)) {
            ++lines;
            used = 0;
        }
        used += width + kWordSpacing;
    }
    return lines;
}

TEST(BuiltContentTest, EverySentenceFitsTwoLinesOfTheTitlePart) {
    engine::FontMetrics fonts;
    // The measure itself: one short line, and a sentence too long for the box.
    EXPECT_EQ(LinesOf("The sun is warm.", fonts), 1);
    EXPECT_EQ(LinesOf("Brave explorers mapped distant mountains, frozen rivers, deep "
                      "valleys and wide deserts for years.",
                      fonts),
              3);
    const auto& themes = Loaded().built.themes;
    for (const auto* list :
         {&themes.EasyTheme, &themes.MediumTheme, &themes.HardTheme, &themes.ProTheme}) {
        for (const ThemeItem& theme : *list) {
            for (const auto& level : theme.LevelList) {
                EXPECT_LE(LinesOf(level.sentence, fonts), 2)
                    << theme.themeName << " / " << level.titleName << ": " << level.sentence;
            }
        }
    }
}

// The game decodes this asset with the same function when it loads its content.
TEST(BuiltContentTest, CarriesTheBlockListForTheGame) {
    const char* file = ContentBuilder::kAssetFiles.back();
    const std::vector<std::string> loaded = ContentJson::BlockListFromJson(
        ContentJson::Parse(SourceReader::ReadText(fs::path(WS_BUILT_CONTENT_DIR) / file, file),
                           file),
        file);
    EXPECT_FALSE(loaded.empty());
    // All the source's words but those longer than the largest board's longest line.
    std::vector<std::string> spellable;
    std::ranges::copy_if(Loaded().blocklist, std::back_inserter(spellable),
                         [](const std::string& word) { return word.size() <= 13; });
    EXPECT_EQ(loaded, spellable);
}

TEST(BuiltSpanishContentTest, CarriesItsOwnBlockListWithEnye) {
    const fs::path file =
        fs::path(ContentLanguage::Spanish().code) / ContentBuilder::kAssetFiles.back();
    const std::vector<std::string> loaded = ContentJson::BlockListFromJson(
        ContentJson::Parse(
            SourceReader::ReadText(fs::path(WS_BUILT_CONTENT_DIR) / file, file.string()),
            file.string()),
        file.string());
    std::vector<std::string> spellable;
    std::ranges::copy_if(LoadedSpanish().blocklist, std::back_inserter(spellable),
                         [](const std::string& word) { return WordLetters::Count(word) <= 13; });
    EXPECT_EQ(loaded, spellable);
    // The imported list's entries with Ñ are kept, spelled as a board spells them.
    EXPECT_TRUE(std::ranges::any_of(
        loaded, [](const std::string& word) { return word.find("\u00D1") != std::string::npos; }));
    EXPECT_TRUE(std::ranges::none_of(loaded, [](const std::string& word) {
        return !WordLetters::Spelled(word) || *WordLetters::Spelled(word) != word;
    }));
}

// The Spanish boards are filled by the Spanish letter weights: Ñ among the free cells, and
// the letters Spanish hardly writes never there.
TEST(BuiltSpanishContentTest, FillerDrawsTheSpanishLetters) {
    const DataTuning& tuning = LoadedSpanish().built.tuning;
    ASSERT_NE(tuning.m_fillerLetters.find(u'\u00D1'), std::u16string::npos);
    std::map<char16_t, int> filler;
    for (const DataItem& level : LoadedSpanish().built.normal.NormalList) {
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(level.sJson));
        const auto placed = WordGame::FillerScan::PlacedCells(board);
        for (std::size_t r = 0; r < placed.size(); ++r) {
            for (std::size_t c = 0; c < placed[r].size(); ++c) {
                filler[board.boardChars[r][c]] += placed[r][c] ? 0 : 1;
            }
        }
    }
    EXPECT_GT(filler[u'\u00D1'], 0);
    EXPECT_EQ(filler[u'K'], 0);
    EXPECT_EQ(filler[u'W'], 0);
    EXPECT_GT(filler[u'E'], filler[u'T']);
}

}  // namespace
