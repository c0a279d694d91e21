#pragma once

#include <string>

namespace kit {

// The badge of a theme ("theme/0" to "theme/11"), chosen by what its name is
// about (a rainy theme gets the umbrella, a seaside one the anchor), so that
// the map and the book show the same picture for a theme. A name that says
// nothing the badges show takes the badges in turn by `fallbackIndex`.
class ThemeBadge {
  public:
    static std::string SpriteFor(const std::string& themeName, int fallbackIndex);
    // The badge number alone, or -1 when no word of the name has one.
    static int ForName(const std::string& themeName);
};

}  // namespace kit
