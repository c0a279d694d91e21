#pragma once

#include "platform/engine/backend.h"

namespace desktop {

// Fits the design canvas into a window of the given size (in window points):
// as large as fits, centred, with bars on the two sides that are left over.
engine::Viewport FitCanvas(engine::Vector2 windowSize);

}  // namespace desktop
