#pragma once

#include "platform/engine/math.h"
#include "play/selection/cell_key.h"

// Where a link line goes: a bar with round ends anchored at the middle of its
// starting edge, turned towards its run of cells, long enough to cover the
// cells from the outer edge of the first to the outer edge of the last; a
// diagonal one ends short of the cells' corners, so that its round ends stay
// inside the end cells. Pure maths.
struct LineLayout {
    engine::Vector3 position{};  // the line's start
    float rotation = 0;          // degrees, counter-clockwise, 0 pointing right
    bool keepsRotation = false;  // a reset line of one point keeps its old turn
    engine::Vector2 size{};      // length by thickness

    // p0 and p1 are the centres of the first and last cells, start and end
    // their keys (rows grow downwards), cell the cell size, diagonal the
    // cell's diagonal length. isInit marks a line being reset.
    static LineLayout Lay(bool isInit, engine::Vector3 p0, engine::Vector3 p1, CellKey start,
                          CellKey end, engine::Vector2 cell, float diagonal, float width);
};
