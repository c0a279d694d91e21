/*
 * Fits the canvas into the window at one scale and centres it.
 */
#include <algorithm>

#include "platform/engine/backend.h"

namespace engine {

Viewport Viewport::Fit(Vector2 windowSize) {
    Viewport v;
    v.windowSize = windowSize;
    v.canvasSize = CanvasSizeOf(OrientationFor(windowSize));
    // Taking the smaller ratio keeps both canvas sides within the window.
    v.scale =
        std::max(0.0f, std::min(windowSize.x / v.canvasSize.x, windowSize.y / v.canvasSize.y));
    v.offset = {(windowSize.x - v.canvasSize.x * v.scale) / 2,
                (windowSize.y - v.canvasSize.y * v.scale) / 2};
    return v;
}

}  // namespace engine
