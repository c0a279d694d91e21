/*
 * Turns a PNG of the window into an array of opaque pixels and answers questions about colour in
 * it. Capture saves a frame and hands it to Load, which decodes it and fits a viewport to its
 * size. The box measures then walk a canvas box in pixel-sized steps, and each step goes through
 * the viewport to a clamped pixel lookup.
 */
#include "tests/gui/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace guitest {

std::optional<Screenshot> Screenshot::Capture(engine::Backend& backend,
                                              const std::filesystem::path& dir,
                                              const std::string& name) {
    const auto png = dir / (name + ".png");
    if (!backend.SaveScreenshot(png)) {
        return std::nullopt;
    }
    // Copied before decoding, so a picture that Load rejects is still kept.
    Keep(png);
    return Load(png);
}

void Screenshot::Keep(const std::filesystem::path& png) {
    if (const char* keep = std::getenv("WS_KEEP_SCREENSHOTS"); keep != nullptr) {
        // A failed copy is dropped here and does not fail the caller.
        std::error_code ignored;
        std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

std::optional<Screenshot> Screenshot::Load(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) {
        return std::nullopt;
    }
    // One fixed 32-bit layout, whatever the PNG held, lets the shifts below pick out red, green
    // and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        return std::nullopt;
    }
    Screenshot shot;
    shot.width_ = rgba->w;
    shot.height_ = rgba->h;
    shot.pixels_.resize(static_cast<std::size_t>(rgba->w * rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint32 v;
            std::memcpy(&v, row + x * 4, 4);
            shot.pixels_[static_cast<std::size_t>(y * rgba->w + x)] = {
                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v), 255};
        }
    }
    SDL_FreeSurface(rgba);
    shot.viewport_ =
        engine::Viewport::Fit({static_cast<float>(shot.width_), static_cast<float>(shot.height_)});
    return shot;
}

art::Colour Screenshot::Pixel(int x, int y) const {
    // Points outside the picture read its nearest edge pixel.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

art::Colour Screenshot::AtCanvas(engine::Vector2 canvas) const {
    const engine::Vector2 at = viewport_.CanvasToScreen(canvas);
    // Screen y counts up from the bottom but rows count down from the top: with height 800, y 790
    // is row 10.
    return Pixel(static_cast<int>(at.x), static_cast<int>(static_cast<float>(height_) - at.y));
}

std::size_t Screenshot::DistinctColours() const {
    std::unordered_set<std::uint32_t> seen;
    for (const art::Colour& c : pixels_) {
        seen.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    }
    return seen.size();
}

namespace {

template <class Fn>
void ForEachInBox(const Screenshot& shot, engine::Vector2 centre, engine::Vector2 size, Fn&& fn) {
    // At a scale of 0.5 the step is 2 units, so a box 100 wide gives about 50 samples a row.
    float step = shot.UnitsPerPixel();
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += step) {
        for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += step) {
            fn(shot.AtCanvas({x, y}));
        }
    }
}

}  // namespace

int Screenshot::BrightnessSpread(engine::Vector2 centre, engine::Vector2 size) const {
    // Starting inverted makes the first sample set both ends; a box without samples returns -255.
    int lo = 255;
    int hi = 0;
    ForEachInBox(*this, centre, size, [&](art::Colour c) {
        // The weights add up to 1000, so white gives 255 and pure red 76.
        int b = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
        lo = std::min(lo, b);
        hi = std::max(hi, b);
    });
    return hi - lo;
}

int Screenshot::CountNear(engine::Vector2 centre, engine::Vector2 size, art::Colour colour,
                          double tolerance) const {
    int n = 0;
    ForEachInBox(*this, centre, size,
                 [&](art::Colour c) { n += Distance(c, colour) <= tolerance ? 1 : 0; });
    return n;
}

double Screenshot::Distance(art::Colour a, art::Colour b) {
    double dr = a.r - b.r;
    double dg = a.g - b.g;
    double db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace guitest
