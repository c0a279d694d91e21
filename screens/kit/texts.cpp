/*
 * Turns a key into the text on screen: a book parses one table per language, looks the key up in
 * the one in use, falls back to English and then to the key itself, and last puts the formatted
 * arguments into the text. The order of the tables carries meaning, since index 0 is taken to be
 * English. The free functions at the end share one book, so a language chosen on it with Use
 * changes the texts built later, not strings already returned.
 */
#include "screens/kit/texts.h"

#include <algorithm>

#include "platform/engine/debug_log.h"

namespace kit {

TextArg::TextArg(std::string_view key, std::string value) : name(key), text(std::move(value)) {}
TextArg::TextArg(std::string_view key, const char* value) : name(key), text(value) {}
TextArg::TextArg(std::string_view key, int value) : name(key), number(value) {}
TextArg::TextArg(std::string_view key, long long value) : name(key), number(value) {}

TextBook::TextBook(const std::vector<TableSource>& sources) {
    for (const TableSource& source : sources) {
        std::vector<TextTable::Fault> faults;
        TextTable table = TextTable::Parse(source.language, source.text, &faults);
        for (const TextTable::Fault& fault : faults) {
            engine::Debug::LogError("----string table " + std::string(source.language) + ":" +
                                    std::to_string(fault.line) + ": " + fault.reason + "----");
        }
        tables_.push_back(std::move(table));
    }
    // english() is tables_.front(), so English has to come first. The stable form keeps the other
    // languages in source order: es, en, fr becomes en, es, fr.
    std::stable_partition(tables_.begin(), tables_.end(),
                          [](const TextTable& t) { return t.language() == "en"; });
    // Without an English source an empty table stands in, so that front() and index 0 exist even
    // for an empty list of sources.
    if (tables_.empty() || tables_.front().language() != "en") {
        tables_.insert(tables_.begin(), TextTable::Parse("en", ""));
    }
}

TextBook& TextBook::BuiltIn() {
    static TextBook book(BuiltInTableSources());
    return book;
}

void TextBook::ReportOnce(std::string_view key, std::string_view language) {
    // The language is part of the entry, so a key missing from both the table in use and the
    // English one is reported once for each.
    if (reported_.insert(std::string(language) + ":" + std::string(key)).second) {
        engine::Debug::LogWarning("----text " + std::string(key) + " missing in the " +
                                  std::string(language) + " table----");
    }
}

// The text of the language in use, else English's, else the key.
template <typename Lookup>
std::string TextBook::Resolve(std::string_view key, Lookup lookup) {
    if (std::optional<std::string> text = lookup(inUse())) {
        return *text;
    }
    // Index 0 is English, which the lookup above has just searched, so only another language needs
    // the second try.
    if (current_ != 0) {
        ReportOnce(key, inUse().language());
        if (std::optional<std::string> text = lookup(english())) {
            return *text;
        }
    }
    ReportOnce(key, english().language());
    return std::string(key);
}

std::vector<std::pair<std::string, std::string>> TextBook::Values(
    std::initializer_list<TextArg> args) const {
    std::vector<std::pair<std::string, std::string>> values;
    // One place more than the arguments, for the "n" that TrCount appends.
    values.reserve(args.size() + 1);
    for (const TextArg& arg : args) {
        // Numbers are written the way of the language in use, even where Resolve fell back to the
        // English text.
        values.emplace_back(arg.name, arg.number ? FormatNumber(*arg.number) : arg.text);
    }
    return values;
}

std::string TextBook::Tr(std::string_view key, std::initializer_list<TextArg> args) {
    const std::string text =
        Resolve(key, [key](const TextTable& table) { return table.Find(key); });
    return FillPlaceholders(text, Values(args));
}

std::string TextBook::TrCount(std::string_view key, long long count,
                              std::initializer_list<TextArg> args) {
    const std::string text = Resolve(
        key, [key, count](const TextTable& table) { return table.FindCounted(key, count); });
    std::vector<std::pair<std::string, std::string>> values = Values(args);
    values.emplace_back("n", FormatNumber(count));
    return FillPlaceholders(text, values);
}

std::vector<std::string> TextBook::languages() const {
    std::vector<std::string> out;
    for (const TextTable& t : tables_) {
        out.push_back(t.language());
    }
    return out;
}

const TextTable& TextBook::table(std::string_view language) const {
    for (const TextTable& t : tables_) {
        if (t.language() == language) {
            return t;
        }
    }
    return english();
}

void TextBook::Use(std::string_view language) {
    // Starting from 0 makes an unknown language select English instead of keeping the earlier
    // choice.
    current_ = 0;
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i].language() == language) {
            current_ = i;
        }
    }
}

std::string Tr(std::string_view key, std::initializer_list<TextArg> args) {
    return TextBook::BuiltIn().Tr(key, args);
}

std::string TrCount(std::string_view key, long long count, std::initializer_list<TextArg> args) {
    return TextBook::BuiltIn().TrCount(key, count, args);
}

std::string FormatNumber(long long value) {
    return TextBook::BuiltIn().FormatNumber(value);
}

}  // namespace kit
