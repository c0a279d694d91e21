/*
 * Resets a grid cell to blank, with start limits taken from its distance to the edges.
 */
#include "board/cell.h"

namespace WordGame {

BoardCreatorWorker::Cell::Cell(int32_t row, int32_t col, int32_t rows, int32_t cols)
    : posInfo(row, col) {
    MakeFresh(rows, cols);
}

void BoardCreatorWorker::Cell::MakeFresh(int32_t rows, int32_t cols) {
    letterChar = Board::BlankChar;
    for (int d = 0; d < Board::COUNT; ++d) {
        maxWordLengthDic[d] = CellsToEdge(posInfo.rowIndex, posInfo.colIndex, rows, cols, d);
        // In a 5-column row, column 3 going right leaves 2 cells and passes; column 4 leaves 1 and
        // fails.
        canPlaceWordDic[d] = maxWordLengthDic[d] > 1;
        letterReqsDic[d] = kNoRequirement;
    }
}

}  // namespace WordGame
