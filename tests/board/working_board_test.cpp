/*
 * Checks the grid on which words are tried and taken back while a board is created. StartUndo
 * opens a group, the setters and AddCharReqr change cells within it, and Undo reverts the newest
 * group. Most tests flatten the grid into a list of cell states and compare it with that of a
 * newly reset board, so a leftover in any compared field shows up. A board must be reset, directly
 * or through the worker, and have a group open before it is changed.
 */
#include "board/working_board.h"

#include <gtest/gtest.h>

#include <tuple>

#include "board/board_creator_worker.h"

namespace WordGame {
namespace {

using Cell = BoardCreatorWorker::Cell;
using WorkingBoard = BoardCreatorWorker::WorkingBoard;

// Sets the size alone; the other fields keep their defaults, so the tests depend on nothing but
// rows and columns.
BoardCreator::BoardConfig Config(int32_t rows, int32_t cols) {
    BoardCreator::BoardConfig config;
    config.rowCount = rows;
    config.colCount = cols;
    return config;
}

// Every field of every cell, with the requirement lists written out, for comparing grids.
struct CellState {
    Position pos;
    char16_t letter;
    std::array<bool, 8> flags;
    std::array<int32_t, 8> lengths;
    std::array<std::vector<Cell::LetterReq>, 8> reqs;
    // Member-by-member equality lets whole snapshots be compared with one EXPECT_EQ.
    friend bool operator==(const CellState&, const CellState&) = default;
};

// Walks the cells row by row, so two snapshots are comparable cell for cell when their boards have
// the same size.
std::vector<CellState> Snapshot(const WorkingBoard& board) {
    std::vector<CellState> out;
    for (const auto& row : board.cellList) {
        for (const Cell& cell : row) {
            CellState state{
                cell.posInfo, cell.letterChar, cell.canPlaceWordDic, cell.maxWordLengthDic, {}};
            for (int d = 0; d < Board::COUNT; ++d) {
                // The requirements are read through the board for each direction, which compares
                // their contents and order instead of how they are stored.
                state.reqs[d] = board.LetterReqs(cell.posInfo.rowIndex, cell.posInfo.colIndex, d);
            }
            out.push_back(std::move(state));
        }
    }
    return out;
}

// The reference state comes from a separate board that has never held a change.
std::vector<CellState> FreshSnapshot(const BoardCreator::BoardConfig& config) {
    WorkingBoard fresh(config);
    fresh.Reset();
    return Snapshot(fresh);
}

TEST(WorkingBoardTest, FreshCellsReachToTheEdge) {
    const struct {
        int32_t rows, cols, row, col;
        // Lengths count the cell itself, and a diagonal takes the shorter of its two straight
        // reaches. In a 4x3 grid, cell 1,2 has 2 cells up and 3 to the left, so UpLeft is 2.
        std::array<int32_t, 8> lengths;  // Up, UpRight, Right, ..., UpLeft
    } cases[] = {
        {1, 5, 0, 0, {1, 1, 5, 1, 1, 1, 1, 1}}, {1, 5, 0, 4, {1, 1, 1, 1, 1, 1, 5, 1}},
        {4, 3, 1, 2, {2, 1, 1, 1, 3, 3, 3, 2}}, {4, 3, 0, 0, {1, 1, 3, 3, 4, 1, 1, 1}},
        {5, 5, 2, 2, {3, 3, 3, 3, 3, 3, 3, 3}}, {1, 1, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const Cell cell(c.row, c.col, c.rows, c.cols);
        for (int d = 0; d < Board::COUNT; ++d) {
            EXPECT_EQ(cell.maxWordLengthDic[d], c.lengths[d])
                << c.rows << "x" << c.cols << " cell " << c.row << "," << c.col << " dir " << d;
            // A length of 1 covers just the cell itself, so no word may start in that direction.
            EXPECT_EQ(cell.canPlaceWordDic[d], c.lengths[d] > 1)
                << c.rows << "x" << c.cols << " cell " << c.row << "," << c.col << " dir " << d;
        }
        EXPECT_EQ(cell.letterChar, Board::BlankChar);
    }
}

TEST(WorkingBoardTest, SettersRecordOnlyRealChanges) {
    const auto config = Config(3, 3);
    WorkingBoard board(config);
    board.Reset();
    board.StartUndo();
    board.SetChar(1, 1, u'A');
    board.SetMayPlaceWord(1, 1, Board::Right, false);
    board.SetMaxWordCount(1, 1, Board::Down, 1);
    ASSERT_EQ(board.undoList.size(), 3u);

    // The second group repeats the values already held. Nothing may be recorded for it, or undoing
    // it would clear a letter that belongs to the first group.
    board.StartUndo();
    board.SetChar(1, 1, u'A');                         // the crossing letter is already there
    board.SetMayPlaceWord(1, 1, Board::Right, false);  // already forbidden
    board.SetMaxWordCount(1, 1, Board::Down, 1);       // already that short
    EXPECT_EQ(board.undoList.size(), 3u);
    // Takes back the empty group: it must still count as a group, and the first group's three
    // changes must survive.
    board.Undo();
    EXPECT_EQ(board.At(1, 1).letterChar, u'A');
    EXPECT_FALSE(board.At(1, 1).canPlaceWordDic[Board::Right]);
    EXPECT_EQ(board.At(1, 1).maxWordLengthDic[Board::Down], 1);

    board.Undo();
    EXPECT_EQ(Snapshot(board), FreshSnapshot(config));
}

TEST(WorkingBoardTest, UndoRestoresEachKindOfChange) {
    const auto config = Config(2, 4);
    WorkingBoard board(config);
    board.Reset();
    board.StartUndo();
    board.SetChar(0, 3, u'Q');
    board.SetMayPlaceWord(1, 0, Board::Up, false);
    // Row 0 has no room upwards, so this flag starts as false and setting it to true is a real
    // change. The line above covers the opposite case, true to false.
    board.SetMayPlaceWord(0, 0, Board::Up, true);
    // The reach from column 1 of 4 is 3 cells, so 2 shortens it.
    board.SetMaxWordCount(0, 1, Board::Right, 2);
    board.AddCharReqr(1, 2, Board::Left, {u'Z', 2});
    board.AddCharReqr(1, 2, Board::Left, {u'Y', 1});
    EXPECT_NE(Snapshot(board), FreshSnapshot(config));
    board.Undo();
    EXPECT_EQ(Snapshot(board), FreshSnapshot(config));
    // Undo must drop the group marker as well as the entries, or a later Undo would find a group
    // that is already spent.
    EXPECT_EQ(board.UndoGroupCount(), 0u);
    EXPECT_TRUE(board.undoList.empty());
}

TEST(WorkingBoardTest, PlacementsTakenBackInTurnRestoreTheFreshGrid) {
    BoardCreatorWorker worker(Config(4, 5));
    WorkingBoard board(worker.Config);
    worker.InitWorkingRegion(board);

    board.StartUndo();
    // STAR covers 1,0 to 1,3 with its A at 1,2. BAT then runs through 0,1, 1,2 and 2,3, so both
    // words use that A.
    worker.WordPlaceInfo(board, u"STAR", Position(1, 0), Board::Right);
    const auto afterFirst = Snapshot(board);
    board.StartUndo();
    // Crosses STAR at its A.
    worker.WordPlaceInfo(board, u"BAT", Position(0, 1), Board::DownRight);
    EXPECT_EQ(board.At(1, 2).letterChar, u'A');
    EXPECT_EQ(board.UndoGroupCount(), 2u);

    // The shared A was there before BAT, so taking BAT back must leave it in place for STAR.
    board.Undo();
    EXPECT_EQ(Snapshot(board), afterFirst);
    board.Undo();
    EXPECT_EQ(Snapshot(board), FreshSnapshot(worker.Config));
}

TEST(WorkingBoardTest, AGroupOfRequirementsAloneIsTakenBackExactly) {
    const auto config = Config(1, 4);
    WorkingBoard board(config);
    board.Reset();
    board.StartUndo();
    board.AddCharReqr(0, 3, Board::Left, {u'A', 1});
    board.StartUndo();
    // Writing a blank over a blank records no cell change, which leaves this group with
    // requirements alone.
    board.SetChar(0, 0, Board::BlankChar);  // no change
    board.AddCharReqr(0, 3, Board::Left, {u'B', 2});
    board.AddCharReqr(0, 2, Board::Left, {u'C', 1});
    EXPECT_EQ(board.LetterReqs(0, 3, Board::Left),
              (std::vector<Cell::LetterReq>{{u'A', 1}, {u'B', 2}}));
    // Both lists return to their state before the group: one shrinks to its first entry and the
    // other becomes empty.
    board.Undo();
    EXPECT_EQ(board.LetterReqs(0, 3, Board::Left), (std::vector<Cell::LetterReq>{{u'A', 1}}));
    EXPECT_TRUE(board.LetterReqs(0, 2, Board::Left).empty());
    // A requirement added after the undo chains to the kept one.
    board.AddCharReqr(0, 3, Board::Left, {u'D', 3});
    EXPECT_EQ(board.LetterReqs(0, 3, Board::Left),
              (std::vector<Cell::LetterReq>{{u'A', 1}, {u'D', 3}}));
}

TEST(WorkingBoardTest, ChangesWithoutAnOpenGroupAreRefused) {
    const auto config = Config(2, 2);
    WorkingBoard board(config);
    board.Reset();
    // With no group open there is nowhere to record the old value, so the call throws instead of
    // making a change that could not be taken back.
    EXPECT_THROW(board.SetChar(0, 0, u'A'), std::out_of_range);
    EXPECT_THROW(board.SetMayPlaceWord(0, 0, Board::Right, false), std::out_of_range);
    EXPECT_THROW(board.SetMaxWordCount(0, 0, Board::Right, 1), std::out_of_range);
    EXPECT_THROW(board.AddCharReqr(0, 0, Board::Right, {u'A', 1}), std::out_of_range);
    EXPECT_THROW(board.Undo(), std::out_of_range);
    // A refused change leaves the cell alone.
    EXPECT_EQ(board.At(0, 0).letterChar, Board::BlankChar);
    EXPECT_TRUE(board.LetterReqs(0, 0, Board::Right).empty());
}

TEST(WorkingBoardTest, ResetStartsEveryAttemptFresh) {
    BoardCreatorWorker worker(Config(3, 4));
    WorkingBoard board(worker.Config);
    worker.InitWorkingRegion(board);
    board.StartUndo();
    worker.WordPlaceInfo(board, u"CAT", Position(0, 0), Board::Down);
    // Makes sure the list is not empty before the reset, so that finding it empty afterwards
    // proves something.
    board.placedWordChars.push_back({u"CAT", 0, 0, Board::Down});
    // The group opened above is still pending here; starting again must discard it along with the
    // letters.
    worker.InitWorkingRegion(board);
    EXPECT_EQ(Snapshot(board), FreshSnapshot(worker.Config));
    EXPECT_TRUE(board.placedWordChars.empty());
    EXPECT_EQ(board.UndoGroupCount(), 0u);
}

}  // namespace
}  // namespace WordGame
