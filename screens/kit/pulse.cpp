/*
 * Drives scale and alpha from one cosine phase, so both reach their ends together.
 */
#include "screens/kit/pulse.h"

#include <cmath>
#include <numbers>

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace kit {

void Pulse::Configure(float period, float smallScale, float largeScale, float faintAlpha,
                      float fullAlpha) {
    m_period = period;
    m_smallScale = smallScale;
    m_largeScale = largeScale;
    m_faintAlpha = faintAlpha;
    m_fullAlpha = fullAlpha;
    Apply();
}

float Pulse::phase() const {
    // With the default period of 1.6 the phase is 0 at time 0, 0.5 at 0.4 and 1 at 0.8, then falls
    // back.
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * m_time / m_period);
}

void Pulse::Update(float dt) {
    // Wrapping keeps the time within one period, so it does not lose precision as it grows. The
    // period must not be zero.
    m_time = std::fmod(m_time + dt, m_period);
    Apply();
}

void Pulse::Apply() {
    const float p = phase();
    gameObject().transform().SetLocalScale(m_smallScale + (m_largeScale - m_smallScale) * p);
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = m_faintAlpha + (m_fullAlpha - m_faintAlpha) * p;
        image->SetColor(c);
    }
}

}  // namespace kit
