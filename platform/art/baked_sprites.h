#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/image.h"
#include "platform/art/recipe.h"

namespace art {

// Sprites drawn ahead of time, for builds that cannot draw them: an index of
// every recipe (name, native size, nine-slice, tint, opacity) and one PNG per
// recipe and raster scale, in a folder per scale.
class BakedSprites {
  public:
    // The raster scales the window backend asks for.
    static constexpr std::array<float, 5> kScales{1.0f, 1.5f, 2.0f, 2.5f, 3.0f};

    // "x15" for 1.5: the folder of one scale.
    static std::string ScaleFolder(float scale);
    static std::filesystem::path ImagePath(const std::filesystem::path& root, float scale,
                                           const std::string& name);
    static std::filesystem::path IndexPath(const std::filesystem::path& root);

    // The index text of these recipes (their drawing code is not kept).
    static std::string IndexText(const std::vector<Recipe>& recipes);
    // The recipes of an index, in its order; none when the text is not one.
    static std::optional<std::vector<Recipe>> ParseIndex(const std::string& text);

    static bool WritePng(const Image& image, const std::filesystem::path& file);
    static std::optional<Image> ReadPng(const std::filesystem::path& file);
};

}  // namespace art
