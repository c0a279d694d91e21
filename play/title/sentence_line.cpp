/*
 * Fills a row with words from the left until one no longer fits, and recentres the row after each
 * word it takes.
 */
#include "play/title/sentence_line.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "play/title/sentence_word.h"

float SentenceLine::Spacing() const {
    auto* row = gameObject().GetComponent<engine::HorizontalLayout>();
    return row != nullptr ? row->spacing() : 0;
}

float SentenceLine::GetLineWidth() const {
    float width = 0;
    const float spacing = Spacing();
    for (const auto& child : gameObject().children()) {
        width += child->transform().size().x + spacing;
    }
    return width;
}

bool SentenceLine::AddSentenceWord(SentenceWord& word) {
    const bool empty = gameObject().childCount() == 0;
    // The line's width already includes the gap before the new word. An exact fit is refused: 60
    // taken plus a word of 40 does not go into 100.
    if (!empty && transform().size().x <= GetLineWidth() + word.GetWordSize().x) {
        return false;
    }
    word.gameObject().SetParent(&gameObject());
    word.transform().SetLocalScale(1);
    Centre();
    return true;
}

void SentenceLine::Centre() {
    auto* row = gameObject().GetComponent<engine::HorizontalLayout>();
    if (row == nullptr) {
        return;
    }
    // What the row draws: its shown words with the spacing between them.
    float used = -Spacing();
    // Starting one spacing below zero cancels the gap after the last word: words of 30 and 50 with
    // spacing 10 use 90, which leaves a padding of 55 in a line of 200.
    for (const auto& child : gameObject().children()) {
        if (child->activeSelf()) {
            used += child->transform().size().x + Spacing();
        }
    }
    // A word wider than the line overhangs both ends evenly.
    row->SetPaddingLeft((transform().size().x - used) / 2);
    row->Apply();
}
