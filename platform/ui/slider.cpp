#include "platform/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
