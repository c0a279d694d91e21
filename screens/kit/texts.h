#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screens/kit/text_table.h"

namespace kit {

// Every text a screen shows comes from the table of the language in use, by a
// stable dotted key; English until another language is chosen:
//
//     kit::Label(card, "Title", kit::Tr("home.normal.title"), kit::Style::Title);
//     kit::Tr("home.normal.note", {{"n", level}});           // "Level 1,234"
//     kit::TrCount("home.challenge.streak", days);           // "Streak: 2 days in a row"
//
// A key the language lacks shows the English text and is reported once in the
// debug log; a key no table has shows the key itself.

// A value for a "{name}" of a text: words as given, numbers grouped as the
// language in use writes them.
struct TextArg {
    TextArg(std::string_view name, std::string value);
    TextArg(std::string_view name, const char* value);
    TextArg(std::string_view name, int value);
    TextArg(std::string_view name, long long value);

    std::string name;
    std::string text;
    std::optional<long long> number;  // formatted by the book that fills it in
};

// The table sources built into the program, by language code.
struct TableSource {
    const char* language;
    std::string_view text;
};
std::vector<TableSource> BuiltInTableSources();

// The tables of every language and the one in use (English until another is
// chosen). A fault of a table source is logged and its line left out.
class TextBook {
  public:
    explicit TextBook(const std::vector<TableSource>& sources);
    // The book of the tables built into the program, which the screens read.
    static TextBook& BuiltIn();

    std::string Tr(std::string_view key, std::initializer_list<TextArg> args = {});
    // The plural form of the key that `count` takes, with "{n}" the count.
    std::string TrCount(std::string_view key, long long count,
                        std::initializer_list<TextArg> args = {});
    std::string FormatNumber(long long value) const { return inUse().FormatNumber(value); }

    // The languages with a table, English first.
    std::vector<std::string> languages() const;
    // The table of a language (English for one without a table).
    const TextTable& table(std::string_view language) const;
    // Chooses the language of the texts built from now on; English for one without a table.
    void Use(std::string_view language);
    const std::string& language() const { return inUse().language(); }

  private:
    const TextTable& english() const { return tables_.front(); }
    const TextTable& inUse() const { return tables_[current_]; }
    void ReportOnce(std::string_view key, std::string_view language);
    template <typename Lookup>
    std::string Resolve(std::string_view key, Lookup lookup);
    std::vector<std::pair<std::string, std::string>> Values(
        std::initializer_list<TextArg> args) const;

    std::vector<TextTable> tables_;  // English first
    std::size_t current_ = 0;
    // The keys already reported missing, so that a text built every frame logs once.
    std::set<std::string, std::less<>> reported_;
};

// The built-in book's texts, for the views.
std::string Tr(std::string_view key, std::initializer_list<TextArg> args = {});
std::string TrCount(std::string_view key, long long count,
                    std::initializer_list<TextArg> args = {});
// A number as the language in use writes it.
std::string FormatNumber(long long value);

}  // namespace kit
