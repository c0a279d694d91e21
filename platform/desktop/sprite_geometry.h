#pragma once

#include <vector>

#include "platform/art/image.h"
#include "platform/engine/math.h"

namespace desktop {

// One corner of a textured triangle: a point in the object's local units and
// its texture coordinate (0 to 1, v down the image).
struct GeoVertex {
    engine::Vector2 pos;
    engine::Vector2 uv;
};

// How much of the sprite is uncovered.
enum class Fill { Full, Horizontal, Vertical, Radial360 };

// What to lay out: a rectangle in local units (y up), and the sprite's native
// size and nine-slice borders in native units.
struct SpriteShape {
    engine::Vector2 rectMin{};
    engine::Vector2 size{};
    engine::Vector2 nativeSize{1, 1};
    art::Insets slice;
    Fill fill = Fill::Full;
    float fillAmount = 1;
};

// Triangles that draw a sprite over a rectangle: stretched, or nine-sliced
// with corners kept at their native size (shrunk evenly when the rectangle is
// too small for them), and cut to a horizontal, vertical or clockwise radial
// fill. Pure geometry, so it is tested without a window.
class SpriteGeometry {
  public:
    // Appends three vertices per triangle.
    static void Build(const SpriteShape& shape, std::vector<GeoVertex>& out);
    // How much a nine-slice's borders are shrunk to fit the rectangle: 1
    // where they fit at their native size, less where they would overlap.
    static float CornerScale(const SpriteShape& shape);
};

}  // namespace desktop
