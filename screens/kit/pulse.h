#pragma once

#include "platform/engine/component.h"

namespace kit {

// Breathes its object's scale and its image's alpha between two values, one
// breath a period, a few breaths, then swells once more and holds there, at
// its largest and fullest: a glow that moved on every frame would keep the
// screen drawing 60 frames a second while the player only looks at it.
class Pulse : public engine::Component {
  public:
    void Configure(float period, float smallScale, float largeScale, float faintAlpha,
                   float fullAlpha, int breaths);
    void Update(float dt) override;
    // Breathes again from the start (its object was shown somewhere new).
    void Restart();

    // Where the breath stands, 0 to 1 (0 small and faint).
    float phase() const;
    // Whether it has finished breathing and holds still.
    bool resting() const { return m_time >= restTime(); }

  private:
    void Apply();
    float restTime() const;

    float m_period = 1.6f;
    float m_smallScale = 0.95f;
    float m_largeScale = 1.1f;
    float m_faintAlpha = 0.35f;
    float m_fullAlpha = 0.8f;
    int m_breaths = 3;
    float m_time = 0;
};

}  // namespace kit
