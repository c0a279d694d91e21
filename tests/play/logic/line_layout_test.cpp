/*
 * Checks how a line is laid over a run of cells: its start, turn, length and thickness. The tests
 * put cell centres on a square pitch, lay a line between two cells and compare it with values
 * worked out by hand. A table covers the eight directions and the single cell; the tests after it
 * cover the reset and unsized lines.
 */
#include "play/link/line_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPitch = 80;
constexpr float kWidth = 30;
const float kDiagonal = std::sqrt(2.0f) * kPitch;

// Rows run downwards while y grows upwards, hence the minus: cell {2, 1} lies at (80, -160).
engine::Vector3 Centre(CellKey key) {
    return {key.col * kPitch, -key.row * kPitch, 0};
}

LineLayout LayRun(CellKey a, CellKey b, bool isInit = false) {
    return LineLayout::Lay(isInit, Centre(a), Centre(b), a, b, {kPitch, kPitch}, kDiagonal, kWidth);
}

struct Direction {
    const char* name;
    CellKey start;
    CellKey end;
    float rotation;
    engine::Vector2 offset;  // of the line's start from the first centre
    int cells;               // cells covered
    bool diagonal;
};

class LineDirections : public ::testing::TestWithParam<Direction> {};

// Every direction: the line starts at the first cell's outer edge (or corner),
// turns towards the run and covers whole cells.
TEST_P(LineDirections, CoversItsCellsFromEdgeToEdge) {
    const Direction& d = GetParam();
    const LineLayout line = LayRun(d.start, d.end);
    const engine::Vector3 p0 = Centre(d.start);
    EXPECT_FLOAT_EQ(line.rotation, d.rotation);
    EXPECT_FALSE(line.keepsRotation);
    EXPECT_NEAR(line.position.x, p0.x + d.offset.x, 1e-3f);
    EXPECT_NEAR(line.position.y, p0.y + d.offset.y, 1e-3f);
    // A diagonal step is longer by the root of two, about 113.1 against 80, so UpRight's three
    // cells give about 339.4.
    const float cell = d.diagonal ? kDiagonal : kPitch;
    EXPECT_NEAR(line.size.x, cell * static_cast<float>(d.cells), 1e-3f);
    EXPECT_FLOAT_EQ(line.size.y, kWidth);
}

// Half a pitch leads back from a cell's centre to its edge: Up from {4, 2} starts 40 below that
// centre.
constexpr float h = kPitch / 2;
INSTANTIATE_TEST_SUITE_P(
    All, LineDirections,
    ::testing::Values(Direction{"Right", {2, 1}, {2, 4}, 0, {-h, 0}, 4, false},
                      Direction{"UpRight", {3, 1}, {1, 3}, 45, {-h, -h}, 3, true},
                      Direction{"Up", {4, 2}, {1, 2}, 90, {0, -h}, 4, false},
                      Direction{"UpLeft", {3, 3}, {1, 1}, 135, {h, -h}, 3, true},
                      Direction{"Left", {0, 4}, {0, 0}, 180, {h, 0}, 5, false},
                      Direction{"DownLeft", {1, 3}, {3, 1}, -135, {h, h}, 3, true},
                      Direction{"Down", {0, 0}, {2, 0}, -90, {0, h}, 3, false},
                      Direction{"DownRight", {0, 0}, {4, 4}, -45, {-h, h}, 5, true},
                      Direction{"OneCell", {2, 2}, {2, 2}, 0, {-h, 0}, 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineLayout, ARowOfFourCellsAtPitchEightyIsThreeHundredAndTwentyLong) {
    const LineLayout line = LayRun({2, 1}, {2, 4});
    EXPECT_FLOAT_EQ(line.position.x, Centre({2, 1}).x - 40);
    EXPECT_EQ(line.size, (engine::Vector2{320, 30}));
}

TEST(LineLayout, AResetLineOnOnePointHasNoLengthAndKeepsItsTurn) {
    // Without the reset flag the same point gives one whole cell, 80 long, as OneCell shows.
    const LineLayout line = LayRun({0, 0}, {0, 0}, true);
    EXPECT_TRUE(line.keepsRotation);
    EXPECT_FLOAT_EQ(line.size.x, 0);
    EXPECT_EQ(line.position, Centre({0, 0}));
}

TEST(LineLayout, AnUnsizedLineHasNoThickness) {
    // With a cell size of zero nothing is added for the end cells, which leaves the 160 between
    // the centres; sized cells would give 240.
    const LineLayout line =
        LineLayout::Lay(false, Centre({0, 0}), Centre({0, 2}), {0, 0}, {0, 2}, {0, 0}, 0, 0);
    EXPECT_EQ(line.size, (engine::Vector2{2 * kPitch, 0}));
}

}  // namespace
