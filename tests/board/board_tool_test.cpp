/*
 * Runs the command-line board tool in-process and checks what a shell user would see: the exit
 * status, the text on standard output and the text on standard error. RunTool feeds arguments and
 * input through string streams and returns all three as an Outcome, which the tests compare with
 * exact text, with fragments or with the output parsed back into a Board. Status 0 means success,
 * 1 means the work itself failed or the document was bad, and 2 means the arguments were refused.
 * The normalize, show and check tests share kBoard as their well-formed document, so a change to
 * it alters several expected texts.
 */
#include "tools/board/board_tool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "board/board.h"
#include "board/board_check.h"

namespace WordGame {
namespace {

// RunTool fills this by position, so the order status, out, err must stay; swapping the two
// strings would still compile.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// The arguments start at the command, with no program name in front. Each call builds a new tool
// and new streams, so no output carries over between runs. Without an input argument, standard
// input is at its end from the first read.
Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = BoardTool(in, out, err).Run(args);
    return {status, out.str(), err.str()};
}

// Splits at newlines and drops them. A final newline adds no empty entry, so "a\nb\n" gives two
// lines and the count equals the number of boards printed; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A 2 x 3 board: CAT along the top row, TO down the right column, one letter removed.
const char* const kBoard =
    R"({"cols":3,"rows":2,"words":["cat","TO"],"boardCharacters":[["C","A","T"],["X","Y","O"]],)"
    R"("boardStatus":[[1,1,1],[1,0,1]],"wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,)"
    R"("v":0},{"word":"TO","row":0,"col":2,"h":0,"v":1}],"foundWords":["TO"]})";

TEST(BoardToolTest, GeneratePrintsOneSoundBoardPerLine) {
    const auto result = RunTool({"generate", "--rows", "9", "--cols", "7", "--words",
                                 "RIVER,STONE,ICE CREAM", "--count", "3", "--seed", "4"});
    // Stops here on failure, with the tool's own message, because the parsing below would throw on
    // output that is not JSON.
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        Board board;
        board.FromJson(nlohmann::ordered_json::parse(line));
        EXPECT_EQ(board.rowCount, 9);
        EXPECT_EQ(board.colCount, 7);
        EXPECT_EQ(board.wordList.size(), 3u);
        // The space inside ICE CREAM is dropped, and the longest word is listed first: 8 letters
        // against 5 for RIVER and STONE.
        EXPECT_EQ(board.wordList.front(), u"ICECREAM");
        EXPECT_EQ(BoardCheck::Problems(board), std::vector<std::string>{});
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It pins the key order of the raw text: rows, then cols, then words.
        EXPECT_EQ(line.rfind(R"({"rows":9,"cols":7,"words":)", 0), 0u) << line;
    }
    // A seed makes the whole run repeatable, filler letters included.
    const auto again = RunTool({"generate", "--rows", "9", "--cols", "7", "--words",
                                "RIVER,STONE,ICE CREAM", "--count", "3", "--seed", "4"});
    EXPECT_EQ(again.out, result.out);
}

// The filler letter is given as a lower-case z but expected as Z, so letters from the command line
// must be upper-cased before they reach the grid.
TEST(BoardToolTest, GenerateFillsWithTheGivenLetters) {
    const auto result = RunTool({"generate", "--rows", "4", "--cols", "4", "--words", "AB",
                                 "--letters", "z", "--seed", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    Board board;
    board.FromJson(nlohmann::ordered_json::parse(result.out));
    int fillers = 0;
    for (const auto& row : board.boardChars) {
        for (const char16_t letter : row) {
            fillers += letter == u'Z' ? 1 : 0;
            EXPECT_TRUE(letter == u'A' || letter == u'B' || letter == u'Z') << int(letter);
        }
    }
    // The grid has 4 x 4 = 16 cells and AB covers two of them, which leaves 14 for filler.
    EXPECT_GE(fillers, 14);
}

// With --stats the output is a single JSON object, so it is parsed whole. The ordered JSON type
// keeps keys as written, which lets the test pin their order as well as their names.
TEST(BoardToolTest, StatsSummariseTheRun) {
    const auto result = RunTool({"generate", "--rows", "13", "--cols", "11", "--words",
                                 "CAT,DOG,EMU,LION", "--count", "5", "--stats", "--seed", "2"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto stats = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stats.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"boards", "words_requested", "placed_mean",
                                              "full_boards", "us_per_board_p50",
                                              "us_per_board_mean", "us_per_board_max"}));
    EXPECT_EQ(stats["boards"], 5);
    EXPECT_EQ(stats["words_requested"], 4);
    // A mean of 4.0 out of 4 requested words means that no board lost a word, which agrees with
    // all 5 counting as full below.
    EXPECT_EQ(stats["placed_mean"], 4.0);
    EXPECT_EQ(stats["full_boards"], 5);
    // Timings differ from run to run, so only their relations are tested: the median is positive
    // and no greater than the maximum.
    EXPECT_GT(stats["us_per_board_p50"].get<double>(), 0.0);
    EXPECT_LE(stats["us_per_board_p50"].get<double>(), stats["us_per_board_max"].get<double>());
}

// The word has 11 letters and the longest line of a 3 x 3 grid has 3. Zero for both the timeout
// and the samples selects the exhaustive search, which fails when a word is left over; a sampling
// run would return a board without it.
TEST(BoardToolTest, AFailedGenerationExitsWithOne) {
    const auto result = RunTool({"generate", "--rows", "3", "--cols", "3", "--words", "MUCHTOOLONG",
                                 "--timeout-ms", "0", "--samples", "0"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Could not place all the words on the board"), std::string::npos);
}

TEST(BoardToolTest, BadArgumentsPrintTheUsageAndExitWithTwo) {
    // From the fourth entry to the last but one, each is close to a valid generate command with
    // one thing wrong, such as 65 columns where 64 is the limit, so a refusal points at a single
    // rule.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"solve"},
        {"generate"},
        {"generate", "--rows", "5", "--cols", "5"},
        {"generate", "--rows", "0", "--cols", "5", "--words", "A"},
        {"generate", "--rows", "10000", "--cols", "10000", "--words", "A"},
        {"generate", "--rows", "5", "--cols", "65", "--words", "A"},
        {"generate", "--rows", "five", "--cols", "5", "--words", "A"},
        {"generate", "--rows", "5", "--cols", "5", "--words", "A", "--count", "-1"},
        {"generate", "--rows", "5", "--cols", "5", "--words", "A", "--timeout-ms", "1.5"},
        {"generate", "--rows", "5", "--cols", "5", "--words", "A", "--seed", "x"},
        {"generate", "--rows", "5", "--cols", "5", "--words", "A", "--letters", ""},
        {"generate", "--rows", "5", "--cols", "5", "--words", "A", "--colour", "red"},
        {"generate", "--rows", "5", "--cols", "5", "--words"},
        {"normalize", "extra"},
    };
    for (const auto& args : cases) {
        const auto result = RunTool(args);
        // The joined arguments label a failure, since the loop would otherwise not show which case
        // broke.
        std::string joined;
        for (const auto& arg : args) {
            joined += arg + ' ';
        }
        EXPECT_EQ(result.status, 2) << joined;
        EXPECT_NE(result.err.find("usage: wordsearch-board"), std::string::npos) << joined;
        EXPECT_EQ(result.out, "") << joined;
    }
}

// Both sizes break the 1 to 64 limit; the expected message quotes the value and names --rows, the
// first of the two. Status 2 shows that it was refused as an argument.
TEST(BoardToolTest, ABoardTooBigForTheGameIsRefusedBeforeAnythingIsMade) {
    const auto result = RunTool({"generate", "--rows", "10000", "--cols", "10000", "--words", "A"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("bad value \"10000\" for --rows: a board has 1 to 64"),
              std::string::npos)
        << result.err;
}

// kBoard departs from the canonical form on purpose: cols comes before rows, one list word is
// "cat", and there are no hints. The output reorders the keys, upper-cases the word, adds a zero
// hint for each of the two words and ends with a newline.
TEST(BoardToolTest, NormalizeWritesTheCanonicalForm) {
    const auto result = RunTool({"normalize"}, kBoard);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              R"({"rows":2,"cols":3,"words":["CAT","TO"],"hints":[0,0],)"
              R"("boardCharacters":[["C","A","T"],["X","Y","O"]],"boardStatus":[[1,1,1],[1,0,1]],)"
              R"("wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0},)"
              R"({"word":"TO","row":0,"col":2,"h":0,"v":1}],"foundWords":["TO"]})"
              "\n");
}

TEST(BoardToolTest, MalformedDocumentsExitWithOneAndSayWhy) {
    // Where the text is valid JSON, the expected fragment is the path of the bad value, with
    // zero-based indices, as in "boardStatus"[0][0].
    const struct {
        const char* input;
        const char* said;
    } cases[] = {
        {"not json", "not JSON"},
        {"", "not JSON"},
        {R"({"rows":"two"})", R"("rows")"},
        {R"({"boardStatus":[["x"]]})", R"("boardStatus"[0][0])"},
    };
    // The three commands that read a document must reject it alike, so every bad input goes
    // through each of them.
    for (const auto& command : {"normalize", "show", "check"}) {
        for (const auto& c : cases) {
            const auto result = RunTool({command}, c.input);
            EXPECT_EQ(result.status, 1) << command << " " << c.input;
            EXPECT_NE(result.err.find(c.said), std::string::npos) << command << ": " << result.err;
            EXPECT_EQ(result.out, "") << command << " " << c.input;
        }
    }
}

// Found words are compared as the game compares words, upper-cased; the text stays as written.
TEST(BoardToolTest, AFoundWordInLowerCaseIsItsListWord) {
    const std::string board =
        R"({"rows":1,"cols":3,"words":["cat"],"boardCharacters":[["c","a","t"]],)"
        R"("boardStatus":[[1,1,1]],"wordPlacements":[{"word":"cat","row":0,"col":0,"h":1,"v":0}],)"
        R"("foundWords":["cat"]})";
    const auto checked = RunTool({"check"}, board);
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_EQ(checked.out, "ok: 1 words on 1 x 3\n");
    // Unlike the entries of the word list, which normalize upper-cases, a found word is written
    // back as it came.
    const auto normalized = RunTool({"normalize"}, board);
    EXPECT_NE(normalized.out.find(R"("foundWords":["cat"])"), std::string::npos) << normalized.out;
}

// The four escaped bytes are the UTF-8 form of U+1F600, which does not fit in one char16_t. On the
// command line that is an argument error with status 2; inside a document it is a data error with
// status 1 that names the entry.
TEST(BoardToolTest, ALetterBeyondSixteenBitsIsRefusedByName) {
    // A hex escape takes in every hex digit that follows, so the letter after \x80 must not be one
    // of A to F; G ends it.
    const auto words =
        RunTool({"generate", "--rows", "5", "--cols", "5", "--words", "CAT,D\xF0\x9F\x98\x80G"});
    EXPECT_EQ(words.status, 2);
    EXPECT_NE(words.err.find("beyond the 16-bit letters"), std::string::npos) << words.err;
    const auto letters = RunTool({"generate", "--rows", "5", "--cols", "5", "--words", "CAT",
                                  "--letters", "AB\xF0\x9F\x98\x80"});
    EXPECT_EQ(letters.status, 2);
    const auto document = RunTool({"normalize"}, "{\"words\":[\"\xF0\x9F\x98\x80\"]}");
    EXPECT_EQ(document.status, 1);
    EXPECT_NE(document.err.find(R"("words"[0])"), std::string::npos) << document.err;
    EXPECT_EQ(document.out, "");
}

// The Y in the middle of the second row has status 0 in kBoard, so it is drawn as a dot.
TEST(BoardToolTest, ShowDrawsTheGridAndTheWords) {
    const auto result = RunTool({"show"}, kBoard);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "C A T\nX . O\nwords: CAT TO\nfound: TO\n");
}

TEST(BoardToolTest, CheckReportsEveryBrokenInvariant) {
    EXPECT_EQ(RunTool({"check"}, kBoard).out, "ok: 2 words on 2 x 3\n");
    EXPECT_EQ(RunTool({"check"}, kBoard).status, 0);

    // TO starts at column 2 and runs right, so its O falls on column 3 of a 3-column grid. OX
    // starts at (1,2), inside the declared size, but row 1 holds only two cells, so its first
    // letter is already off the grid. The found word "cat" matches CAT regardless of case and
    // gives no message.
    const auto broken = RunTool(
        {"check"},
        R"({"rows":2,"cols":3,"words":["CAT","TO","EMU","OX"],"hints":[0,0,0],)"
        R"("boardCharacters":[["C","A","T"],["X","Y"]],"boardStatus":[[1,1,1]],)"
        R"("wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0},)"
        R"({"word":"TO","row":0,"col":2,"h":1,"v":0},{"word":"OX","row":1,"col":2,"h":-1,"v":0}],)"
        R"("foundWords":["cat","dog"]})");
    // Broken rules are the result of a check, so they go to standard output, while a document that
    // cannot be read is reported on standard error.
    EXPECT_EQ(broken.status, 1);
    // Comparing the whole list also fixes the order: grid shape, hints, words in list order, then
    // found words.
    EXPECT_EQ(Lines(broken.out), (std::vector<std::string>{
                                     "boardCharacters row 1 has 2 cells, not 3",
                                     "boardStatus has 1 rows, not 2",
                                     "there are 3 hints for 4 words",
                                     R"(word "TO" runs off the grid at (0,3))",
                                     R"(word "EMU" has no placement)",
                                     R"(word "OX" runs off the grid at (1,2))",
                                     R"(found word "dog" is not in the word list)",
                                 }));
}

}  // namespace
}  // namespace WordGame
