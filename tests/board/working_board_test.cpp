#include "board/working_board.h"

#include <gtest/gtest.h>

#include <tuple>

#include "board/board_creator_worker.h"

namespace WordGame {
namespace {

using Cell = BoardCreatorWorker::Cell;
using WorkingBoard = BoardCreatorWorker::WorkingBoard;

BoardCreator::BoardConfig Config(int32_t rows, int32_t cols) {
    BoardCreator::BoardConfig config;
    config.rowCount = rows;
    config.colCount = cols;
    return config;
}

// Every field of every cell, for comparing whole grids.
bool SameGrid(const WorkingBoard& a, const WorkingBoard& b) {
    if (a.cellList.size() != b.cellList.size()) {
        return false;
    }
    for (size_t r = 0; r < a.cellList.size(); ++r) {
        for (size_t c = 0; c < a.cellList[r].size(); ++c) {
            const Cell& x = a.cellList[r][c];
            const Cell& y = b.cellList[r][c];
            if (x.posInfo != y.posInfo || x.letterChar != y.letterChar ||
                x.canPlaceWordDic != y.canPlaceWordDic ||
                x.maxWordLengthDic != y.maxWordLengthDic) {
                return false;
            }
            for (int d = 0; d < Board::COUNT; ++d) {
                const auto& p = x.letterReqsDic[d];
                const auto& q = y.letterReqsDic[d];
                if (p.size() != q.size()) {
                    return false;
                }
                for (size_t i = 0; i < p.size(); ++i) {
                    if (p[i].letter != q[i].letter || p[i].index != q[i].index) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

TEST(WorkingBoardTest, FreshCellsReachToTheEdge) {
    const struct {
        int32_t rows, cols, row, col;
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

    board.StartUndo();
    board.SetChar(1, 1, u'A');                         // the crossing letter is already there
    board.SetMayPlaceWord(1, 1, Board::Right, false);  // already forbidden
    board.SetMaxWordCount(1, 1, Board::Down, 1);       // already that short
    EXPECT_EQ(board.undoList.size(), 3u);
    board.Undo();
    EXPECT_EQ(board.At(1, 1).letterChar, u'A');
    EXPECT_FALSE(board.At(1, 1).canPlaceWordDic[Board::Right]);
    EXPECT_EQ(board.At(1, 1).maxWordLengthDic[Board::Down], 1);

    board.Undo();
    WorkingBoard fresh(config);
    fresh.Reset();
    EXPECT_TRUE(SameGrid(board, fresh));
}

TEST(WorkingBoardTest, UndoRestoresEachKindOfChange) {
    const auto config = Config(2, 4);
    WorkingBoard board(config);
    board.Reset();
    WorkingBoard fresh(config);
    fresh.Reset();
    board.StartUndo();
    board.SetChar(0, 3, u'Q');
    board.SetMayPlaceWord(1, 0, Board::Up, false);
    board.SetMayPlaceWord(0, 0, Board::Up, true);
    board.SetMaxWordCount(0, 1, Board::Right, 2);
    board.AddCharReqr(1, 2, Board::Left, {u'Z', 2});
    board.AddCharReqr(1, 2, Board::Left, {u'Y', 1});
    EXPECT_FALSE(SameGrid(board, fresh));
    board.Undo();
    EXPECT_TRUE(SameGrid(board, fresh));
    EXPECT_EQ(board.UndoGroupCount(), 0u);
    EXPECT_TRUE(board.undoList.empty());
}

TEST(WorkingBoardTest, PlacementsTakenBackInTurnRestoreTheFreshGrid) {
    BoardCreatorWorker worker(Config(4, 5));
    WorkingBoard board(worker.Config);
    worker.InitWorkingRegion(board);
    WorkingBoard fresh(worker.Config);
    fresh.Reset();

    board.StartUndo();
    worker.WordPlaceInfo(board, u"STAR", Position(1, 0), Board::Right);
    WorkingBoard afterFirst(worker.Config);
    afterFirst.cellList = board.cellList;
    board.StartUndo();
    // Crosses STAR at its A.
    worker.WordPlaceInfo(board, u"BAT", Position(0, 1), Board::DownRight);
    EXPECT_EQ(board.At(1, 2).letterChar, u'A');
    EXPECT_EQ(board.UndoGroupCount(), 2u);

    board.Undo();
    EXPECT_TRUE(SameGrid(board, afterFirst));
    board.Undo();
    EXPECT_TRUE(SameGrid(board, fresh));
}

TEST(WorkingBoardTest, AGroupOfRequirementsAloneIsTakenBackExactly) {
    const auto config = Config(1, 4);
    WorkingBoard board(config);
    board.Reset();
    board.StartUndo();
    board.AddCharReqr(0, 3, Board::Left, {u'A', 1});
    board.StartUndo();
    board.SetChar(0, 0, Board::BlankChar);  // no change
    board.AddCharReqr(0, 3, Board::Left, {u'B', 2});
    board.AddCharReqr(0, 2, Board::Left, {u'C', 1});
    board.Undo();
    ASSERT_EQ(board.At(0, 3).letterReqsDic[Board::Left].size(), 1u);
    EXPECT_EQ(board.At(0, 3).letterReqsDic[Board::Left][0].letter, u'A');
    EXPECT_TRUE(board.At(0, 2).letterReqsDic[Board::Left].empty());
}

TEST(WorkingBoardTest, ChangesWithoutAnOpenGroupAreRefused) {
    const auto config = Config(2, 2);
    WorkingBoard board(config);
    board.Reset();
    EXPECT_THROW(board.SetChar(0, 0, u'A'), std::out_of_range);
    EXPECT_THROW(board.SetMayPlaceWord(0, 0, Board::Right, false), std::out_of_range);
    EXPECT_THROW(board.SetMaxWordCount(0, 0, Board::Right, 1), std::out_of_range);
    EXPECT_THROW(board.AddCharReqr(0, 0, Board::Right, {u'A', 1}), std::out_of_range);
    EXPECT_THROW(board.Undo(), std::out_of_range);
    // A refused change leaves the cell alone.
    EXPECT_EQ(board.At(0, 0).letterChar, Board::BlankChar);
    EXPECT_TRUE(board.At(0, 0).letterReqsDic[Board::Right].empty());
}

TEST(WorkingBoardTest, ResetStartsEveryAttemptFresh) {
    BoardCreatorWorker worker(Config(3, 4));
    WorkingBoard board(worker.Config);
    worker.InitWorkingRegion(board);
    board.StartUndo();
    worker.WordPlaceInfo(board, u"CAT", Position(0, 0), Board::Down);
    board.placedWordChars.push_back({u"CAT", 0, 0, Board::Down});
    worker.InitWorkingRegion(board);
    WorkingBoard fresh(worker.Config);
    fresh.Reset();
    EXPECT_TRUE(SameGrid(board, fresh));
    EXPECT_TRUE(board.placedWordChars.empty());
    EXPECT_EQ(board.UndoGroupCount(), 0u);
}

}  // namespace
}  // namespace WordGame
