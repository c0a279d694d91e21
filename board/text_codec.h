#pragma once

#include <string>
#include <string_view>

namespace WordGame {

// Conversions between UTF-8 text (JSON documents, the UI, the command line) and the 16-bit
// letters the board works in. Characters beyond the 16-bit range become surrogate pairs, so a
// word's length and letter positions count 16-bit units.
class TextCodec {
  public:
    // Malformed UTF-8 sequences decode to U+FFFD, one per offending byte.
    static std::u16string FromUtf8(std::string_view text);
    // Unpaired surrogates encode as U+FFFD.
    static std::string ToUtf8(std::u16string_view text);
    static std::string ToUtf8(char16_t letter);
    // The byte offset of the first malformed UTF-8 sequence, or npos when the text is valid.
    static size_t FindMalformedUtf8(std::string_view text);
    // True when every character of the text is one 16-bit letter: no surrogate halves of a
    // character beyond U+FFFF, which a grid cell cannot hold.
    static bool IsSixteenBit(std::u16string_view text);

    // Upper-cases ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters; every other
    // character, including those whose capital is more than one character (the German sharp s),
    // stays as it is.
    static char16_t ToUpper(char16_t letter);
    static std::u16string ToUpper(std::u16string_view text);
};

}  // namespace WordGame
