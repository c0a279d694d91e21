/*
 * Stores sprite sizes by name and builds a Sprite value from the entry on each lookup.
 */
#include "platform/engine/sprite_registry.h"

namespace engine {

void SpriteRegistry::Add(std::string name, Vector2 nativeSize) {
    sprites_.insert_or_assign(std::move(name), nativeSize);
}

std::optional<Sprite> SpriteRegistry::Get(std::string_view name) const {
    // The map's std::less<> compares string_view keys directly, without a temporary string.
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        return std::nullopt;
    }
    return Sprite{it->first, it->second};
}

bool SpriteRegistry::Has(std::string_view name) const {
    return sprites_.find(name) != sprites_.end();
}

}  // namespace engine
