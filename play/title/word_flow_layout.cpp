#include "play/title/word_flow_layout.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

void WordFlowLayout::Apply() {
    struct Entry {
        engine::GameObject* object;
        float width;
    };
    const float maxWidth = transform().size().x;
    std::vector<std::vector<Entry>> rows(1);
    float rowWidth = 0;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->destroyPending()) {
            continue;
        }
        float width = padding;
        if (auto* label = child->FindChild("Text"); label != nullptr) {
            if (auto* text = label->GetComponent<engine::Text>(); text != nullptr) {
                width += text->preferredWidth();
            }
        }
        if (!rows.back().empty() && rowWidth + width > maxWidth) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back({child.get(), width});
        rowWidth += width + spacing;
    }
    float y = rowPitch * static_cast<float>(rows.size() - 1) / 2;
    for (const auto& row : rows) {
        float total = -spacing;
        for (const auto& entry : row) {
            total += entry.width + spacing;
        }
        float x = -total / 2;
        for (const auto& entry : row) {
            auto& t = entry.object->transform();
            t.SetSize({entry.width, t.size().y});
            t.SetLocalPosition({x + entry.width / 2, y, 0});
            x += entry.width + spacing;
        }
        y -= rowPitch;
    }
}
