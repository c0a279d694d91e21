/*
 * Inverts 2D affine maps and builds them from a translation, a turn in degrees and a scale.
 * FromTrs gives a map that scales first, then turns, then translates.
 */
#include "platform/engine/math.h"

#include <numbers>

namespace engine {

Affine2 Affine2::Inverse(bool* ok) const {
    const float det = Determinant();
    if (det == 0 || !std::isfinite(det)) {
        if (ok != nullptr) {
            *ok = false;
        }
        return {};
    }
    if (ok != nullptr) {
        *ok = true;
    }
    const float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Needs the four linear terms set above, as it sends the negated translation through them: a
    // scale of 2 with tx 10 gives r.a 0.5 and r.tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::FromTrs(Vector2 translation, float degrees, Vector2 scale) {
    float cs = 1;
    float sn = 0;
    if (degrees != 0) {
        const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

}  // namespace engine
