/*
 * Turns art recipes into PNG files, either the whole recipe book at several scales or a fixed set
 * of icons drawn from one recipe. Both jobs stop at the first failure, put one line on the error
 * stream and leave the images already written in place. The book's index comes last, so a run that
 * fails on an image leaves the index untouched.
 */
#include "tools/sprites/sprite_baker.h"

#include <fstream>
#include <vector>

#include "platform/art/baked_sprites.h"
#include "platform/art/recipe_book.h"
#include "tools/sprites/app_icon.h"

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
        // Moved only once every scale is drawn, as the loop above still reads it.
        recipes.push_back(std::move(*recipe));
    }
    std::ofstream index(art::BakedSprites::IndexPath(folder));
    index << art::BakedSprites::IndexText(recipes);
    // Flushing here brings a failed open or write into the stream's state; the destructor would
    // drop it silently.
    if (!index.flush()) {
        errors << "cannot write the index in " << folder.string() << "\n";
        return false;
    }
    return true;
}

bool SpriteBaker::BakeIcons(const std::filesystem::path& folder, std::ostream& errors) {
    struct Icon {
        const char* file;
        int pixels;
        bool maskable;
    };
    // The home-screen icon of a phone that rounds it itself has no
    // transparent corners: the maskable drawing, edge to edge.
    constexpr Icon kIcons[] = {{"icon-192.png", 192, false},
                               {"icon-512.png", 512, false},
                               {"icon-maskable-512.png", 512, true},
                               {"apple-touch-icon.png", 180, true},
                               {"favicon-32.png", 32, false}};
    std::error_code ec;
    // With an error code passed, an existing folder or a failure does not throw.
    std::filesystem::create_directories(folder, ec);
    for (const Icon& icon : kIcons) {
        const art::Recipe recipe = AppIcon::Recipe(icon.maskable);
        const auto file = folder / icon.file;
        // The scale is pixels over native size: 192 / 512 gives 0.375.
        if (!art::BakedSprites::WritePng(
                art::Rasteriser::Rasterise(recipe,
                                           static_cast<float>(icon.pixels) / AppIcon::kSize),
                file)) {
            errors << "cannot write " << file.string() << "\n";
            return false;
        }
    }
    return true;
}
