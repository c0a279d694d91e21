// Checks the assets the build wrote from content/src, as the game will load them:
// the amount of content each mode needs, and every rule of the content builder
// again on every board, word list and sentence, independently of the builder's
// own checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "board/board.h"
#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/filler_draw.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "data/content_json.h"
#include "data/theme_sentence.h"
#include "platform/text/font_metrics.h"
#include "tests/platform/temp_dir.h"
#include "tools/content/common_words.h"
#include "tools/content/content_builder.h"
#include "tools/content/content_source.h"
#include "tools/content/content_stats.h"
#include "tools/content/source_reader.h"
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
constexpr std::array<Limits, 4> kLimits = {
    {{6, 5, 5, 4, 5}, {9, 7, 7, 6, 8}, {11, 9, 9, 8, 10}, {13, 11, 11, 10, 14}}};

// Everything the checks need, read once for the whole suite.
struct Content {
    BuiltContent built;
    CommonWords common;
    std::map<std::string, std::string> twoPart;
    std::vector<std::string> blocklist;
};

const Content& Loaded() {
    static const Content content = [] {
        Content c;
        c.built = ContentStats::Read(WS_BUILT_CONTENT_DIR);
        const ContentSource source = ContentSource::Load(WS_CONTENT_SRC_DIR);
        c.common = source.commonWords;
        c.twoPart = source.twoPartWords;
        c.blocklist = source.blocklist;
        return c;
    }();
    return content;
}

std::vector<std::string> Rows(const WordGame::Board& board) {
    std::vector<std::string> rows;
    for (const auto& row : board.boardChars) {
        rows.push_back(WordGame::TextCodec::ToUtf8(std::u16string(row.begin(), row.end())));
    }
    return rows;
}

// A word of the lists or the allow-list, or a two-part word of two such words.
bool IsKnown(const std::string& word) {
    const Content& content = Loaded();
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
void ExpectGoodWords(const std::vector<std::string>& words, int difficulty,
                     const std::string& level) {
    const std::set<std::string> unique(words.begin(), words.end());
    EXPECT_EQ(unique.size(), words.size()) << level;
    EXPECT_EQ(WordRules::LevelProblem(words), std::nullopt) << level;
    for (const std::string& word : words) {
        EXPECT_LE(static_cast<int>(word.size()), kLimits[difficulty].longest) << level << word;
        EXPECT_GE(word.size(), 2u) << level;
        EXPECT_TRUE(IsKnown(word)) << level << " " << word;
    }
}

// Checks a pre-built board the way a player meets it: the grid of its difficulty's
// size, each word spelled along its placement and readable in no other place, and no
// block-list word in the filler.
void ExpectGoodBoard(const std::string& json, int difficulty, const std::string& level) {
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
    ExpectGoodWords(words, difficulty, level);
    const std::vector<std::string> rows = Rows(board);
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
        EXPECT_EQ(WordGame::FillerScan::CountReadings(rows, word), 1) << level << " " << word;
    }
    EXPECT_EQ(WordGame::FillerScan::FindBlockedWord(rows, WordGame::FillerScan::Placements(board),
                                                    Loaded().blocklist),
              std::nullopt)
        << level;
}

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

std::set<std::string> SortedWords(const std::string& json) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    std::set<std::string> words;
    for (const auto& word : board.wordList) {
        words.insert(WordGame::TextCodec::ToUtf8(word));
    }
    return words;
}

TEST(BuiltContentTest, NormalLevelsRampThroughTheFourGridSizes) {
    const auto& levels = Loaded().built.normal.NormalList;
    ASSERT_GE(levels.size(), 300u);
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
        ExpectGoodBoard(level.sJson, difficulty, name);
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

TEST(BuiltContentTest, InfiniteLevelsOfEachDifficultyAreNewToNormal) {
    const auto& inf = Loaded().built.infinite;
    std::set<std::set<std::string>> normalLists;
    for (const DataItem& level : Loaded().built.normal.NormalList) {
        normalLists.insert(SortedWords(level.sJson));
    }
    const std::array<const std::vector<DataItem>*, 4> lists = {&inf.EasyList, &inf.MediumList,
                                                               &inf.HardList, &inf.ProList};
    for (int d = 0; d < 4; ++d) {
        ASSERT_GE(lists[d]->size(), 100u) << d;
        std::set<std::string> titles;
        for (std::size_t i = 0; i < lists[d]->size(); ++i) {
            const DataItem& level = (*lists[d])[i];
            const std::string name =
                "Infinite " + std::to_string(d) + " level " + std::to_string(i + 1);
            EXPECT_EQ(level.nItemId, static_cast<int>(i) + 1);
            EXPECT_TRUE(titles.insert(level.sThemeName).second) << name;
            ExpectGoodBoard(level.sJson, d, name);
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

TEST(BuiltContentTest, EveryDailyPuzzleHasAMediumHardAndProBoard) {
    const auto& puzzles = Loaded().built.challenge.challengeList;
    // A daily player meets no repeat within a year, a leap year too.
    ASSERT_GE(puzzles.size(), 366u);
    std::set<std::string> titles;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto& puzzle = puzzles[i];
        const std::string name = "challenge " + std::to_string(i + 1);
        EXPECT_EQ(puzzle.nItemId, static_cast<int>(i) + 1);
        EXPECT_TRUE(titles.insert(puzzle.sThemeName).second) << name;
        ExpectGoodBoard(puzzle.sMedium, 1, name + " medium");
        ExpectGoodBoard(puzzle.sHard, 2, name + " hard");
        ExpectGoodBoard(puzzle.sPro, 3, name + " pro");
    }
}

// The puzzle of a day follows the player's own count of days, not the calendar, so a
// puzzle about a season, a festival or a month would turn up at the wrong time of year.
TEST(BuiltContentTest, NoDailyPuzzleBelongsToASeasonAFestivalOrAMonth) {
    const std::set<std::string> whole = {"SPRING",    "EASTER",  "JANUARY",  "FEBRUARY", "MARCH",
                                         "APRIL",     "MAY",     "JUNE",     "JULY",     "AUGUST",
                                         "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    const std::array<std::string, 5> inside = {"CHRISTMAS", "HALLOWEEN", "WINTER", "SUMMER",
                                               "AUTUMN"};
    const auto expectTimeless = [&](const std::string& word, const std::string& where) {
        EXPECT_FALSE(whole.contains(word)) << where << " " << word;
        for (const std::string& name : inside) {
            EXPECT_EQ(word.find(name), std::string::npos) << where << " " << word;
        }
    };
    const auto& puzzles = Loaded().built.challenge.challengeList;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto& puzzle = puzzles[i];
        const std::string name = "challenge " + std::to_string(i + 1);
        std::string titleWord;
        for (char c : puzzle.sThemeName + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                titleWord += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            } else if (!titleWord.empty()) {
                expectTimeless(titleWord, name + " title");
                titleWord.clear();
            }
        }
        for (const std::string* board : {&puzzle.sMedium, &puzzle.sHard, &puzzle.sPro}) {
            for (const std::string& word : SortedWords(*board)) {
                expectTimeless(word, name);
            }
        }
    }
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
                ExpectGoodWords(level.wordList, d, name);
            }
        }
        EXPECT_GE(longThemes, 4) << "difficulty " << d << " needs themes of three chests";
    }
}

// The game lays a theme board out while it runs, from a seed of the clock: every
// word a level lists must land on the board whatever the seed, and the board must
// pass the block-list scan with the game's own list and filler letters. Seeds other
// than the builder's, with no more layouts than the builder allows each.
TEST(BuiltContentTest, BoardsTheGameLaysOutHoldEveryListedWordAndSpellNothingBlocked) {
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
    for (std::size_t d = 0; d < lists.size(); ++d) {
        const WordGame::DifficultyInfo& info = built.tuning.m_difficultyInfoList[d];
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
                    EXPECT_EQ(worker.CompletedBoard->wordPlacementList.size(),
                              level.wordList.size())
                        << name;
                    EXPECT_EQ(worker.Warning, "") << name;
                    EXPECT_EQ(WordGame::FillerDraw::Fault(*worker.CompletedBoard, blocklist),
                              std::nullopt)
                        << name;
                }
            }
        }
    }
}

TEST(BuiltContentTest, BookHoldsEveryThemeOnceWithTheDifficultiesMixed) {
    const auto& built = Loaded().built;
    std::map<std::string, int> difficultyOf;
    const std::array<const std::vector<ThemeItem>*, 4> lists = {
        &built.themes.EasyTheme, &built.themes.MediumTheme, &built.themes.HardTheme,
        &built.themes.ProTheme};
    for (int d = 0; d < 4; ++d) {
        for (const ThemeItem& theme : *lists[d]) {
            difficultyOf[theme.themeName] = d;
        }
    }
    const auto& book = built.book.SentenceList;
    ASSERT_EQ(book.size(), difficultyOf.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < book.size(); ++i) {
        ASSERT_TRUE(difficultyOf.contains(book[i].themeName)) << book[i].themeName;
        EXPECT_TRUE(seen.insert(book[i].themeName).second) << book[i].themeName;
        if (i > 0) {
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
}

TEST(BuiltContentTest, AssetsStayUnderFourMegabytes) {
    std::uintmax_t bytes = 0;
    for (const char* file : ContentBuilder::kAssetFiles) {
        bytes += fs::file_size(fs::path(WS_BUILT_CONTENT_DIR) / file);
    }
    EXPECT_LT(bytes, 4u * 1024 * 1024);
}

TEST(BuiltContentTest, SourcesBuildToTheSameBytesAsTheBuild) {
    enginetest::TempDir out;
    ContentBuilder::Write(ContentBuilder::Build(ContentSource::Load(WS_CONTENT_SRC_DIR)),
                          out.path());
    for (const char* file : ContentBuilder::kAssetFiles) {
        EXPECT_EQ(SourceReader::ReadText(out.path() / file, file),
                  SourceReader::ReadText(fs::path(WS_BUILT_CONTENT_DIR) / file, file))
            << file;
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

}  // namespace
