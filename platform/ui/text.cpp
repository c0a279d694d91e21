#include "platform/ui/text.h"

#include "platform/engine/engine.h"

namespace engine {

float Text::preferredWidth() const {
    return engine().backend().MeasureTextWidth(text_, fontSize_);
}

float Text::preferredHeight() const {
    return engine().backend().LineHeight(fontSize_);
}

}  // namespace engine
