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
};
