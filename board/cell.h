#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/board_creator_worker.h"

namespace WordGame {

// One cell of the working grid: its letter and, per direction, whether a word may start here,
// how long it may be and which letters it must have where.
class BoardCreatorWorker::Cell {
  public:
    // The letter at position index of a word starting here must be this letter.
    struct LetterReq {
        char16_t letter = Board::BlankChar;
        int32_t index = 0;
    };

    // A fresh cell at (row, col) of a rows x cols grid.
    Cell(int32_t row, int32_t col, int32_t rows, int32_t cols);

    // Back to the fresh state; the requirement lists keep their memory for the next attempt.
    void MakeFresh(int32_t rows, int32_t cols);

    Position posInfo;
    char16_t letterChar = Board::BlankChar;
    std::array<bool, Board::COUNT> canPlaceWordDic{};
    std::array<int32_t, Board::COUNT> maxWordLengthDic{};
    std::array<std::vector<LetterReq>, Board::COUNT> letterReqsDic;
};

}  // namespace WordGame
