#pragma once

#include <cstdint>

namespace WordGame {

// A cell of a grid: row 0 is the top row, column 0 the left column.
struct Position {
    int32_t rowIndex = 0;
    int32_t colIndex = 0;

    Position() = default;
    Position(int32_t row, int32_t col) : rowIndex(row), colIndex(col) {}

    friend bool operator==(const Position&, const Position&) = default;
};

}  // namespace WordGame
