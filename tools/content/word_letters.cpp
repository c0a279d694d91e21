/*
 * Maps written characters to board letters one UTF-16 unit at a time, going through TextCodec so
 * that Ñ counts and reverses as one letter, not two bytes.
 */
#include "tools/content/word_letters.h"

#include <algorithm>

#include "board/text_codec.h"

using WordGame::TextCodec;

// Upper-casing first lets one table serve both cases: é becomes É, then E.
std::optional<char16_t> WordLetters::BoardLetter(char16_t written) {
    const char16_t upper = TextCodec::ToUpper(written);
    if (upper >= u'A' && upper <= u'Z') {
        return upper;
    }
    switch (upper) {
        case u'Ñ':
            return u'Ñ';
        case u'Á':
            return u'A';
        case u'É':
            return u'E';
        case u'Í':
            return u'I';
        case u'Ó':
            return u'O';
        case u'Ú':
        case u'Ü':
            return u'U';
        default:
            return std::nullopt;
    }
}

// One character without a board letter, even a space or hyphen, rejects the whole word, so
// two-part words must be joined beforehand.
std::optional<std::string> WordLetters::Spelled(std::string_view written) {
    std::u16string word;
    for (const char16_t c : TextCodec::FromUtf8(written)) {
        const std::optional<char16_t> letter = BoardLetter(c);
        if (!letter) {
            return std::nullopt;
        }
        word.push_back(*letter);
    }
    return TextCodec::ToUtf8(word);
}

std::size_t WordLetters::Count(std::string_view word) {
    return TextCodec::FromUtf8(word).size();
}

std::string WordLetters::Reversed(std::string_view word) {
    std::u16string letters = TextCodec::FromUtf8(word);
    std::reverse(letters.begin(), letters.end());
    return TextCodec::ToUtf8(letters);
}
