#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/content/content_language.h"

// The rules the words of one level keep so that every word has one answer on the
// grid: no word lies inside another, read forwards or backwards (CAT in CATALOG,
// TAC in CATALOG, STAR against RATS), and no two are forms of one word (SHIP and
// SHIPS, BAKE and BAKING, CITY and CITIES).
class WordRules {
  public:
    // The first broken rule among the upper-case words, described for a message,
    // or nothing. A word written twice is left to the caller's own message.
    static std::optional<std::string> LevelProblem(
        const std::vector<std::string>& words,
        const ContentLanguage& language = ContentLanguage::English());

    // Whether one word is a plural or a simply suffixed form of the other, or both
    // are forms of a third (BAKED and BAKING).
    static bool SameWordForms(const std::string& a, const std::string& b,
                              const ContentLanguage& language = ContentLanguage::English());

    // Whether the two words are one word, or one is the other's plural (-s, -es, or y turned
    // to -ies): BIRD and BIRDS, BOX and BOXES, CITY and CITIES. In Spanish z turns to -ces
    // instead (LUZ and LUCES).
    static bool SameOrPlural(const std::string& a, const std::string& b,
                             const ContentLanguage& language = ContentLanguage::English());

    // The word and what it may be a form of: the word with a plural or a simple
    // suffix (-s, -es, -ies, -ed, -ing, -er, -est, -ly) taken off, with the usual
    // spelling changes undone (a dropped e, a doubled consonant, y turned to i).
    // Bases shorter than three letters are left out. Spanish words have their own forms:
    // plurals in -s, -es and -ces (from z), and the -o and -a of one stem.
    static std::vector<std::string> Bases(
        const std::string& word, const ContentLanguage& language = ContentLanguage::English());
};
