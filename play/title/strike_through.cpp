/*
 * Sets the parent's text colour anew on every update, so a colour set elsewhere does not last
 * while this runs.
 */
#include "play/title/strike_through.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

void StrikeThrough::Update(float /*dt*/) {
    if (auto* parent = gameObject().parent(); parent != nullptr) {
        if (auto* text = parent->GetComponent<engine::Text>(); text != nullptr) {
            text->SetColor(quietColour);
        }
    }
}
