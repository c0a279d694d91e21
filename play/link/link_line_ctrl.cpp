/*
 * Puts the result of LineLayout onto the line's transform. SetLineSize has to come before a line
 * is laid over cells, because the cell size, thickness and diagonal it stores are what SetLineShow
 * passes on; until then they are zero.
 */
#include "play/link/link_line_ctrl.h"

#include <cmath>

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "play/link/line_layout.h"

void LinkLineCtrl::SetLineSize(engine::Vector2 size) {
    m_sharSize = size;
    m_lineWidth = static_cast<float>(DataManager::instance->GetLinkLineWidth());
    // The cell's diagonal, the extra length of a slanting line: 60 by 80 gives 100.
    m_cLength = std::sqrt(size.x * size.x + size.y * size.y);
}

void LinkLineCtrl::SetLineShow(bool isInit, const engine::Sprite& sprite,
                               const std::array<engine::Vector3, 2>& linePosition,
                               CellKey startInfo, CellKey endInfo) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
    }
    const LineLayout layout = LineLayout::Lay(isInit, linePosition[0], linePosition[1], startInfo,
                                              endInfo, m_sharSize, m_cLength, m_lineWidth);
    engine::Transform& t = transform();
    // With the pivot on the starting edge, the position is the line's start and both turn and
    // length work from there.
    t.SetPivot({0, 0.5f});
    if (!layout.keepsRotation) {
        t.SetLocalEulerAngles({0, 0, layout.rotation});
    }
    t.SetLocalPosition(layout.position);
    t.SetSize(layout.size);
}

void LinkLineCtrl::ClearAllEffect() {
    for (const auto& child : gameObject().children()) {
        engine::Destroy(child.get());
    }
}
