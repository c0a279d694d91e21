#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>

// The words a player can be expected to know: the size-graded English word lists
// installed with the system's dictionaries (sizes up to 50: the common words,
// their British and American spellings, and common proper names), plus the
// content's own allow-list of words those lists lack, each with its reason.
class CommonWords {
  public:
    // The largest list size taken; larger sizes hold rare and obscure words.
    static constexpr int kLargestSize = 50;

    // Reads every list of size kLargestSize or below from the folder. Fails with a
    // ContentError when the folder holds no such list (the package is missing).
    static CommonWords LoadLists(const std::filesystem::path& folder);

    // Reads a list of head words, one a line, as Debian's word lists for languages other than
    // English give them (singular nouns, adjectives in one gender, verbs in the infinitive).
    // Entries are spelled as a board spells them (WordLetters); an entry with other characters
    // is passed over. Because such a list holds no plurals, a regular plural of one of its
    // words counts as known: -S after a vowel, -ES after a consonant, and Z turned to -CES
    // (CASA, CASAS; ARBOL, ARBOLES; LUZ, LUCES). Fails with a ContentError naming the
    // package when the file is missing or holds no word.
    static CommonWords LoadWordFile(const std::filesystem::path& file, const std::string& package);

    // Adds the allow-list: one `WORD: reason` a line, `#` lines are comments.
    // `shownName` names the file in messages.
    void AddAllowList(const std::string& text, const std::string& shownName);

    // Whether the upper-case word is known: listed in any case, or allowed.
    bool Contains(const std::string& word) const;

    std::size_t size() const { return words_.size(); }
    const std::map<std::string, std::string>& allowed() const { return allowed_; }

  private:
    bool Listed(const std::string& word) const;

    std::unordered_set<std::string> words_;  // upper case, letters only
    bool withPlurals_ = false;
    std::map<std::string, std::string> allowed_;  // word -> reason
};
