/*
 * Runs a recipe's paint function on a cairo surface and converts the result to an Image. Both
 * public overloads settle a pixel size of at least 1 x 1 and a scale, then share RasteriseAt,
 * which draws, converts each pixel to straight alpha and finally bleeds colour into the
 * transparent border.
 */
#include <cairo.h>

#include <cmath>
#include <cstring>

#include "platform/art/recipe.h"

namespace art {

namespace {

// Fully transparent pixels take the colour of a visible neighbour, so that
// bilinear filtering at a shape's edge blends towards the shape's own colour
// instead of towards black.
void BleedEdges(Image& image) {
    int w = image.Width();
    int h = image.Height();
    std::uint8_t* d = image.Data();
    // Neighbours are read from an untouched copy. Reading the image being written would let a
    // filled pixel pass its colour on, smearing it along the scan direction instead of one pixel
    // out.
    Image source = image;
    const std::uint8_t* s = source.Data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = d + (y * w + x) * 4;
            if (p[3] != 0) {
                continue;
            }
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx;
                int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                    continue;
                }
                const std::uint8_t* q = s + (ny * w + nx) * 4;
                if (q[3] != 0) {
                    // Copies the colour only; alpha stays 0, so the shape does not grow.
                    std::memcpy(p, q, 3);
                    break;
                }
            }
        }
    }
}

}  // namespace

Image Rasteriser::Rasterise(const Recipe& recipe, float scale) {
    return RasteriseAt(recipe, std::max(1, static_cast<int>(std::lround(recipe.width * scale))),
                       std::max(1, static_cast<int>(std::lround(recipe.height * scale))), scale);
}

Image Rasteriser::Rasterise(const Recipe& recipe, int width, int height) {
    const int w = std::max(1, width);
    const int h = std::max(1, height);
    // Line widths and the like follow the mean of the two scales.
    return RasteriseAt(
        recipe, w, h,
        (static_cast<float>(w) / recipe.width + static_cast<float>(h) / recipe.height) / 2);
}

Image Rasteriser::RasteriseAt(const Recipe& recipe, int w, int h, float scale) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // Uses the rounded pixel size, not the asked scale, so the drawing fits the surface: 200 x 32
    // at 0.33 gives 66 x 11 pixels, which is 0.33 across but 0.344 down.
    cairo_scale(cr, static_cast<double>(w) / recipe.width, static_cast<double>(h) / recipe.height);
    Painter painter(cr, recipe.width, recipe.height, scale);
    if (recipe.paint) {
        recipe.paint(painter);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; images are straight RGBA bytes.
    Image image(w, h);
    const std::uint8_t* src = cairo_image_surface_get_data(surface);
    // Rows may be padded, so they are stepped by stride and not by four times the width.
    int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* dst = image.Data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb = row[x];
            std::uint32_t a = argb >> 24;
            std::uint8_t* p = dst + (y * w + x) * 4;
            p[3] = static_cast<std::uint8_t>(a);
            // Transparent pixels hold no colour to recover, and dividing by their alpha would
            // fail.
            if (a == 0) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            auto channel = [a](std::uint32_t v) {
                // Undoes the premultiplication with rounding: alpha 128 and stored value 64 give
                // (16320 + 64) / 128 = 128.
                return static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            };
            p[0] = channel((argb >> 16) & 0xFF);
            p[1] = channel((argb >> 8) & 0xFF);
            p[2] = channel(argb & 0xFF);
        }
    }
    cairo_surface_destroy(surface);
    BleedEdges(image);
    return image;
}

}  // namespace art
