#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace engine {

class GameObject;
class Image;
class Slider;
class Text;

// One active object as a drawing backend sees it, in draw order (pre-order:
// parents before children, siblings in order, roots by sorting order).
struct DrawItem {
    const GameObject* object = nullptr;  // valid while the frame is drawn
    Affine2 localToWorld;                // maps the object's local units to canvas units
    Vector2 rectMin{};                   // local lower-left corner of the rectangle
    Vector2 size{};                      // local size of the rectangle
    const Image* image = nullptr;        // the widgets the object carries, or null
    const Text* text = nullptr;
    const Slider* slider = nullptr;
    // When clipped, only the part inside clipMin..clipMax (canvas units, an
    // axis-aligned box) is drawn: a RectMask above the object.
    bool clipped = false;
    Vector2 clipMin{};
    Vector2 clipMax{};
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine
