/*
 * Builds paths in native units on a cairo context and paints them with flat colours, gradients,
 * strokes, blurred shadows and text. A recipe sets a path first, then calls one or more paints,
 * which keep that path until the next path call replaces it. Shadow draws its shape on a mask of
 * its own through a second Painter, blurs it and stamps it on the target, so it goes before the
 * shape that casts it.
 */
#include "platform/art/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace art {

namespace {

void SetSource(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void AddStop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                      c.a / 255.0);
}

// One pass of a box blur along rows (horizontal) or columns of an A8 buffer.
void BoxPass(std::uint8_t* data, int width, int height, int stride, int radius, bool horizontal) {
    int length = horizontal ? width : height;
    int lines = horizontal ? height : width;
    int step = horizontal ? 1 : stride;
    int lineStep = horizontal ? stride : 1;
    // Averages are written back over the bytes that later windows still need, so they are computed
    // from a copy of the line.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
    int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* base = data + l * lineStep;
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = base[i * step];
        }
        // The sum slides along the line. Samples past the ends count as zero while the divisor
        // stays the full window, so shapes fade at the buffer's edge. With radius 1, 0 0 255 0 0
        // becomes 0 85 85 85 0.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < length) {
                sum += line[static_cast<std::size_t>(i)];
            }
        }
        for (int i = 0; i < length; ++i) {
            base[i * step] = static_cast<std::uint8_t>(sum / window);
            int out = i - radius;
            int in = i + radius + 1;
            if (out >= 0) {
                sum -= line[static_cast<std::size_t>(out)];
            }
            if (in < length) {
                sum += line[static_cast<std::size_t>(in)];
            }
        }
    }
}

}  // namespace

Painter::Painter(cairo_t* cr, float width, float height, float scale)
    : cr_(cr), width_(width), height_(height), scale_(scale) {}

void Painter::RoundedRect(float x, float y, float w, float h, float radius) {
    // Keeps opposite corners from overlapping: a 48 x 12 box has at most radius 6. With radius 0
    // the arcs shrink to points and leave a plain rectangle.
    float r = std::min({radius, w / 2, h / 2});
    constexpr double kPi = std::numbers::pi;
    cairo_new_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Painter::Pill(float x, float y, float w, float h) {
    RoundedRect(x, y, w, h, std::min(w, h) / 2);
}

void Painter::Circle(float cx, float cy, float radius) {
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr_);
}

void Painter::Star(float cx, float cy, float outer, float inner, int points, float turnDegrees) {
    cairo_new_path(cr_);
    double start = turnDegrees * std::numbers::pi / 180.0;
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate at equal angles, 36 degrees apart for five points. As y grows
        // downwards, a turn of -90 puts the first tip at the top.
        double angle = start + i * std::numbers::pi / points;
        cairo_line_to(cr_, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr_);
}

void Painter::Polygon(std::initializer_list<std::pair<float, float>> points) {
    cairo_new_path(cr_);
    for (auto [x, y] : points) {
        cairo_line_to(cr_, x, y);
    }
    cairo_close_path(cr_);
}

void Painter::Fill(Colour c) {
    SetSource(cr_, c);
    cairo_fill_preserve(cr_);
}

void Painter::FillVertical(Colour top, Colour bottom, float y0, float y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void Painter::FillRadial(Colour inner, Colour outer, float cx, float cy, float radius) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(p, 0, inner);
    AddStop(p, 1, outer);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
}

void Painter::Stroke(Colour c, float width) {
    SetSource(cr_, c);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
}

void Painter::Shadow(const PathFn& path, float blur, Colour c, float dx, float dy) {
    int w = static_cast<int>(std::ceil(width_ * scale_));
    int h = static_cast<int>(std::ceil(height_ * scale_));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, scale_, scale_);
    // Translating after scaling keeps dx and dy in native units.
    cairo_translate(mc, dx, dy);
    Painter shape(mc, width_, height_, scale_);
    path(shape);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);

    // Cairo must finish its drawing before the bytes are touched directly, and be told afterwards
    // that they changed.
    cairo_surface_flush(mask);
    // Three box passes approximate a Gaussian whose spread is about blur.
    int radius = std::max(1, static_cast<int>(std::lround(blur * scale_ / 3)));
    std::uint8_t* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, w, h, stride, radius, true);
        BoxPass(data, w, h, stride, radius, false);
    }
    cairo_surface_mark_dirty(mask);

    cairo_save(cr_);
    // The mask is already in device pixels, so the recipe's scale must not apply again. A rotation
    // or shift set on the context does not move the shadow either.
    cairo_identity_matrix(cr_);
    SetSource(cr_, c);
    cairo_mask_surface(cr_, mask, 0, 0);
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
}

void Painter::Glyph(std::string_view utf8, float cx, float cy, float size, Colour c, bool bold) {
    std::string text(utf8);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, text.c_str(), &ext);
    double extent = std::max(ext.width, ext.height);
    // Text without ink, such as a space, would divide by zero below.
    if (extent <= 0) {
        return;
    }
    // Ink grows in step with the font size: if size 40 measures 32, size 50 measures 40.
    double fitted = size * size / extent;
    cairo_set_font_size(cr_, fitted);
    cairo_text_extents(cr_, text.c_str(), &ext);
    cairo_new_path(cr_);
    // The bearings lead from the text origin to the ink box, so the origin is moved back by the
    // offset of the box's centre.
    cairo_move_to(cr_, cx - (ext.x_bearing + ext.width / 2), cy - (ext.y_bearing + ext.height / 2));
    cairo_text_path(cr_, text.c_str());
    SetSource(cr_, c);
    cairo_fill(cr_);
}

}  // namespace art
