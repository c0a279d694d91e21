// The recipe book of a build without a rasteriser: the recipes of the baked
// index, without drawing code (their images are read by the Rasteriser).
#include <map>
#include <string>

#include "platform/art/baked_sprites.h"
#include "platform/art/recipe_book.h"
#include "platform/engine/debug_log.h"
#include "platform/files/read_file.h"

namespace art {

namespace {

struct BakedBook {
    std::map<std::string, Recipe, std::less<>> recipes;
    std::vector<std::string> names;
};

const BakedBook& TheBook() {
    static const BakedBook book = [] {
        BakedBook b;
        auto recipes = BakedSprites::ParseIndex(
            engine::ReadWholeFile(BakedSprites::IndexPath(WS_BAKED_SPRITES_DIR)).value_or(""));
        if (!recipes) {
            engine::Debug::LogError("art: no baked sprite index in " WS_BAKED_SPRITES_DIR);
            return b;
        }
        for (Recipe& r : *recipes) {
            b.names.push_back(r.name);
            std::string name = r.name;
            b.recipes.emplace(std::move(name), std::move(r));
        }
        return b;
    }();
    return book;
}

}  // namespace

std::optional<Recipe> RecipeBook::Find(std::string_view name) {
    const BakedBook& book = TheBook();
    if (auto it = book.recipes.find(name); it != book.recipes.end()) {
        return it->second;
    }
    // Characters drawn as icons are rasterised from the fonts at run time
    // natively; here only the baked recipes exist, so an icon the game shows
    // needs a fixed recipe of its own (as "icon/settings" has).
    if (name.starts_with("glyph/")) {
        engine::Debug::LogWarning("art: " + std::string(name) +
                                  " has no baked image; give it a fixed recipe to bake it");
    }
    return std::nullopt;
}

const std::vector<std::string>& RecipeBook::Names() {
    return TheBook().names;
}

}  // namespace art
