#include "play/props/hint_node.h"

#include "platform/engine/game_object.h"
#include "play/link/link_line_ctrl.h"

void HintNode::InitHintNode(CellKey startPos, CellKey endPos, std::u16string sWord,
                            engine::Ref<LinkLineCtrl> line) {
    m_posStart = startPos;
    m_posEnd = endPos;
    m_sWord = std::move(sWord);
    m_LinkLineCtrl = std::move(line);
}

void HintNode::SetLineTop() {
    if (LinkLineCtrl* line = m_LinkLineCtrl.get()) {
        line->gameObject().SetAsLastSibling();
    }
}
