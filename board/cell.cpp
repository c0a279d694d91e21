#include "board/cell.h"

#include <algorithm>

namespace WordGame {

BoardCreatorWorker::Cell::Cell(int32_t row, int32_t col, int32_t rows, int32_t cols)
    : posInfo(row, col) {
    MakeFresh(rows, cols);
}

void BoardCreatorWorker::Cell::MakeFresh(int32_t rows, int32_t cols) {
    const int32_t i = posInfo.rowIndex;
    const int32_t j = posInfo.colIndex;
    letterChar = Board::BlankChar;
    // The number of cells from this one to the edge, this one included.
    maxWordLengthDic[Board::Up] = i + 1;
    maxWordLengthDic[Board::UpRight] = std::min(i + 1, cols - j);
    maxWordLengthDic[Board::Right] = cols - j;
    maxWordLengthDic[Board::DownRight] = std::min(rows - i, cols - j);
    maxWordLengthDic[Board::Down] = rows - i;
    maxWordLengthDic[Board::DownLeft] = std::min(rows - i, j + 1);
    maxWordLengthDic[Board::Left] = j + 1;
    maxWordLengthDic[Board::UpLeft] = std::min(i + 1, j + 1);
    for (int d = 0; d < Board::COUNT; ++d) {
        canPlaceWordDic[d] = maxWordLengthDic[d] > 1;
        letterReqsDic[d] = kNoRequirement;
    }
}

}  // namespace WordGame
