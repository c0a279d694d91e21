#pragma once

#include "platform/art/colour.h"

namespace kit {

// What a text is for. Its size and colour follow from the role and from the
// surface it lies on, so a screen never picks a font size or a colour.
enum class Style {
    Heading,  // the title of a screen or a dialog
    Body,     // ordinary text: sentences, list rows, messages
    Button,   // the label of a button
    Caption,  // small, quieter notes: counts, hints, names under badges
    Number,   // a large figure: gold, rewards, scores
    Title,    // a section or level title, between heading and body
    Letter,   // a letter of the grid (its size comes from the grid's tuning)
};

// What lies under a text: the dark backdrop, a light panel or card, a deep
// coloured face (a green, blue or red button) that takes white text, or a
// bright coloured face (a warm or pale button, the header strip) that takes
// dark ink. White on a bright face would not read.
enum class Surface { Dark, Light, Accent, Bright };

struct TextStyle {
    int fontSize = 28;
    art::Colour colour;
};

// What the player's comfort settings make of every style: texts scaled up,
// and the high-contrast inks (near-black on bright and light faces, white on
// dark and deep ones, no quieter greys).
struct Look {
    float textScale = 1;
    bool highContrast = false;

    static constexpr float kLargerTextScale = 1.3f;
    // A font size asked for, as the look draws it.
    int Scaled(int fontSize) const;
};

// The style of a role on a surface, from the palette, in the look the
// player chose (Comfort::CurrentLook) or in the one given.
TextStyle StyleFor(Style style, Surface surface);
TextStyle StyleFor(Style style, Surface surface, const Look& look);

// The height a line of the role takes in a layout: the font size with room
// above and below.
float LineHeight(Style style);
float LineHeight(Style style, const Look& look);
// The same room for a font size of its own.
float LineHeightOf(int fontSize);

}  // namespace kit
