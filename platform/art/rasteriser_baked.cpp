// The rasteriser of a build that reads baked sprites.
#include <algorithm>
#include <vector>

#include "platform/art/baked_sprites.h"
#include "platform/art/recipe.h"
#include "platform/engine/debug_log.h"

namespace art {

Image Rasteriser::Rasterise(const Recipe& recipe, float scale) {
    // The page holds the scales its screen needs: the nearest one not below
    // the asked scale first, then the finer ones, then the coarser ones.
    std::vector<float> order(BakedSprites::kScales.begin(), BakedSprites::kScales.end());
    std::stable_sort(order.begin(), order.end(), [scale](float a, float b) {
        const bool aBelow = a < scale - 0.01f;
        const bool bBelow = b < scale - 0.01f;
        if (aBelow != bBelow) {
            return bBelow;
        }
        return aBelow ? a > b : a < b;
    });
    for (float baked : order) {
        std::error_code ec;
        const auto file = BakedSprites::ImagePath(WS_BAKED_SPRITES_DIR, baked, recipe.name);
        if (!std::filesystem::exists(file, ec)) {
            continue;
        }
        if (auto image = BakedSprites::ReadPng(file)) {
            // A page that loaded another scale's package than its window
            // needs draws blurred or coarse sprites: say so.
            if (baked != order.front()) {
                engine::Debug::LogWarning("art: " + recipe.name +
                                          " drawn from the sprites baked at " +
                                          BakedSprites::ScaleFolder(baked) + ", not " +
                                          BakedSprites::ScaleFolder(order.front()));
            }
            return std::move(*image);
        }
    }
    engine::Debug::LogError("art: no baked image of " + recipe.name);
    return Image(1, 1);
}

Image Rasteriser::Rasterise(const Recipe& recipe, int width, int /*height*/) {
    return Rasterise(recipe, static_cast<float>(width) / recipe.width);
}

}  // namespace art
