/*
 * Builds a table of named sprites, each a native size with a function that paints it, and hands
 * out copies of them by name. The first lookup makes BuildBook fill the table; nothing is painted
 * then, as the paint functions are only stored and run later, so those that need a value from the
 * builder capture it by value. The drawing functions before BuildBook are the parts its entries
 * share, and many of them measure in shares of the painter's width so that one drawing serves
 * several sizes. Names that start with glyph/ are not in the table: Find makes their recipe from
 * the code point in the name.
 */
#include "platform/art/recipe_book.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/art/palette.h"

namespace art {

namespace {

constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
constexpr Colour kBlack = Colour::Hex(0x000000);

// `amount` is the share of black: 0 keeps the colour, 1 gives black. Mix blends alpha as well and
// kBlack is opaque, so a translucent colour would come out less translucent; set the alpha after
// shading, not before. The same holds for Tint with white.
Colour Shade(Colour c, float amount) {
    return c.Mix(kBlack, amount);
}
Colour Tint(Colour c, float amount) {
    return c.Mix(kWhite, amount);
}
Colour ShadowColour() {
    return kBlack.WithAlpha(Palette::kShadowAlpha);
}

// Two views of the same recipes: the map answers lookups, while the vector keeps the order in
// which BuildBook added them, which a map sorted by name loses. Adding a name twice would replace
// its recipe but list the name twice, so each name has to be added once.
class Table {
  public:
    void Add(std::string name, float w, float h, std::function<void(Painter&)> paint,
             Insets slice = {}, bool tintable = false) {
        names_.push_back(name);
        // Positional, so it follows the field order of Recipe. The last field, `opaque`, is left
        // at false here and is set by the builder afterwards where a recipe needs it.
        recipes_[name] = Recipe{name, w, h, slice, tintable, std::move(paint)};
    }
    void Tinted(std::string name, float w, float h, std::function<void(Painter&)> paint,
                Insets slice = {}) {
        Add(std::move(name), w, h, std::move(paint), slice, true);
    }

    // std::less<> lets find take a string_view without building a std::string for the lookup.
    std::map<std::string, Recipe, std::less<>> recipes_;
    std::vector<std::string> names_;
};

// A raised pill button: a darker lip under a face with a vertical gradient and
// a soft highlight, on a soft drop shadow. A deep face (one that takes white
// labels) darkens downwards from its colour under a faint sheen; a bright one
// (dark labels) lightens upwards. Either way the label keeps its contrast.
void RaisedButton(Painter& p, Colour face, Colour lip, float radius, bool deep) {
    float w = p.Width();
    float h = p.Height();
    // m is a margin that leaves room for the shadow inside the sprite, and lipH is how much of the
    // lip shows. On a button 104 high the face runs from y 6 to 91 and the lip, the same shape 7
    // lower, from 13 to 98.
    float m = 6;
    float lipH = 7;
    p.Shadow([&](Painter& s) { s.RoundedRect(m, m + 4, w - 2 * m, h - 2 * m, radius); }, 10,
             ShadowColour());
    p.RoundedRect(m, m + lipH, w - 2 * m, h - 2 * m - lipH, radius);
    p.Fill(lip);
    p.RoundedRect(m, m, w - 2 * m, h - 2 * m - lipH, radius);
    if (deep) {
        p.FillVertical(face, Shade(face, 0.12f), m, h - m - lipH);
    } else {
        p.FillVertical(Tint(face, 0.18f), face, m, h - m - lipH);
    }
    // The highlight takes the top 42 percent of the face, 8 units in from its sides: on a button
    // 104 high that is 85 * 0.42, about 36 units. It is fainter on a deep face, where a lighter
    // patch would take contrast from a white label.
    p.RoundedRect(m + 8, m + 5, w - 2 * m - 16, (h - 2 * m - lipH) * 0.42f, radius * 0.7f);
    p.Fill(kWhite.WithAlpha(deep ? 16 : 40));
}

// Uses the width for both axes, so the sprite has to be square. At 112 the radius is 48 and the
// lip, 5 units lower than the face, ends at y 109, just inside the sprite.
void RoundButton(Painter& p, Colour face, Colour lip) {
    float w = p.Width();
    float r = w / 2 - 8;
    float c = w / 2;
    p.Shadow([&](Painter& s) { s.Circle(c, c + 5, r); }, 10, ShadowColour());
    p.Circle(c, c + 5, r);
    p.Fill(lip);
    p.Circle(c, c, r);
    p.FillVertical(Tint(face, 0.2f), face, c - r, c + r);
    p.Circle(c, c, r);
    p.Stroke(kWhite.WithAlpha(70), 3);
}

void LinePill(Painter& p, Colour c) {
    float w = p.Width();
    float h = p.Height();
    p.Pill(0, 0, w, h);
    p.FillVertical(Tint(c, 0.12f), Shade(c, 0.06f), 0, h);
    // A stroke lies half on each side of its path. Moving the path in by 1.5 keeps the whole 3
    // unit rim inside the sprite, where a path on the edge would lose its outer half.
    p.Pill(1.5f, 1.5f, w - 3, h - 3);
    // The alpha is set after Shade because Mix would pull it towards opaque: 120 shaded by 0.18
    // would become 144.
    p.Stroke(Shade(c, 0.18f).WithAlpha(120), 3);
}

void WordBackground(Painter& p, std::size_t i) {
    float w = p.Width();
    float h = p.Height();
    // The corner ends 20 units in (2 of margin and 18 of radius), inside the 24 unit insets this
    // sprite is added with, so stretching leaves the corners round. The fill keeps the path, so
    // the stroke follows the same outline.
    p.RoundedRect(2, 2, w - 4, h - 4, 18);
    p.Fill(Palette::WordBackground(i));
    p.Stroke(Palette::LineColour(i), 3);
}

// A gift box: body, lid, ribbon and bow in the given colours.
void GiftBox(Painter& p, Colour body, Colour ribbon, bool open) {
    // Widths follow the sprite, but heights are fixed numbers that suit the 128 unit boxes in
    // BuildBook; another height would need new ones.
    float w = p.Width();
    p.Shadow([&](Painter& s) { s.RoundedRect(20, 56, w - 40, 60, 10); }, 10, ShadowColour(), 0, 4);
    p.RoundedRect(22, 54, w - 44, 62, 8);
    p.FillVertical(Tint(body, 0.1f), Shade(body, 0.12f), 54, 116);
    p.RoundedRect(w / 2 - 8, 54, 16, 62, 2);
    p.Fill(ribbon);
    // Closed, the lid spans y 40 to 58 and overlaps the body, which starts at 54, so no gap shows.
    // Open, it spans 22 to 40 and leaves a space of 14 units for the glow.
    float lidY = open ? 22 : 40;
    cairo_t* cr = p.Context();
    cairo_save(cr);
    if (open) {
        // Turns the lid about a point near its middle. Cairo applies the last transform first: the
        // point moves to the origin, the lid turns there by 0.32 radians (about 18 degrees, right
        // side up), then it moves back. Without the two moves it would swing about the sprite's
        // top left corner.
        cairo_translate(cr, w / 2, lidY + 8);
        cairo_rotate(cr, -0.32);
        cairo_translate(cr, -w / 2, -(lidY + 8));
    }
    p.RoundedRect(16, lidY, w - 32, 18, 6);
    p.FillVertical(Tint(body, 0.25f), body, lidY, lidY + 18);
    p.RoundedRect(w / 2 - 9, lidY, 18, 18, 2);
    p.Fill(Tint(ribbon, 0.1f));
    // The bow is drawn before the restore so that it tilts along with an open lid.
    p.Circle(w / 2 - 13, lidY - 6, 9);
    p.Stroke(ribbon, 6);
    p.Circle(w / 2 + 13, lidY - 6, 9);
    p.Stroke(ribbon, 6);
    cairo_restore(cr);
    if (open) {
        // Painted after the box, so the light lies over the body's rim and the lid; the tilt has
        // been restored by now, so the star stands upright.
        p.Glow([&](Painter& s) { s.Circle(w / 2, 52, 22); }, 18, Palette::kGold.WithAlpha(200));
        p.Star(w / 2, 44, 12, 4, 4);
        p.Fill(kWhite);
    }
}

// Measures across in shares of the width and down in shares of the height, because the open book
// is added at 240 x 180 and the closed one at square sizes.
void BookDrawing(Painter& p, Colour cover, bool open) {
    float w = p.Width();
    float h = p.Height();
    cairo_t* cr = p.Context();
    if (!open) {
        p.Shadow([&](Painter& s) { s.RoundedRect(w * 0.22f, h * 0.14f, w * 0.58f, h * 0.74f, 8); },
                 8, ShadowColour(), 0, 4);
        // The pages sit 0.04 further right and down than the cover painted next, so only a strip
        // of them shows, along the right and bottom edges.
        p.RoundedRect(w * 0.24f, h * 0.16f, w * 0.56f, h * 0.7f, 6);
        p.Fill(Palette::kPanel);
        p.RoundedRect(w * 0.2f, h * 0.12f, w * 0.56f, h * 0.7f, 8);
        p.FillVertical(Tint(cover, 0.15f), Shade(cover, 0.1f), h * 0.12f, h * 0.82f);
        p.RoundedRect(w * 0.2f, h * 0.12f, w * 0.1f, h * 0.7f, 4);
        p.Fill(Shade(cover, 0.25f));
        p.Star(w * 0.53f, h * 0.45f, w * 0.13f, w * 0.055f, 5);
        p.Fill(Palette::kGold);
        return;
    }
    // Two pages curving up from the spine.
    p.Shadow([&](Painter& s) { s.RoundedRect(w * 0.08f, h * 0.22f, w * 0.84f, h * 0.62f, 10); }, 10,
             ShadowColour(), 0, 5);
    p.RoundedRect(w * 0.06f, h * 0.26f, w * 0.88f, h * 0.6f, 10);
    p.Fill(cover);
    for (int side = 0; side < 2; ++side) {
        float x0 = side == 0 ? w * 0.1f : w * 0.5f;
        float x1 = side == 0 ? w * 0.5f : w * 0.9f;
        // Paints keep the path they used, so a hand-built shape starts by clearing it; otherwise
        // this page would be painted together with the shape before it.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, h * 0.24f);
        // Both control points coincide above the page's middle, which arches the edge: from 0.24
        // of the height at its ends it rises to 0.25 * 0.24 + 0.75 * 0.16 = 0.18 in the middle.
        // The bottom edge is the same curve 0.56 lower, drawn backwards to close the page.
        cairo_curve_to(cr, (x0 + x1) / 2, h * 0.16f, (x0 + x1) / 2, h * 0.16f, x1, h * 0.24f);
        cairo_line_to(cr, x1, h * 0.8f);
        cairo_curve_to(cr, (x0 + x1) / 2, h * 0.72f, (x0 + x1) / 2, h * 0.72f, x0, h * 0.8f);
        cairo_close_path(cr);
        p.FillVertical(kWhite, Palette::kBoard, h * 0.2f, h * 0.8f);
        p.Stroke(Palette::kBoardEdge, 2);
        for (int line = 0; line < 4; ++line) {
            // Four lines of text at 0.34, 0.44, 0.54 and 0.64 of the height, clear of the page's
            // lower edge, whose arch comes up to 0.74.
            float y = h * (0.34f + 0.1f * line);
            p.RoundedRect(x0 + w * 0.06f, y, (x1 - x0) - w * 0.12f, 3, 1.5f);
            p.Fill(Palette::kInkMuted.WithAlpha(110));
        }
    }
}

// The neck starts at 0.56, inside the bulb that ends at 0.66, so the two join; the two bands below
// are kept apart by gaps of 0.03 and 0.02, without which a drawing in one colour would run
// together.
void Lightbulb(Painter& p) {
    float w = p.Width();
    p.Circle(w / 2, w * 0.4f, w * 0.26f);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.36f, w * 0.56f, w * 0.28f, w * 0.16f, 4);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.38f, w * 0.75f, w * 0.24f, w * 0.07f, 3);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.42f, w * 0.84f, w * 0.16f, w * 0.06f, 3);
    p.Fill(kWhite);
}

void Eye(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.08f, w * 0.5f);
    cairo_curve_to(cr, w * 0.3f, w * 0.18f, w * 0.7f, w * 0.18f, w * 0.92f, w * 0.5f);
    cairo_curve_to(cr, w * 0.7f, w * 0.82f, w * 0.3f, w * 0.82f, w * 0.08f, w * 0.5f);
    cairo_close_path(cr);
    p.Stroke(kWhite, w * 0.07f);
    p.Circle(w / 2, w / 2, w * 0.15f);
    p.Fill(kWhite);
}

void Wand(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.18f, w * 0.84f);
    cairo_line_to(cr, w * 0.6f, w * 0.42f);
    p.Stroke(kWhite, w * 0.1f);
    p.Star(w * 0.68f, w * 0.32f, w * 0.2f, w * 0.07f, 4, -90);
    p.Fill(kWhite);
    p.Star(w * 0.3f, w * 0.26f, w * 0.09f, w * 0.03f, 4, -90);
    p.Fill(kWhite);
    p.Star(w * 0.84f, w * 0.66f, w * 0.07f, w * 0.025f, 4, -90);
    p.Fill(kWhite);
}

void Chevron(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.6f, w * 0.2f);
    cairo_line_to(cr, w * 0.32f, w * 0.5f);
    cairo_line_to(cr, w * 0.6f, w * 0.8f);
    p.Stroke(kWhite, w * 0.13f);
}

void Padlock(Painter& p, Colour c) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    // Angles grow clockwise on the screen, as y points down, so pi to 2 pi is the upper half: from
    // the left end over the top to the right one. The next line adds the right leg to the arc; the
    // left leg is a piece of its own from the arc's start.
    cairo_arc(cr, w / 2, w * 0.42f, w * 0.18f, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, w * 0.68f, w * 0.5f);
    cairo_move_to(cr, w * 0.32f, w * 0.42f);
    cairo_line_to(cr, w * 0.32f, w * 0.5f);
    p.Stroke(c, w * 0.08f);
    // The body starts at 0.46 and the legs end at 0.5, so it covers their ends.
    p.RoundedRect(w * 0.24f, w * 0.46f, w * 0.52f, w * 0.38f, w * 0.07f);
    p.Fill(c);
}

void Coin(Painter& p) {
    float w = p.Width();
    float c = w / 2;
    p.Shadow([&](Painter& s) { s.Circle(c, c + 3, w * 0.4f); }, 6, ShadowColour());
    p.Circle(c, c + 3, w * 0.4f);
    p.Fill(Palette::kGoldDark);
    p.Circle(c, c, w * 0.4f);
    p.FillVertical(Tint(Palette::kGold, 0.3f), Palette::kGold, c - w * 0.4f, c + w * 0.4f);
    p.Circle(c, c, w * 0.29f);
    p.Stroke(Palette::kGoldDark.WithAlpha(170), w * 0.04f);
    p.Star(c, c, w * 0.17f, w * 0.07f, 5);
    p.Fill(Palette::kGoldDark);
}

void Clock(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    p.Circle(w / 2, w * 0.54f, w * 0.32f);
    p.Stroke(kWhite, w * 0.08f);
    // Both hands are one open path bent near the middle of the dial, so a single stroke joins them
    // without a gap.
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, w * 0.34f);
    cairo_line_to(cr, w / 2, w * 0.56f);
    cairo_line_to(cr, w * 0.64f, w * 0.64f);
    p.Stroke(kWhite, w * 0.07f);
    p.RoundedRect(w * 0.4f, w * 0.08f, w * 0.2f, w * 0.08f, 3);
    p.Fill(kWhite);
}

void PauseBars(Painter& p) {
    float w = p.Width();
    p.RoundedRect(w * 0.26f, w * 0.2f, w * 0.17f, w * 0.6f, 4);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.57f, w * 0.2f, w * 0.17f, w * 0.6f, 4);
    p.Fill(kWhite);
}

// Three bars rising left to right on a base line: the statistics.
void BarChart(Painter& p) {
    float w = p.Width();
    const float heights[] = {0.3f, 0.48f, 0.64f};
    for (int i = 0; i < 3; ++i) {
        const float h = w * heights[i];
        // The top is found from the height so that all bars end at 0.78, just above the base line
        // at 0.8. The last one has a height of 0.64 and so starts at 0.14.
        p.RoundedRect(w * (0.18f + 0.23f * static_cast<float>(i)), w * 0.78f - h, w * 0.17f, h, 4);
        p.Fill(kWhite);
    }
    p.RoundedRect(w * 0.12f, w * 0.8f, w * 0.76f, w * 0.06f, 2);
    p.Fill(kWhite);
}

// A hand pointing up, its fingertip at the middle of the top edge: the first level's lesson
// drags it over a word. The outlines go first and the faces over them, so the parts read as
// one shape.
void PointingHand(Painter& p) {
    const float w = p.Width();
    // Sets only the path of part i and paints nothing, so the shadow, the outlines and the faces
    // can share the same shapes.
    const auto parts = [w](Painter& q, int i) {
        switch (i) {
            case 0:
                q.Pill(w * 0.41f, w * 0.05f, w * 0.18f, w * 0.55f);  // the finger
                break;
            case 1:
                q.RoundedRect(w * 0.3f, w * 0.45f, w * 0.5f, w * 0.45f, w * 0.14f);  // the palm
                break;
            default:
                q.Pill(w * 0.16f, w * 0.5f, w * 0.2f, w * 0.3f);  // the thumb
                break;
        }
    };
    p.Shadow([&](Painter& s) { parts(s, 1); }, 8, kBlack.WithAlpha(80), 0, 4);
    // Each stroke lies half inside its part. The faces painted afterwards cover that inner half
    // and the lines where parts overlap, which leaves an outline of 0.03 of the width, about 4
    // units at 128. Stroking and filling part by part would leave lines across the hand.
    for (int i = 0; i < 3; ++i) {
        parts(p, i);
        p.Stroke(Palette::kInk, w * 0.06f);
    }
    for (int i = 0; i < 3; ++i) {
        parts(p, i);
        p.Fill(Palette::kPanel);
    }
}

void House(Painter& p) {
    float w = p.Width();
    p.Polygon({{w * 0.5f, w * 0.14f}, {w * 0.88f, w * 0.48f}, {w * 0.12f, w * 0.48f}});
    // A stroke in the fill's own colour only makes the roof larger, by 0.03 of the width on each
    // side. The walls start at 0.44, above the roof's base at 0.48, so the two join.
    p.Stroke(kWhite, w * 0.06f);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.22f, w * 0.44f, w * 0.56f, w * 0.42f, 4);
    p.Fill(kWhite);
}

void Gift(Painter& p) {
    float w = p.Width();
    p.RoundedRect(w * 0.16f, w * 0.42f, w * 0.68f, w * 0.44f, 5);
    p.Fill(kWhite);
    p.RoundedRect(w * 0.1f, w * 0.3f, w * 0.8f, w * 0.14f, 5);
    p.Fill(kWhite);
    p.Circle(w * 0.38f, w * 0.22f, w * 0.09f);
    p.Stroke(kWhite, w * 0.06f);
    p.Circle(w * 0.62f, w * 0.22f, w * 0.09f);
    p.Stroke(kWhite, w * 0.06f);
}

void VideoIcon(Painter& p) {
    float w = p.Width();
    p.RoundedRect(w * 0.1f, w * 0.24f, w * 0.8f, w * 0.52f, w * 0.12f);
    p.Fill(kWhite);
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.42f, w * 0.36f);
    cairo_line_to(cr, w * 0.64f, w * 0.5f);
    cairo_line_to(cr, w * 0.42f, w * 0.64f);
    cairo_close_path(cr);
    // CLEAR erases instead of painting, so the triangle becomes a hole that shows whatever the
    // icon lies on, whatever its tint. The operator has to go back to OVER, or later paints on
    // this context would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void BookIcon(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    for (int side = 0; side < 2; ++side) {
        // Mirrors one set of numbers about the middle: the outer edge at 0.4 lands at 0.1 of the
        // width for the left page and at 0.9 for the right one.
        float dir = side == 0 ? -1.0f : 1.0f;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, w * 0.3f);
        cairo_curve_to(cr, w / 2 + dir * w * 0.14f, w * 0.22f, w / 2 + dir * w * 0.3f, w * 0.22f,
                       w / 2 + dir * w * 0.4f, w * 0.26f);
        cairo_line_to(cr, w / 2 + dir * w * 0.4f, w * 0.76f);
        cairo_curve_to(cr, w / 2 + dir * w * 0.3f, w * 0.72f, w / 2 + dir * w * 0.14f, w * 0.72f,
                       w / 2, w * 0.8f);
        cairo_close_path(cr);
        p.Fill(kWhite);
    }
}

// Two eighth notes joined by a beam: the music.
void MusicNotes(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    for (const float x : {0.3f, 0.7f}) {
        // The right note sits 0.08 higher than the left one, which matches the slant of the beam
        // drawn at the end.
        const float y = x < 0.5f ? 0.74f : 0.66f;
        cairo_save(cr);
        // Flattens a circle into the note's head: the move puts the head's centre at the origin
        // first, so the scale of 0.74 changes its height and not its place.
        cairo_translate(cr, w * (x - 0.08f), w * y);
        cairo_scale(cr, 1.0, 0.74);
        p.Circle(0, 0, w * 0.11f);
        p.Fill(kWhite);
        cairo_restore(cr);
        p.RoundedRect(w * (x + 0.0f), w * (y - 0.5f), w * 0.065f, w * 0.5f, 2);
        p.Fill(kWhite);
    }
    // The beam covers the tops of both stems, which start at 0.24 and 0.16, and ends at 0.765, the
    // right stem's outer edge (0.7 + 0.065).
    p.Polygon({{w * 0.3f, w * 0.2f},
               {w * 0.765f, w * 0.12f},
               {w * 0.765f, w * 0.26f},
               {w * 0.3f, w * 0.34f}});
    p.Fill(kWhite);
}

// A loudspeaker with two waves in front of it: the sound effects.
void Speaker(Painter& p) {
    float w = p.Width();
    p.RoundedRect(w * 0.12f, w * 0.38f, w * 0.16f, w * 0.24f, 3);
    p.Fill(kWhite);
    p.Polygon({{w * 0.24f, w * 0.38f},
               {w * 0.5f, w * 0.18f},
               {w * 0.5f, w * 0.82f},
               {w * 0.24f, w * 0.62f}});
    p.Fill(kWhite);
    cairo_t* cr = p.Context();
    for (const float r : {0.14f, 0.28f}) {
        // Cairo joins an arc to the current point with a line, so without a new path each wave
        // would be tied to the shape before it.
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.5f, w * 0.5f, w * r, -std::numbers::pi / 4, std::numbers::pi / 4);
        p.Stroke(kWhite, w * 0.07f);
    }
}

// A bar from corner to corner with a dark rim, laid over an icon that is
// switched off; it reads on a light face and on a dark one.
void StrikeThrough(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The rim goes first and wider: 0.16 under 0.09 leaves a dark edge of 0.035 of the width along
    // each side of the red bar.
    for (const bool rim : {true, false}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.18f, w * 0.18f);
        cairo_line_to(cr, w * 0.82f, w * 0.82f);
        p.Stroke(rim ? Palette::kInk : Palette::kDanger, rim ? w * 0.16f : w * 0.09f);
    }
}

// The drawn theme badges' pictures, white, over the whole of the painter's
// square (the badge shrinks them into its face).

// Strokes the current path clear, cutting a line out of what is drawn.
void CutOut(Painter& p, float width) {
    cairo_t* cr = p.Context();
    // Under CLEAR only the covered area counts, so the colour given to Stroke has no effect. OVER
    // is restored at once because the callers' later paints depend on it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    p.Stroke(kWhite, width);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Fish(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_save(cr);
    cairo_translate(cr, w * 0.44f, w * 0.5f);
    cairo_scale(cr, 1.0, 0.62);
    p.Circle(0, 0, w * 0.32f);
    // Cairo stores path points already transformed, so the circle stays squashed after the
    // restore: 0.32 wide and about 0.2 high from its centre. Paw and Gear build their shapes the
    // same way.
    cairo_restore(cr);
    p.Fill(kWhite);
    p.Polygon({{w * 0.68f, w * 0.5f}, {w * 0.94f, w * 0.28f}, {w * 0.94f, w * 0.72f}});
    p.Fill(kWhite);
    p.Circle(w * 0.3f, w * 0.45f, w * 0.045f);
    // The stroke erases from radius 0.02 to 0.07, a ring that leaves a white dot in the middle of
    // the eye.
    CutOut(p, w * 0.05f);
}

void Leaf(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.18f, w * 0.82f);
    cairo_curve_to(cr, w * 0.14f, w * 0.36f, w * 0.46f, w * 0.14f, w * 0.86f, w * 0.14f);
    cairo_curve_to(cr, w * 0.86f, w * 0.56f, w * 0.62f, w * 0.86f, w * 0.18f, w * 0.82f);
    cairo_close_path(cr);
    p.Fill(kWhite);
    // The vein stops short of the outline at both ends, so the cut doesn't split the leaf in two.
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.22f, w * 0.78f);
    cairo_line_to(cr, w * 0.66f, w * 0.34f);
    CutOut(p, w * 0.05f);
}

void Tree(Painter& p) {
    float w = p.Width();
    p.Polygon({{w * 0.5f, w * 0.08f}, {w * 0.78f, w * 0.46f}, {w * 0.22f, w * 0.46f}});
    p.Fill(kWhite);
    // The lower tier starts at 0.28, inside the upper one that ends at 0.46, and the trunk starts
    // at 0.68, inside the lower one; the overlaps make one solid shape.
    p.Polygon({{w * 0.5f, w * 0.28f}, {w * 0.86f, w * 0.72f}, {w * 0.14f, w * 0.72f}});
    p.Fill(kWhite);
    p.RoundedRect(w * 0.42f, w * 0.68f, w * 0.16f, w * 0.22f, 3);
    p.Fill(kWhite);
}

void Mountain(Painter& p) {
    float w = p.Width();
    p.Polygon({{w * 0.06f, w * 0.84f},
               {w * 0.38f, w * 0.24f},
               {w * 0.56f, w * 0.56f},
               {w * 0.68f, w * 0.4f},
               {w * 0.94f, w * 0.84f}});
    p.Fill(kWhite);
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    // The zigzag begins on the left slope of the taller peak, which passes x 0.26 at y 0.46, and
    // so marks off its top.
    cairo_move_to(cr, w * 0.26f, w * 0.46f);
    cairo_line_to(cr, w * 0.34f, w * 0.52f);
    cairo_line_to(cr, w * 0.42f, w * 0.44f);
    cairo_line_to(cr, w * 0.5f, w * 0.5f);
    CutOut(p, w * 0.04f);
}

void HeartShape(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    // The two curves mirror each other about x 0.5 (control points 0.06 and 0.94, then 0.12 and
    // 0.88), meeting at the point below and the notch above. A change to one needs the mirrored
    // change to the other.
    cairo_move_to(cr, w * 0.5f, w * 0.86f);
    cairo_curve_to(cr, w * 0.06f, w * 0.56f, w * 0.12f, w * 0.14f, w * 0.5f, w * 0.32f);
    cairo_curve_to(cr, w * 0.88f, w * 0.14f, w * 0.94f, w * 0.56f, w * 0.5f, w * 0.86f);
    cairo_close_path(cr);
    p.Fill(kWhite);
}

void Paw(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_save(cr);
    cairo_translate(cr, w * 0.5f, w * 0.66f);
    cairo_scale(cr, 1.0, 0.82);
    p.Circle(0, 0, w * 0.2f);
    cairo_restore(cr);
    p.Fill(kWhite);
    for (const auto& [x, y] : {std::pair{0.22f, 0.42f}, std::pair{0.39f, 0.24f},
                               std::pair{0.61f, 0.24f}, std::pair{0.78f, 0.42f}}) {
        p.Circle(w * x, w * y, w * 0.09f);
        p.Fill(kWhite);
    }
}

void Gear(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    for (int k = 0; k < 8; ++k) {
        // Eight teeth 45 degrees apart, each built in a space turned about the centre. A tooth
        // spans radius 0.22 to 0.42; the disc of 0.28 painted below covers the inner ends.
        cairo_save(cr);
        cairo_translate(cr, w / 2, w / 2);
        cairo_rotate(cr, std::numbers::pi / 4 * k);
        p.RoundedRect(-w * 0.08f, -w * 0.42f, w * 0.16f, w * 0.2f, 3);
        cairo_restore(cr);
        p.Fill(kWhite);
    }
    p.Circle(w / 2, w / 2, w * 0.28f);
    p.Fill(kWhite);
    p.Circle(w / 2, w / 2, w * 0.06f);
    // The stroke is twice as wide as the circle's radius, so it reaches the centre and erases a
    // full disc of radius 0.12, with no dot left inside as in Fish.
    CutOut(p, w * 0.12f);
}

void Drop(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5f, w * 0.1f);
    cairo_curve_to(cr, w * 0.62f, w * 0.32f, w * 0.8f, w * 0.48f, w * 0.8f, w * 0.64f);
    cairo_curve_to(cr, w * 0.8f, w * 0.82f, w * 0.66f, w * 0.9f, w * 0.5f, w * 0.9f);
    cairo_curve_to(cr, w * 0.34f, w * 0.9f, w * 0.2f, w * 0.82f, w * 0.2f, w * 0.64f);
    cairo_curve_to(cr, w * 0.2f, w * 0.48f, w * 0.38f, w * 0.32f, w * 0.5f, w * 0.1f);
    cairo_close_path(cr);
    p.Fill(kWhite);
}

void Flame(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5f, w * 0.08f);
    cairo_curve_to(cr, w * 0.64f, w * 0.3f, w * 0.82f, w * 0.44f, w * 0.8f, w * 0.66f);
    cairo_curve_to(cr, w * 0.78f, w * 0.84f, w * 0.64f, w * 0.92f, w * 0.5f, w * 0.92f);
    cairo_curve_to(cr, w * 0.36f, w * 0.92f, w * 0.2f, w * 0.82f, w * 0.22f, w * 0.62f);
    // The left side climbs to a second, lower tip at (0.38, 0.28); the next curve drops to a notch
    // at (0.5, 0.46), and the last one returns to the main tip.
    cairo_curve_to(cr, w * 0.24f, w * 0.48f, w * 0.34f, w * 0.42f, w * 0.38f, w * 0.28f);
    cairo_curve_to(cr, w * 0.44f, w * 0.38f, w * 0.46f, w * 0.44f, w * 0.5f, w * 0.46f);
    cairo_curve_to(cr, w * 0.54f, w * 0.34f, w * 0.52f, w * 0.2f, w * 0.5f, w * 0.08f);
    cairo_close_path(cr);
    p.Fill(kWhite);
}

void Waves(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const float y : {0.36f, 0.58f, 0.8f}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.1f, w * y);
        // An arch up and then one down. The control points on either side of the middle lie
        // opposite each other, 0.13 across and 0.12 down, so the halves meet without a kink. Each
        // arch departs from y by 0.75 * 0.12 = 0.09.
        cairo_curve_to(cr, w * 0.23f, w * (y - 0.12f), w * 0.37f, w * (y - 0.12f), w * 0.5f, w * y);
        cairo_curve_to(cr, w * 0.63f, w * (y + 0.12f), w * 0.77f, w * (y + 0.12f), w * 0.9f, w * y);
        p.Stroke(kWhite, w * 0.08f);
    }
}

void StarShape(Painter& p) {
    float w = p.Width();
    // Centred at 0.54 rather than 0.5 because a five-pointed star with a point up reaches less far
    // below its centre: it spans 0.54 - 0.42 = 0.12 to 0.54 + 0.34 = 0.88, an equal margin above
    // and below.
    p.Star(w / 2, w * 0.54f, w * 0.42f, w * 0.18f, 5);
    p.Fill(kWhite);
}

// Fixes the colour so that the padlock has the one-argument form that Drawing asks for.
void PadlockShape(Painter& p) {
    Padlock(p, kWhite);
}

void Bird(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.08f, w * 0.42f);
    cairo_curve_to(cr, w * 0.24f, w * 0.26f, w * 0.42f, w * 0.3f, w * 0.5f, w * 0.6f);
    cairo_curve_to(cr, w * 0.58f, w * 0.3f, w * 0.76f, w * 0.26f, w * 0.92f, w * 0.42f);
    p.Stroke(kWhite, w * 0.1f);
}

void Apple(Painter& p) {
    float w = p.Width();
    for (const float x : {0.38f, 0.62f}) {
        p.Circle(w * x, w * 0.6f, w * 0.26f);
        p.Fill(kWhite);
    }
    p.RoundedRect(w * 0.47f, w * 0.14f, w * 0.07f, w * 0.2f, 2);
    p.Fill(kWhite);
    p.Polygon({{w * 0.55f, w * 0.26f}, {w * 0.78f, w * 0.12f}, {w * 0.7f, w * 0.3f}});
    p.Fill(kWhite);
}

void Pyramid(Painter& p) {
    float w = p.Width();
    p.Polygon({{w * 0.5f, w * 0.14f}, {w * 0.94f, w * 0.84f}, {w * 0.06f, w * 0.84f}});
    p.Fill(kWhite);
    cairo_t* cr = p.Context();
    cairo_new_path(cr);
    // The cut runs from the tip to a point right of the middle of the base, which splits the
    // triangle into a wide face and a narrow one.
    cairo_move_to(cr, w * 0.5f, w * 0.14f);
    cairo_line_to(cr, w * 0.62f, w * 0.84f);
    CutOut(p, w * 0.04f);
}

void Compass(Painter& p) {
    float w = p.Width();
    p.Circle(w / 2, w / 2, w * 0.38f);
    p.Stroke(kWhite, w * 0.07f);
    p.Polygon(
        {{w * 0.5f, w * 0.18f}, {w * 0.6f, w * 0.5f}, {w * 0.5f, w * 0.82f}, {w * 0.4f, w * 0.5f}});
    p.Fill(kWhite);
}

// The drawings of the drawn theme badges, in their order after the glyph ones.
using Drawing = void (*)(Painter&);
// The position of an entry decides its sprite name, the number of theme glyphs plus its index, so
// moving an entry changes the picture of existing themes. A list longer than kDrawnThemeBadges
// fails to compile, but a shorter one leaves null pointers at its end.
constexpr std::array<Drawing, RecipeBook::kDrawnThemeBadges> kBadgeDrawings = {
    Fish,      Leaf,         Tree, Mountain, House,   BookIcon,  HeartShape,
    Paw,       Gear,         Drop, Flame,    Waves,   StarShape, Eye,
    Lightbulb, PadlockShape, Bird, Apple,    Pyramid, Compass};

// The face has a radius of 0.42 of the width, about 54 units at 128, which leaves some 10 around
// it for the shadow. The glyph is fitted into a square of 0.42 of the width, so it stays well
// within the face.
void Badge(Painter& p, Colour face, std::string_view glyph) {
    float w = p.Width();
    float c = w / 2;
    p.Shadow([&](Painter& s) { s.Circle(c, c + 4, w * 0.42f); }, 8, ShadowColour());
    p.Circle(c, c, w * 0.42f);
    p.FillVertical(Tint(face, 0.22f), Shade(face, 0.08f), c - w * 0.42f, c + w * 0.42f);
    p.Circle(c, c, w * 0.42f);
    p.Stroke(kWhite.WithAlpha(200), w * 0.035f);
    p.Glyph(glyph, c, c, w * 0.42f, kWhite);
}

// A badge's face with a drawing in its middle instead of a glyph.
void DrawnBadge(Painter& p, Colour face, Drawing drawing) {
    // The face has to come first, as the drawing is painted over it.
    Badge(p, face, {});
    constexpr double kShare = 0.46;  // of the badge's width, as wide as a glyph
    const double w = p.Width();
    cairo_t* cr = p.Context();
    cairo_save(cr);
    // The drawing still measures by the full p.Width(), so the context shrinks it. At 128 the
    // offset is 128 * 0.27 = 34.56 and the picture is 58.88 wide, from 34.56 to 93.44, centred on
    // the face. The move comes before the scale, or the offset would shrink too.
    cairo_translate(cr, w * (1 - kShare) / 2, w * (1 - kShare) / 2);
    cairo_scale(cr, kShare, kShare);
    drawing(p);
    cairo_restore(cr);
}

// A phone upright with two short strokes on each side, as it shakes.
void PhoneBuzz(Painter& p) {
    float w = p.Width();
    cairo_t* cr = p.Context();
    p.RoundedRect(w * 0.34f, w * 0.16f, w * 0.32f, w * 0.68f, w * 0.06f);
    p.Stroke(kWhite, w * 0.07f);
    p.RoundedRect(w * 0.45f, w * 0.7f, w * 0.1f, w * 0.05f, w * 0.02f);
    p.Fill(kWhite);
    // Cleared once, before the loops: the four strokes gather in one path as separate pieces and
    // are painted together. The outer ones, at 0.38 from the middle, are the shorter.
    cairo_new_path(cr);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float reach : {0.26f, 0.38f}) {
            const float x = w * (0.5f + side * reach);
            const float half = w * (reach < 0.3f ? 0.14f : 0.09f);
            cairo_move_to(cr, x, w * 0.5f - half);
            cairo_line_to(cr, x, w * 0.5f + half);
        }
    }
    p.Stroke(kWhite, w * 0.06f);
}

void GlyphIcon(Painter& p, std::string_view glyph, float size = 0.72f) {
    p.Glyph(glyph, p.Width() / 2, p.Height() / 2, p.Width() * size, kWhite);
}

// The order of the Add calls is the order Names reports. For nine-slice entries the insets have to
// take in the whole corner, margin and radius together, because the part between them is
// stretched; panel/rounded has a radius of 26 within insets of 32.
Table BuildBook() {
    Table b;
    // Backdrops and panels.
    b.Add("bg/gradient", 16, 512, [](Painter& p) {
        p.RoundedRect(0, 0, p.Width(), p.Height(), 0);
        p.FillVertical(Palette::kBackdropTop, Palette::kBackdropBottom, 0, p.Height());
    });
    // The key must be spelled as in the Add above: operator[] on an unknown name would quietly
    // create an empty recipe that names_ doesn't list. The flag needs a paint that covers each
    // pixel, as the unrounded rectangle does here.
    b.recipes_["bg/gradient"].opaque = true;
    // The scenes' backdrop in one opaque picture, half the canvas's size: the
    // gradient with soft light behind the head and the play area, which would
    // cost two large blended layers a frame if drawn apart.
    b.Add("bg/backdrop", 360, 640, [](Painter& p) {
        p.RoundedRect(0, 0, 360, 640, 0);
        p.FillVertical(Palette::kBackdropTop, Palette::kBackdropBottom, 0, 640);
        p.Circle(70, 85, 155);
        // The light fades to alpha 0 of its own colour exactly at the circle's edge, so no rim
        // shows. The circle reaches past the left and top edges of the sprite, where it is cut
        // off.
        p.FillRadial(Palette::kSecondary.WithAlpha(42), Palette::kSecondary.WithAlpha(0), 70, 85,
                     155);
        p.Circle(310, 530, 175);
        p.FillRadial(Palette::kPrimary.WithAlpha(27), Palette::kPrimary.WithAlpha(0), 310, 530,
                     175);
    });
    b.recipes_["bg/backdrop"].opaque = true;
    b.Tinted("bg/glow", 256, 256, [](Painter& p) {
        p.Circle(128, 128, 128);
        p.FillRadial(kWhite.WithAlpha(150), kWhite.WithAlpha(0), 128, 128, 128);
    });
    b.Tinted("panel/solid", 16, 16, [](Painter& p) {
        p.RoundedRect(0, 0, 16, 16, 0);
        p.Fill(kWhite);
    });
    b.Tinted(
        "panel/rounded", 96, 96,
        [](Painter& p) {
            p.RoundedRect(0, 0, 96, 96, 26);
            p.Fill(kWhite);
        },
        Insets::All(32));
    b.Tinted(
        "panel/outline", 96, 96,
        [](Painter& p) {
            p.RoundedRect(3, 3, 90, 90, 24);
            p.Stroke(kWhite, 5);
        },
        Insets::All(32));
    // The keyboard's focus: a dark and a bright stroke side by side, so that one of them
    // stands out on any face and backdrop, the high-contrast ones included.
    b.Add(
        "panel/focus", 96, 96,
        [](Painter& p) {
            // The dark stroke covers 0 to 6 units from the edge and the bright one 5.5 to 10.5;
            // the overlap of half a unit keeps the background from showing between them.
            p.RoundedRect(3, 3, 90, 90, 26);
            p.Stroke(Palette::kInk, 6);
            p.RoundedRect(8, 8, 80, 80, 21);
            p.Stroke(Palette::kHint, 5);
        },
        Insets::All(32));
    b.Add(
        "panel/shadow", 128, 128,
        [](Painter& p) {
            // The shape starts 24 units in to leave room for the blur. The insets of 52 take in
            // that margin, the radius of 20 and 8 more, so only the straight, even part of the
            // shadow is stretched.
            p.Shadow([](Painter& s) { s.RoundedRect(24, 24, 80, 80, 20); }, 20,
                     kBlack.WithAlpha(140));
        },
        Insets::All(52));
    b.Add(
        "panel/card", 160, 160,
        [](Painter& p) {
            p.Shadow([](Painter& s) { s.RoundedRect(16, 20, 128, 128, 30); }, 16, ShadowColour());
            p.RoundedRect(16, 16, 128, 128, 30);
            p.FillVertical(kWhite.Mix(Palette::kBoard, 0.5f), Palette::kBoard, 16, 144);
            // Inset by half the stroke's width, so the 3 unit border covers 16 to 19 and stays
            // within the card.
            p.RoundedRect(17.5f, 17.5f, 125, 125, 29);
            p.Stroke(Palette::kBoardEdge, 3);
        },
        Insets::All(60));
    b.Add(
        "panel/dialog", 200, 200,
        [](Painter& p) {
            p.Shadow([](Painter& s) { s.RoundedRect(20, 28, 160, 160, 40); }, 24,
                     kBlack.WithAlpha(120));
            // The same rectangle as the face but 6 lower, so it shows as a lip along the bottom.
            // The larger bottom inset below takes in this lip and the shadow, which reach further
            // down than the face.
            p.RoundedRect(20, 26, 160, 160, 40);
            p.Fill(Palette::kPanelEdge);
            p.RoundedRect(20, 20, 160, 160, 40);
            p.FillVertical(kWhite, Palette::kPanel, 20, 180);
            p.RoundedRect(21.5f, 21.5f, 157, 157, 38.5f);
            p.Stroke(kWhite, 3);
        },
        Insets{72, 72, 72, 80});
    b.Add(
        "panel/header", 240, 88,
        [](Painter& p) {
            p.Shadow([](Painter& s) { s.RoundedRect(8, 12, 224, 64, 22); }, 8, ShadowColour());
            p.RoundedRect(8, 14, 224, 64, 22);
            p.Fill(Shade(Palette::kHeader, 0.2f));
            p.RoundedRect(8, 8, 224, 64, 22);
            p.FillVertical(Tint(Palette::kHeader, 0.2f), Palette::kHeader, 8, 72);
            // The highlight ends at y 35, just within the top inset of 36, so it keeps its height
            // when the header is stretched.
            p.RoundedRect(20, 13, 200, 22, 11);
            p.Fill(kWhite.WithAlpha(45));
        },
        Insets{40, 36, 40, 44});
    b.Tinted(
        "panel/glass", 96, 96,
        [](Painter& p) {
            // Faint enough that light text on it still reads when glasses
            // stack or lie over the home scene's glow.
            p.RoundedRect(2, 2, 92, 92, 26);
            p.Fill(kWhite.WithAlpha(26));
            p.Stroke(kWhite.WithAlpha(80), 3);
        },
        Insets::All(32));

    // Buttons.
    struct Face {
        const char* name;
        Colour face;
        Colour lip;
        bool deep;
    };
    // `deep` has to match the label's colour: true for faces that carry white text, false for
    // those with dark ink. The light button is secondary blue mixed 62 percent with white, so (55,
    // 107, 184) becomes (179, 199, 228).
    for (const Face& f :
         {Face{"button/primary", Palette::kPrimary, Palette::kPrimaryDark, true},
          Face{"button/secondary", Palette::kSecondary, Palette::kSecondaryDark, true},
          Face{"button/warm", Palette::kWarm, Palette::kWarmDark, false},
          Face{"button/light", Tint(Palette::kSecondary, 0.62f), Tint(Palette::kSecondary, 0.3f),
               false},
          Face{"button/gray", Palette::kLocked, Palette::kLockedDark, false},
          Face{"button/danger", Palette::kDanger, Shade(Palette::kDanger, 0.25f), true}}) {
        b.Add(
            f.name, 240, 104,
            [face = f.face, lip = f.lip, deep = f.deep](Painter& p) {
                RaisedButton(p, face, lip, 30, deep);
            },
            Insets{48, 40, 48, 48});
    }
    b.Add("button/round", 112, 112,
          [](Painter& p) { RoundButton(p, Palette::kWarm, Palette::kWarmDark); });
    b.Add("button/round-blue", 112, 112,
          [](Painter& p) { RoundButton(p, Palette::kSecondary, Palette::kSecondaryDark); });
    b.Add("button/close", 80, 80, [](Painter& p) {
        RoundButton(p, Palette::kDanger, Shade(Palette::kDanger, 0.25f));
        p.Glyph("✕", 40, 40, 26, kWhite);
    });

    // The letter grid.
    b.Tinted("cell/letter", 80, 80, [](Painter& p) {
        p.RoundedRect(4, 4, 72, 72, 16);
        p.Fill(kWhite);
    });
    b.Tinted("cell/glow", 80, 80, [](Painter& p) {
        p.Circle(40, 40, 40);
        p.FillRadial(kWhite.WithAlpha(200), kWhite.WithAlpha(0), 40, 40, 40);
    });
    b.Tinted("line/cap", 64, 64, [](Painter& p) {
        p.Circle(32, 32, 32);
        p.Fill(kWhite);
    });
    // At its native size the pill is a circle, and insets of 32 on 64 units leave no middle at
    // all: the two halves are the ends, and a longer bar grows from the seam between them. The
    // coloured lines and line/hint below are cut the same way.
    b.Tinted(
        "line/bar", 64, 64,
        [](Painter& p) {
            p.Pill(0, 0, 64, 64);
            p.Fill(kWhite);
        },
        Insets::All(32));
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        b.Add(
            RecipeBook::LineSprite(i), 64, 64,
            [i](Painter& p) { LinePill(p, Palette::LineColour(i)); }, Insets::All(32));
    }
    b.Add(
        "line/hint", 64, 64,
        [](Painter& p) {
            p.Pill(2, 2, 60, 60);
            p.Fill(Palette::kHint.WithAlpha(110));
            p.Stroke(Shade(Palette::kHint, 0.1f), 4);
        },
        Insets::All(32));
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        b.Add(
            RecipeBook::WordBackgroundSprite(i), 96, 64, [i](Painter& p) { WordBackground(p, i); },
            Insets::All(24));
    }
    // Insets of 6 are half the height, so the round ends keep their shape however long the line
    // gets.
    b.Tinted(
        "word/line", 48, 12,
        [](Painter& p) {
            p.Pill(0, 0, 48, 12);
            p.Fill(kWhite);
        },
        Insets{6, 6, 6, 6});

    // Marks and effects.
    b.Add("mark/hint", 96, 96, [](Painter& p) {
        p.Glow([](Painter& s) { s.Circle(48, 48, 24); }, 22, Palette::kHint.WithAlpha(220));
        p.Star(48, 48, 30, 8, 4);
        p.Fill(kWhite);
        p.Star(48, 48, 30, 8, 4);
        p.Stroke(Palette::kHint, 2);
    });
    b.Add("mark/remind", 96, 96, [](Painter& p) {
        p.Glow([](Painter& s) { s.Circle(48, 48, 38); }, 10, Palette::kRemind.WithAlpha(150));
        p.Circle(48, 48, 36);
        p.Stroke(Palette::kRemind, 6);
        p.Circle(48, 48, 36);
        p.Stroke(kWhite.WithAlpha(170), 2);
    });
    b.Add("effect/word-right", 160, 160, [](Painter& p) {
        p.Glow([](Painter& s) { s.Circle(80, 80, 30); }, 26, Palette::kGold.WithAlpha(200));
        p.Star(80, 80, 74, 16, 12);
        // The fade reaches alpha 0 at 74, the star's outer radius, so the twelve rays dissolve
        // towards their tips.
        p.FillRadial(kWhite, kWhite.WithAlpha(0), 80, 80, 74);
        p.Circle(80, 80, 46);
        p.Stroke(kWhite.WithAlpha(200), 4);
    });
    b.Add("effect/light", 160, 160, [](Painter& p) {
        p.Circle(80, 80, 80);
        p.FillRadial(Tint(Palette::kGold, 0.6f), Palette::kGold.WithAlpha(0), 80, 80, 80);
        p.Star(80, 80, 40, 6, 4);
        p.Fill(kWhite.WithAlpha(230));
    });
    b.Tinted("effect/sparkle", 64, 64, [](Painter& p) {
        p.Star(32, 32, 30, 7, 4);
        p.Fill(kWhite);
    });
    b.Add("effect/book-open", 240, 180,
          [](Painter& p) { BookDrawing(p, Palette::kSecondaryDark, true); });
    b.Add("effect/book-close", 180, 180,
          [](Painter& p) { BookDrawing(p, Palette::kSecondaryDark, false); });

    // Bars and rings for filled images.
    b.Add(
        "bar/track", 200, 32,
        [](Painter& p) {
            p.Pill(0, 0, 200, 32);
            p.Fill(kBlack.WithAlpha(70));
            p.Pill(1.5f, 1.5f, 197, 29);
            p.Stroke(kWhite.WithAlpha(50), 3);
        },
        Insets::All(16));
    b.Add(
        "bar/fill", 200, 32,
        [](Painter& p) {
            // Starts 3 units in, where the track's 3 unit rim ends, so a fill laid over bar/track
            // at the same size leaves the rim visible.
            p.Pill(3, 3, 194, 26);
            p.FillVertical(Tint(Palette::kPrimary, 0.3f), Palette::kPrimary, 3, 29);
            p.Pill(10, 6, 180, 8);
            p.Fill(kWhite.WithAlpha(60));
        },
        Insets::All(16));
    // All four rings share radius 56 and width 12, covering 50 to 62, so that a filled ring lies
    // exactly over the track. A change to one has to be made to the others.
    b.Tinted("ring/track", 128, 128, [](Painter& p) {
        p.Circle(64, 64, 56);
        p.Stroke(kWhite.WithAlpha(90), 12);
    });
    b.Add("ring/fill", 128, 128, [](Painter& p) {
        p.Circle(64, 64, 56);
        p.Stroke(Palette::kWarm, 12);
    });
    // The challenge countdown: green while time is plenty, red for the last third.
    b.Add("ring/green", 128, 128, [](Painter& p) {
        p.Circle(64, 64, 56);
        p.Stroke(Palette::kPrimary, 12);
    });
    b.Add("ring/red", 128, 128, [](Painter& p) {
        p.Circle(64, 64, 56);
        p.Stroke(Palette::kDanger, 12);
    });

    // Gifts, book and theme map.
    b.Add("box/gray", 128, 128,
          [](Painter& p) { GiftBox(p, Palette::kLocked, Palette::kLockedDark, false); });
    b.Add("box/light", 128, 128,
          [](Painter& p) { GiftBox(p, Palette::kDanger, Palette::kGold, false); });
    b.Add("box/open", 128, 128,
          [](Painter& p) { GiftBox(p, Palette::kDanger, Palette::kGold, true); });
    b.Add("book/closed", 128, 128, [](Painter& p) { BookDrawing(p, Palette::kSecondary, false); });
    b.Add("node/open", 128, 128, [](Painter& p) { Badge(p, Palette::kWarm, "★"); });
    b.Add("node/done", 128, 128, [](Painter& p) { Badge(p, Palette::kPrimary, "✓"); });
    b.Add("node/locked", 128, 128, [](Painter& p) {
        float c = 64;
        p.Shadow([&](Painter& s) { s.Circle(c, c + 4, 54); }, 8, ShadowColour());
        p.Circle(c, c, 54);
        p.FillVertical(Tint(Palette::kLocked, 0.2f), Palette::kLockedDark, 10, 118);
        cairo_t* cr = p.Context();
        cairo_save(cr);
        // Padlock still measures by the full 128, so half scale makes it 64 wide, from 32 to 96.
        // The move down is 30 and not 32 because the lock's ink sits low in its square: it then
        // runs from about 43 to 84, close to the badge's middle at 64.
        cairo_translate(cr, 32, 30);
        cairo_scale(cr, 0.5, 0.5);
        Padlock(p, kWhite);
        cairo_restore(cr);
    });
    b.Add("star/gold", 64, 64, [](Painter& p) {
        p.Shadow([](Painter& s) { s.Star(32, 34, 28, 12, 5); }, 4, ShadowColour());
        p.Star(32, 33, 28, 12, 5);
        p.FillVertical(Tint(Palette::kGold, 0.35f), Palette::kGold, 6, 58);
        p.Stroke(Palette::kGoldDark, 2.5f);
    });

    // The on and off faces of a switch: a coloured track with its knob on the
    // right, a gray one with the knob on the left.
    for (const bool on : {true, false}) {
        b.Add(on ? "switch/on" : "switch/off", 128, 72, [on](Painter& p) {
            const Colour top = on ? Tint(Palette::kPrimary, 0.25f) : Tint(Palette::kLocked, 0.2f);
            const Colour bottom = on ? Palette::kPrimaryDark : Palette::kLockedDark;
            p.Shadow([](Painter& s) { s.Pill(6, 10, 116, 56); }, 6, ShadowColour(), 0, 3);
            p.Pill(6, 8, 116, 56);
            p.FillVertical(top, bottom, 8, 64);
            p.Pill(6, 8, 116, 56);
            p.Stroke(kWhite.WithAlpha(60), 2);
            // The two knob places mirror each other about the middle of the sprite at 64, and `on`
            // is captured by value as the loop's variable is gone when the switch is painted.
            const float knob = on ? 92 : 36;
            p.Shadow([knob](Painter& s) { s.Circle(knob, 38, 23); }, 5, ShadowColour(), 0, 2);
            p.Circle(knob, 36, 23);
            p.FillVertical(kWhite, Colour::Hex(0xE8ECF1), 13, 59);
        });
    }

    // Icons: white, to be tinted by the widget.
    b.Tinted("icon/hint", 96, 96, Lightbulb);
    b.Tinted("icon/remind", 96, 96, Eye);
    b.Tinted("icon/magic", 96, 96, Wand);
    b.Tinted("icon/back", 96, 96, Chevron);
    b.Tinted("icon/lock", 96, 96, [](Painter& p) { Padlock(p, kWhite); });
    b.Tinted("icon/timer", 96, 96, Clock);
    b.Tinted("icon/pause", 96, 96, PauseBars);
    b.Tinted("icon/home", 96, 96, House);
    b.Tinted("icon/stats", 96, 96, BarChart);
    b.Add("lesson/hand", 128, 128, PointingHand);
    b.Tinted("icon/gift", 96, 96, Gift);
    b.Tinted("icon/video", 96, 96, VideoIcon);
    b.Tinted("icon/book", 96, 96, BookIcon);
    b.Tinted("icon/vibrate", 96, 96, PhoneBuzz);
    b.Tinted("icon/music", 96, 96, MusicNotes);
    b.Tinted("icon/sound", 96, 96, Speaker);
    // Not tinted, as its red and dark rim have to stay apart from the colour given to the icon
    // beneath.
    b.Add("icon/strike", 96, 96, StrikeThrough);
    b.Add("icon/coin", 96, 96, Coin);
    struct GlyphName {
        const char* name;
        const char* glyph;
    };
    // These are characters drawn from the installed fonts, unlike the shapes above, so their look
    // follows the fonts present.
    for (const GlyphName& g :
         {GlyphName{"icon/settings", "⚙"}, GlyphName{"icon/close", "✕"},
          GlyphName{"icon/star", "★"}, GlyphName{"icon/check", "✓"}, GlyphName{"icon/play", "▶"},
          GlyphName{"icon/heart", "♥"}, GlyphName{"icon/plus", "+"}, GlyphName{"icon/text", "A"},
          GlyphName{"icon/motion", "≈"}, GlyphName{"icon/contrast", "◐"}}) {
        b.Tinted(g.name, 96, 96,
                 [glyph = std::string(g.glyph)](Painter& p) { GlyphIcon(p, glyph); });
    }
    const std::vector<std::string>& themeGlyphs = RecipeBook::ThemeGlyphs();
    for (std::size_t i = 0; i < themeGlyphs.size(); ++i) {
        b.Add("theme/" + std::to_string(i), 128, 128,
              [i, glyph = themeGlyphs[i]](Painter& p) { Badge(p, Palette::LineColour(i), glyph); });
    }
    for (std::size_t k = 0; k < kBadgeDrawings.size(); ++k) {
        // The drawn badges go on counting where the glyph ones stop, so a longer glyph list shifts
        // their numbers. LineColour wraps at 8, so theme/8 has the colour of theme/0.
        const std::size_t i = themeGlyphs.size() + k;
        b.Add("theme/" + std::to_string(i), 128, 128, [i, drawing = kBadgeDrawings[k]](Painter& p) {
            DrawnBadge(p, Palette::LineColour(i), drawing);
        });
    }
    return b;
}

const Table& TheBook() {
    // Built on the first call and kept for the rest of the run, so references into it stay valid;
    // C++ makes this safe when threads race for the first call. The RecipeBook functions that
    // BuildBook calls must not come back here through Find or Names, as re-entering the
    // initialisation is undefined.
    static const Table book = BuildBook();
    return book;
}

// UTF-8 of one code point.
std::string Utf8(char32_t cp) {
    // Expects a valid code point; Find rejects the others before calling. For U+2605 the third
    // branch gives E2 (0xE0 with the top bits, 2), 98 (0x80 with the next six, 0x18) and 85 (0x80
    // with the last six, 5).
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

// Looks in the table first and then tries the name as a glyph. The result is a copy, so a caller
// can change it without touching the table; an unknown name gives nullopt.
std::optional<Recipe> RecipeBook::Find(std::string_view name) {
    const Table& book = TheBook();
    if (auto it = book.recipes_.find(name); it != book.recipes_.end()) {
        return it->second;
    }
    constexpr std::string_view kGlyph = "glyph/";
    if (name.starts_with(kGlyph)) {
        std::string_view hex = name.substr(kGlyph.size());
        std::uint32_t cp = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
        // The whole rest of the name has to be hexadecimal: "26zz" stops at the z and is refused,
        // as is a number too large for 32 bits. Zero, values past 0x10FFFF and the surrogates D800
        // to DFFF are refused because they don't stand for a character to draw. Both 41 and 0041
        // give the letter A.
        if (ec != std::errc{} || end != hex.data() + hex.size() || hex.empty() || cp == 0 ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        // Made afresh for each call and not added to the table. It has the size of the icons and
        // is tintable like them, and its paint function owns the UTF-8 text, so it doesn't depend
        // on `name` afterwards.
        return Recipe{std::string(name),
                      96,
                      96,
                      {},
                      true,
                      [glyph = Utf8(cp)](Painter& p) { GlyphIcon(p, glyph); }};
    }
    return std::nullopt;
}

// Lists the table's names in the order they were added. Glyph names are absent, as Find accepts
// them without an entry.
const std::vector<std::string>& RecipeBook::Names() {
    return TheBook().names_;
}

}  // namespace art
