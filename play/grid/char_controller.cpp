/*
 * Keeps a cell's letter, colour and word list, and passes changes on to the text widget found in
 * Awake. Without that widget the state is still stored and only the drawing is skipped.
 */
#include "play/grid/char_controller.h"

#include <algorithm>

#include "board/text_codec.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/text.h"

void CharController::Awake() {
    if (engine::GameObject* first = gameObject().GetChild(0)) {
        m_charText = first->GetComponent<engine::Text>();
    }
}

void CharController::SetCharStr(std::u16string str) {
    m_charStr = std::move(str);
    if (m_charText) {
        m_charText->SetText(WordGame::TextCodec::ToUtf8(m_charStr));
    }
}

void CharController::SetFontSize(int size) {
    if (m_charText) {
        m_charText->SetFontSize(size);
    }
}

void CharController::SetObjectSize(float sizeX, float sizeY) {
    transform().SetSize({sizeX, sizeY});
    // The touch area is refreshed after the resize, so that it picks up the new rectangle.
    if (auto* area = gameObject().GetComponent<engine::TouchArea>()) {
        area->FollowObjectSize();
    }
    if (m_charText) {
        m_charText->transform().SetSize({sizeX, sizeY});
    }
}

void CharController::SetWordOfChar(const std::u16string& sWord) {
    // A word is listed once however often it is reported, which keeps GetWordsNumOfChar a count of
    // distinct words.
    if (std::find(m_listWord.begin(), m_listWord.end(), sWord) == m_listWord.end()) {
        m_listWord.push_back(sWord);
    }
}

void CharController::SetIsClicked(bool isClick) {
    m_isClicked = isClick;
    if (isClick) {
        SetColorWhite();
    }
}

void CharController::SetColorWhite() {
    SetLetterColor(engine::Color::White());
}

void CharController::ResetColor() {
    // Guards found letters: a selection that is dropped can reset all its cells without checking
    // which ones must stay white.
    if (!m_isClicked) {
        SetLetterColor(YellowColor);
    }
}

void CharController::SetLetterColor(engine::Color color) {
    if (m_charText) {
        m_charText->SetColor(color);
    }
}
