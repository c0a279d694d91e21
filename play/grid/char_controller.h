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
    // The letter's colour as a selection that is no word shakes it.
    engine::Color WrongColor{0.85f, 0.33f, 0.3f, 1};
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

    // The selection through the cell was no word: its letter flashes and shakes, then
    // settles back to its colour.
    void ShakeWrong();

    static constexpr const char* kTag = "Char";
    // The one place the wrong word's shake is timed (0 shows no motion, only the sound).
    static constexpr float kWrongSeconds = 0.35f;
    // How far the letter swings each way, in cell units (a cell is 100 wide).
    static constexpr float kWrongSwing = 8;

  protected:
    // Takes the text widget of the first child.
    void Awake() override;

  private:
    void SetLetterColor(engine::Color color);
};
