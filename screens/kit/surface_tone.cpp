/*
 * Keeps a surface on an object and finds it by walking up from the object itself, so the nearest
 * mark wins.
 */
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

void MarkSurface(engine::GameObject& object, Surface surface) {
    // An existing tone is changed in place, so marking twice leaves one tone with the latest
    // surface.
    auto* tone = object.GetComponent<SurfaceTone>();
    if (tone == nullptr) {
        tone = &object.AddComponent<SurfaceTone>();
    }
    tone->surface = surface;
}

}  // namespace kit
