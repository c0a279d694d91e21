/*
 * Writes and reads the sprite index as JSON and the sprite images as PNG, and works out where they
 * lie. IndexText and ParseIndex share their field names, and WritePng and ReadPng share the RGBA
 * layout, so a change to one of a pair needs the same change in the other. A malformed index or a
 * failed PNG call comes back as an empty optional or false.
 */
#include "platform/art/baked_sprites.h"

#include <png.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

namespace art {

// Only tenths of a scale survive the rounding: 1.5 gives x15, but 1.25 and 1.3 would both give x13
// and share a folder.
std::string BakedSprites::ScaleFolder(float scale) {
    return "x" + std::to_string(std::lround(scale * 10.0f));
}

std::filesystem::path BakedSprites::ImagePath(const std::filesystem::path& root, float scale,
                                              const std::string& name) {
    return root / ScaleFolder(scale) / (name + ".png");
}

std::filesystem::path BakedSprites::IndexPath(const std::filesystem::path& root) {
    return root / "index.json";
}

std::string BakedSprites::IndexText(const std::vector<Recipe>& recipes) {
    nlohmann::json list = nlohmann::json::array();
    for (const Recipe& r : recipes) {
        // The slice is stored by position, left, top, right, bottom, and ParseIndex reads it back
        // in that order.
        list.push_back({{"name", r.name},
                        {"width", r.width},
                        {"height", r.height},
                        {"slice", {r.slice.left, r.slice.top, r.slice.right, r.slice.bottom}},
                        {"tintable", r.tintable},
                        {"opaque", r.opaque}});
    }
    return nlohmann::json{{"sprites", list}}.dump(1);
}

std::optional<std::vector<Recipe>> BakedSprites::ParseIndex(const std::string& text) {
    // With exceptions turned off, unreadable text gives a discarded value, which then fails the
    // is_object test.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        return std::nullopt;
    }
    std::vector<Recipe> recipes;
    // A missing field or a wrong type throws from at or get, so one bad entry rejects the whole
    // index rather than leaving a gap in it.
    try {
        for (const nlohmann::json& s : root["sprites"]) {
            Recipe r;
            r.name = s.at("name").get<std::string>();
            r.width = s.at("width").get<float>();
            r.height = s.at("height").get<float>();
            const nlohmann::json& slice = s.at("slice");
            r.slice = {slice.at(0).get<float>(), slice.at(1).get<float>(), slice.at(2).get<float>(),
                       slice.at(3).get<float>()};
            r.tintable = s.at("tintable").get<bool>();
            r.opaque = s.at("opaque").get<bool>();
            // Written as a negated comparison, the size test refuses NaN as well as zero and
            // negative sizes.
            if (r.name.empty() || !(r.width > 0) || !(r.height > 0)) {
                return std::nullopt;
            }
            recipes.push_back(std::move(r));
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return recipes;
}

bool BakedSprites::WritePng(const Image& image, const std::filesystem::path& file) {
    std::error_code ec;
    // The error is not examined here: if the folder could not be made, the write below fails and
    // reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // libpng's simplified interface needs the struct zeroed and its version set before the first
    // call.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, file.string().c_str(), 0, image.Data(), image.Pitch(),
                                   nullptr) != 0;
}

std::optional<Image> BakedSprites::ReadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.string().c_str()) == 0) {
        return std::nullopt;
    }
    // Set after the header is read, this makes libpng convert whatever layout the file has, such
    // as grey or palette, to the four 8-bit channels the image buffer holds.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.Data(), image.Pitch(), nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace art
