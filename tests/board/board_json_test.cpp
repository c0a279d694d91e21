/*
 * Pins down the JSON form of a Board: what FromJson accepts and normalizes, what ToJson writes and
 * in which order, and how malformed documents are refused. Text is parsed into an ordered_json,
 * which keeps keys in the order they were added, so written documents can be compared as literal
 * text. Reading a written board must give the same board again. Refusals are matched by a part of
 * the error message that names the offending key, not by the full wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "board/board_json_error.h"

namespace WordGame {
namespace {

using Json = nlohmann::ordered_json;

Board Parse(const std::string& text) {
    Board board;
    board.FromJson(Json::parse(text));
    return board;
}

// A 2 x 3 board with the words CAT (top row) and TO (down the right column).
const char* const kFullDocument =
    R"({"rows":2,"cols":3,"words":["CAT","TO"],"hints":[1,0],)"
    R"("boardCharacters":[["C","A","T"],["X","Y","O"]],"boardStatus":[[1,1,1],[1,0,1]],)"
    R"("wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0},)"
    R"({"word":"TO","row":0,"col":2,"h":0,"v":1}],"difficultyIndex":2,"foundWords":["TO"]})";

TEST(BoardJsonTest, ReadsEveryField) {
    const Board board = Parse(kFullDocument);
    EXPECT_EQ(board.rowCount, 2);
    EXPECT_EQ(board.colCount, 3);
    EXPECT_EQ(board.wordList, (std::vector<std::u16string>{u"CAT", u"TO"}));
    EXPECT_EQ(board.hintList, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(board.boardChars,
              (std::vector<std::vector<char16_t>>{{u'C', u'A', u'T'}, {u'X', u'Y', u'O'}}));
    EXPECT_EQ(board.boardStatus, (std::vector<std::vector<int32_t>>{{1, 1, 1}, {1, 0, 1}}));
    ASSERT_EQ(board.wordPlacementList.size(), 2u);
    EXPECT_EQ(board.wordPlacementList[1].wordStr, u"TO");
    // TO starts on the T of CAT at (0,2) and runs down, so the two words share that cell.
    EXPECT_EQ(board.wordPlacementList[1].startPosInfo, Position(0, 2));
    EXPECT_EQ(board.wordPlacementList[1].hDirectionNum, 0);
    EXPECT_EQ(board.wordPlacementList[1].vDirectionNum, 1);
    EXPECT_EQ(board.difficultyNumber, 2);
    EXPECT_TRUE(board.foundedWords.Contains(u"TO"));
    EXPECT_EQ(board.foundedWords.Size(), 1u);
}

TEST(BoardJsonTest, WritesKeysInFixedOrderAndRoundTrips) {
    const Board board = Parse(kFullDocument);
    // The document serves as input and as expected output, so its key order and its lack of spaces
    // must match what dump() produces.
    EXPECT_EQ(board.ToJson().dump(), kFullDocument);

    // Keys in another order read the same board and are written back in the fixed order.
    const Board shuffled = Parse(
        R"({"foundWords":["TO"],"wordPlacements":[{"v":0,"h":1,"col":0,"row":0,"word":"CAT"},)"
        R"({"word":"TO","row":0,"col":2,"h":0,"v":1}],"difficultyIndex":2,)"
        R"("boardStatus":[[1,1,1],[1,0,1]],"boardCharacters":[["C","A","T"],["X","Y","O"]],)"
        R"("hints":[1,0],"words":["CAT","TO"],"cols":3,"rows":2})");
    // Equality shows that the order of keys does not affect reading, including the keys inside a
    // placement. The text comparison after it shows that the order read is not carried over into
    // writing.
    EXPECT_EQ(shuffled, board);
    EXPECT_EQ(shuffled.ToJson().dump(), kFullDocument);
}

TEST(BoardJsonTest, OptionalKeysAreOmittedAndRestored) {
    Board board = Parse(R"({"rows":1,"cols":2,"words":["AB"],"boardCharacters":[["A","B"]],)"
                        R"("boardStatus":[[1,1]]})");
    // Absent hints become one zero for each word, here a single one.
    EXPECT_EQ(board.hintList, std::vector<int32_t>{0});
    // The value -1 marks an absent index, and writing leaves the key out again instead of storing
    // -1.
    EXPECT_EQ(board.difficultyNumber, -1);
    EXPECT_TRUE(board.foundedWords.Empty());
    const Json written = board.ToJson();
    // Hints and placements are written even though the document read had neither; only the
    // difficulty and an empty set of found words are left out.
    EXPECT_EQ(written["hints"], Json::array({0}));
    EXPECT_FALSE(written.contains("difficultyIndex"));
    EXPECT_FALSE(written.contains("foundWords"));
    EXPECT_EQ(written["wordPlacements"], Json::array());

    // An empty "hints" array is zero-filled like an absent one.
    EXPECT_EQ(Parse(R"({"words":["A","B"],"hints":[]})").hintList, (std::vector<int32_t>{0, 0}));
}

TEST(BoardJsonTest, DifficultyIndexSurvivesRepeatedWrites) {
    Board board = Parse(kFullDocument);
    // Repeats the trip because an offset applied only when reading or only when writing would add
    // up, moving the 2 further with each pass.
    for (int i = 0; i < 3; ++i) {
        Board next;
        next.FromJson(board.ToJson());
        board = next;
    }
    EXPECT_EQ(board.difficultyNumber, 2);
    EXPECT_EQ(board.ToJson()["difficultyIndex"], 2);
}

TEST(BoardJsonTest, AbsentKeysReadAsZeroAndEmpty) {
    // No key is required, so an empty object is a valid document.
    const Board board = Parse("{}");
    EXPECT_EQ(board.rowCount, 0);
    EXPECT_EQ(board.colCount, 0);
    EXPECT_TRUE(board.wordList.empty());
    EXPECT_TRUE(board.hintList.empty());
    EXPECT_TRUE(board.boardChars.empty());
    EXPECT_TRUE(board.wordPlacementList.empty());
    EXPECT_EQ(board.difficultyNumber, -1);

    // The same holds inside a placement: an empty object reads as a default-constructed entry, not
    // as an error.
    const Board placement = Parse(R"({"wordPlacements":[{}]})");
    ASSERT_EQ(placement.wordPlacementList.size(), 1u);
    EXPECT_EQ(placement.wordPlacementList[0], Board::WordPlacement{});
}

TEST(BoardJsonTest, UpperCasesWordsAndLettersAndKeepsFoundWordsAsWritten) {
    const Board board =
        Parse(R"({"words":["cat","\u00e9t\u00e9"],"boardCharacters":[["c","\u00e9t"]],)"
              R"("wordPlacements":[{"word":"cat"}],"foundWords":["cat"]})");
    EXPECT_EQ(board.wordList, (std::vector<std::u16string>{u"CAT", u"\u00C9T\u00C9"}));
    // The second cell holds two characters in the document; only the first is kept, upper-cased
    // from 0xE9 to 0xC9.
    EXPECT_EQ(board.boardChars[0], (std::vector<char16_t>{u'C', 0xC9}));
    EXPECT_EQ(board.wordPlacementList[0].wordStr, u"CAT");
    // The found word keeps its case in the text, and still is its list word: words are compared
    // upper-cased, so the hint passes it by.
    EXPECT_TRUE(board.foundedWords.Contains(u"cat"));
    EXPECT_TRUE(board.foundedWords.Contains(u"CAT"));
    EXPECT_EQ(board.ToJson()["foundWords"], Json::array({"cat"}));
    EXPECT_EQ(board.GetHintWord(), u"\u00C9T\u00C9");
    // Both spellings count as the same found word, so the second adds nothing and the first
    // spelling is the one kept.
    Board twice = Parse(R"({"words":["cat"],"foundWords":["cat","CAT"]})");
    EXPECT_EQ(twice.ToJson()["foundWords"], Json::array({"cat"}));
}

TEST(BoardJsonTest, ReadsNumbersGivenAsTextByTheirDigits) {
    // A status takes the first character of its text as a digit, whether the element is a number
    // or a string: 10 gives 1 and "0x" gives 0.
    const struct {
        const char* statusElement;
        int32_t expected;
    } statusCases[] = {{"0", 0}, {"1", 1}, {"10", 1}, {"\"7\"", 7}, {"\"0x\"", 0}};
    for (const auto& c : statusCases) {
        // The document has no rows or cols, and reading does not object: FromJson accepts a grid
        // that disagrees with the stated size.
        const Board board = Parse(std::string(R"({"boardStatus":[[)") + c.statusElement + "]]}");
        EXPECT_EQ(board.boardStatus[0][0], c.expected) << c.statusElement;
    }
    // Hints, unlike statuses, are read as whole numbers, with an optional sign even inside a
    // string.
    const Board hints = Parse(R"({"words":["A","B","C"],"hints":["3",-2,"+4"]})");
    EXPECT_EQ(hints.hintList, (std::vector<int32_t>{3, -2, 4}));
    // A number element in the letters is read by its text, as any other element.
    EXPECT_EQ(Parse(R"({"boardCharacters":[[7]]})").boardChars[0][0], u'7');
}

TEST(BoardJsonTest, FromJsonReplacesEveryList) {
    // The board is already filled, so whatever the second document leaves out must be reset: the
    // found word TO goes and the difficulty returns from 2 to -1.
    Board board = Parse(kFullDocument);
    board.FromJson(Json::parse(R"({"rows":1,"cols":1,"words":["Q"]})"));
    EXPECT_EQ(board.wordList, std::vector<std::u16string>{u"Q"});
    EXPECT_EQ(board.hintList, std::vector<int32_t>{0});
    EXPECT_TRUE(board.boardChars.empty());
    EXPECT_TRUE(board.boardStatus.empty());
    EXPECT_TRUE(board.wordPlacementList.empty());
    EXPECT_TRUE(board.foundedWords.Empty());
    EXPECT_EQ(board.difficultyNumber, -1);
}

TEST(BoardJsonTest, MalformedDocumentsNameTheKey) {
    // Several numbers are picked for how they would slip through a careless conversion. 4294967296
    // is 2 to the 32nd and would become 0, a permitted size, if cut to 32 bits before the check.
    // -9e18 still fits a 64-bit integer but not a 32-bit one.
    const struct {
        const char* document;
        // The fragment gives the path to the value, with indexes counted from 0: in the hints
        // [0,"x"] the bad element is "hints"[1].
        const char* where;
    } cases[] = {
        {R"([1,2])", "the document"},
        {R"({"rows":"2"})", R"("rows")"},
        {R"({"cols":1.5})", R"("cols")"},
        {R"({"rows":4294967296})", R"("rows")"},
        // Sizes no board has, and doubles out of every integer's range, refused before use.
        {R"({"rows":1e30})", R"("rows" is not a 32-bit integer)"},
        {R"({"cols":-1e300})", R"("cols" is not a 32-bit integer)"},
        {R"({"rows":10000})", R"("rows" is 10000; a board has 0 to 64)"},
        {R"({"cols":-1})", R"("cols" is -1)"},
        {R"({"wordPlacements":[{"word":"A","row":1e30}]})", R"("wordPlacements"[0]."row")"},
        {R"({"difficultyIndex":-9e18})", R"("difficultyIndex")"},
        {R"({"words":{"a":1}})", R"("words")"},
        {R"({"words":[["A"]]})", R"("words"[0])"},
        {R"({"words":["A","B"],"hints":[0,"x"]})", R"("hints"[1])"},
        {R"({"words":["A"],"hints":[1.5]})", R"("hints"[0])"},
        {R"({"words":["A"],"hints":["99999999999"]})", R"("hints"[0])"},
        {R"({"boardCharacters":[["A",""]]})", R"("boardCharacters"[0][1])"},
        {R"({"boardCharacters":["AB"]})", R"("boardCharacters"[0])"},
        {R"({"boardStatus":[[1],[""]]})", R"("boardStatus"[1][0])"},
        {R"({"boardStatus":[[-1]]})", R"("boardStatus"[0][0])"},
        {R"({"boardStatus":[[null]]})", R"("boardStatus"[0][0])"},
        {R"({"wordPlacements":[3]})", R"("wordPlacements"[0])"},
        {R"({"wordPlacements":[{"word":"A","row":"1"}]})", R"("wordPlacements"[0]."row")"},
        {R"({"difficultyIndex":null})", R"("difficultyIndex")"},
        {R"({"foundWords":[{}]})", R"("foundWords"[0])"},
        // A character beyond the 16-bit letters would be split into halves no cell can show.
        {"{\"words\":[\"A\",\"C\xF0\x9F\x98\x80T\"]}", R"("words"[1])"},
        {"{\"boardCharacters\":[[\"\xF0\x9F\x98\x80\"]]}", R"("boardCharacters"[0][0])"},
        {"{\"wordPlacements\":[{\"word\":\"\xF0\x9F\x98\x80\"}]}", R"("wordPlacements"[0]."word")"},
        {"{\"foundWords\":[\"\xF0\x9F\x98\x80\"]}", R"("foundWords"[0])"},
    };
    // Each document must be well-formed JSON, since only BoardJsonError is caught. A syntax error
    // would leave Json::parse as a different exception and fail the test.
    for (const auto& c : cases) {
        Board board;
        try {
            board.FromJson(Json::parse(c.document));
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.document;
        } catch (const BoardJsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos)
                << c.document << " gave: " << error.what();
        }
    }
}

}  // namespace
}  // namespace WordGame
