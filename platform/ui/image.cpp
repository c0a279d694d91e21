#include "platform/ui/image.h"

#include <algorithm>

#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
    if (auto sprite = engine().sprites().Get(name)) {
        sprite_ = *sprite;
        return;
    }
    Debug::LogWarning("no sprite named \"" + std::string(name) + "\"");
    sprite_ = Sprite{std::string(name), {}};
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    transform().SetSize(sprite_.nativeSize);
}

}  // namespace engine
