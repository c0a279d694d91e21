#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/desktop/sdl_handles.h"

namespace engine {
class FontMetrics;
}

namespace desktop {

// Rendered text lines in white (the vertex colour tints them), made with the
// game's font and, run by run, the fallback face for characters the main font
// lacks. Lines share atlas pages, so that a grid of letters draws in one
// batch; a line not drawn for a while is let go, and a page whose lines are
// all gone is freed.
class TextTextures {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // the atlas page
        SDL_FRect uv{};                  // the line's part of the page, 0 to 1
        int width = 0;                   // pixels
        int height = 0;                  // pixels: the font's line height
        std::int64_t lastUsed = 0;
        int page = -1;
        int x = 0;  // where on the page, in pixels
        int y = 0;
    };

    TextTextures(SDL_Renderer* renderer, engine::FontMetrics& fonts)
        : renderer_(renderer), fonts_(fonts) {}

    // The line utf8 at pixelSize, or null for an empty or unrenderable text.
    const Entry* Get(std::string_view utf8, int pixelSize);
    // Ends a frame, once what it drew is drawn: lines unused for keepFrames
    // frames are let go, and so are the pages that grew out of use.
    void EndFrame(int keepFrames = 300);

    // Times a page grew since the start.
    int grownCount() const { return grown_; }
    // Atlas pages made so far (the only textures this class creates).
    int createdCount() const { return created_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t pageCount() const;
    // Pixel bytes of the pages alive (four a pixel).
    std::size_t textureBytes() const;

    // A page is kPageSize wide; it starts kFirstPageHeight high and grows,
    // doubling, to kPageSize as lines fill it, so that a screen with little
    // text holds a small page.
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstPageHeight = 128;

  private:
    struct Page {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int shelfY = 0;  // the open shelf's top
        int shelfHeight = 0;
        int cursorX = 0;
        int live = 0;  // lines on the page
    };

    SurfacePtr Render(std::string_view utf8, int pixelSize);
    // Finds room for w x h pixels; the page index, or -1.
    int Place(int w, int h, SDL_Rect& at);
    int NewPage(int w, int h);
    // Makes the page `height` high, its lines drawn again where they were.
    bool Grow(int page, int height);

    SDL_Renderer* renderer_;
    engine::FontMetrics& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<Page> pages_;
    // Textures of pages that grew in this frame: what was drawn from them
    // earlier in the frame is drawn at its end.
    std::vector<TexturePtr> retired_;
    int openPage_ = -1;
    std::int64_t frame_ = 0;
    int created_ = 0;
    int grown_ = 0;
};

}  // namespace desktop
