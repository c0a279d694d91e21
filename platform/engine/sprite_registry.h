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
    bool Has(std::string_view name) const;
    const std::map<std::string, Vector2, std::less<>>& all() const { return sprites_; }

  private:
    std::map<std::string, Vector2, std::less<>> sprites_;
};

}  // namespace engine
