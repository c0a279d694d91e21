#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/art/sprite_cache.h"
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
        : renderer_(renderer), cache_(rasterScale) {}

    // Null for a name without a recipe.
    const Entry* Get(std::string_view name);
    int createdCount() const { return created_; }

  private:
    struct Slot {
        TexturePtr texture;
        Entry entry;
    };
    SDL_Renderer* renderer_;
    art::SpriteCache cache_;
    std::map<std::string, Slot, std::less<>> slots_;
    int created_ = 0;
};

}  // namespace desktop
