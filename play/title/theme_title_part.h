#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "play/title/sentence_line.h"
#include "play/title/sentence_word.h"
#include "play/title/title_part_base.h"

// The title part of the Theme mode: the level's sentence, laid out word by
// word in lines. Sentence words that are among the level's words wait to be
// collected; a found word flies into its place and is marked collected.
class ThemeTitlePart : public TitlePartBase {
  public:
    // Set with the template: the container of the sentence lines.
    engine::Ref<engine::GameObject> m_sentenceNode;
    std::vector<engine::Ref<SentenceLine>> m_listSentenceLine;  // top to bottom
    std::vector<engine::Ref<SentenceWord>> m_listSentenceWord;  // in sentence order
    engine::Ref<SentenceLine> m_curSentenceLine;                // receives the next word

    // Cuts the sentence into words, gives each its status and, a frame
    // later, lays the words out in lines.
    void SetUI(const std::string& sTitle, const std::string& sSentence, const std::string& sWord,
               const std::string& sStatus);
    // The first word waiting for sWord, in sentence order; when none waits,
    // the sentence's first word; null for a sentence without words.
    SentenceWord* GetCollectWord(const std::string& sWord) const;
    // Every word waiting for sWord is collected.
    void CollectWord(const std::string& sWord) override;
    engine::GameObject* GetSentenceNode() const { return m_sentenceNode.get(); }

    static bool IsALetter(char c) { return SentenceWord::IsALetter(c); }

  private:
    void InitSentenceWords();
    void CreateWordItem(const std::string& token);
    void InitWordStatus();
    engine::Routine AddWordToLine();
    void AddToSentenceLine(SentenceWord& word);
    // Stacks the lines top to bottom, centred in the sentence node, scaled
    // down together when they would not fit in it.
    void ArrangeLines();

    // Holds the new words, hidden, until the lines take them.
    engine::Ref<engine::GameObject> m_pendingWords;
};
