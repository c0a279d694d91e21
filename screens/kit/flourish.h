#pragma once

#include <string>
#include <string_view>

#include "platform/art/palette.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace kit {

// The small effects of the game's templates: a picture that flares up once and
// goes, and a gentle pulse that lasts as long as its object.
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

// Breathes its object's scale and its image's alpha between two values, one
// breath a period, for as long as it lives.
class Pulse : public engine::Component {
  public:
    void Configure(float period, float smallScale, float largeScale, float faintAlpha,
                   float fullAlpha);
    void Update(float dt) override;

    // Where the breath stands, 0 to 1 (0 small and faint).
    float phase() const;

  private:
    void Apply();

    float m_period = 1.6f;
    float m_smallScale = 0.95f;
    float m_largeScale = 1.1f;
    float m_faintAlpha = 0.35f;
    float m_fullAlpha = 0.8f;
    float m_time = 0;
};

}  // namespace kit
