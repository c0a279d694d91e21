#include "play/title/sentence_word.h"

#include "data/data_manager.h"
#include "data/theme_sentence.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "screens/shell/template_manager.h"

bool SentenceWord::IsALetter(char c) {
    return SearchConfig::ThemeSentence::IsLetter(c);
}

engine::Text* SentenceWord::OwnText() const {
    return gameObject().GetComponent<engine::Text>();
}

void SentenceWord::SetSentenceWord(const std::string& sWord) {
    if (auto* own = OwnText()) {
        own->SetText(sWord);
        // Measured now rather than by the next layout step, so that the lines
        // can be filled before anything is drawn.
        auto& t = transform();
        t.SetSize({own->preferredWidth(), t.size().y});
    }
    if (auto* text = m_textWord.get()) {
        text->SetText(sWord);
    }
    UnderlineLettersOnly(sWord);
    // An empty word (made at a space after a mark) keeps its place in the
    // line but is not drawn, so it adds no second gap there.
    gameObject().SetActive(!sWord.empty());
    // The letters, with an apostrophe or hyphen that follows one of them: a
    // joined word ("farmer's") keeps its mark, so it is never taken for a word
    // to find.
    m_sWord.clear();
    bool afterLetter = false;
    for (char c : sWord) {
        if (IsALetter(c) || (afterLetter && SearchConfig::ThemeSentence::IsJoiner(c))) {
            m_sWord.push_back(c);
        }
        afterLetter = IsALetter(c) || (afterLetter && SearchConfig::ThemeSentence::IsJoiner(c));
    }
}

void SentenceWord::UnderlineLettersOnly(const std::string& sWord) {
    engine::Image* mark = m_imgLine.get();
    const engine::Text* own = OwnText();
    if (mark == nullptr || own == nullptr || !mark->transform().stretch()) {
        return;
    }
    // The marks before and after the letters ("shore." or a quoted word)
    // stand outside the bar under the word.
    std::size_t first = 0;
    while (first < sWord.size() && !IsALetter(sWord[first])) {
        ++first;
    }
    // Stops at first, so a token without letters gives an empty range: for "." both first and end
    // are 1, and the lead alone spans the mark.
    std::size_t end = sWord.size();
    while (end > first && !IsALetter(sWord[end - 1])) {
        --end;
    }
    engine::Backend& backend = engine::Engine::Current().backend();
    const float lead =
        first > 0 ? backend.MeasureTextWidth(sWord.substr(0, first), own->fontSize()) : 0.0f;
    // The trailing part is the full width less everything up to the last letter. For "shore." the
    // lead is 0 and the trail is what the full stop adds.
    const float trail = end < sWord.size()
                            ? own->preferredWidth() -
                                  backend.MeasureTextWidth(sWord.substr(0, end), own->fontSize())
                            : 0.0f;
    engine::Stretch s = *mark->transform().stretch();
    s.offsetMin.x = lead;
    // The right offset counts inwards as a negative value, hence the sign.
    s.offsetMax.x = -trail;
    mark->transform().SetStretch(s);
}

std::string SentenceWord::GetWordValue() const {
    return SearchConfig::ThemeSentence::Value(m_sWord);
}

void SentenceWord::SetWordStatus(int nStatus) {
    m_nStatus = nStatus;
    auto* mark = m_imgLine.get();
    auto* text = m_textWord.get();
    switch (nStatus) {
        // The text keeps the colour it has; only the waiting and collected cases recolour it.
        case kStatusPlain:
            if (mark != nullptr) {
                mark->gameObject().SetActive(false);
            }
            break;
        case kStatusWaiting:
            if (mark != nullptr) {
                mark->gameObject().SetActive(true);
            }
            if (text != nullptr) {
                text->SetColor(m_colorText[1]);
            }
            break;
        case kStatusCollected:
            if (text != nullptr) {
                text->SetColor(m_colorText[2]);
            }
            if (mark != nullptr) {
                mark->gameObject().SetActive(false);
            }
            break;
        // Any other value, kStatusNew included, shows the mark and leaves the text colour alone.
        default:
            if (mark != nullptr) {
                mark->gameObject().SetActive(true);
            }
            break;
    }
}

engine::Vector2 SentenceWord::GetWordSize() const {
    // Without a mark the size is zero, so a line's fit test sees a word that takes no width.
    return m_imgLine ? m_imgLine->transform().size() : engine::Vector2{0, 0};
}

void SentenceWord::SetFlyWord(const engine::Sprite& spr) {
    if (auto* line = m_imgLine.get()) {
        if (auto* data = DataManager::instance.get()) {
            line->SetSprite(data->GetFlyWordBg(spr));
        }
        // The mark may have been hidden by an earlier status, so it is switched on here before it
        // serves as the background.
        line->gameObject().SetActive(true);
        // The mark is a thin bar under the word; the background covers it all.
        line->transform().SetStretch(
            {{0, 0}, {1, 1}, {-kFlyPadding.x, -kFlyPadding.y}, {kFlyPadding.x, kFlyPadding.y}});
        // White leaves the picture's own colours as they are and sets the full opacity from which
        // HideWordBg counts down.
        line->SetColor(engine::Color::White());
    }
    if (auto* text = m_textWord.get()) {
        text->SetColor(m_colorFlyText);
    }
}

void SentenceWord::PlayEffect() {
    if (auto* line = m_imgLine.get()) {
        line->SetSprite(m_spriteWordBg);
    }
    if (auto* text = m_textWord.get()) {
        text->gameObject().SetActive(false);
    }
    // The own text sits on this very object, which has to stay active for the fade, so it is made
    // transparent instead of being switched off.
    if (auto* own = OwnText()) {
        own->SetColor(engine::Color::Clear());
    }
    StartRoutine(HideWordBg());
}

void SentenceWord::FlyTo(SentenceWord& target) {
    if (auto* templates = TemplateManager::instance.get();
        templates != nullptr && templates->EffectTuowei4.valid()) {
        engine::Instantiate(templates->EffectTuowei4, &gameObject());
    }
    engine::DoScale(transform(), 1, kFlySeconds);
    // References rather than plain pointers, since either word may be destroyed during the flight.
    // Each is checked by itself on arrival, so the target is collected even if the copy has gone.
    engine::Ref<SentenceWord> self = this;
    engine::Ref<SentenceWord> goal = &target;
    engine::DoMove(transform(), target.transform().position(), kFlySeconds)
        .OnComplete([self, goal] {
            if (auto* copy = self.get()) {
                copy->PlayEffect();
            }
            if (auto* word = goal.get()) {
                word->SetWordStatus(kStatusCollected);
            }
        });
}

engine::Routine SentenceWord::HideWordBg() {
    while (true) {
        // Waiting before each step lets the landing picture show at full strength first; ten waits
        // of 0.05 make the fade last about half a second.
        co_await engine::Wait(kFadeInterval);
        // Fetched again after every wait, as the image may have gone in the meantime.
        auto* line = m_imgLine.get();
        float alpha = 0;
        if (line != nullptr) {
            engine::Color colour = line->color();
            colour.a -= kFadeStep;
            line->SetColor(colour);
            alpha = colour.a;
        }
        // Ten steps of a tenth from full opacity end the fade, whatever the
        // rounding of the last one; a copy without a background goes at once.
        if (alpha <= kFadeStep * 1e-3f) {
            engine::Destroy(&gameObject());
            co_return;
        }
    }
}
