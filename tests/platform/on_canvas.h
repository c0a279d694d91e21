#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace enginetest {

// Lists, one a line, what is drawn beyond the edges of the engine's canvas:
// every active object with a visible image or a text whose world rectangle
// reaches more than `tolerance` units past an edge, with that rectangle.
// What lies inside a mask is clipped by it, so the mask stands for it (a
// scrolled list's rows may run past the screen; its window may not). An
// object and all below it are skipped while `skip` says so.
template <class Skip>
std::string OffCanvas(const engine::Engine& engine, Skip skip, float tolerance = 1) {
    const engine::Vector2 half = engine.canvasSize() * 0.5f;
    std::ostringstream out;
    auto walk = [&](auto&& self, const engine::GameObject& o) -> void {
        if (!o.activeSelf() || o.destroyPending() || skip(o)) {
            return;
        }
        const auto* image = o.GetComponent<engine::Image>();
        const auto* text = o.GetComponent<engine::Text>();
        const bool masks = o.GetComponent<engine::RectMask>() != nullptr;
        const bool drawn = (image != nullptr && image->enabled() && image->color().a > 0.01f) ||
                           (text != nullptr && text->enabled() && !text->text().empty());
        if (drawn || masks) {
            const engine::Vector2 c = o.transform().worldCenter();
            const engine::Vector2 s = o.transform().worldSize() * 0.5f;
            if (c.x - s.x < -half.x - tolerance || c.x + s.x > half.x + tolerance ||
                c.y - s.y < -half.y - tolerance || c.y + s.y > half.y + tolerance) {
                out << o.Path() << " from " << std::lround(c.x - s.x) << ","
                    << std::lround(c.y - s.y) << " to " << std::lround(c.x + s.x) << ","
                    << std::lround(c.y + s.y) << "\n";
            }
        }
        if (masks) {
            return;
        }
        for (const auto& child : o.children()) {
            self(self, *child);
        }
    };
    for (const auto& root : engine.roots()) {
        walk(walk, *root);
    }
    return out.str();
}

inline std::string OffCanvas(const engine::Engine& engine, float tolerance = 1) {
    return OffCanvas(
        engine, [](const engine::GameObject&) { return false; }, tolerance);
}

}  // namespace enginetest
