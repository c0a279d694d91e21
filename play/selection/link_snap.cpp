/*
 * Reduces a drag between two cells to an angle, then to the case that steers the walk over the
 * cells and picks a digit of the debug label.
 */
#include "play/selection/link_snap.h"

#include <cmath>

float LinkSnap::Angle(engine::Vector3 startPos, engine::Vector3 lastPos) {
    const float dx = lastPos.x - startPos.x;
    const float dy = lastPos.y - startPos.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Coinciding points would give 0/0, a NaN that fails both comparisons in Classify and so ends
    // up as Diagonal.
    if (length == 0) {
        return 0;
    }
    // |u x (1, 0, 0)| of the unit vector u is |u.y|.
    return std::asin(std::fabs(dy / length)) * 57.29578f;
}

LinkSnap::Case LinkSnap::Classify(CellKey start, CellKey last, float angle) {
    const bool rowMoves = last.row != start.row;
    const bool colMoves = last.col != start.col;
    if (!rowMoves && !colMoves) {
        return Case::Single;
    }
    if (!rowMoves || !colMoves) {
        return Case::Straight;
    }
    // On square cells 3 rows by 1 column is about 71.6 degrees, so vertical; 2 by 1 is about 63.4,
    // so diagonal.
    if (angle > kSteep) {
        return Case::Vertical;
    }
    if (angle < kFlat) {
        return Case::Horizontal;
    }
    return Case::Diagonal;
}

std::string LinkSnap::Label(CellKey start, CellKey last, Case snapped) {
    const float dr = last.row - start.row;
    const float dc = last.col - start.col;
    if (dr == 0 || dc == 0) {
        return {};
    }
    // Stays when row and column both grow. Going -2 rows and 3 columns, snapped to Horizontal,
    // reads "----2--3--".
    char quadrant = '1';
    if (dr < 0 && dc > 0) {
        quadrant = '2';
    } else if (dr < 0 && dc < 0) {
        quadrant = '3';
    } else if (dr > 0 && dc < 0) {
        quadrant = '4';
    }
    char band = '2';
    if (snapped == Case::Vertical) {
        band = '1';
    } else if (snapped == Case::Horizontal) {
        band = '3';
    }
    return std::string("----") + quadrant + "--" + band + "--";
}
