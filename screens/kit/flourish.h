#pragma once

#include <string>
#include <string_view>

#include "platform/art/palette.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace kit {

// The small one-shot effects of the game's templates (kit::Pulse is the one
// that lasts).
class Flourish {
  public:
    // A picture of `size` under `parent`, tinted, that grows from `from` to
    // `to` times its size while it fades out over `seconds`, then destroys
    // itself.
    static engine::GameObject& Flare(engine::GameObject& parent, std::string name,
                                     std::string_view sprite, engine::Vector2 size,
                                     art::Colour tint, float from, float to, float seconds);
    // Coins that spring out of the centre of `parent` in a ring and fade, then
    // go with the group that holds them (named `name`).
    static engine::GameObject& CoinBurst(engine::GameObject& parent, std::string name, int coins,
                                         float radius, float seconds);
};

}  // namespace kit
