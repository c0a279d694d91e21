#include "board/word_set.h"

#include <algorithm>

namespace WordGame {

bool WordSet::Add(const std::u16string& word) {
    if (Contains(word)) {
        return false;
    }
    words.push_back(word);
    return true;
}

bool WordSet::Contains(const std::u16string& word) const {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace WordGame
