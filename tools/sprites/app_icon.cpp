#include "tools/sprites/app_icon.h"

#include <cairo.h>

#include <array>
#include <string>

#include "platform/art/palette.h"

namespace {

using art::Colour;
using art::Painter;
using art::Palette;

constexpr std::array<const char*, 4> kRows = {"WORD", "ASLE", "FING", "TEMP"};

// A letter at one font size for all, centred on its ink, as the grid shows
// its letters (the painter's glyphs are each fitted to a square instead).
void Letter(Painter& p, const std::string& letter, float cx, float cy, float fontSize, Colour c) {
    cairo_t* cr = p.Context();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, letter.c_str(), &ext);
    // Centred across on its ink, down on the capitals' height (an H's).
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - (ext.x_bearing + ext.width / 2), cy + capital.height / 2);
    cairo_text_path(cr, letter.c_str());
    p.Fill(c);
}

void Paint(Painter& p, bool maskable) {
    const float size = AppIcon::kSize;
    // The backdrop: edge to edge for a mask to cut, a rounded square otherwise.
    p.RoundedRect(0, 0, size, size, maskable ? 0 : size * 0.18f);
    p.FillVertical(Palette::kBackdropTop, Palette::kBackdropBottom, 0, size);

    const float board = maskable ? size * 0.5f : size * 0.78f;
    const float left = (size - board) / 2;
    const float top = (size - board) / 2;
    p.Shadow([&](Painter& s) { s.RoundedRect(left, top, board, board, board * 0.1f); },
             board * 0.04f, Colour::Hex(0x000000).WithAlpha(110), 0, board * 0.02f);
    p.RoundedRect(left, top, board, board, board * 0.1f);
    p.Fill(Palette::kBoard);
    p.RoundedRect(left, top, board, board, board * 0.1f);
    p.Stroke(Palette::kBoardEdge, board * 0.012f);

    const float pad = board * 0.07f;
    const float cell = (board - 2 * pad) / static_cast<float>(kRows.size());
    // The found word: its link line under the top row, its letters white.
    p.Pill(left + pad + cell * 0.08f, top + pad + cell * 0.1f, cell * (4 - 0.16f), cell * 0.8f);
    p.Fill(Palette::LineColour(1));
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string letter(1, kRows[r][c]);
            const float cx = left + pad + cell * (static_cast<float>(c) + 0.5f);
            const float cy = top + pad + cell * (static_cast<float>(r) + 0.5f);
            Letter(p, letter, cx, cy, cell * 0.62f,
                   r == 0 ? Palette::kLetterFound : Palette::kLetter);
        }
    }
}

}  // namespace

art::Recipe AppIcon::Recipe(bool maskable) {
    art::Recipe recipe;
    recipe.name = maskable ? "app/icon-maskable" : "app/icon";
    recipe.width = kSize;
    recipe.height = kSize;
    recipe.paint = [maskable](Painter& p) { Paint(p, maskable); };
    return recipe;
}
