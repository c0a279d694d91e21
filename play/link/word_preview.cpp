/*
 * Puts new text in the label at once but sets its width a moment later, in a routine, so for that
 * moment the text stands in the width it had before.
 */
#include "play/link/word_preview.h"

#include "board/text_codec.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

void WordPreview::SetPreviewWord(const std::u16string& sWord) {
    m_sWord = sWord;
    if (m_textWord) {
        m_textWord->SetText(WordGame::TextCodec::ToUtf8(sWord));
    }
    // Only a hidden label takes the start size; one already showing keeps its width until FitWidth
    // runs, so it does not snap back to 65 at each new letter.
    if (!gameObject().activeSelf()) {
        transform().SetSize({kStartWidth, kHeight});
        gameObject().SetActive(true);
    }
    StartRoutine(FitWidth());
}

void WordPreview::HideWordPreview() {
    gameObject().SetActive(false);
}

engine::Routine WordPreview::FitWidth() {
    // The text is measured in the layout step, after this frame.
    co_await engine::Wait(0.0001f);
    if (m_textWord) {
        const float width = m_textWord->preferredWidth() + kPadding;
        transform().SetSize({width, transform().size().y});
    }
}
