/*
 * Cuts a sentence into tokens in one pass, keeping the open token in `text` and, as each one
 * closes, storing it beside the form Value makes of it for comparing.
 */
#include "data/theme_sentence.h"

namespace SearchConfig {

bool ThemeSentence::IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ThemeSentence::IsJoiner(char c) {
    return c == '\'' || c == '-';
}

std::string ThemeSentence::Value(std::string_view text) {
    std::string value;
    bool afterLetter = false;
    for (char c : text) {
        if (IsLetter(c)) {
            value.push_back(c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c);
            afterLetter = true;
        } else if (IsJoiner(c) && afterLetter) {
            // A joiner leaves afterLetter set, so two in a row are both kept: a--b gives A--B.
            value.push_back(c);
        } else {
            afterLetter = false;
        }
    }
    return value;
}

std::vector<ThemeSentence::Token> ThemeSentence::Cut(std::string_view sentence) {
    std::vector<Token> tokens;
    std::string text;
    bool hasLetter = false;
    const auto close = [&] {
        tokens.push_back({text, Value(text)});
        text.clear();
        hasLetter = false;
    };
    for (char c : sentence) {
        if (c == ' ') {
            // The space itself is left out: "Go, on." gives "Go,", "" and "on.".
            close();
            continue;
        }
        text.push_back(c);
        if (IsLetter(c)) {
            hasLetter = true;
        } else if (!(IsJoiner(c) && hasLetter)) {
            close();
        }
    }
    return tokens;
}

}  // namespace SearchConfig
