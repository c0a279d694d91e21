#pragma once

namespace engine {

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1; the back
// curves overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The easing of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at fraction t of the duration (t in 0 to 1).
float Evaluate(Ease ease, float t);

}  // namespace engine
