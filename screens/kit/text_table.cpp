/*
 * Reads "key = text" lines into a lookup table and prepares its texts for display. Parse goes
 * through the source line by line, skipping a bad line and noting it rather than stopping, so a
 * table always comes back. Find and FindCounted then look texts up, FormatNumber writes numbers in
 * the table's language, and the two placeholder functions work on a text alone, without the table.
 */
#include "screens/kit/text_table.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

namespace {

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Accepts "challenge.title"; refuses "title" (no dot), ".title", "a..b" and capitals, since each
// dot must stand between two words.
bool IsKey(std::string_view key) {
    if (key.empty() || key.front() == '.' || key.back() == '.') {
        return false;
    }
    char previous = 0;
    for (const char c : key) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && c != '.') {
            return false;
        }
        if (c == '.' && previous == '.') {
            return false;
        }
        previous = c;
    }
    return key.find('.') != std::string_view::npos;
}

}  // namespace

TextTable TextTable::Parse(std::string_view language, std::string_view source,
                           std::vector<Fault>* faults) {
    TextTable table;
    table.language_ = std::string(language);
    const auto fault = [faults](int line, std::string reason) {
        // Faults are optional: with a null list the same lines are skipped silently.
        if (faults != nullptr) {
            faults->push_back({line, std::move(reason)});
        }
    };
    int number = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        const std::string_view raw = source.substr(0, end);
        // The last line may lack a newline; then end is npos and the whole rest is consumed.
        // Otherwise end + 1 drops the newline too, which guarantees that the loop ends.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        // Counted before blank lines and comments are skipped, so faults carry the source's own
        // line numbers, from 1.
        ++number;
        const std::string_view line = Trim(raw);
        // A '#' marks a comment only at the start of a line; later on it belongs to the text.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            fault(number, "no '=' between key and text");
            continue;
        }
        // Split at the first '=', so a text may contain more of them.
        const std::string_view key = Trim(line.substr(0, equals));
        if (!IsKey(key)) {
            fault(number, "key \"" + std::string(key) + "\" is not a dotted lower-case name");
            continue;
        }
        // emplace leaves an existing entry alone, so the first text for a key wins and the repeat
        // is only reported. An empty text is accepted.
        if (!table.texts_.emplace(std::string(key), std::string(Trim(line.substr(equals + 1))))
                 .second) {
            fault(number, "key " + std::string(key) + " given twice");
        }
    }
    return table;
}

std::optional<std::string> TextTable::Find(std::string_view key) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// For key "moves" and count 1 this tries "moves.one", then "moves.other"; nullopt means that
// neither exists.
std::optional<std::string> TextTable::FindCounted(std::string_view key, long long count) const {
    std::string name(key);
    name += '.';
    name += PluralForm(count);
    if (std::optional<std::string> text = Find(name)) {
        return text;
    }
    // A language whose texts read the same for every count may give one form only.
    return Find(std::string(key) + ".other");
}

std::vector<std::string> TextTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(texts_.size());
    for (const auto& [key, text] : texts_) {
        keys.push_back(key);
    }
    return keys;
}

std::string TextTable::FormatNumber(long long value) const {
    const bool negative = value < 0;
    // Digits of the magnitude, least significant first; unsigned so that the
    // most negative value has one too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits;
    // Runs at least once, so that zero yields "0" and not an empty string.
    do {
        digits += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    const char separator = language_ == "es" ? '.' : ',';
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Digits run from the right here, so a separator goes in after every third: 1250 builds
        // "052,1", which the reversal turns into "1,250", or "1.250" for "es".
        if (i > 0 && i % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    // Appended last so that the reversal brings it to the front.
    if (negative) {
        out += '-';
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string_view TextTable::PluralForm(long long count) const {
    // English and Spanish both take the singular for exactly one.
    return count == 1 ? "one" : "other";
}

// Copies the text from left to right, resuming after each closing brace, so a filled-in value is
// never searched for placeholders itself.
std::string FillPlaceholders(std::string_view text,
                             const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find('}', open);
        // With no closing brace left, the loop stops and the tail is copied as it stands.
        if (close == std::string_view::npos) {
            break;
        }
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // If a name is listed twice, its first value is used.
        const auto it = std::find_if(values.begin(), values.end(),
                                     [name](const auto& value) { return value.first == name; });
        if (it != values.end()) {
            out += it->second;
        } else {
            // An unknown name stays in the output with its braces.
            out.append(text.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

// Pairs braces as FillPlaceholders does and returns names in order of appearance, repeats
// included.
std::vector<std::string> PlaceholdersOf(std::string_view text) {
    std::vector<std::string> names;
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        names.emplace_back(text.substr(open + 1, close - open - 1));
        open = text.find('{', close);
    }
    return names;
}

}  // namespace kit
