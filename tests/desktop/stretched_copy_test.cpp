#include "platform/desktop/stretched_copy.h"

#include <gtest/gtest.h>

#include "platform/desktop/sdl_handles.h"

namespace desktop {
namespace {

// SDL's software renderer copying the 4 green texels of a strip (red, green,
// blue) onto a row of pixels: whole, and inside rectangles at every offset
// and width the sweep tries.
class StretchedCopyOnSdl : public ::testing::Test {
  protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 4;
    static constexpr SDL_Rect kTexels{3, 0, 4, 1};

    StretchedCopyOnSdl()
        : whole_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          part_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          wholeRenderer_(SDL_CreateSoftwareRenderer(whole_.get())),
          partRenderer_(SDL_CreateSoftwareRenderer(part_.get())) {
        SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(0, 10, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* texels = static_cast<Uint32*>(strip->pixels);
        for (int x = 0; x < 10; ++x) {
            texels[x] = x < 3 ? 0xffff0000u : x < 7 ? 0xff00ff00u : 0xff0000ffu;
        }
        wholeTexture_.reset(SDL_CreateTextureFromSurface(wholeRenderer_, strip.get()));
        partTexture_.reset(SDL_CreateTextureFromSurface(partRenderer_, strip.get()));
    }
    ~StretchedCopyOnSdl() override {
        wholeTexture_.reset();
        partTexture_.reset();
        SDL_DestroyRenderer(wholeRenderer_);
        SDL_DestroyRenderer(partRenderer_);
    }

    // Draws the green texels onto `pixels`: whole on one image, only inside
    // `bound` on the other (over black); how many pixels inside `bound`
    // differ.
    int Differences(const SDL_Rect& pixels, const SDL_Rect& bound) {
        Draw(wholeRenderer_, wholeTexture_.get(), pixels, nullptr);
        Draw(partRenderer_, partTexture_.get(), pixels, &bound);
        int n = 0;
        for (int y = bound.y; y < bound.y + bound.h; ++y) {
            const auto* a = static_cast<const Uint32*>(whole_->pixels) + y * (whole_->pitch / 4);
            const auto* b = static_cast<const Uint32*>(part_->pixels) + y * (part_->pitch / 4);
            for (int x = bound.x; x < bound.x + bound.w; ++x) {
                n += a[x] != b[x] ? 1 : 0;
            }
        }
        return n;
    }

  private:
    static void Draw(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& pixels,
                     const SDL_Rect* clip) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderSetClipRect(r, clip);
        SDL_RenderCopy(r, texture, &kTexels, &pixels);
        SDL_RenderFlush(r);
    }

    SurfacePtr whole_;
    SurfacePtr part_;
    SDL_Renderer* wholeRenderer_;
    SDL_Renderer* partRenderer_;
    TexturePtr wholeTexture_;
    TexturePtr partTexture_;
};

// Cut anywhere, a copy stretched 22 pixels a texel (where a cut half a texel
// in lands exactly on the half) or 37.5 draws nothing or a texel of its
// neighbours for some cuts; each of those is told inexact, and grown as told
// it draws as the whole copy does, by growing a few pixels.
TEST_F(StretchedCopyOnSdl, AnyCutGrownAsToldDrawsAsTheWholeCopy) {
    const SDL_Rect shapes[] = {{20, 0, 88, kHeight}, {20, 0, 150, kHeight}};
    for (const SDL_Rect& pixels : shapes) {
        const StretchedCopy copy(pixels, kTexels, {0, 0, kWidth, kHeight});
        int wrong = 0;
        for (int width : {1, 3, 8, 11, 15, 30, 60}) {
            for (int x = 0; x + width <= kWidth; ++x) {
                const SDL_Rect bound{x, 0, width, kHeight};
                if (Differences(pixels, bound) != 0) {
                    ++wrong;
                    EXPECT_FALSE(copy.CutExactly(bound)) << "at " << x << ", " << width << " wide";
                }
                const SDL_Rect grown = copy.Widen(bound);
                SDL_Rect both;
                SDL_IntersectRect(&grown, &bound, &both);
                ASSERT_TRUE(SDL_RectEquals(&both, &bound)) << "it shrank";
                EXPECT_LE(grown.w - bound.w, 40) << "at " << x << ", " << width << " wide";
                EXPECT_TRUE(copy.CutExactly(grown));
                EXPECT_EQ(Differences(pixels, grown), 0) << "at " << x << ", " << width << " wide";
            }
        }
        EXPECT_GT(wrong, 0) << "no cut drew wrongly";
    }
}

}  // namespace
}  // namespace desktop
