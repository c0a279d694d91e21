/*
 * Turns sprite shapes into triangle lists with SpriteGeometry::Build and checks them by total
 * area, by points that must or must not be covered, and by texture coordinates at known positions.
 * Rect makes the base shape, a test may then set slices or a fill on it, and Area and Covers
 * measure the triangles built. Positions have y growing upwards while texture v grows downwards,
 * so the top edge of a sprite has v = 0.
 */
#include "platform/desktop/sprite_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace desktop {
namespace {

using engine::Vector2;

// Half the cross product of two sides gives a triangle's area, and fabs makes its winding
// irrelevant. Overlaps count twice, so triangles laid over each other show up as too much area.
double Area(const std::vector<GeoVertex>& tris) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 a = tris[i].pos;
        Vector2 b = tris[i + 1].pos;
        Vector2 c = tris[i + 2].pos;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Whether any triangle covers the point (inclusive of edges).
bool Covers(const std::vector<GeoVertex>& tris, Vector2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        auto side = [](Vector2 a, Vector2 b, Vector2 q) {
            return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        };
        float d1 = side(tris[i].pos, tris[i + 1].pos, p);
        float d2 = side(tris[i + 1].pos, tris[i + 2].pos, p);
        float d3 = side(tris[i + 2].pos, tris[i].pos, p);
        bool neg = d1 < -1e-4f || d2 < -1e-4f || d3 < -1e-4f;
        bool pos = d1 > 1e-4f || d2 > 1e-4f || d3 > 1e-4f;
        // For either winding, a point inside has edge signs that agree; mixed signs put it
        // outside. Values within 1e-4 of 0 count as neither sign, which makes the edges inclusive.
        if (!(neg && pos)) {
            return true;
        }
    }
    return false;
}

SpriteShape Rect(Vector2 min, Vector2 size) {
    SpriteShape s;
    s.rectMin = min;
    s.size = size;
    return s;
}

TEST(SpriteGeometry, PlainSpriteIsOneQuadWithFullTexture) {
    std::vector<GeoVertex> tris;
    SpriteGeometry::Build(Rect({-50, -20}, {100, 40}), tris);
    ASSERT_EQ(tris.size(), 6u);
    EXPECT_DOUBLE_EQ(Area(tris), 4000);
    // The top-left corner of the rectangle takes the top-left of the texture.
    bool found = false;
    for (const GeoVertex& v : tris) {
        if (v.pos == Vector2{-50, 20}) {
            EXPECT_EQ(v.uv, (Vector2{0, 0}));
            found = true;
        }
        if (v.pos == Vector2{50, -20}) {
            EXPECT_EQ(v.uv, (Vector2{1, 1}));
        }
    }
    EXPECT_TRUE(found);
}

TEST(SpriteGeometry, EmptyRectangleDrawsNothing) {
    for (Vector2 size : {Vector2{0, 40}, Vector2{40, 0}, Vector2{-5, 10}}) {
        std::vector<GeoVertex> tris;
        SpriteGeometry::Build(Rect({0, 0}, size), tris);
        EXPECT_TRUE(tris.empty());
    }
}

// Nine-slice corners keep their native size when the sprite is stretched.
TEST(SpriteGeometry, NineSliceKeepsCornersAtNativeSize) {
    // The cuts fall at x = 0, 16, 284, 300 and y = 0, 16, 84, 100: nine cells of two triangles, so
    // six vertices a cell.
    SpriteShape s = Rect({0, 0}, {300, 100});
    s.nativeSize = {64, 64};
    s.slice = art::Insets::All(16);
    std::vector<GeoVertex> tris;
    SpriteGeometry::Build(s, tris);
    EXPECT_EQ(tris.size(), 9u * 6u);
    EXPECT_NEAR(Area(tris), 30000, 1e-3);
    // The vertex 16 units in from the top-left corner samples the texture at
    // 16 / 64 of its size.
    bool inner = false;
    for (const GeoVertex& v : tris) {
        if (std::fabs(v.pos.x - 16) < 1e-4f && std::fabs(v.pos.y - 84) < 1e-4f) {
            EXPECT_NEAR(v.uv.x, 0.25f, 1e-5f);
            EXPECT_NEAR(v.uv.y, 0.25f, 1e-5f);
            inner = true;
        }
    }
    EXPECT_TRUE(inner);
}

// A pill thinner than its caps (a link line of width 30 from a 64-unit
// sprite) shrinks its borders evenly: the caps stay round, half the height.
TEST(SpriteGeometry, NineSliceShrinksBordersToFitThinRectangles) {
    // The borders need 32 + 32 = 64 units of height but have 30, so they scale by 30 / 64 to 15.
    // The width has room for them, yet the side borders must shrink by the same factor.
    SpriteShape s = Rect({0, -15}, {200, 30});
    s.nativeSize = {64, 64};
    s.slice = art::Insets::All(32);
    std::vector<GeoVertex> tris;
    SpriteGeometry::Build(s, tris);
    float leftEdge = 1e9f;
    for (const GeoVertex& v : tris) {
        // Both caps meet the middle at u = 32 / 64, so the smallest x picks the left cap. If no
        // vertex matches, leftEdge stays at 1e9 and the test fails.
        if (v.uv.x > 0.49f && v.uv.x < 0.51f) {
            leftEdge = std::min(leftEdge, v.pos.x);
        }
    }
    EXPECT_NEAR(leftEdge, 15, 1e-4f);
    EXPECT_NEAR(Area(tris), 6000, 1e-3);
}

struct FillCase {
    const char* name;
    Fill fill;
    float amount;
    double area;  // of a 100 x 100 square
    Vector2 inside;
    Vector2 outside;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, UncoverTheRightPart) {
    const FillCase& c = GetParam();
    SpriteShape s = Rect({-50, -50}, {100, 100});
    s.fill = c.fill;
    s.fillAmount = c.amount;
    std::vector<GeoVertex> tris;
    SpriteGeometry::Build(s, tris);
    EXPECT_NEAR(Area(tris), c.area, 0.5) << c.name;
    if (c.area > 0) {
        EXPECT_TRUE(Covers(tris, c.inside)) << c.name;
    }
    EXPECT_FALSE(Covers(tris, c.outside)) << c.name;
}

// Horizontal fills grow from the left, vertical ones from the bottom, and radial ones clockwise
// from the top. A radial eighth is the triangle from the centre to (0, 50) and (50, 50), with area
// 50 * 50 / 2 = 1250. An amount of 1.5 must act as 1.
INSTANTIATE_TEST_SUITE_P(
    SpriteGeometry, Fills,
    ::testing::Values(FillCase{"horizontal half", Fill::Horizontal, 0.5f, 5000, {-20, 0}, {20, 0}},
                      FillCase{"horizontal none", Fill::Horizontal, 0, 0, {}, {-40, 0}},
                      FillCase{
                          "horizontal over 1", Fill::Horizontal, 1.5f, 10000, {45, 0}, {60, 0}},
                      FillCase{"vertical quarter", Fill::Vertical, 0.25f, 2500, {0, -40}, {0, -10}},
                      FillCase{"radial quarter", Fill::Radial360, 0.25f, 2500, {20, 20}, {-20, 20}},
                      FillCase{"radial half", Fill::Radial360, 0.5f, 5000, {20, -20}, {-20, -20}},
                      FillCase{"radial eighth", Fill::Radial360, 0.125f, 1250, {10, 40}, {40, 10}},
                      FillCase{"radial whole", Fill::Radial360, 1, 10000, {-30, 30}, {0, 60}}),
    [](const auto& p) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "radial
        // half" becomes "radial_half".
        std::string n = p.param.name;
        for (char& ch : n) {
            ch = ch == ' ' ? '_' : ch;
        }
        return n;
    });

// Radial texture coordinates follow the position, so a partly filled ring
// shows the ring's own pixels.
TEST(SpriteGeometry, RadialFillMapsTextureByPosition) {
    SpriteShape s = Rect({0, 0}, {200, 100});
    s.fill = Fill::Radial360;
    s.fillAmount = 0.6f;
    std::vector<GeoVertex> tris;
    SpriteGeometry::Build(s, tris);
    for (const GeoVertex& v : tris) {
        EXPECT_NEAR(v.uv.x, v.pos.x / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, 1 - v.pos.y / 100, 1e-5f);
    }
}

}  // namespace
}  // namespace desktop
