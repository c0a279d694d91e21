#pragma once

#include <string_view>

#include "platform/art/colour.h"
#include "platform/engine/math.h"

namespace engine {
class SpriteRegistry;
}

namespace art {

// Where the art meets the engine: sprite names with their native sizes in the
// engine's registry (so that headless runs lay out as the window does), and
// palette colours as engine colours.
class EngineArt {
  public:
    // Registers every fixed recipe name.
    static void RegisterSprites(engine::SpriteRegistry& registry);
    // Registers one name, fixed or "glyph/XXXX"; false when no recipe has it.
    static bool RegisterSprite(engine::SpriteRegistry& registry, std::string_view name);

    static constexpr engine::Color ToColor(Colour c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
};

}  // namespace art
