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
    // Where Debian's word-list package puts its size-graded lists.
    static constexpr const char* kSystemFolder = "/usr/share/dict/scowl";
    // The largest list size taken; larger sizes hold rare and obscure words.
    static constexpr int kLargestSize = 50;

    // Reads every list of size kLargestSize or below from the folder. Fails with a
    // ContentError when the folder holds no such list (the package is missing).
    static CommonWords LoadLists(const std::filesystem::path& folder);

    // Adds the allow-list: one `WORD: reason` a line, `#` lines are comments.
    // `shownName` names the file in messages.
    void AddAllowList(const std::string& text, const std::string& shownName);

    // Whether the upper-case word is known: listed in any case, or allowed.
    bool Contains(const std::string& word) const;

    std::size_t size() const { return words_.size(); }
    const std::map<std::string, std::string>& allowed() const { return allowed_; }

  private:
    std::unordered_set<std::string> words_;       // upper case, letters only
    std::map<std::string, std::string> allowed_;  // word -> reason
};
