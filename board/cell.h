#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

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

    // The number of cells from (row, col) to the edge of a rows x cols grid in a direction, this
    // one included: the longest word that may start there on a fresh grid.
    static int32_t CellsToEdge(int32_t row, int32_t col, int32_t rows, int32_t cols,
                               int32_t direction) {
        const auto [rowStep, colStep] = Board::DirectionSteps(direction);
        const auto along = [](int32_t step, int32_t at, int32_t size) {
            return step > 0 ? size - at : step < 0 ? at + 1 : std::numeric_limits<int32_t>::max();
        };
        return std::min(along(rowStep, row, rows), along(colStep, col, cols));
    }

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
