#include "play/link/line_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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

// How far a diagonal line of kWidth reaches past its end cells' centres: short of their
// corners, where its round end touches the cells' sides.
const float kSlantReach = std::sqrt(2.0f) * (kPitch / 2 - kWidth / 2) + kWidth / 2;
const float kSlantOffset = kSlantReach / std::sqrt(2.0f);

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

// Every direction: the line starts at the first cell's outer edge (a diagonal one short of
// its corner), turns towards the run and covers whole cells.
TEST_P(LineDirections, CoversItsCellsFromEdgeToEdge) {
    const Direction& d = GetParam();
    const LineLayout line = LayRun(d.start, d.end);
    const engine::Vector3 p0 = Centre(d.start);
    EXPECT_FLOAT_EQ(line.rotation, d.rotation);
    EXPECT_FALSE(line.keepsRotation);
    EXPECT_NEAR(line.position.x, p0.x + d.offset.x, 1e-3f);
    EXPECT_NEAR(line.position.y, p0.y + d.offset.y, 1e-3f);
    const float length = d.diagonal ? kDiagonal * static_cast<float>(d.cells - 1) + 2 * kSlantReach
                                    : kPitch * static_cast<float>(d.cells);
    EXPECT_NEAR(line.size.x, length, 1e-3f);
    EXPECT_FLOAT_EQ(line.size.y, kWidth);
}

constexpr float h = kPitch / 2;
const float s = kSlantOffset;
INSTANTIATE_TEST_SUITE_P(
    All, LineDirections,
    ::testing::Values(Direction{"Right", {2, 1}, {2, 4}, 0, {-h, 0}, 4, false},
                      Direction{"UpRight", {3, 1}, {1, 3}, 45, {-s, -s}, 3, true},
                      Direction{"Up", {4, 2}, {1, 2}, 90, {0, -h}, 4, false},
                      Direction{"UpLeft", {3, 3}, {1, 1}, 135, {s, -s}, 3, true},
                      Direction{"Left", {0, 4}, {0, 0}, 180, {h, 0}, 5, false},
                      Direction{"DownLeft", {1, 3}, {3, 1}, -135, {s, s}, 3, true},
                      Direction{"Down", {0, 0}, {2, 0}, -90, {0, h}, 3, false},
                      Direction{"DownRight", {0, 0}, {4, 4}, -45, {-s, s}, 5, true},
                      Direction{"OneCell", {2, 2}, {2, 2}, 0, {-h, 0}, 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The line as drawn, a bar with round ends, stays within the box of its end cells in every
// direction and at any thickness up to a cell: at the board's edge cells nothing of it
// crosses the board's card.
TEST(LineLayout, ItsRoundEndsStayInsideItsEndCells) {
    const std::pair<CellKey, CellKey> runs[] = {
        {{2, 1}, {2, 4}}, {{3, 1}, {1, 3}}, {{4, 2}, {1, 2}}, {{3, 3}, {1, 1}},
        {{0, 4}, {0, 0}}, {{1, 3}, {3, 1}}, {{0, 0}, {2, 0}}, {{0, 0}, {4, 4}},
    };
    for (const float width : {10.0f, 30.0f, 56.0f, kPitch}) {
        for (const auto& [a, b] : runs) {
            SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(a.row) + "," +
                         std::to_string(a.col) + " to " + std::to_string(b.row) + "," +
                         std::to_string(b.col));
            const LineLayout line = LineLayout::Lay(false, Centre(a), Centre(b), a, b,
                                                    {kPitch, kPitch}, kDiagonal, width);
            const float turn = line.rotation * 3.14159265f / 180;
            const engine::Vector2 u{std::cos(turn), std::sin(turn)};
            const float r = width / 2;
            // The round ends' centres, a half width in from each end.
            const engine::Vector2 from{line.position.x + u.x * r, line.position.y + u.y * r};
            const engine::Vector2 to{line.position.x + u.x * (line.size.x - r),
                                     line.position.y + u.y * (line.size.x - r)};
            const engine::Vector3 ca = Centre(a);
            const engine::Vector3 cb = Centre(b);
            const float left = std::min(ca.x, cb.x) - kPitch / 2;
            const float right = std::max(ca.x, cb.x) + kPitch / 2;
            const float bottom = std::min(ca.y, cb.y) - kPitch / 2;
            const float top = std::max(ca.y, cb.y) + kPitch / 2;
            constexpr float kSlack = 1e-3f;
            EXPECT_GE(std::min(from.x, to.x) - r, left - kSlack);
            EXPECT_LE(std::max(from.x, to.x) + r, right + kSlack);
            EXPECT_GE(std::min(from.y, to.y) - r, bottom - kSlack);
            EXPECT_LE(std::max(from.y, to.y) + r, top + kSlack);
            EXPECT_GE(line.size.x, width) << "never shorter than its round ends";
        }
    }
}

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
