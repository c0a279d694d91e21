// The names of the recipe book that need no drawing, shared by the book that
// draws and the one that reads baked sprites.
#include "platform/art/palette.h"
#include "platform/art/recipe_book.h"

namespace art {

std::string RecipeBook::LineSprite(std::size_t colourIndex) {
    return "line/" + std::to_string(colourIndex % Palette::kLineColourCount);
}

std::string RecipeBook::WordBackgroundSprite(std::size_t colourIndex) {
    return "word/bg" + std::to_string(colourIndex % Palette::kLineColourCount);
}

const std::vector<std::string>& RecipeBook::ThemeGlyphs() {
    static const std::vector<std::string> glyphs = {"☀", "☂", "☕", "⚓", "✈", "♞", "❄",
                                                    "☘", "♫", "❀", "☺", "⚡", "☾"};
    return glyphs;
}

std::size_t RecipeBook::ThemeBadgeCount() {
    return ThemeGlyphs().size() + kDrawnThemeBadges;
}

}  // namespace art
