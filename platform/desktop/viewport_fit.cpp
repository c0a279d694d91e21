/*
 * Scales by the tighter axis and splits the other axis's spare room evenly between its two sides.
 */
#include "platform/desktop/viewport_fit.h"

#include <algorithm>

namespace desktop {

engine::Viewport FitCanvas(engine::Vector2 windowSize) {
    engine::Viewport v;
    v.windowSize = windowSize;
    v.scale = std::max(
        0.0f, std::min(windowSize.x / engine::kCanvasWidth, windowSize.y / engine::kCanvasHeight));
    // A 1440 x 1280 window gives scale 1 and offset (360, 0).
    v.offset = {(windowSize.x - engine::kCanvasWidth * v.scale) / 2,
                (windowSize.y - engine::kCanvasHeight * v.scale) / 2};
    return v;
}

}  // namespace desktop
