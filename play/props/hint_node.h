#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "play/selection/cell_key.h"

class CharPart;
class LinkLineCtrl;

// The step from one letter of a placed word to the next: dx columns and dy
// rows (the placement's horizontal and vertical direction numbers).
struct CellStep {
    int dx = 0;
    int dy = 0;
};

// A marker of one word that a prop revealed: the word, its first cell, its
// last revealed cell and the hint line over them. A plain object held by one
// of CharPart's marker lists.
class HintNode {
  public:
    CellKey m_posStart;
    CellKey m_posEnd;
    std::u16string m_sWord;
    engine::Ref<LinkLineCtrl> m_LinkLineCtrl;
    // The grid whose cells the line is laid over.
    engine::Ref<CharPart> m_grid;

    void InitHintNode(CellKey startPos, CellKey endPos, std::u16string sWord,
                      engine::Ref<LinkLineCtrl> line, engine::Ref<CharPart> grid);
    CellKey GetHintStartPos() const { return m_posStart; }
    const std::u16string& GetHintWord() const { return m_sWord; }
    // Puts the marker's line, while it exists, in front of every other line.
    void SetLineTop();

    // Reveals the word up to its letter nHintNum (counted from 1) and lays the
    // line over the revealed letters; true when the whole word is revealed. A
    // marker already over the whole word stays as it is.
    bool HintLetter(CellStep posDirect, int nHintNum);
    // Extends the marker over the whole word.
    void RemindWord(CellStep posDirect);
    // The marker covers every letter of its word.
    bool IsComplete(CellStep posDirect) const;

  private:
    void LayLine();
};
