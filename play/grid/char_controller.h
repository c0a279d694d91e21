#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {
class Text;
}

// One letter cell of the grid: its key, its letter, whether it belongs to a
// found word (then its letter stays white) and the words passing through it.
// The cell object carries the letter's text as its first child, a rectangle
// and a touch area, and the tag "Char".
class CharController : public engine::Component {
  public:
    // The letter's normal colour.
    engine::Color YellowColor;
    int m_rowNum = 0;
    int m_colNum = 0;
    // One letter.
    std::u16string m_charStr;
    bool m_isClicked = false;
    engine::Ref<engine::Text> m_charText;
    std::vector<std::u16string> m_listWord;

    void SetRowNum(int num) { m_rowNum = num; }
    int GetRowNum() const { return m_rowNum; }
    void SetColNum(int num) { m_colNum = num; }
    int GetColNum() const { return m_colNum; }
    bool GetIsClicked() const { return m_isClicked; }
    void SetCharStr(std::u16string str);
    const std::u16string& GetCharStr() const { return m_charStr; }

    void SetFontSize(int size);
    // The cell's rectangle and its touch area.
    void SetObjectSize(float sizeX, float sizeY);
    void SetWordOfChar(const std::u16string& sWord);
    int GetWordsNumOfChar() const { return static_cast<int>(m_listWord.size()); }

    // Setting the flag turns the letter white; clearing it keeps the colour.
    void SetIsClicked(bool isClick);
    void SetColorWhite();
    // The normal colour, unless the cell belongs to a found word.
    void ResetColor();

    static constexpr const char* kTag = "Char";

  protected:
    // Takes the text widget of the first child.
    void Awake() override;

  private:
    void SetLetterColor(engine::Color color);
};
