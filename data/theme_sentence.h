#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SearchConfig {

// How a theme level's sentence is cut into the words the title part shows, and
// what each of them is compared with. The content builder, the title part and
// the content tests all cut a sentence here, so that what the builder accepts
// as a word to find is what the player sees waiting in the sentence.
class ThemeSentence {
  public:
    struct Token {
        std::string text;   // what the title part shows, with the marks it carries
        std::string value;  // what is compared with the level's words (see Value)
        bool operator==(const Token&) const = default;
    };

    // A token closes at each space (a space after a mark gives an empty
    // token) and after each mark, except an apostrophe or a hyphen that comes
    // after a letter of the token: "farmer's" and "six-sided" stay whole, so
    // that no line of the title part ever starts at such a mark. A token still
    // open at the end is dropped; a sentence ends with a mark.
    static std::vector<Token> Cut(std::string_view sentence);

    // The letters of a shown word in upper case, without the marks before and
    // after it; an apostrophe or hyphen after one of its letters is kept, so
    // that a joined word (FARMER'S, FARMERS', SIX-SIDED) never equals a word to
    // find, whose letters are letters only.
    static std::string Value(std::string_view text);

    static bool IsLetter(char c);
    // An apostrophe or a hyphen: the marks that may stand inside a word.
    static bool IsJoiner(char c);
};

}  // namespace SearchConfig
