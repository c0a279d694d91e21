#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/sdl_handles.h"

namespace engine {
class FontMetrics;
}

namespace desktop {

// Textures of rendered text lines in white (the vertex colour tints them),
// made with the game's font and, run by run, the fallback face for characters
// the main font lacks. A line not drawn for a while is let go.
class TextTextures {
  public:
    struct Entry {
        TexturePtr texture;
        int width = 0;   // pixels
        int height = 0;  // pixels: the font's line height
        std::int64_t lastUsed = 0;
    };

    TextTextures(SDL_Renderer* renderer, engine::FontMetrics& fonts)
        : renderer_(renderer), fonts_(fonts) {}

    // The texture of utf8 at pixelSize, or null for an empty or unrenderable text.
    const Entry* Get(std::string_view utf8, int pixelSize);
    // Ends a frame: lines unused for keepFrames frames are destroyed.
    void EndFrame(int keepFrames = 300);

    int createdCount() const { return created_; }
    std::size_t size() const { return entries_.size(); }

  private:
    SurfacePtr Render(std::string_view utf8, int pixelSize);

    SDL_Renderer* renderer_;
    engine::FontMetrics& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::int64_t frame_ = 0;
    int created_ = 0;
};

}  // namespace desktop
