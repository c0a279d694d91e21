#pragma once

#include <SDL.h>

#include <vector>

#include "platform/desktop/sprite_geometry.h"
#include "platform/desktop/sprite_textures.h"
#include "platform/desktop/text_textures.h"
#include "platform/engine/backend.h"
#include "platform/engine/draw_list.h"

namespace desktop {

// Where canvas units land in the render target's pixels (y down).
struct PixelMap {
    engine::Viewport viewport;
    float pixelRatio = 1;  // render pixels per window point (high-DPI)
    int outputHeight = 0;  // render pixels

    float PixelsPerUnit() const { return viewport.scale * pixelRatio; }
    engine::Vector2 ToPixels(engine::Vector2 canvas) const {
        engine::Vector2 screen = viewport.CanvasToScreen(canvas);
        return {screen.x * pixelRatio, static_cast<float>(outputHeight) - screen.y * pixelRatio};
    }
};

// Draws a frame's draw list: images (sprite, colour, fills, nine-slices),
// texts and sliders, in list order, batching neighbours that share a texture.
class FramePainter {
  public:
    FramePainter(SDL_Renderer* renderer, engine::FontMetrics& fonts, float rasterScale)
        : renderer_(renderer), sprites_(renderer, rasterScale), texts_(renderer, fonts) {}

    void Paint(const engine::DrawList& items, const PixelMap& map);

    // Textures made so far, sprites and text lines together.
    int texturesCreated() const { return sprites_.createdCount() + texts_.createdCount(); }
    SpriteTextures& sprites() { return sprites_; }
    const SpriteTextures& sprites() const { return sprites_; }
    const TextTextures& texts() const { return texts_; }

  private:
    void PaintImage(const engine::DrawItem& item);
    void PaintText(const engine::DrawItem& item);
    void PaintSlider(const engine::DrawItem& item);
    void AddShape(const engine::DrawItem& item, const SpriteTextures::Entry& sprite,
                  const SpriteShape& shape, engine::Color colour);
    // Adds the scratch shape's triangles; uvRect maps the shape's texture
    // coordinates into part of the texture (an atlas entry).
    void Append(SDL_Texture* texture, const engine::Affine2& toWorld, engine::Color colour,
                const SDL_FRect* uvRect = nullptr, bool blend = true);
    void Flush();
    // Sets the renderer's clip to the item's mask box (flushing first when it
    // changes).
    void SetClip(const engine::DrawItem& item);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    PixelMap map_;
    std::vector<GeoVertex> shape_;  // reused scratch
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchBlends_ = true;
    SDL_Rect baseClip_{};
    bool baseClipped_ = false;
    bool clipped_ = false;
    bool clipEmpty_ = false;
    engine::Vector2 clipMin_{};
    engine::Vector2 clipMax_{};
};

}  // namespace desktop
