#pragma once

#include <string>

#include "platform/engine/math.h"

namespace engine {

// A picture known by name. The desktop backend draws it from its procedural
// recipe; the engine needs only its name and native size.
struct Sprite {
    std::string name;
    Vector2 nativeSize{};

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
