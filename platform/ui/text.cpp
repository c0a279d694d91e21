/*
 * Holds a text with its style and measures it through the engine's backend. Setters that can alter
 * the measured size mark the layout changed, while colour and alignment only mark the component
 * changed. During layout, OnLayout() can then set the object's width from preferredWidth().
 */
#include "platform/ui/text.h"

#include "platform/engine/assign_changed.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

void Text::DescribeDrawing(DrawItem& item) const {
    // The first Text of an object is the one drawn.
    if (item.text == nullptr) {
        item.text = this;
    }
}

void Text::SetText(std::string text) {
    if (AssignChanged(text_, std::move(text))) {
        MarkLayoutChanged();
    }
}

void Text::SetFontSize(int size) {
    if (AssignChanged(fontSize_, size)) {
        MarkLayoutChanged();
    }
}

void Text::SetColor(Color color) {
    if (AssignChanged(color_, color)) {
        MarkChanged();
    }
}

void Text::SetAlignment(TextAlign align) {
    if (AssignChanged(alignment_, align)) {
        MarkChanged();
    }
}

void Text::SetFitWidth(bool fit) {
    if (AssignChanged(fitWidth_, fit)) {
        MarkLayoutChanged();
    }
}

float Text::preferredWidth() const {
    // The last measurement is reused until the text or font size differs. The setters need not
    // reset it, since the key is compared here on each call.
    if (measuredSize_ != fontSize_ || measuredText_ != text_) {
        measuredWidth_ = engine().backend().MeasureTextWidth(text_, fontSize_);
        measuredText_ = text_;
        measuredSize_ = fontSize_;
    }
    return measuredWidth_;
}

float Text::preferredHeight() const {
    // Depends on the font size alone, so it is one line's height whatever the text holds.
    return engine().backend().LineHeight(fontSize_);
}

void Text::OnLayout() {
    if (fitWidth_) {
        Transform& t = transform();
        // Only the width follows the text; the height is kept.
        t.SetSize({preferredWidth(), t.size().y});
    }
}

}  // namespace engine
