#include "platform/ui/text.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

float Text::preferredWidth() const {
    if (measuredSize_ != fontSize_ || measuredText_ != text_) {
        measuredWidth_ = engine().backend().MeasureTextWidth(text_, fontSize_);
        measuredText_ = text_;
        measuredSize_ = fontSize_;
    }
    return measuredWidth_;
}

float Text::preferredHeight() const {
    return engine().backend().LineHeight(fontSize_);
}

void Text::OnLayout() {
    if (fitWidth_) {
        Transform& t = transform();
        t.SetSize({preferredWidth(), t.size().y});
    }
}

}  // namespace engine
