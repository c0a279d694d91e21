#pragma once

#include "platform/art/recipe.h"

// The game's icon for a phone's home screen and a browser's tab, drawn with
// the game's own art: a corner of the letter grid on the backdrop, a word
// found along its top row.
class AppIcon {
  public:
    // Its native size in units; the icon is square.
    static constexpr float kSize = 512;
    // `maskable`: the grid kept inside the middle circle that every mask
    // shape leaves whole (four fifths of the width), the backdrop reaching
    // every edge; otherwise the grid fills more of a square with rounded
    // corners.
    static art::Recipe Recipe(bool maskable);
};
