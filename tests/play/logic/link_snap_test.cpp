/*
 * Checks how a drag from one cell to another is turned into a straight selection. The angle
 * between the two centres picks a vertical, horizontal or diagonal case, and Walk then lists the
 * cells from the start onwards while they stay on the grid. The table runs Angle, Walk and Label
 * together for whole drags, with some just either side of the bounds; the tests after it take
 * Classify and Angle alone.
 */
#include "play/selection/link_snap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cell centres on a square pitch, rows running downwards, as the grid lays
// them out.
engine::Vector3 Centre(CellKey key, float pitch = 60) {
    return {key.col * pitch, -key.row * pitch, 0};
}

// The order is kept, because a selection is compared cell by cell from its start.
std::vector<CellKey> Keys(std::vector<std::pair<int, int>> cells) {
    std::vector<CellKey> out;
    for (auto [r, c] : cells) {
        out.emplace_back(r, c);
    }
    return out;
}

// The cell under the finger is last, while cells is the selection expected for it, which may end
// short of that cell or beyond it.
struct SnapCase {
    const char* name;
    CellKey start;
    CellKey last;
    int rows;
    int cols;
    std::vector<std::pair<int, int>> cells;
    const char* label;
};

class LinkSnapTable : public ::testing::TestWithParam<SnapCase> {};

TEST_P(LinkSnapTable, GivesTheSelectionOfTheDrag) {
    const SnapCase& c = GetParam();
    std::vector<CellKey> out;
    const float angle = LinkSnap::Angle(Centre(c.start), Centre(c.last));
    // Tells Walk where the grid ends. In DiagonalStopsAtTheEdge, with 6 rows and 5 columns, {5, 1}
    // is still on it but the next step, {6, 2}, is not, so the selection stops at two cells.
    const auto onGrid = [&c](CellKey k) {
        return k.row >= 0 && k.col >= 0 && k.Row() < c.rows && k.Col() < c.cols;
    };
    const LinkSnap::Case snapped = LinkSnap::Walk(c.start, c.last, angle, onGrid, out);
    EXPECT_EQ(out, Keys(c.cells));
    // The first number in a label is the quarter of the drag: 1 down-right, 2 up-right, 3 up-left,
    // 4 down-left. The second is the case: 1 vertical, 2 diagonal, 3 horizontal. Drags along a row
    // or column, or back on the start, have an empty label.
    EXPECT_EQ(LinkSnap::Label(c.start, c.last, snapped), c.label);
}

// Vertical runs take their length from the rows crossed, horizontal and diagonal ones from the
// columns: {0, 0} to {9, 4} gives four diagonal steps, not nine. The pairs around the bounds have
// angles of about 66.8 and 66.0 degrees for the steep one, 21.8 and 23.2 for the flat one.
INSTANTIATE_TEST_SUITE_P(
    Drags, LinkSnapTable,
    ::testing::Values(
        SnapCase{"RightAlongARow", {2, 2}, {2, 5}, 13, 11, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}, ""},
        SnapCase{"UpAColumn", {5, 5}, {3, 5}, 13, 11, {{5, 5}, {4, 5}, {3, 5}}, ""},
        SnapCase{"LeftAlongARow", {1, 4}, {1, 2}, 13, 11, {{1, 4}, {1, 3}, {1, 2}}, ""},
        SnapCase{"SteepSnapsDown",
                 {0, 0},
                 {3, 1},
                 13,
                 11,
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                 "----1--1--"},
        SnapCase{"FlatSnapsRight",
                 {0, 0},
                 {1, 3},
                 13,
                 11,
                 {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                 "----1--3--"},
        SnapCase{"FlatSnapsRightGoingUp",
                 {5, 0},
                 {4, 3},
                 13,
                 11,
                 {{5, 0}, {5, 1}, {5, 2}, {5, 3}},
                 "----2--3--"},
        SnapCase{"FlatSnapsLeftGoingUp",
                 {5, 5},
                 {4, 2},
                 13,
                 11,
                 {{5, 5}, {5, 4}, {5, 3}, {5, 2}},
                 "----3--3--"},
        SnapCase{"SteepSnapsDownGoingLeft",
                 {0, 5},
                 {3, 4},
                 13,
                 11,
                 {{0, 5}, {1, 5}, {2, 5}, {3, 5}},
                 "----4--1--"},
        SnapCase{"JustAboveTheSteepBound",
                 {0, 0},
                 {7, 3},
                 13,
                 11,
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}},
                 "----1--1--"},
        SnapCase{"JustBelowTheSteepBoundIsDiagonal",
                 {0, 0},
                 {9, 4},
                 13,
                 11,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                 "----1--2--"},
        SnapCase{"JustBelowTheFlatBound",
                 {0, 0},
                 {2, 5},
                 13,
                 11,
                 {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
                 "----1--3--"},
        SnapCase{"JustAboveTheFlatBoundIsDiagonalByColumns",
                 {0, 0},
                 {3, 7},
                 13,
                 11,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
                 "----1--2--"},
        SnapCase{"DiagonalOneRowPastTheFinger",
                 {0, 0},
                 {1, 2},
                 13,
                 11,
                 {{0, 0}, {1, 1}, {2, 2}},
                 "----1--2--"},
        SnapCase{
            "DiagonalShortOfTheFinger", {0, 0}, {2, 1}, 13, 11, {{0, 0}, {1, 1}}, "----1--2--"},
        SnapCase{"DiagonalStopsAtTheEdge", {4, 0}, {5, 2}, 6, 5, {{4, 0}, {5, 1}}, "----1--2--"},
        SnapCase{"DiagonalUpLeft", {3, 3}, {1, 1}, 6, 5, {{3, 3}, {2, 2}, {1, 1}}, "----3--2--"},
        SnapCase{"DiagonalUpRight", {3, 1}, {1, 3}, 6, 5, {{3, 1}, {2, 2}, {1, 3}}, "----2--2--"},
        SnapCase{"DiagonalDownLeft", {1, 3}, {3, 1}, 6, 5, {{1, 3}, {2, 2}, {3, 1}}, "----4--2--"},
        SnapCase{"BackOnTheStartCell", {3, 3}, {3, 3}, 6, 5, {{3, 3}}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// The cells stay the same and lie off each other's row and column, so only the angle passed in
// decides the case.
TEST(LinkSnap, BothBoundsBelongToTheDiagonal) {
    EXPECT_EQ(LinkSnap::Classify({0, 0}, {1, 1}, LinkSnap::kSteep), LinkSnap::Case::Diagonal);
    EXPECT_EQ(LinkSnap::Classify({0, 0}, {1, 1}, LinkSnap::kFlat), LinkSnap::Case::Diagonal);
    EXPECT_EQ(LinkSnap::Classify({0, 0}, {1, 1}, 66.51f), LinkSnap::Case::Vertical);
    EXPECT_EQ(LinkSnap::Classify({0, 0}, {1, 1}, 22.49f), LinkSnap::Case::Horizontal);
}

// Both offsets grow with the pitch, so it cancels out: three rows by one column is the arctangent
// of 3 at any size. A drag up and to the left still gives a positive angle, and one that has not
// moved gives 0.
TEST(LinkSnap, AngleIsMeasuredFromTheHorizontalWhateverThePitch) {
    EXPECT_NEAR(LinkSnap::Angle(Centre({0, 0}, 80), Centre({3, 1}, 80)), 71.565f, 0.01f);
    EXPECT_NEAR(LinkSnap::Angle(Centre({5, 5}, 54), Centre({4, 2}, 54)), 18.435f, 0.01f);
    EXPECT_FLOAT_EQ(LinkSnap::Angle(Centre({2, 2}), Centre({2, 2})), 0);
}

}  // namespace
