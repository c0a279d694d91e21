#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/art/recipe.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

// GPU textures of the procedural sprites, made once per name.
class SpriteTextures {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        const art::Recipe* recipe = nullptr;
    };

    SpriteTextures(SDL_Renderer* renderer, float rasterScale)
        : renderer_(renderer), rasterScale_(rasterScale) {}

    // Null for a name without a recipe.
    const Entry* Get(std::string_view name);
    int createdCount() const { return created_; }
    // Pixel bytes of the textures made so far (four a pixel).
    std::size_t textureBytes() const { return bytes_; }

  private:
    struct Slot {
        TexturePtr texture;
        art::Recipe recipe;  // name, native size, slices
        Entry entry;
    };
    SDL_Renderer* renderer_;
    float rasterScale_;
    std::map<std::string, Slot, std::less<>> slots_;
    int created_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace desktop
