#pragma once

#include <functional>
#include <string>

#include "platform/art/image.h"
#include "platform/art/painter.h"

namespace art {

// A named sprite drawn by code. Its native size is in canvas units (the
// 720 x 1280 design canvas); a tintable recipe is drawn in white and greys so
// that a widget's colour tints it.
struct Recipe {
    std::string name;
    float width = 0;
    float height = 0;
    Insets slice;
    bool tintable = false;
    std::function<void(Painter&)> paint;
    // Covers every pixel of its rectangle: drawn without blending.
    bool opaque = false;
};

// Draws a recipe with anti-aliasing at scale device pixels per native unit.
class Rasteriser {
  public:
    static Image Rasterise(const Recipe& recipe, float scale);
    // At exactly width x height pixels, stretched to them where their
    // proportions differ from the recipe's (a build of baked images gives
    // its nearest baked one, of its own size).
    static Image Rasterise(const Recipe& recipe, int width, int height);

  private:
    // At w x h pixels, with `scale` pixels a unit for the painter's widths.
    static Image RasteriseAt(const Recipe& recipe, int w, int h, float scale);
};

}  // namespace art
