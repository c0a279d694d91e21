/*
 * Turns the elapsed fraction of a tween into the fraction of its change to show. Evaluate keeps no
 * state: it settles both ends first, then applies one closed formula per curve.
 */
#include "platform/engine/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The usual overshoot of the back curves (about 10%).
constexpr float kBack = 1.70158f;

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends return exact values, so rounding in the formulas below cannot leave a finished
    // tween slightly off. A t outside 0 to 1 is held at the nearer end.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4 * t * t * t;
            }
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InBack:
            // The bracket is negative below t of about 0.63, so the curve first dips under 0: t =
            // 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: {
            const float s = kBack * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((s + 1) * u - s) / 2;
            }
            // u runs from -1 to 0 here; both halves give 0.5 at t = 0.5, so they join without a
            // jump.
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
    }
    return t;
}

}  // namespace engine
