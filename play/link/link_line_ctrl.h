#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "play/selection/cell_key.h"

// One link line: a bar image anchored at the middle of its starting edge; its
// position is where the line starts, its turn the way it runs, its width the
// line's length and its height the line's thickness.
class LinkLineCtrl : public engine::Component {
  public:
    engine::Vector2 m_sharSize{};
    float m_lineWidth = 0;
    float m_cLength = 0;

    // The cell size; the thickness is the current line width of the level.
    void SetLineSize(engine::Vector2 size);
    // Shows sprite and lays the line from the first position to the second.
    // isInit marks a line being reset.
    void SetLineShow(bool isInit, const engine::Sprite& sprite,
                     const std::array<engine::Vector3, 2>& linePosition, CellKey startInfo,
                     CellKey endInfo);
    // Destroys every child of the line (effects attached to a hint line).
    void ClearAllEffect();
};
