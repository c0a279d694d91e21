/*
 * Checks the rules a Board keeps in memory: which word gets the next hint, how directions step,
 * how a placement is looked up, and what BoardCheck::Problems objects to. The hint and lookup
 * tests fill in only the fields they need. The table of broken boards starts from Playable, a
 * complete valid board, and damages a fresh copy for each case. It compares the whole list of
 * problems, so an extra report fails a case just as a missing one does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "board/board.h"
#include "board/board_check.h"

namespace WordGame {
namespace {

// Hint counts belong to words by index, so both lists must have the same length. The grid stays
// empty, as the hint functions are tested on words, counts and found words alone.
Board WithWords(std::vector<std::u16string> words, std::vector<int32_t> hints,
                std::vector<std::u16string> found = {}) {
    Board board;
    board.wordList = std::move(words);
    board.hintList = std::move(hints);
    for (const auto& word : found) {
        board.foundedWords.Add(word);
    }
    return board;
}

// The lowest hint count wins and the earlier word wins a tie. A word with as many hints as letters
// drops out: AB with 2 is finished, CDE with 2 still has a letter to show. The 20-letter word has
// letters left at 15 hints, so it is the ceiling on the count that excludes it there, while 14 is
// still below that ceiling.
TEST(BoardHintTest, HintGoesToTheLeastHintedUnfoundWord) {
    const struct {
        const char* name;
        Board board;
        std::u16string expected;
    } cases[] = {
        {"ties go to the earliest", WithWords({u"AAA", u"BBB", u"CCC"}, {1, 0, 0}), u"BBB"},
        {"after B reaches 1 the unhinted C is next", WithWords({u"AAA", u"BBB", u"CCC"}, {1, 1, 0}),
         u"CCC"},
        {"all at 1 goes back to A", WithWords({u"AAA", u"BBB", u"CCC"}, {1, 1, 1}), u"AAA"},
        {"found words are skipped", WithWords({u"AAA", u"BBB"}, {0, 2}, {u"AAA"}), u"BBB"},
        {"wholly shown words are skipped", WithWords({u"AB", u"CDE"}, {2, 2}), u"CDE"},
        {"all found", WithWords({u"AB", u"CD"}, {0, 0}, {u"AB", u"CD"}), u""},
        {"all wholly shown", WithWords({u"AB", u"CDE"}, {2, 3}), u""},
        {"15 hints end the search", WithWords({std::u16string(20, u'X')}, {15}), u""},
        {"14 hints still count", WithWords({std::u16string(20, u'X')}, {14}),
         std::u16string(20, u'X')},
        {"no words", WithWords({}, {}), u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.board.GetHintWord(), c.expected) << c.name;
    }
}

TEST(BoardHintTest, RemindIsPossibleUntilTheWordIsWhollyShown) {
    // DOG has 2 of its 3 letters shown and may get another hint; EMU has all 3. A word that is not
    // on the list is an error, not a plain false.
    const Board board = WithWords({u"CAT", u"DOG", u"EMU"}, {0, 2, 3});
    EXPECT_TRUE(board.CanWordRemind(u"CAT"));
    EXPECT_TRUE(board.CanWordRemind(u"DOG"));
    EXPECT_FALSE(board.CanWordRemind(u"EMU"));
    EXPECT_THROW(board.CanWordRemind(u"YAK"), std::out_of_range);
}

// Rows grow downwards, so Up is a row step of -1. The opposite direction negates both steps:
// UpRight is (-1,1) and DownLeft is (1,-1).
TEST(BoardDirectionTest, StepsAndOppositesFollowTheCompass) {
    const struct {
        Board::WordDirection direction;
        int32_t row;
        int32_t col;
        Board::WordDirection opposite;
    } cases[] = {
        {Board::Up, -1, 0, Board::Down},    {Board::UpRight, -1, 1, Board::DownLeft},
        {Board::Right, 0, 1, Board::Left},  {Board::DownRight, 1, 1, Board::UpLeft},
        {Board::Down, 1, 0, Board::Up},     {Board::DownLeft, 1, -1, Board::UpRight},
        {Board::Left, 0, -1, Board::Right}, {Board::UpLeft, -1, -1, Board::DownRight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Board::DirectionSteps(c.direction), std::make_pair(c.row, c.col)) << c.direction;
        EXPECT_EQ(Board::Opposite(c.direction), c.opposite) << c.direction;
    }
    // Numbers that name no direction give a step that stays in place.
    for (const int32_t outside : {-1, 8, 100}) {
        EXPECT_EQ(Board::DirectionSteps(outside), std::make_pair(0, 0)) << outside;
    }
}

TEST(BoardPlacementTest, LooksUpTheFirstPlacementOfAWord) {
    Board board;
    // The two numbers after the start are the row step and then the column step, so 0, 1 runs to
    // the right. CD is placed twice to show which entry the lookup picks.
    board.wordPlacementList = {{u"AB", Position(0, 0), 0, 1},
                               {u"CD", Position(1, 2), 1, -1},
                               {u"CD", Position(3, 3), 0, 1}};
    const auto found = board.FindPlacement(u"CD");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->startPosInfo, Position(1, 2));
    // From (1,2) with steps 1 and -1, index 2 gives row 1 + 2 = 3 and column 2 - 2 = 0. The later
    // CD entry would give (3,5).
    EXPECT_EQ(found->CellAt(2), Position(3, 0));
    EXPECT_FALSE(board.FindPlacement(u"EF").has_value());
}

// A found word is kept as a save file wrote it; it finds its placement as the game compares
// words, upper-cased.
TEST(BoardPlacementTest, AFoundWordInLowerCaseFindsItsPlacement) {
    Board board;
    board.FromJson(nlohmann::ordered_json::parse(
        R"({"rows":2,"cols":3,"words":["CAT","DOG"],"boardCharacters":[["C","A","T"],)"
        R"(["D","O","G"]],"boardStatus":[[1,1,1],[1,1,1]],"wordPlacements":[)"
        R"({"word":"CAT","row":0,"col":0,"h":1,"v":0},{"word":"DOG","row":1,"col":0,"h":1,"v":0}],)"
        R"("foundWords":["cat"]})"));
    ASSERT_EQ(*board.foundedWords.begin(), u"cat");
    const auto found = board.FindPlacement(u"cat");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->wordStr, u"CAT");
    EXPECT_EQ(found->startPosInfo, Position(0, 0));
    // The check has to match found words without regard to case as well, or it would refuse this
    // board over "cat".
    EXPECT_EQ(BoardCheck::Problems(board), std::vector<std::string>{});
}

// A board whose found word has nowhere on the grid cannot be resumed: the check says so.
TEST(BoardPlacementTest, TheCheckRefusesAFoundWordWithoutAPlacement) {
    Board board;
    board.rowCount = 1;
    board.colCount = 3;
    board.wordList = {u"CAT", u"DOG"};
    board.hintList = {0, 0};
    board.boardChars = {{u'C', u'A', u'T'}};
    board.boardStatus = {{1, 1, 1}};
    board.wordPlacementList = {{u"CAT", Position(0, 0), 0, 1}};
    // The word is on the list as DOG, but only CAT is placed.
    board.foundedWords.Add(u"dog");
    const auto problems = BoardCheck::Problems(board);
    // Looks for this one message among the results, so other complaints about the same incomplete
    // board do not matter.
    EXPECT_NE(std::find(problems.begin(), problems.end(), R"(found word "dog" has no placement)"),
              problems.end())
        << ::testing::PrintToString(problems);
}

// Boards a player could not finish: the check names the fault. Each case breaks one thing in a
// 3 x 4 board holding CAT and DOG, which passes as it stands.
Board Playable() {
    Board board;
    board.rowCount = 3;
    board.colCount = 4;
    board.wordList = {u"CAT", u"DOG"};
    board.hintList = {0, 0};
    board.boardChars = {
        {u'C', u'A', u'T', u'X'}, {u'D', u'O', u'G', u'X'}, {u'X', u'X', u'X', u'X'}};
    // The cleared cell at (2,3) belongs to neither word and is therefore allowed. One case below
    // lays a placement across it.
    board.boardStatus = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}};
    board.wordPlacementList = {{u"CAT", Position(0, 0), 0, 1}, {u"DOG", Position(1, 0), 0, 1}};
    return board;
}

TEST(BoardCheckTest, RefusesABoardThatCannotBeFinished) {
    const struct {
        const char* name;
        std::function<void(Board&)> breakIt;
        std::string problem;
    } cases[] = {
        {"a word listed twice",
         [](Board& b) {
             // The hint list grows along with the word list, which leaves the repeated word as the
             // only fault.
             b.wordList.push_back(u"CAT");
             b.hintList.push_back(0);
         },
         R"(word "CAT" is listed twice)"},
        {"a word listed twice in other letter cases",
         [](Board& b) {
             b.wordList.push_back(u"dog");
             b.hintList.push_back(0);
         },
         R"(word "dog" is listed twice)"},
        {"an empty word",
         [](Board& b) {
             b.wordList.push_back(u"");
             b.hintList.push_back(0);
             // The empty word gets a placement too, so that a missing one cannot be what is
             // reported.
             b.wordPlacementList.push_back({u"", Position(2, 0), 0, 1});
         },
         "the word list has an empty word"},
        {"a word's letter removed", [](Board& b) { b.boardStatus[1][2] = 0; },
         R"(word "DOG" letter 2 is not shown at (1,2))"},
        {"a word's letter with a status the game never writes",
         [](Board& b) { b.boardStatus[0][0] = 2; }, R"(word "CAT" letter 0 is not shown at (0,0))"},
        {"a second placement off the grid",
         [](Board& b) {
             // The cells are (1,2), (1,3) and (1,4), and the last column is 3, so the third letter
             // falls outside.
             b.wordPlacementList.push_back({u"CAT", Position(1, 2), 0, 1});
         },
         R"(placement of "CAT" runs off the grid at (1,4))"},
        {"a placement of an unlisted word off the grid",
         [](Board& b) {
             // The first cell lies above the grid, though the next one, (0,3), is on it and holds
             // an X. One cell outside is enough.
             b.wordPlacementList.push_back({u"XX", Position(-1, 3), 1, 0});
         },
         R"(placement of "XX" runs off the grid at (-1,3))"},
        {"a placement of an unlisted word over a removed letter",
         [](Board& b) {
             // The cells are (2,1), (2,2) and (2,3). All hold an X, but the last, letter 2, is the
             // cleared one.
             b.wordPlacementList.push_back({u"XXX", Position(2, 1), 0, 1});
         },
         R"(placement of "XXX" letter 2 is not shown at (2,3))"},
    };
    // If the undamaged board had a problem of its own, the cases below would prove nothing.
    ASSERT_EQ(BoardCheck::Problems(Playable()), std::vector<std::string>{});
    for (const auto& c : cases) {
        Board board = Playable();
        c.breakIt(board);
        EXPECT_EQ(BoardCheck::Problems(board), std::vector<std::string>{c.problem}) << c.name;
    }
}

// What the game itself writes stays playable: a one-letter word (a single cell is judged as a
// selection) and letters the Magic prop removed outside every placement.
TEST(BoardCheckTest, AcceptsAOneLetterWordAndRemovedLettersOutsideTheWords) {
    Board board = Playable();
    board.wordList.push_back(u"X");
    board.hintList.push_back(0);
    // A single letter needs no direction, so both steps are 0 and its only cell is (2,0), which
    // holds an X.
    board.wordPlacementList.push_back({u"X", Position(2, 0), 0, 0});
    // Together with (2,3), this clears the whole last column, which no placement touches.
    board.boardStatus[0][3] = 0;
    board.boardStatus[1][3] = 0;
    EXPECT_EQ(BoardCheck::Problems(board), std::vector<std::string>{});
}

}  // namespace
}  // namespace WordGame
