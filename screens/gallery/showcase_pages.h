#pragma once

#include "platform/engine/game_object.h"

namespace gallery {

// The gallery's pages beside the grids: the palette and fonts, every sprite
// recipe, a dialog over the game, and the theme map with the book.
class ShowcasePages {
  public:
    static engine::GameObject& Colours(engine::GameObject& parent);
    static engine::GameObject& Sprites(engine::GameObject& parent);
    static engine::GameObject& Dialog(engine::GameObject& parent);
    static engine::GameObject& Themes(engine::GameObject& parent);
};

}  // namespace gallery
