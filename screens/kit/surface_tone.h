#pragma once

#include "platform/engine/component.h"
#include "screens/kit/text_style.h"

namespace engine {
class GameObject;
}

namespace kit {

// Marks what an object's face is (a light panel, a coloured button), so that
// labels built anywhere below it take the colours that read on it.
class SurfaceTone : public engine::Component {
  public:
    Surface surface = Surface::Dark;

    // The surface of the nearest object from `object` up that has a tone;
    // the dark backdrop when none has.
    static Surface Under(const engine::GameObject& object);
};

// Gives an object a surface (a tone of its own, or a new one).
void MarkSurface(engine::GameObject& object, Surface surface);

}  // namespace kit
