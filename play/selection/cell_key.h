#pragma once

#include <cmath>
#include <compare>

// The key of a letter cell: (row, column) held as floats with integral values,
// row 0 at the top, column 0 at the left.
struct CellKey {
    float row = 0;
    float col = 0;

    CellKey() = default;
    constexpr CellKey(float r, float c) : row(r), col(c) {}
    constexpr CellKey(int r, int c) : row(static_cast<float>(r)), col(static_cast<float>(c)) {}

    int Row() const { return static_cast<int>(std::lround(row)); }
    int Col() const { return static_cast<int>(std::lround(col)); }

    friend constexpr bool operator==(const CellKey&, const CellKey&) = default;
    friend constexpr auto operator<=>(const CellKey& a, const CellKey& b) {
        if (a.row != b.row) {
            return a.row < b.row ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        if (a.col != b.col) {
            return a.col < b.col ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        return std::partial_ordering::equivalent;
    }
};
