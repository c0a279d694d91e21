#include "play/link/line_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSqrt2 = 1.41421356f;

}  // namespace

LineLayout LineLayout::Lay(bool isInit, engine::Vector3 p0, engine::Vector3 p1, CellKey start,
                           CellKey end, engine::Vector2 cell, float diagonal, float width) {
    const float hx = cell.x / 2;
    const float hy = cell.y / 2;
    engine::Vector2 offset{};
    float extra = 0;
    bool slanted = false;
    LineLayout out;
    const bool up = end.row < start.row;
    const bool down = end.row > start.row;
    const bool right = end.col > start.col;
    const bool left = end.col < start.col;
    if (!up && !down && right) {
        out.rotation = 0;
        offset = {-hx, 0};
        extra = cell.x;
    } else if (up && right) {
        out.rotation = 45;
        offset = {-hx, -hy};
        extra = diagonal;
        slanted = true;
    } else if (up && !left && !right) {
        out.rotation = 90;
        offset = {0, -hy};
        extra = cell.y;
    } else if (up && left) {
        out.rotation = 135;
        offset = {hx, -hy};
        extra = diagonal;
        slanted = true;
    } else if (!up && !down && left) {
        out.rotation = 180;
        offset = {hx, 0};
        extra = cell.x;
    } else if (down && left) {
        out.rotation = -135;
        offset = {hx, hy};
        extra = diagonal;
        slanted = true;
    } else if (down && !left && !right) {
        out.rotation = -90;
        offset = {0, hy};
        extra = cell.y;
    } else if (down && right) {
        out.rotation = -45;
        offset = {-hx, hy};
        extra = diagonal;
        slanted = true;
    } else if (!isInit) {
        // One cell: a line one cell long.
        out.rotation = 0;
        offset = {-hx, 0};
        extra = cell.x;
    } else {
        out.keepsRotation = true;
    }
    if (slanted && diagonal > 0) {
        // The round ends of a diagonal line would stick out of its end cells past their
        // corners (and out of the board at its edges): each end is pulled in along the line
        // until its cap touches the cell's sides.
        const float half = std::min(hx, hy);
        const float reach =
            std::clamp(kSqrt2 * (half - width / 2) + width / 2, width / 2, diagonal / 2);
        const float k = reach / (diagonal / 2);
        offset = {offset.x * k, offset.y * k};
        extra = 2 * reach;
    }
    out.position = {p0.x + offset.x, p0.y + offset.y, p0.z};
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float dz = p1.z - p0.z;
    out.size = {std::sqrt(dx * dx + dy * dy + dz * dz) + extra, width};
    return out;
}
