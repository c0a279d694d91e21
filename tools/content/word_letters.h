#pragma once

#include <optional>
#include <string>
#include <string_view>

// The letters a word of the content is written in. Words go on the board in capitals without
// accents, the way word puzzles print them: Á, É, Í, Ó, Ú and Ü lose their marks, while Ñ is a
// letter of its own (AÑO and ANO are two words). Words are kept as upper-case UTF-8, so their
// length and their reversal count letters, not bytes.
class WordLetters {
  public:
    // The board letter a written character stands for (A to Z or Ñ, upper case), or nullopt for
    // any other character.
    static std::optional<char16_t> BoardLetter(char16_t written);

    // The word as the board spells it, or nullopt when it holds anything but letters.
    static std::optional<std::string> Spelled(std::string_view written);

    // The letters of an upper-case UTF-8 word.
    static std::size_t Count(std::string_view word);
    // The word read backwards, letter by letter.
    static std::string Reversed(std::string_view word);
};
