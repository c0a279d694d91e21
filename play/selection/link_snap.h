#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "play/selection/cell_key.h"

// How a drag from a start cell towards the cell under the finger becomes a
// straight run of cells in one of eight directions. Pure maths, no scene.
class LinkSnap {
  public:
    enum class Case { Single, Straight, Vertical, Horizontal, Diagonal };

    // Snapped bands, in degrees from the horizontal: above kSteep the run is
    // vertical, below kFlat horizontal; both bounds belong to the diagonal.
    static constexpr float kSteep = 66.5f;
    static constexpr float kFlat = 22.5f;

    // The angle between the horizontal and the line from start to last, in
    // degrees from 0 to 90, in single precision.
    static float Angle(engine::Vector3 startPos, engine::Vector3 lastPos);

    // Which case a drag from start to last falls in (the angle decides only
    // when both the row and the column change).
    static Case Classify(CellKey start, CellKey last, float angle);

    // The cells of the selection in order, start cell first, appended to out
    // (cleared first). onGrid(key) says whether a cell exists; only the
    // diagonal can run off the grid, and it stops there.
    template <class OnGrid>
    static Case Walk(CellKey start, CellKey last, float angle, OnGrid&& onGrid,
                     std::vector<CellKey>& out);

    // The debug label of a drag that changes both row and column, such as
    // "----1--2--"; empty for the other cases.
    static std::string Label(CellKey start, CellKey last, Case snapped);
};

template <class OnGrid>
LinkSnap::Case LinkSnap::Walk(CellKey start, CellKey last, float angle, OnGrid&& onGrid,
                              std::vector<CellKey>& out) {
    out.clear();
    const int r0 = start.Row();
    const int c0 = start.Col();
    const int dr = last.Row() - r0;
    const int dc = last.Col() - c0;
    const int sr = dr > 0 ? 1 : (dr < 0 ? -1 : 0);
    const int sc = dc > 0 ? 1 : (dc < 0 ? -1 : 0);
    const int rows = dr * sr;  // |dr|
    const int cols = dc * sc;  // |dc|
    // count + 1 cells from the start, one step apart.
    const auto run = [&](int stepR, int stepC, int count) {
        for (int k = 0; k <= count; ++k) {
            out.emplace_back(r0 + k * stepR, c0 + k * stepC);
        }
    };
    const Case snapped = Classify(start, last, angle);
    switch (snapped) {
        case Case::Single:
            run(0, 0, 0);
            break;
        case Case::Straight:
            run(sr, sc, rows + cols);
            break;
        case Case::Vertical:
            run(sr, 0, rows);
            break;
        case Case::Horizontal:
            run(0, sc, cols);
            break;
        case Case::Diagonal:
            // As long as the column distance; it stops at the grid's edge.
            for (int k = 0; k <= cols; ++k) {
                const CellKey key(r0 + k * sr, c0 + k * sc);
                if (onGrid(key)) {
                    out.push_back(key);
                }
            }
            break;
    }
    return snapped;
}
