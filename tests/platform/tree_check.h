#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace enginetest {

// Describes what is wrong with the engine's scene tree: a null entry in the
// roots or in a children list, a child that names another parent, an object
// held twice, or (between frames) an object whose destruction was asked for
// or done that is still in the tree. Empty when the tree is sound.
inline std::string TreeFaults(const engine::Engine& e) {
    std::string faults;
    std::set<const engine::GameObject*> seen;
    auto walk = [&](auto&& self, const std::shared_ptr<engine::GameObject>& o,
                    const engine::GameObject* parent, const std::string& where) -> void {
        if (!o) {
            faults += "null entry under " + where + "; ";
            return;
        }
        if (!seen.insert(o.get()).second) {
            faults += o->Path() + " is held twice; ";
            return;
        }
        if (o->parent() != parent) {
            faults += o->Path() + " names another parent than " + where + "; ";
        }
        if (o->destroyPending()) {
            faults += o->Path() + " was destroyed but is still in the tree; ";
        }
        for (const auto& child : o->children()) {
            self(self, child, o.get(), o->Path());
        }
    };
    for (const auto& root : e.roots()) {
        walk(walk, root, nullptr, "the roots");
    }
    return faults;
}

}  // namespace enginetest
