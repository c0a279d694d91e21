#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "play/selection/cell_key.h"

class LinkLineCtrl;

// A marker of one word that a prop revealed: the word, its first cell, its
// last revealed cell and the hint line over them. A plain object held by one
// of CharPart's marker lists.
class HintNode {
  public:
    CellKey m_posStart;
    CellKey m_posEnd;
    std::u16string m_sWord;
    engine::Ref<LinkLineCtrl> m_LinkLineCtrl;

    void InitHintNode(CellKey startPos, CellKey endPos, std::u16string sWord,
                      engine::Ref<LinkLineCtrl> line);
    CellKey GetHintStartPos() const { return m_posStart; }
    const std::u16string& GetHintWord() const { return m_sWord; }
    // Puts the marker's line, while it exists, in front of every other line.
    void SetLineTop();
};
