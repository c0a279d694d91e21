/*
 * Turns a sprite's rectangle into a flat list of textured triangles, appended to the caller's
 * vector. Build takes one of three routes: a radial fan, one stretched quad, or up to nine quads
 * between the slice borders. A horizontal or vertical fill becomes a limit on x or y against which
 * the quads are cut. Texture coordinates are cut in proportion, so a partial fill uncovers the
 * sprite without squeezing it.
 */
#include "platform/desktop/sprite_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace desktop {

namespace {

using engine::Vector2;

// An axis-aligned quad with its texture corners, clipped to x <= maxX and
// y <= maxY (y grows upwards, v downwards).
void EmitQuad(Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, float maxX, float maxY,
              std::vector<GeoVertex>& out) {
    // uvLo belongs to the top-left corner (lo.x, hi.y), uvHi to the bottom-right.
    float x1 = std::min(hi.x, maxX);
    float y1 = std::min(hi.y, maxY);
    // Wholly past the fill's edge. Passing this test also means hi > lo on both axes, so the
    // divisions below cannot be by zero.
    if (x1 <= lo.x || y1 <= lo.y) {
        return;
    }
    // Cut in proportion: a quad from x 0 to 10 with u 0 to 1, cut at x = 4, ends at u = 0.4.
    float u1 = uvLo.x + (uvHi.x - uvLo.x) * (x1 - lo.x) / (hi.x - lo.x);
    // v runs from uvLo.y at the top (hi.y) to uvHi.y at the bottom (lo.y).
    float vTop = uvHi.y + (uvLo.y - uvHi.y) * (y1 - lo.y) / (hi.y - lo.y);
    GeoVertex tl{{lo.x, y1}, {uvLo.x, vTop}};
    GeoVertex tr{{x1, y1}, {u1, vTop}};
    GeoVertex bl{{lo.x, lo.y}, {uvLo.x, uvHi.y}};
    GeoVertex br{{x1, lo.y}, {u1, uvHi.y}};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// Builds a fan around the centre. The rim runs from straight up, through the corners already
// swept, to the angle where the fill ends; without the corners a triangle's outer edge would cut
// across them.
void BuildRadial(const SpriteShape& s, std::vector<GeoVertex>& out) {
    float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    Vector2 half = s.size * 0.5f;
    Vector2 centre = s.rectMin + half;
    auto uvOf = [&](Vector2 p) {
        return Vector2{(p.x - s.rectMin.x) / s.size.x, 1 - (p.y - s.rectMin.y) / s.size.y};
    };
    // The point of the rectangle's border at angle a, measured clockwise from
    // straight up.
    auto border = [&](double a) {
        double dx = std::sin(a);
        double dy = std::cos(a);
        // Distances along the ray to a vertical and to a horizontal side; the nearer one is the
        // border. A ray parallel to a side gets a huge distance, so the other side wins.
        double tx = std::fabs(dx) > 1e-9 ? half.x / std::fabs(dx) : 1e30;
        double ty = std::fabs(dy) > 1e-9 ? half.y / std::fabs(dy) : 1e30;
        double t = std::min(tx, ty);
        return Vector2{centre.x + static_cast<float>(dx * t),
                       centre.y + static_cast<float>(dy * t)};
    };
    constexpr double kTurn = 2 * std::numbers::pi;
    double end = amount * kTurn;
    // Clockwise angle of the top-right corner, 45 degrees for a square. The others follow by
    // symmetry in ascending order, which keeps the rim in order.
    double cornerA = std::atan2(half.x, half.y);
    std::array<double, 4> corners = {cornerA, std::numbers::pi - cornerA,
                                     std::numbers::pi + cornerA, kTurn - cornerA};
    std::vector<Vector2> rim{border(0)};
    for (double c : corners) {
        // A corner exactly at the end is left to the last push, so it is not added twice. A square
        // half filled passes two corners and gives three triangles.
        if (c < end) {
            rim.push_back(border(c));
        }
    }
    rim.push_back(border(end));
    GeoVertex mid{centre, uvOf(centre)};
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        out.insert(out.end(),
                   {mid, GeoVertex{rim[i], uvOf(rim[i])}, GeoVertex{rim[i + 1], uvOf(rim[i + 1])}});
    }
}

}  // namespace

// One factor serves both axes, so corners keep their proportions: borders of 30 and 30 in a width
// of 40 give 2/3, even if the height has room.
float SpriteGeometry::CornerScale(const SpriteShape& s) {
    const art::Insets& in = s.slice;
    float k = 1;
    if (in.left + in.right > s.size.x) {
        k = std::min(k, s.size.x / (in.left + in.right));
    }
    if (in.top + in.bottom > s.size.y) {
        k = std::min(k, s.size.y / (in.top + in.bottom));
    }
    return k;
}

void SpriteGeometry::Build(const SpriteShape& s, std::vector<GeoVertex>& out) {
    if (s.size.x <= 0 || s.size.y <= 0) {
        return;
    }
    if (s.fill == Fill::Radial360) {
        BuildRadial(s, out);
        return;
    }
    float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
    float maxX = s.rectMin.x + s.size.x;
    float maxY = s.rectMin.y + s.size.y;
    if (s.fill == Fill::Horizontal) {
        maxX = s.rectMin.x + s.size.x * amount;
    } else if (s.fill == Fill::Vertical) {
        maxY = s.rectMin.y + s.size.y * amount;
    }

    // The slice coordinates below divide by the native size, so a sprite without a usable one is
    // stretched whole.
    if (s.slice.Empty() || s.nativeSize.x <= 0 || s.nativeSize.y <= 0) {
        EmitQuad(s.rectMin, s.rectMin + s.size, {0, 0}, {1, 1}, maxX, maxY, out);
        return;
    }
    const art::Insets& in = s.slice;
    const float k = CornerScale(s);
    // Borders shrink on the rectangle but not in the texture. With borders of 30 in a width of 40,
    // the cuts fall at 0, 20, 20 and 40.
    std::array<float, 4> xs = {s.rectMin.x, s.rectMin.x + in.left * k,
                               s.rectMin.x + s.size.x - in.right * k, s.rectMin.x + s.size.x};
    std::array<float, 4> us = {0, in.left / s.nativeSize.x, 1 - in.right / s.nativeSize.x, 1};
    // Rows from the top down: y falls while v rises.
    float top = s.rectMin.y + s.size.y;
    std::array<float, 4> ys = {top, top - in.top * k, s.rectMin.y + in.bottom * k, s.rectMin.y};
    std::array<float, 4> vs = {0, in.top / s.nativeSize.y, 1 - in.bottom / s.nativeSize.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Vector2 lo{xs[col], ys[row + 1]};
            Vector2 hi{xs[col + 1], ys[row]};
            // Borders that meet leave an empty middle; the tolerance absorbs float rounding in the
            // cuts.
            if (hi.x - lo.x <= 1e-6f || hi.y - lo.y <= 1e-6f) {
                continue;
            }
            EmitQuad(lo, hi, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, maxX, maxY, out);
        }
    }
}

}  // namespace desktop
