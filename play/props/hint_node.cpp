/*
 * Keeps the stretch of a word that a prop has revealed and lays the hint line over it. The end
 * cell is the whole state of progress: hinting sets it from a letter count, reminding walks it to
 * the last letter, and completeness is read from its distance to the start. Both ways finish by
 * laying the line again between the two cells.
 */
#include "play/props/hint_node.h"

#include <array>
#include <cstdlib>

#include "platform/engine/game_object.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/link_line_ctrl.h"
#include "play/link/ray_get_char_info.h"

void HintNode::InitHintNode(CellKey startPos, CellKey endPos, std::u16string sWord,
                            engine::Ref<LinkLineCtrl> line, engine::Ref<CharPart> grid) {
    m_posStart = startPos;
    m_posEnd = endPos;
    m_sWord = std::move(sWord);
    m_LinkLineCtrl = std::move(line);
    m_grid = std::move(grid);
}

void HintNode::SetLineTop() {
    if (LinkLineCtrl* line = m_LinkLineCtrl.get()) {
        line->gameObject().SetAsLastSibling();
    }
}

// Rows are compared whenever the word changes row, so a diagonal is measured by its rows. Five
// letters from row 2 to row 6 differ by 4, the index of the last letter.
bool HintNode::IsComplete(CellStep posDirect) const {
    const int last = static_cast<int>(m_sWord.size()) - 1;
    if (posDirect.dy != 0) {
        return std::abs(m_posEnd.Row() - m_posStart.Row()) == last;
    }
    return std::abs(m_posEnd.Col() - m_posStart.Col()) == last;
}

bool HintNode::HintLetter(CellStep posDirect, int nHintNum) {
    if (IsComplete(posDirect)) {
        return true;
    }
    // Counted from the start cell, not from the old end, so a resumed count of 3 lands two steps
    // on in one call.
    m_posEnd = CellKey(m_posStart.Row() + posDirect.dy * (nHintNum - 1),
                       m_posStart.Col() + posDirect.dx * (nHintNum - 1));
    LayLine();
    return IsComplete(posDirect);
}

void HintNode::RemindWord(CellStep posDirect) {
    // A word of no letters has nothing to extend over.
    for (std::size_t i = 0; i < m_sWord.size() && !IsComplete(posDirect); ++i) {
        m_posEnd = CellKey(m_posEnd.Row() + posDirect.dy, m_posEnd.Col() + posDirect.dx);
    }
    LayLine();
}

// Without the line, the grid or either cell nothing is drawn, but the new end cell stays recorded.
void HintNode::LayLine() {
    LinkLineCtrl* line = m_LinkLineCtrl.get();
    CharPart* grid = m_grid.get();
    RayGetCharInfo* ray = grid != nullptr ? grid->m_ray.get() : nullptr;
    if (line == nullptr || grid == nullptr || ray == nullptr) {
        return;
    }
    const CharController* start = grid->CellAt(m_posStart);
    const CharController* end = grid->CellAt(m_posEnd);
    if (start == nullptr || end == nullptr) {
        return;
    }
    const engine::Vector3 a = start->transform().localPosition();
    const engine::Vector3 b = end->transform().localPosition();
    const std::array<engine::Vector3, 2> positions = {engine::Vector3{a.x, a.y, 0},
                                                      engine::Vector3{b.x, b.y, 0}};
    line->SetLineShow(false, ray->HintLineSprite, positions, m_posStart, m_posEnd);
}
