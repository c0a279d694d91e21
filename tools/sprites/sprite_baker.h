#pragma once

#include <filesystem>
#include <ostream>

// Draws every recipe of the book at every raster scale of the window backend
// into PNGs under a folder, with the index that a build without a rasteriser
// reads (art::BakedSprites).
class SpriteBaker {
  public:
    // False (with the reason on `errors`) when a file cannot be written.
    static bool Bake(const std::filesystem::path& folder, std::ostream& errors);
    // The page's icons as PNGs in a folder: icon-192.png, icon-512.png,
    // icon-maskable-512.png, apple-touch-icon.png (180 px, opaque) and
    // favicon-32.png.
    static bool BakeIcons(const std::filesystem::path& folder, std::ostream& errors);
};
