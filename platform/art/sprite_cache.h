#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/art/image.h"
#include "platform/art/recipe.h"

namespace art {

// Rasterised recipes, drawn once per name at one scale and kept.
class SpriteCache {
  public:
    struct Entry {
        Recipe recipe;  // name, native size, slices
        Image image;
    };

    explicit SpriteCache(float scale = 1.0f) : scale_(scale) {}

    // The sprite of that name, rasterised on first use; null for an unknown
    // name (remembered, so an unknown name is looked up only once).
    const Entry* Get(std::string_view name);

    float Scale() const { return scale_; }
    // How many images were rasterised so far.
    int RasterisedCount() const { return rasterised_; }

  private:
    float scale_;
    int rasterised_ = 0;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
};

}  // namespace art
