#pragma once

#include <array>
#include <cstddef>

#include "platform/art/colour.h"

namespace art {

// The one palette of the game.
//
// Rationale: the screens sit on a deep, slightly desaturated blue that is calm
// for long sessions and lets the light play surfaces stand out. The letter grid
// lies on a warm cream card with dark slate letters (contrast above 10:1), so
// letters stay legible on the smallest cells of the 13 x 11 grid. Selected and
// found letters turn white over their link line; line colours are mid-light so
// that white letters and the cream card both read against them. Warm amber is
// kept for gold and rewards, green for the main action, so that colour always
// means the same thing.
//
// The link-line colours follow the hue order of the well-known eight-colour
// colour-blind-safe set (orange, sky blue, bluish green, yellow, blue,
// vermilion, reddish purple, plus a deep violet in place of black, which would
// vanish on the backdrop), with our own values: lightness is spread from dark to
// light so that pairs which share a hue axis for a colour-blind eye (orange and
// yellow for red-green, sky blue and green for blue-yellow) still differ in
// lightness. The unit tests simulate the three dichromacies and check the
// pairwise distances.
class Palette {
  public:
    // Backdrop of every scene, a vertical gradient.
    static constexpr Colour kBackdropTop = Colour::Hex(0x28507A);
    static constexpr Colour kBackdropBottom = Colour::Hex(0x172B45);
    // The card under the letter grid and its cells.
    static constexpr Colour kBoard = Colour::Hex(0xFBF6EC);
    static constexpr Colour kBoardEdge = Colour::Hex(0xE6D9C2);
    static constexpr Colour kCell = Colour::Hex(0xF2E9D8);
    // Letters: the normal colour on the card, and the colour of selected or
    // found letters over their line.
    static constexpr Colour kLetter = Colour::Hex(0x2E3A50);
    static constexpr Colour kLetterFound = Colour::Hex(0xFFFFFF);
    // Text on the dark backdrop, and its quieter form for secondary labels.
    static constexpr Colour kText = Colour::Hex(0xF5F2EA);
    static constexpr Colour kTextMuted = Colour::Hex(0xD3DCE7);
    // Text on light panels (dialogs, cards).
    static constexpr Colour kInk = Colour::Hex(0x2E3A50);
    static constexpr Colour kInkMuted = Colour::Hex(0x5E697B);
    // The high-contrast inks: near-black on bright and light faces, white on
    // the backdrop and the deep faces (both 7:1 and more on every face).
    static constexpr Colour kInkStrong = Colour::Hex(0x0E131C);
    static constexpr Colour kTextStrong = Colour::Hex(0xFFFFFF);
    // Dialog panels.
    static constexpr Colour kPanel = Colour::Hex(0xFFFCF6);
    static constexpr Colour kPanelEdge = Colour::Hex(0xE9DDC8);
    static constexpr Colour kHeader = Colour::Hex(0xF09A5A);
    // Buttons: the main action, a second action, and a locked one. Green,
    // blue and red faces are deep enough for white labels (4.5:1 over their
    // whole face); the warm, grey and pale faces and the header are bright
    // and take dark ink. The kit's contrast check holds every screen to this.
    static constexpr Colour kPrimary = Colour::Hex(0x157C59);
    static constexpr Colour kPrimaryDark = Colour::Hex(0x0F5C43);
    static constexpr Colour kSecondary = Colour::Hex(0x376BB8);
    static constexpr Colour kSecondaryDark = Colour::Hex(0x274F8C);
    // The main action's green as text on the dark backdrop.
    static constexpr Colour kPrimaryLight = Colour::Hex(0x7FD9B1);
    static constexpr Colour kWarm = Colour::Hex(0xF0A43A);
    static constexpr Colour kWarmDark = Colour::Hex(0xC77B17);
    static constexpr Colour kLocked = Colour::Hex(0x9EA7B3);
    static constexpr Colour kLockedDark = Colour::Hex(0x6F7984);
    static constexpr Colour kDanger = Colour::Hex(0xB84540);
    // The danger's red as large text on the dark backdrop (a countdown's last seconds).
    static constexpr Colour kDangerLight = Colour::Hex(0xFF9E8F);
    // Gold and rewards.
    static constexpr Colour kGold = Colour::Hex(0xF7C548);
    static constexpr Colour kGoldDark = Colour::Hex(0xC98E1B);
    // Marks of the props: hint sparkles and remind rings.
    static constexpr Colour kHint = Colour::Hex(0xFFC83D);
    static constexpr Colour kRemind = Colour::Hex(0x35B8E8);
    // The layer that dims a scene under a dialog.
    static constexpr Colour kDim = Colour::Hex(0x0B1524, 140);
    // Shadows are black at this alpha.
    static constexpr std::uint8_t kShadowAlpha = 90;

    static constexpr std::size_t kLineColourCount = 8;

    // The link-line colours in the order lines take them.
    static constexpr std::array<Colour, kLineColourCount> kLineColours = {
        Colour::Hex(0xD06A00),  // orange
        Colour::Hex(0x4AA8E6),  // sky blue
        Colour::Hex(0x0C9A72),  // bluish green
        Colour::Hex(0xCDA819),  // yellow
        Colour::Hex(0x1F63B5),  // blue
        Colour::Hex(0xB83A12),  // vermilion
        Colour::Hex(0xCC6FA6),  // reddish purple
        Colour::Hex(0x7B3580),  // violet
    };

    // Line colour i, wrapping around.
    static constexpr Colour LineColour(std::size_t i) { return kLineColours[i % kLineColourCount]; }

    // Word backgrounds that match the line colours: the same CIELAB hue at
    // lightness 88 with a little over a third of the chroma, so that dark ink
    // reads on them and each still names its line.
    static constexpr std::array<Colour, kLineColourCount> kWordBackgrounds = {
        Colour::Hex(0xFFD2AF), Colour::Hex(0xC6E0F9), Colour::Hex(0xBDE6D4), Colour::Hex(0xF0DBAB),
        Colour::Hex(0xD1DCFF), Colour::Hex(0xFFCFBA), Colour::Hex(0xF8D2E7), Colour::Hex(0xF2D3F2),
    };

    static constexpr Colour WordBackground(std::size_t i) {
        return kWordBackgrounds[i % kLineColourCount];
    }
};

}  // namespace art
