#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/desktop/sprite_geometry.h"
#include "platform/desktop/sprite_textures.h"
#include "platform/desktop/stretched_copy.h"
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
    FramePainter(SDL_Renderer* renderer, engine::FontMetrics& fonts, float rasterScale,
                 bool snapToPixels = false)
        : renderer_(renderer),
          sprites_(renderer, rasterScale),
          texts_(renderer, fonts),
          snap_(snapToPixels) {}

    // Lays out a frame: the draw list as batches of textured triangles,
    // each with its clip inside `canvas` (render pixels).
    void Build(const engine::DrawList& items, const PixelMap& map, const SDL_Rect& canvas);
    // Draws the frame built, only inside `bound`.
    void Draw(const SDL_Rect& bound);
    // Ends a frame once it is drawn: textures unused for a while go.
    void EndFrame();
    // Where the frame built differs from the one remembered: a few disjoint
    // rectangles inside the canvas (none when nothing changed, the whole
    // canvas when shapes were added or taken away). For a target that keeps
    // its pixels between frames, drawing these is drawing the frame.
    std::vector<SDL_Rect> Damage() const;
    // The frame built becomes the one the next frame is compared with.
    void Remember();
    // The target lost its pixels: the next frame differs everywhere.
    void Forget();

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
    // Where the software renderer draws a whole sprite upright and scaled, a
    // copy rasterised at the size it lands on (null: draw the sprite itself).
    const SpriteTextures::Entry* SizedCopy(const engine::DrawItem& item,
                                           const SpriteTextures::Entry& sprite,
                                           const SpriteShape& shape);
    // `asIs`: drawn without resampling its texture (copied pixel for pixel,
    // or stretched only along uniform directions, or turned), so that a
    // clip cutting it leaves the rest as it would be.
    void Append(SDL_Texture* texture, const engine::Affine2& toWorld, engine::Color colour,
                const SDL_FRect* uvRect = nullptr, bool blend = true, bool asIs = true);
    bool CopiedAsIs(const engine::DrawItem& item, const SpriteShape& shape,
                    SDL_Texture* texture) const;
    static void MergeOverlaps(std::vector<SDL_Rect>& boxes);
    // Gives every upright quad of the scratch shape at least one texel of
    // the texture across, and keeps its edges that lie on whole texels there
    // as the software renderer reads them.
    void FitQuadsToTexels(SDL_Texture* texture);
    // Notes the quads of the shape last appended (from vertex `first`) that
    // the software renderer copies stretched, for the shape's Prim.
    void NoteStretches(SDL_Texture* texture, std::size_t first);
    // Cuts every quad of the scratch shape into four triangles.
    void SplitQuads();
    // Ends the open batch.
    void Flush();
    // Takes the item's mask box as the clip of what follows (ending the open
    // batch when it changes).
    void SetClip(const engine::DrawItem& item);

    // A batch: triangles of one texture, blending and clip.
    struct Command {
        SDL_Texture* texture = nullptr;
        bool blend = true;
        SDL_Rect clip{};
        std::size_t first = 0;
        std::size_t count = 0;
    };
    // One shape as the comparison of frames sees it.
    struct Prim {
        std::uint64_t hash = 0;
        SDL_Rect box{};  // the pixels it may touch
        bool asIs = true;
        // Its quads copied stretched, which a rectangle may cut only where
        // they draw as a whole draw does (in stretches_).
        std::size_t firstStretch = 0;
        std::size_t stretchCount = 0;
    };
    static constexpr std::size_t kMaxDamage = 4;

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    PixelMap map_;
    bool snap_ = false;
    std::vector<GeoVertex> shape_;  // reused scratch
    std::vector<SDL_Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<Prim> prims_;
    std::vector<Prim> lastPrims_;
    std::vector<StretchedCopy> stretches_;  // of this frame's prims
    bool forgotten_ = true;
    std::size_t batchStart_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchBlends_ = true;
    SDL_Rect canvas_{};
    SDL_Rect clip_{};
    bool clipped_ = false;
    bool clipEmpty_ = false;
    engine::Vector2 clipMin_{};
    engine::Vector2 clipMax_{};
};

}  // namespace desktop
