#pragma once

#include "platform/engine/math.h"

namespace engine {
class GameObject;
}

namespace kit {

// A point of the parent's rectangle an object is placed against. The same
// point of the object's own rectangle goes there: At(Anchor::Top, {0, -24})
// puts the object's top edge 24 units below the parent's top edge, centred.
enum class Anchor {
    Centre,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Gaps between an object stretched over its parent and the parent's edges.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    static constexpr Margins All(float m) { return {m, m, m, m}; }
};

// The anchor as a fraction of a rectangle (0, 0 lower left; 1, 1 upper right).
engine::Vector2 AnchorPoint(Anchor anchor);

// Places the object against the anchor point of its parent (the canvas for a
// root), shifted by offset. The placement holds when the parent is resized,
// and when the object itself is resized the anchored point stays put.
void Place(engine::GameObject& object, Anchor anchor, engine::Vector2 offset);

// Stretches the object over its parent, inside the margins; it follows every
// later change of the parent's size.
void Fill(engine::GameObject& object, Margins margins = {});

// Stretches the object across the parent's width, inside the left and right
// margins, `height` tall, against the top or bottom edge (or centred), shifted
// up by offsetY: a header or a footer bar.
void FillWidth(engine::GameObject& object, Anchor edge, float height, float offsetY, float left = 0,
               float right = 0);

// The scale, at most 1, at which a box of `size` fits inside `room` less a
// margin on every side: a panel drawn for the upright canvas shrinks to
// fit the low one of a phone on its side.
float FitScale(engine::Vector2 size, engine::Vector2 room, float margin = 0);

}  // namespace kit
