#pragma once

#include <string>
#include <vector>

class DataManager;

namespace kit {

// The badge of a theme ("theme/N"), chosen by what the theme is about (a
// rainy theme gets the umbrella, a seaside one the waves) and chosen over the
// whole difficulty, so that no two themes of a difficulty show the same
// picture; the map and the book show the same badge for a theme.
class ThemeBadge {
  public:
    // Every badge number, 0 up to this.
    static int Count();
    // The badges that fit a theme, best first: its row of the table of known
    // themes, else the badge of the first word of its name that has one
    // ("Zoo Trip" is the zoo's); none for a name that says nothing they show.
    static std::vector<int> Fitting(const std::string& themeName);
    // The badge number a word of the name gives, or -1 when none does.
    static int ForName(const std::string& themeName);
    // The badges of one difficulty's themes, in their order: each from its
    // fitting badges where the whole difficulty allows, no two alike while
    // there are badges enough, a theme left without a fitting one taking the
    // first badge no other theme of the difficulty has.
    static std::vector<int> ForThemes(const std::vector<std::string>& themeNames);
    static std::string Sprite(int badge);
    // The sprite of a theme of the game's content, by its name, chosen over
    // the difficulty that has it; a name in no difficulty takes its first
    // fitting badge, else the first.
    static std::string SpriteFor(const DataManager& data, const std::string& themeName);
};

}  // namespace kit
