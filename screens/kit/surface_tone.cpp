#include "screens/kit/surface_tone.h"

#include "platform/engine/game_object.h"

namespace kit {

Surface SurfaceTone::Under(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* tone = o->GetComponent<SurfaceTone>()) {
            return tone->surface;
        }
    }
    return Surface::Dark;
}

}  // namespace kit
