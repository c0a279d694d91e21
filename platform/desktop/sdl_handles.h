/*
 * Gives SDL textures and surfaces a single owner each, so they are released through the matching
 * SDL call when that owner goes.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

// Owning handles for SDL objects.
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace desktop
