/*
 * Turns anchors, offsets and margins into the engine::Stretch that positions an object in its
 * parent, with y growing upwards. Place and FillWidth both start from AnchorPoint, Fill keeps the
 * default anchors of Stretch, and FitScale is plain arithmetic that touches no object.
 */
#include "screens/kit/anchor.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace kit {

using engine::Vector2;

Vector2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::Centre:
            return {0.5f, 0.5f};
        case Anchor::Top:
            return {0.5f, 1};
        case Anchor::Bottom:
            return {0.5f, 0};
        case Anchor::Left:
            return {0, 0.5f};
        case Anchor::Right:
            return {1, 0.5f};
        case Anchor::TopLeft:
            return {0, 1};
        case Anchor::TopRight:
            return {1, 1};
        case Anchor::BottomLeft:
            return {0, 0};
        case Anchor::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

void Place(engine::GameObject& object, Anchor anchor, Vector2 offset) {
    engine::Transform& t = object.transform();
    const Vector2 size = t.size();
    const Vector2 a = AnchorPoint(anchor);
    // A point anchor: both corners hang from the same point of the parent.
    engine::Stretch s;
    s.anchorMin = a;
    s.anchorMax = a;
    // A 200 x 100 object at Top with offset (0, -24) gets its corners at (-100, -124) and (100,
    // -24) from the anchor point.
    s.offsetMin = {offset.x - a.x * size.x, offset.y - a.y * size.y};
    s.offsetMax = {s.offsetMin.x + size.x, s.offsetMin.y + size.y};
    t.SetStretch(s);
}

void Fill(engine::GameObject& object, Margins margins) {
    engine::Stretch s;
    s.offsetMin = {margins.left, margins.bottom};
    s.offsetMax = {-margins.right, -margins.top};
    object.transform().SetStretch(s);
}

void FillWidth(engine::GameObject& object, Anchor edge, float height, float offsetY, float left,
               float right) {
    const float y = AnchorPoint(edge).y;
    engine::Stretch s;
    s.anchorMin = {0, y};
    s.anchorMax = {1, y};
    // Only the anchor's y counts, so TopLeft acts as Top. At height 80 and no offset, Top spans
    // -80 to 0 and Centre -40 to 40.
    s.offsetMin = {left, offsetY - y * height};
    s.offsetMax = {-right, offsetY + (1 - y) * height};
    object.transform().SetStretch(s);
}

float FitScale(engine::Vector2 size, engine::Vector2 room, float margin) {
    const float w = room.x - 2 * margin;
    const float h = room.y - 2 * margin;
    float scale = 1;
    if (size.x > 0 && w < size.x) {
        scale = std::max(0.0f, w / size.x);
    }
    // Height is tested at the scale the width left: an 800 x 800 box with 600 x 400 free goes to
    // 0.75, then to 0.5. Margins that use up the room give 0.
    if (size.y > 0 && h < size.y * scale) {
        scale = std::max(0.0f, h / size.y);
    }
    return scale;
}

}  // namespace kit
