/*
 * Turns the level's sentence into word objects, gives each a status from the level's word list,
 * and stacks them in lines that fit the sentence node. SetUI prepares the words at once under a
 * hidden holder, and a routine moves them into lines on a later frame. m_listSentenceWord is the
 * shared state: the layout walks it in sentence order, and GetCollectWord and CollectWord search
 * it by value and status. Words and lines are held by reference and checked for null at each use,
 * since their objects may be gone by then.
 */
#include "play/title/theme_title_part.h"

#include <algorithm>

#include "data/theme_sentence.h"
#include "platform/engine/transform.h"
#include "screens/shell/template_manager.h"

void ThemeTitlePart::SetUI(const std::string& sTitle, const std::string& sSentence,
                           const std::string& sWord, const std::string& sStatus) {
    // Must come first: it fills m_sSentence and the two word lists that the next calls read.
    TitlePartBase::SetUI(sTitle, sSentence, sWord, sStatus);
    InitSentenceWords();
    InitWordStatus();
    StartRoutine(AddWordToLine());
}

void ThemeTitlePart::InitSentenceWords() {
    // Even an empty token makes a word: a space after a mark gives one.
    for (const auto& token : SearchConfig::ThemeSentence::Cut(m_sSentence)) {
        CreateWordItem(token.text);
    }
}

void ThemeTitlePart::CreateWordItem(const std::string& token) {
    auto* templates = TemplateManager::instance.get();
    if (templates == nullptr || !templates->SentenceWordTemplate.valid()) {
        return;
    }
    // The holder is made with the first word and switched off before anything is put in it, so no
    // word shows before it has a line.
    if (!m_pendingWords) {
        engine::GameObject& holder = engine::GameObject::Create("PendingWords", &gameObject());
        holder.SetActive(false);
        m_pendingWords = holder;
    }
    engine::GameObject& object =
        engine::Instantiate(templates->SentenceWordTemplate, m_pendingWords.get());
    object.transform().SetLocalScale(1);
    auto* word = object.GetComponent<SentenceWord>();
    if (word == nullptr) {
        return;
    }
    m_listSentenceWord.emplace_back(word);
    word->SetSentenceWord(token);
}

void ThemeTitlePart::InitWordStatus() {
    // Working copies, because matches are erased below while AddWordToLine still needs the full
    // lists.
    std::vector<std::string> words = m_listWord;
    std::vector<int> statuses = m_listWordStatus;
    // A word without a status counts as not found, and the index k below stays in range.
    statuses.resize(words.size(), 0);
    for (const auto& ref : m_listSentenceWord) {
        auto* word = ref.get();
        if (word == nullptr) {
            continue;
        }
        const std::string value = word->GetWordValue();
        auto match = value.empty() ? words.end() : std::find(words.begin(), words.end(), value);
        if (match == words.end()) {
            word->SetWordStatus(SentenceWord::kStatusPlain);
            continue;
        }
        // Each match uses up its list entry, so repeats pair off in order: with CAT;CAT; and 1;0;
        // the first CAT gets 2, the second 1, and a third would be plain. The index is taken
        // before the erase invalidates the iterator, and both lists lose the same position to stay
        // parallel.
        const auto k = match - words.begin();
        word->SetWordStatus(statuses[static_cast<std::size_t>(k)] + 1);
        words.erase(match);
        statuses.erase(statuses.begin() + k);
    }
}

engine::Routine ThemeTitlePart::AddWordToLine() {
    co_await engine::Wait(0.0001f);
    for (const auto& ref : m_listSentenceWord) {
        if (auto* word = ref.get()) {
            AddToSentenceLine(*word);
        }
    }
    ArrangeLines();
    // Catches repeats of a found word that InitWordStatus left waiting, such as the second CAT of
    // 1;0;.
    for (std::size_t i = 0; i < m_listWordStatus.size() && i < m_listWord.size(); ++i) {
        if (m_listWordStatus[i] == 1) {
            CollectWord(m_listWord[i]);
        }
    }
    // Only now, as destroying the holder earlier would take the words along with it.
    if (auto* holder = m_pendingWords.get()) {
        engine::Destroy(holder);
    }
}

void ThemeTitlePart::AddToSentenceLine(SentenceWord& word) {
    auto* templates = TemplateManager::instance.get();
    auto* node = m_sentenceNode.get();
    if (templates == nullptr || !templates->SentenceLineTemplate.valid() || node == nullptr) {
        return;
    }
    // Ends after at most one new line: a fresh line takes any word.
    while (!m_curSentenceLine || !m_curSentenceLine->AddSentenceWord(word)) {
        engine::GameObject& object = engine::Instantiate(templates->SentenceLineTemplate, node);
        object.transform().SetLocalScale(1);
        auto* line = object.GetComponent<SentenceLine>();
        if (line == nullptr) {
            return;
        }
        m_curSentenceLine = line;
        m_listSentenceLine.emplace_back(line);
    }
}

void ThemeTitlePart::ArrangeLines() {
    auto* node = m_sentenceNode.get();
    if (node == nullptr || m_listSentenceLine.empty()) {
        return;
    }
    float pitch = 0;
    float widest = 0;
    for (const auto& ref : m_listSentenceLine) {
        if (auto* line = ref.get()) {
            pitch = std::max(pitch, line->transform().size().y);
            // A line's content can be wider than its box, as when one word is longer than the
            // line, so both widths count.
            widest = std::max({widest, line->transform().size().x, line->GetLineWidth()});
        }
    }
    const auto count = static_cast<float>(m_listSentenceLine.size());
    const engine::Vector2 room = node->transform().size();
    float scale = 1;
    // Four lines of 46 need 184; in a node 140 high the scale becomes 140 / 184, about 0.76, and
    // the lines sit 35 apart at 52.5, 17.5, -17.5 and -52.5.
    if (pitch * count > room.y) {
        scale = room.y / (pitch * count);
    }
    if (widest > room.x) {
        scale = std::min(scale, room.x / widest);
    }
    float y = pitch * scale * (count - 1) / 2;
    for (const auto& ref : m_listSentenceLine) {
        if (auto* line = ref.get()) {
            line->transform().SetLocalScale(scale);
            line->transform().SetLocalPosition({0, y, 0});
            y -= pitch * scale;
        }
    }
}

// Ask before calling CollectWord for the same word: afterwards none waits for it and the fallback
// answers.
SentenceWord* ThemeTitlePart::GetCollectWord(const std::string& sWord) const {
    for (const auto& ref : m_listSentenceWord) {
        if (auto* word = ref.get(); word != nullptr &&
                                    word->m_nStatus == SentenceWord::kStatusWaiting &&
                                    word->GetWordValue() == sWord) {
            return word;
        }
    }
    return m_listSentenceWord.empty() ? nullptr : m_listSentenceWord.front().get();
}

void ThemeTitlePart::CollectWord(const std::string& sWord) {
    for (const auto& ref : m_listSentenceWord) {
        if (auto* word = ref.get(); word != nullptr &&
                                    word->m_nStatus == SentenceWord::kStatusWaiting &&
                                    word->GetWordValue() == sWord) {
            word->SetWordStatus(SentenceWord::kStatusCollected);
        }
    }
}
