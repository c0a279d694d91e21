#include "platform/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"

namespace engine {

void Button::Awake() {
    if (gameObject().GetComponent<TouchArea>() == nullptr) {
        gameObject().AddComponent<TouchArea>();
    }
}

void Button::Click() {
    if (!interactable_ || !isActiveAndEnabled()) {
        return;
    }
    // A handler may add or clear handlers (or destroy the button's object,
    // which only takes effect at the end of the frame): run a copy.
    const auto handlers = handlers_;
    for (const auto& h : handlers) {
        if (h) {
            h();
        }
    }
}

}  // namespace engine
