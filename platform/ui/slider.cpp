/*
 * Keeps a bar's value and colours, marking a change only when a setter alters one; the value is
 * clamped before it is compared.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/engine/assign_changed.h"

namespace engine {

void Slider::SetValue(float value) {
    if (AssignChanged(value_, std::clamp(value, 0.0f, 1.0f))) {
        MarkChanged();
    }
}

void Slider::SetFillColor(Color c) {
    if (AssignChanged(fillColor_, c)) {
        MarkChanged();
    }
}

void Slider::SetBackColor(Color c) {
    if (AssignChanged(backColor_, c)) {
        MarkChanged();
    }
}

}  // namespace engine
