#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace WordGame {

// A set of words that iterates in insertion order and keeps each word as written. Words are
// compared as the game compares them, upper-cased: a found word written "cat" by another
// writer is the list word CAT. Lookups hash, so boards of any size read and check in linear
// time.
class WordSet {
  public:
    // Returns false when a word that reads the same was already present.
    bool Add(const std::u16string& word);
    bool Contains(const std::u16string& word) const;
    size_t Size() const { return words.size(); }
    bool Empty() const { return words.empty(); }

    std::vector<std::u16string>::const_iterator begin() const { return words.begin(); }
    std::vector<std::u16string>::const_iterator end() const { return words.end(); }

    friend bool operator==(const WordSet& a, const WordSet& b) { return a.words == b.words; }

  private:
    std::vector<std::u16string> words;
    std::unordered_set<std::u16string> keys;  // the words upper-cased
};

}  // namespace WordGame
