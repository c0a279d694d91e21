#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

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
    // The sprite rasterised afresh at exactly w x h pixels, for a renderer
    // that copies a texture fastest (and sharpest) at its own size. Made
    // only for a size asked for in two frames running, so that a sprite whose
    // size is animated is not rasterised in every frame; null until then, or
    // when the sprite cannot be made at that size (keeping its proportions, to within a pixel).
    const Entry* GetSized(std::string_view name, int w, int h);
    // Ends a frame: sized copies not asked for in the last keepFrames frames
    // are let go.
    void EndFrame(int keepFrames = 300);
    int createdCount() const { return created_; }
    // Texture pixels per native unit of a sprite.
    float rasterScale() const { return rasterScale_; }
    // Lets every texture go, to be made again at this scale as it is next
    // asked for (the window moved to a screen of another density, or the
    // images it is drawn from changed). Only between frames.
    void Rescale(float rasterScale);
    // Pixel bytes of the textures made so far (four a pixel).
    std::size_t textureBytes() const { return bytes_; }

    // Sized copies alive.
    std::size_t sizedCount() const;

  private:
    struct Slot {
        TexturePtr texture;
        art::Recipe recipe;  // name, native size, slices
        Entry entry;
    };
    struct Sized {
        TexturePtr texture;  // null while the size was asked for in one frame only
        Entry entry;
        std::int64_t firstAsked = 0;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    // The recipe's rasterised pixels as an ARGB8888 texture.
    TexturePtr Upload(const art::Recipe& recipe, const art::Image& image);
    SDL_Renderer* renderer_;
    float rasterScale_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::map<std::tuple<std::string, int, int>, Sized, std::less<>> sized_;
    std::int64_t frame_ = 0;
    int created_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace desktop
