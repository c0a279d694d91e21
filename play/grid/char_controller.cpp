/*
 * Runs one grid cell's letter: its string, size, colour and the shake for a wrong try. Awake finds
 * the text in child 0, and the other methods skip the drawing when there is none. m_isClicked
 * decides who owns the colour: while it is set, ResetColor and the shake's fade leave the letter
 * alone.
 */
#include "play/grid/char_controller.h"

#include <algorithm>
#include <cmath>

#include "board/text_codec.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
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

// The object is resized first, because the touch area takes its size from it.
void CharController::SetObjectSize(float sizeX, float sizeY) {
    transform().SetSize({sizeX, sizeY});
    if (auto* area = gameObject().GetComponent<engine::TouchArea>()) {
        area->FollowObjectSize();
    }
    if (m_charText) {
        m_charText->transform().SetSize({sizeX, sizeY});
    }
}

// A word already listed is ignored, so each stays in the list once, in the order first given.
void CharController::SetWordOfChar(const std::u16string& sWord) {
    if (std::find(m_listWord.begin(), m_listWord.end(), sWord) == m_listWord.end()) {
        m_listWord.push_back(sWord);
    }
}

// Clearing the flag leaves the letter white until ResetColor is called.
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
    if (!m_isClicked) {
        SetLetterColor(YellowColor);
    }
}

void CharController::SetLetterColor(engine::Color color) {
    if (m_charText) {
        m_charText->SetColor(color);
    }
}

void CharController::ShakeWrong() {
    engine::Text* text = m_charText.get();
    if (text == nullptr || kWrongSeconds <= 0) {
        return;
    }
    engine::Transform& letter = text->gameObject().transform();
    const engine::Color flash = WrongColor;
    engine::Ref<CharController> self = this;
    // `letter` is a plain reference to the child's transform, so the Ref to the cell is tested
    // before it is touched.
    engine::DoFloat(gameObject(), 0, 1, kWrongSeconds, [self, flash, &letter](float t) {
        CharController* cell = self.get();
        if (cell == nullptr) {
            return;
        }
        // Two swings each way, dying out, while the flash fades back to the letter's colour.
        constexpr float kTurns = 2;
        // At t = 0.125 the sine is 1 and the offset is 0.875 of kWrongSwing; at t = 0.375 it is
        // -0.625 of it. The swing is about x = 0, where the letter must rest.
        const float swing = std::sin(t * kTurns * 2 * 3.14159265f) * kWrongSwing * (1 - t);
        engine::Vector3 at = letter.localPosition();
        at.x = t >= 1 ? 0 : swing;
        letter.SetLocalPosition(at);
        if (t >= 1) {
            cell->ResetColor();
            return;
        }
        // A cell clicked during the shake stays white but goes on swinging.
        if (!cell->m_isClicked) {
            const engine::Color& to = cell->YellowColor;
            cell->SetLetterColor({flash.r + (to.r - flash.r) * t, flash.g + (to.g - flash.g) * t,
                                  flash.b + (to.b - flash.b) * t, 1});
        }
    });
}
