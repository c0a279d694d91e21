#include "screens/kit/pulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace kit {

void Pulse::Configure(float period, float smallScale, float largeScale, float faintAlpha,
                      float fullAlpha, int breaths) {
    m_period = period;
    m_smallScale = smallScale;
    m_largeScale = largeScale;
    m_faintAlpha = faintAlpha;
    m_fullAlpha = fullAlpha;
    m_breaths = std::max(breaths, 0);
    Restart();
}

void Pulse::Restart() {
    // Under reduced motion it holds its swell from the start.
    m_time = engine().reducedMotion() ? restTime() : 0;
    Apply();
}

float Pulse::restTime() const {
    // Half a breath past the last one: the swell that it holds.
    return m_period * (static_cast<float>(m_breaths) + 0.5f);
}

float Pulse::phase() const {
    if (resting()) {
        return 1;
    }
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * m_time / m_period);
}

void Pulse::Update(float dt) {
    if (resting()) {
        return;  // nothing moves, so nothing asks for a frame
    }
    m_time = engine().reducedMotion() ? restTime() : std::min(m_time + dt, restTime());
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
