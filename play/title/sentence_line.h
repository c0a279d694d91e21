#pragma once

#include "platform/engine/component.h"
#include "platform/ui/horizontal_layout.h"

class SentenceWord;

// One line of a theme sentence: a horizontal layout row of fixed width whose
// children are its words, left to right, the row's spacing apart.
class SentenceLine : public engine::Component {
  public:
    // Places the word at the end of the line when it fits, and says whether
    // it did. A word goes onto an empty line whatever its width, so a word
    // wider than a whole line still gets one of its own.
    bool AddSentenceWord(SentenceWord& word);
    // The width the words take, each with the spacing after it.
    float GetLineWidth() const;

  private:
    float Spacing() const;
    // Shares the room left over equally at both ends, so the line is centred.
    void Centre();
};
