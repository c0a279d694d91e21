#pragma once

#include <array>
#include <cstdint>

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
        friend bool operator==(const LetterReq&, const LetterReq&) = default;
    };

    static constexpr int32_t kNoRequirement = -1;

    // A fresh cell at (row, col) of a rows x cols grid.
    Cell(int32_t row, int32_t col, int32_t rows, int32_t cols);

    void MakeFresh(int32_t rows, int32_t cols);

    Position posInfo;
    char16_t letterChar = Board::BlankChar;
    std::array<bool, Board::COUNT> canPlaceWordDic{};
    std::array<int32_t, Board::COUNT> maxWordLengthDic{};
    // Per direction, the newest of its letter requirements: an index into the working board's
    // requirement store, whose entries chain to the older ones (kNoRequirement ends the list).
    // Kept this way so that a cell stays small and the search's scan stays in cache.
    std::array<int32_t, Board::COUNT> letterReqsDic{};
};

}  // namespace WordGame
