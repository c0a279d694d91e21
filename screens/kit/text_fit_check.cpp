/*
 * Walks an object tree depth first and lists the texts that break the look's size rules.
 * CheckTextFit owns the list and Walk appends to it, so faults come out parent before child. One
 * text can add several faults, as the width, height and size checks run independently.
 */
#include "screens/kit/text_fit_check.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "screens/kit/comfort.h"

namespace kit {

using engine::GameObject;

namespace {

// Half a unit of slack for measurements summed in floats.
constexpr float kSlack = 0.5f;

void Walk(const GameObject& object, const Look& look, std::vector<TextFitFault>& faults) {
    // An inactive object ends the walk here, so its whole subtree goes unchecked.
    if (!object.activeInHierarchy()) {
        return;
    }
    const auto* text = object.GetComponent<engine::Text>();
    // An empty or fully transparent text is passed over, but its children are still walked below.
    if (text != nullptr && !text->text().empty() && text->color().a > 0.0f) {
        const engine::Vector2 box = object.transform().size();
        const auto* role = object.GetComponent<TextRole>();
        // Without a role the asked size is the current one, so the height check below cannot fire
        // for such a text.
        const int asked = role != nullptr ? role->baseSize : text->fontSize();
        const auto fault = [&](std::string why) {
            faults.push_back({object.Path(), text->text(), std::move(why)});
        };
        if (!text->fitWidth() && text->preferredWidth() > box.x + kSlack) {
            fault("wider than its box: " + std::to_string(text->preferredWidth()) + " > " +
                  std::to_string(box.x));
        }
        if (text->fontSize() > asked && text->preferredHeight() > box.y + kSlack) {
            fault("taller than its box: " + std::to_string(text->preferredHeight()) + " > " +
                  std::to_string(box.y));
        }
        if (role != nullptr) {
            const int wanted = role->Wanted(look);
            const int floor = role->Floor(look);
            // At most one size fault per text: below the floor is reported as such, and only a
            // size from the floor up to the wanted one is tested for room.
            if (text->fontSize() < floor) {
                fault("size " + std::to_string(text->fontSize()) + " below its least " +
                      std::to_string(floor));
            } else if (text->fontSize() < wanted) {
                // Smaller than the look's size only when one size more would not fit.
                engine::Backend& metrics = object.engine().backend();
                const int next = text->fontSize() + 1;
                // Only width is measured: at size 30 with 36 wanted, it is a fault if the text at
                // 31 still fits the box's width.
                const bool room = metrics.MeasureTextWidth(text->text(), next) <= box.x + kSlack;
                if (room) {
                    fault("size " + std::to_string(text->fontSize()) + " below " +
                          std::to_string(wanted) + " with room for more");
                }
            }
        }
    }
    for (const auto& child : object.children()) {
        Walk(*child, look, faults);
    }
}

}  // namespace

std::vector<TextFitFault> CheckTextFit(const GameObject& root, const Look& look) {
    std::vector<TextFitFault> faults;
    Walk(root, look, faults);
    return faults;
}

}  // namespace kit
