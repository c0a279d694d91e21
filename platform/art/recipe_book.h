#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/recipe.h"

namespace art {

// Every sprite recipe of the game, by name. Names are grouped by use:
// "bg/", "panel/", "button/", "cell/", "line/", "word/", "mark/", "effect/",
// "bar/", "ring/", "box/", "node/", "icon/" and "theme/". Besides the fixed
// names, "glyph/XXXX" (a hexadecimal code point) draws that character of the
// installed fonts as a white icon; the browser build, which reads baked
// images, has the fixed names only.
class RecipeBook {
  public:
    // The recipe of that name, or none.
    static std::optional<Recipe> Find(std::string_view name);
    // The fixed names, in a stable order (the gallery shows them so).
    static const std::vector<std::string>& Names();
    // The names of the line sprites in the order lines take their colours,
    // and of the matching word backgrounds.
    static std::string LineSprite(std::size_t colourIndex);
    static std::string WordBackgroundSprite(std::size_t colourIndex);
    // Glyphs of the first theme badges, in the order of the "theme/N" recipes;
    // the drawn badges follow them.
    static const std::vector<std::string>& ThemeGlyphs();
    static constexpr std::size_t kDrawnThemeBadges = 20;
    // Every "theme/N" recipe: N from 0 up to this.
    static std::size_t ThemeBadgeCount();
};

}  // namespace art
