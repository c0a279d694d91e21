#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/sprite.h"

namespace engine {

// The sprites the game knows: name -> native size.
class SpriteRegistry {
  public:
    // Registers (or replaces) a sprite.
    void Add(std::string name, Vector2 nativeSize);
    std::optional<Sprite> Get(std::string_view name) const;
    // The registered sprite, or an unknown one of that name with no size
    // (drawn as nothing), for views that name their pictures.
    Sprite Named(std::string_view name) const {
        return Get(name).value_or(Sprite{std::string(name), {}});
    }
    bool Has(std::string_view name) const;
    const std::map<std::string, Vector2, std::less<>>& all() const { return sprites_; }

  private:
    std::map<std::string, Vector2, std::less<>> sprites_;
};

}  // namespace engine
