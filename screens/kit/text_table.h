#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The texts of one language by key, read from a table source:
//
//     # a comment
//     home.normal.title = Normal
//     home.normal.level = Level {n}
//     home.streak.one = Streak: {n} day in a row
//     home.streak.other = Streak: {n} days in a row
//
// A key whose text depends on a count has a line per plural form (".one", ".other").
// Numbers put into a text are grouped as the language writes them.
class TextTable {
  public:
    struct Fault {
        int line = 0;
        std::string reason;
    };

    // The table of the source; a line that is neither blank, a comment nor
    // "key = text" with a dotted key, or a key given twice, is a fault.
    static TextTable Parse(std::string_view language, std::string_view source,
                           std::vector<Fault>* faults = nullptr);

    const std::string& language() const { return language_; }
    // The text of a key; for a counted key, its base name ("home.streak").
    std::optional<std::string> Find(std::string_view key) const;
    // The form of a counted key that a count takes, or nothing when the table lacks it.
    std::optional<std::string> FindCounted(std::string_view key, long long count) const;
    // Every key as written in the source (".one" and ".other" included), sorted.
    std::vector<std::string> Keys() const;

    // Thousands grouped as the language writes them: "1,234" in English, "1.234" in Spanish.
    std::string FormatNumber(long long value) const;
    // The plural form a count takes: "one" or "other".
    std::string_view PluralForm(long long count) const;

  private:
    std::string language_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// The text with each "{name}" replaced by its value; a placeholder without a
// value stays as written, so that a missing argument shows on screen and in tests.
std::string FillPlaceholders(std::string_view text,
                             const std::vector<std::pair<std::string, std::string>>& values);

// The names of the placeholders of a text, in order of appearance.
std::vector<std::string> PlaceholdersOf(std::string_view text);

}  // namespace kit
