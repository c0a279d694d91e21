/*
 * Decides whether words are too alike to share a level. Bases strips endings by language and lists
 * every form a word may come from; SameWordForms calls two words related when their lists share an
 * entry. LevelProblem first looks for words lying inside others, forwards or backwards, then asks
 * SameWordForms about each remaining pair, and returns the first problem found. SameOrPlural is a
 * narrower test that compares spellings directly and does not use the lists.
 */
#include "tools/content/word_rules.h"

#include <algorithm>

#include "tools/content/word_letters.h"

namespace {

constexpr std::size_t kShortestBase = 3;

// The word must be longer than the suffix, so cutting the suffix off never leaves an empty stem.
bool EndsWith(const std::string& word, const std::string& suffix) {
    return word.size() > suffix.size() &&
           word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// Skips short and repeated bases. The limit holds for the word itself too, so OX has an empty list
// and matches nothing in SameWordForms, not even OX.
void Add(std::vector<std::string>& bases, const std::string& base) {
    if (base.size() >= kShortestBase && std::ranges::find(bases, base) == bases.end()) {
        bases.push_back(base);
    }
}

// The stem left by a suffix, as written, with a dropped e put back and a doubled
// final consonant undone (BAKING: BAK, BAKE; RUNNING: RUNN, RUN).
void AddStem(std::vector<std::string>& bases, const std::string& stem) {
    // All candidates are kept, as there is no dictionary to choose between them; a stem such as
    // BAK need not be a word to link BAKED with BAKING.
    Add(bases, stem);
    Add(bases, stem + "E");
    const std::size_t n = stem.size();
    // Doubled vowels are left alone: AGREEING keeps AGREE and does not add AGRE.
    if (n >= 2 && stem[n - 1] == stem[n - 2] && !IsVowel(stem[n - 1])) {
        Add(bases, stem.substr(0, n - 1));
    }
}

}  // namespace

bool WordRules::SameOrPlural(const std::string& a, const std::string& b,
                             const ContentLanguage& language) {
    const auto pluralOf = [&](const std::string& plural, const std::string& single) {
        // Used only once the single is known to end in Y or Z, so the cut removes exactly that
        // letter: CITY gives CIT and CITIES, LUZ gives LU and LUCES.
        const std::string stem = single.substr(0, single.size() - 1);
        const char turned = language.IsEnglish() ? 'Y' : 'Z';
        return plural == single + "S" || plural == single + "ES" ||
               (EndsWith(single, std::string(1, turned)) &&
                plural == stem + (language.IsEnglish() ? "IES" : "CES"));
    };
    return a == b || pluralOf(a, b) || pluralOf(b, a);
}

std::vector<std::string> WordRules::Bases(const std::string& word,
                                          const ContentLanguage& language) {
    std::vector<std::string> bases;
    Add(bases, word);
    // Counts bytes, which equals letters here because every suffix tested is plain ASCII; a Ñ
    // before the suffix is never split.
    const auto cut = [&](std::size_t letters) { return word.substr(0, word.size() - letters); };
    if (!language.IsEnglish()) {
        // Spanish: plurals in -S, -ES and Z turned to -CES, then the masculine -O and the
        // feminine -A of one stem (GATO, GATAS, GAT).
        if (EndsWith(word, "CES")) {
            Add(bases, cut(3) + "Z");
        }
        if (EndsWith(word, "ES")) {
            Add(bases, cut(2));
        }
        if (EndsWith(word, "S")) {
            Add(bases, cut(1));
        }
        // The end is fixed before the loop adds to the list, so a stem made here is not stripped
        // again: BACALAO gives BACALA but not BACAL.
        for (std::size_t i = 0, n = bases.size(); i < n; ++i) {
            const std::string base = bases[i];
            if (EndsWith(base, "O") || EndsWith(base, "A")) {
                Add(bases, base.substr(0, base.size() - 1));
            }
        }
        return bases;
    }
    // The tests are independent and several can apply: CITIES gives CITY here, then CITI and CITIE
    // from the plain -ES and -S cuts.
    if (EndsWith(word, "IES") || EndsWith(word, "IED")) {
        Add(bases, cut(3) + "Y");
    }
    if (EndsWith(word, "IER") || EndsWith(word, "ILY")) {
        Add(bases, cut(3) + "Y");
    }
    if (EndsWith(word, "IEST")) {
        Add(bases, cut(4) + "Y");
    }
    if (EndsWith(word, "ES")) {
        Add(bases, cut(2));
    }
    if (EndsWith(word, "S")) {
        Add(bases, cut(1));
    }
    if (EndsWith(word, "ED") || EndsWith(word, "ER")) {
        AddStem(bases, cut(2));
    }
    if (EndsWith(word, "ING") || EndsWith(word, "EST")) {
        AddStem(bases, cut(3));
    }
    if (EndsWith(word, "LY")) {
        Add(bases, cut(2));
    }
    return bases;
}

bool WordRules::SameWordForms(const std::string& a, const std::string& b,
                              const ContentLanguage& language) {
    const std::vector<std::string> basesA = Bases(a, language);
    const std::vector<std::string> basesB = Bases(b, language);
    return std::ranges::any_of(basesA, [&](const std::string& base) {
        return std::ranges::find(basesB, base) != basesB.end();
    });
}

std::optional<std::string> WordRules::LevelProblem(const std::vector<std::string>& words,
                                                   const ContentLanguage& language) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Runs over ordered pairs because the two words have different roles. Equal words are
        // skipped, and so is an inner word longer than the outer one, since it cannot fit.
        for (std::size_t j = 0; j < words.size(); ++j) {
            const std::string& inner = words[i];
            const std::string& outer = words[j];
            if (i == j || inner == outer || inner.size() > outer.size()) {
                continue;
            }
            if (outer.find(inner) != std::string::npos) {
                return "word " + inner + " is part of " + outer;
            }
            const std::string backwards = WordLetters::Reversed(inner);
            if (outer.find(backwards) != std::string::npos) {
                // With equal lengths a match covers the whole word, as with STAR and RATS, so the
                // message names a reversal and not a part.
                return inner.size() == outer.size()
                           ? "word " + inner + " is " + outer + " read backwards"
                           : "word " + inner + " is part of " + outer + " read backwards";
            }
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            // Catches forms that do not contain each other, such as BAKE and BAKING; SHIP and
            // SHIPS were already reported above. The relation is symmetric, so each pair is tested
            // once.
            if (words[i] != words[j] && SameWordForms(words[i], words[j], language)) {
                return "words " + words[i] + " and " + words[j] + " are two forms of one word";
            }
        }
    }
    return std::nullopt;
}
