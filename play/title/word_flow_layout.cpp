#include "play/title/word_flow_layout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

namespace {

struct Entry {
    engine::GameObject* object;
    float width;
};

using Rows = std::vector<std::vector<Entry>>;

Rows Wrap(const std::vector<Entry>& entries, float maxWidth, float spacing) {
    Rows rows(1);
    float rowWidth = 0;
    for (const Entry& entry : entries) {
        // rowWidth already includes the gap before the next entry: at a width of 230, two entries
        // of 100 fit, as 112 + 100 = 212. An empty row takes an entry of any width, so a too long
        // word gets a row without leaving an empty one above it.
        if (!rows.back().empty() && rowWidth + entry.width > maxWidth) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rows.back().push_back(entry);
        rowWidth += entry.width + spacing;
    }
    return rows;
}

}  // namespace

void WordFlowLayout::Apply() {
    std::vector<Entry> entries;
    // A row is as tall as its tallest line (a larger text), never less than
    // the pitch asked for.
    float pitch = rowPitch;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->destroyPending()) {
            continue;
        }
        float width = padding;
        if (auto* label = child->FindChild("Text"); label != nullptr) {
            if (auto* text = label->GetComponent<engine::Text>(); text != nullptr) {
                width += text->preferredWidth();
                pitch = std::max(pitch, text->preferredHeight());
            }
        }
        entries.push_back({child.get(), width});
    }
    // Long words on a big board may need more rows than the area holds: the
    // whole list then shrinks, step by step, until its rows fit. The object
    // itself is scaled, so the entries keep their own scale for their motion.
    const engine::Vector2 room = transform().size();
    float scale = 1;
    Rows rows = Wrap(entries, room.x, spacing);
    while (scale > kMinScale + kScaleStep / 2 &&
           static_cast<float>(rows.size()) * pitch > room.y / scale) {
        scale -= kScaleStep;
        rows = Wrap(entries, room.x / scale, spacing);
    }
    transform().SetLocalScale(scale);
    float y = pitch * static_cast<float>(rows.size() - 1) / 2;
    for (const auto& row : rows) {
        float total = -spacing;
        for (const auto& entry : row) {
            total += entry.width + spacing;
        }
        float x = -total / 2;
        for (const auto& entry : row) {
            auto& t = entry.object->transform();
            t.SetSize({entry.width, std::max(t.size().y, pitch)});
            t.SetLocalPosition({x + entry.width / 2, y, 0});
            x += entry.width + spacing;
        }
        y -= pitch;
    }
}
