#pragma once

#include <utility>

namespace engine {

// Stores value in field; true when that changed it. Setters of what is drawn
// mark the frame as changed only then, so a value set again to what it was
// (a layout every frame, a countdown writing the same text) costs no frame.
template <class T, class U>
bool AssignChanged(T& field, U&& value) {
    if (field == value) {
        return false;
    }
    field = std::forward<U>(value);
    return true;
}

}  // namespace engine
