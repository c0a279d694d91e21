/*
 * The upper-cased key decides whether a word is new; only then is the word, as written, appended
 * to the list.
 */
#include "board/word_set.h"

#include "board/text_codec.h"

namespace WordGame {

bool WordSet::Add(const std::u16string& word) {
    if (!keys.insert(TextCodec::ToUpper(word)).second) {
        return false;
    }
    words.push_back(word);
    return true;
}

bool WordSet::Contains(const std::u16string& word) const {
    return keys.contains(TextCodec::ToUpper(word));
}

}  // namespace WordGame
