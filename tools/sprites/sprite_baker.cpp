/*
 * Rasterises the recipes at every scale into PNG files and writes their index last, so a missing
 * recipe or failed image returns false before the index is touched, leaving the images already
 * written.
 */
#include "tools/sprites/sprite_baker.h"

#include <fstream>
#include <vector>

#include "platform/art/baked_sprites.h"
#include "platform/art/recipe_book.h"

bool SpriteBaker::Bake(const std::filesystem::path& folder, std::ostream& errors) {
    std::vector<art::Recipe> recipes;
    for (const std::string& name : art::RecipeBook::Names()) {
        auto recipe = art::RecipeBook::Find(name);
        if (!recipe) {
            errors << "no recipe named " << name << "\n";
            return false;
        }
        for (float scale : art::BakedSprites::kScales) {
            const auto file = art::BakedSprites::ImagePath(folder, scale, name);
            if (!art::BakedSprites::WritePng(art::Rasteriser::Rasterise(*recipe, scale), file)) {
                errors << "cannot write " << file.string() << "\n";
                return false;
            }
        }
        // Moved only after the scale loop, since each pass still reads the recipe.
        recipes.push_back(std::move(*recipe));
    }
    std::ofstream index(art::BakedSprites::IndexPath(folder));
    index << art::BakedSprites::IndexText(recipes);
    // Flushing here brings out a failed open or write while it can still be reported.
    if (!index.flush()) {
        errors << "cannot write the index in " << folder.string() << "\n";
        return false;
    }
    return true;
}
