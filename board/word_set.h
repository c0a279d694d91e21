#pragma once

#include <string>
#include <vector>

namespace WordGame {

// A set of words that iterates in insertion order. Boards hold a handful of words, so a
// linear scan beats hashing here.
class WordSet {
  public:
    // Returns false when the word was already present.
    bool Add(const std::u16string& word);
    bool Contains(const std::u16string& word) const;
    size_t Size() const { return words.size(); }
    bool Empty() const { return words.empty(); }

    std::vector<std::u16string>::const_iterator begin() const { return words.begin(); }
    std::vector<std::u16string>::const_iterator end() const { return words.end(); }

    friend bool operator==(const WordSet&, const WordSet&) = default;

  private:
    std::vector<std::u16string> words;
};

}  // namespace WordGame
