#pragma once

#include "platform/engine/game_object.h"

namespace gallery {

// The gallery's pages beside the grids: the palette and fonts, every sprite
// recipe, a dialog over the game, the theme map, and the book.
class ShowcasePages {
  public:
    static engine::GameObject& Colours(engine::GameObject& parent);
    static engine::GameObject& Sprites(engine::GameObject& parent);
    static engine::GameObject& Dialog(engine::GameObject& parent);
    static engine::GameObject& Themes(engine::GameObject& parent);
    // A theme level's sentence with words waiting and collected, over the
    // book of collected sentences.
    static engine::GameObject& Book(engine::GameObject& parent);
};

}  // namespace gallery
