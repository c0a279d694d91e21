#pragma once

#include <functional>
#include <string_view>

#include "platform/art/colour.h"

typedef struct _cairo cairo_t;

namespace art {

// Drawing helpers over a cairo context for sprite recipes. Coordinates are the
// recipe's native units with the origin at the top left; the painter maps them
// to device pixels, so a recipe draws the same shape at every raster scale.
class Painter {
  public:
    using PathFn = std::function<void(Painter&)>;

    Painter(cairo_t* cr, float width, float height, float scale);

    float Width() const { return width_; }
    float Height() const { return height_; }
    cairo_t* Context() const { return cr_; }

    // Paths (each starts a new path).
    void RoundedRect(float x, float y, float w, float h, float radius);
    void Pill(float x, float y, float w, float h);
    void Circle(float cx, float cy, float radius);
    void Star(float cx, float cy, float outer, float inner, int points, float turnDegrees = -90);
    void Polygon(std::initializer_list<std::pair<float, float>> points);

    // Paints on the current path, keeping it for a further paint.
    void Fill(Colour c);
    void FillVertical(Colour top, Colour bottom, float y0, float y1);
    void FillRadial(Colour inner, Colour outer, float cx, float cy, float radius);
    void Stroke(Colour c, float width);

    // A soft shadow of the shape that path draws, blurred by blur units and
    // moved by (dx, dy); drawn under whatever is painted after it.
    void Shadow(const PathFn& path, float blur, Colour c, float dx = 0, float dy = 0);
    // A soft glow: the shape blurred, without offset.
    void Glow(const PathFn& path, float blur, Colour c) { Shadow(path, blur, c); }

    // One glyph or short text from the installed fonts, its ink box centred on
    // (cx, cy) and fitted into a square of the given size.
    void Glyph(std::string_view utf8, float cx, float cy, float size, Colour c, bool bold = true);

  private:
    cairo_t* cr_;
    float width_;
    float height_;
    float scale_;
};

}  // namespace art
