#pragma once

#include "platform/engine/component.h"

namespace kit {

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
