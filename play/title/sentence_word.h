#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// One word of a theme sentence, with the punctuation it carries; also the
// flying copy of a found word on its way into the sentence. The object's own
// text (a soft shadow under m_textWord) sets the word's width.
class SentenceWord : public engine::Component {
  public:
    // Word status: set by the title part, never set back.
    static constexpr int kStatusNew = -1;
    static constexpr int kStatusPlain = 0;    // not one of the level's words
    static constexpr int kStatusWaiting = 1;  // waits to be collected
    static constexpr int kStatusCollected = 2;

    // Set with the template. Entry 1: the text of a waiting word; entry 2: of
    // a collected one.
    std::array<engine::Color, 3> m_colorText{};
    engine::Ref<engine::Text> m_textWord;
    // The mark under a waiting word, as wide as the word; the coloured
    // background of a flying copy.
    engine::Ref<engine::Image> m_imgLine;
    engine::Sprite m_spriteWordBg;  // what a flying copy turns into when it lands
    // The letters of a flying copy: dark, since the word backgrounds are light.
    engine::Color m_colorFlyText = engine::Color::White();

    std::string m_sWord;  // the word's letters only
    int m_nStatus = kStatusNew;

    // Shows sWord and keeps its letters; the word takes the width of its text.
    void SetSentenceWord(const std::string& sWord);
    // The letters in upper case: what is compared with the level's words.
    std::string GetWordValue() const;
    void SetWordStatus(int nStatus);
    // The size of the mark, which is the word's size.
    engine::Vector2 GetWordSize() const;
    // Turns the word into a flying copy on the word background matching the
    // link-line picture spr.
    void SetFlyWord(const engine::Sprite& spr);
    // The landing of a flying copy: the background turns into the landing
    // picture, the text goes, and the copy fades away and is destroyed.
    void PlayEffect();
    // Flies this copy onto target: it scales to 1 and moves to the target's
    // position over kFlySeconds, trailing the flying-word trail when there is
    // one; on arrival it lands and the target is collected.
    void FlyTo(SentenceWord& target);

    static bool IsALetter(char c);

    // How far the fade of a landed copy lowers its alpha, and how often.
    static constexpr float kFadeStep = 0.1f;
    static constexpr float kFadeInterval = 0.05f;
    static constexpr float kFlySeconds = 0.5f;
    // The flying copy's background reaches this far around its text.
    static constexpr engine::Vector2 kFlyPadding{16, 6};

  private:
    engine::Text* OwnText() const;
    // Fits the bar under the word to its letters.
    void UnderlineLettersOnly(const std::string& sWord);
    engine::Routine HideWordBg();
};
