/*
 * Keeps a bar's value and two colours, and offers itself to the draw item; setters mark a change
 * only when the stored value differs.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/engine/assign_changed.h"
#include "platform/engine/draw_list.h"

namespace engine {

void Slider::DescribeDrawing(DrawItem& item) const {
    // The first Slider of an object is the one drawn.
    if (item.slider == nullptr) {
        item.slider = this;
    }
}

void Slider::SetValue(float value) {
    // Clamping comes first, so -0.5 on an empty bar changes nothing.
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
