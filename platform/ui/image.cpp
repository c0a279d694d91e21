/*
 * Holds what an image looks like and hands itself to the draw item through DescribeDrawing(). Each
 * setter compares before it stores, so setting the same value again marks nothing changed.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/engine/assign_changed.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

void Image::DescribeDrawing(DrawItem& item) const {
    // The first Image of an object is the one drawn.
    if (item.image == nullptr) {
        item.image = this;
    }
}

void Image::SetSprite(Sprite sprite) {
    if (AssignChanged(sprite_, std::move(sprite))) {
        MarkChanged();
    }
}

void Image::SetSprite(std::string_view name) {
    if (auto sprite = engine().sprites().Get(name)) {
        SetSprite(*sprite);
        return;
    }
    Debug::LogWarning("no sprite named \"" + std::string(name) + "\"");
    // Stored through the other overload, so a missing sprite replaces the previous one instead of
    // leaving it showing.
    SetSprite(Sprite{std::string(name), {}});
}

void Image::SetColor(Color color) {
    if (AssignChanged(color_, color)) {
        MarkChanged();
    }
}

void Image::SetType(ImageType type) {
    if (AssignChanged(type_, type)) {
        MarkChanged();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (AssignChanged(fillMethod_, method)) {
        MarkChanged();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison: 1.5 on an already full image counts as no change.
    if (AssignChanged(fillAmount_, std::clamp(amount, 0.0f, 1.0f))) {
        MarkChanged();
    }
}

void Image::SetNativeSize() {
    // After an unknown name the native size is 0, so this shrinks the object to nothing.
    transform().SetSize(sprite_.nativeSize);
}

}  // namespace engine
