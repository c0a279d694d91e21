#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/sprite.h"

namespace engine {

class SpriteRegistry;

// A material is accepted by name and otherwise ignored.
struct Material {
    std::string name;
};

// Assets by resource path, "GameData/NormalData": text assets are files below
// the content folder, tried as given and then with ".json" and ".txt".
class Resources {
  public:
    Resources(std::filesystem::path contentDir, const SpriteRegistry& sprites)
        : contentDir_(std::move(contentDir)), sprites_(sprites) {}

    // The text, or nothing when no file exists for the path. Paths that leave
    // the content folder ("..", absolute) are refused.
    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<Sprite> LoadSprite(std::string_view name) const;
    Material LoadMaterial(std::string_view path) const { return Material{std::string(path)}; }

    const std::filesystem::path& contentDir() const { return contentDir_; }

  private:
    std::filesystem::path contentDir_;
    const SpriteRegistry& sprites_;
};

}  // namespace engine
