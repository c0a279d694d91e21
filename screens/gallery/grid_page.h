#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace gallery {

// The look of one grid size, as the game scene will use it.
struct GridStyle {
    std::string page;   // the page object's name: "Easy", "Medium", "Hard", "Pro"
    std::string title;  // the level title above the grid
    int level = 1;
    int rows = 6;
    int cols = 5;
    float pitch = 100;      // cell size
    int fontSize = 56;      // letters
    float lineWidth = 78;   // link lines
    std::size_t found = 4;  // words shown as found, each with its line
    std::vector<std::string> words;
    unsigned seed = 1;
};

// A page that looks like the game scene on one grid size: head bar, title
// part with the word list, the letter grid on its card with the found words'
// lines in turn of colour, a hint and a remind mark, and the prop buttons.
// Cells are named "CharPart/Chars/Char_R_C" with the tag "Char" and their
// letter as the first child "Text"; lines are "CharPart/LinkLinePart/Line_N".
class GridPage {
  public:
    static engine::GameObject& Build(engine::GameObject& parent, const GridStyle& style);
    // The four grid sizes of the game, Easy to Pro.
    static const std::vector<GridStyle>& Styles();
};

}  // namespace gallery
