/*
 * Gathers the words a player may be asked to find and answers whether one is known. A factory
 * fills words_ either from graded English lists or from one file of head words; the latter also
 * sets withPlurals_, which lets Listed accept regular plurals worked out from the stored forms.
 * AddAllowList works on the filled object, as it refuses what Listed already accepts, and Contains
 * then looks at both collections. Unusable dictionary lines are passed over, while a faulty
 * allow-list line ends in a ContentError.
 */
#include "tools/content/common_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <string_view>

#include "data/content_error.h"
#include "tools/content/source_reader.h"
#include "tools/content/word_letters.h"

namespace {

// List names are "<kind>.<size>"; the kinds taken are the ones of English words
// and names, not abbreviations or contractions.
constexpr std::array<std::string_view, 5> kKinds = {
    "english-words", "british-words", "american-words", "english-upper", "english-proper-names"};

// Splits at the last dot: english-words.50 gives the kind english-words and the size 50 and is
// taken, while english-words.55 is over the limit. A name with no dot, or ending in one, is
// refused.
bool IsTakenList(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) {
        return false;
    }
    const std::string_view kind(name.data(), dot);
    if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end()) {
        return false;
    }
    const std::string size = name.substr(dot + 1);
    // A suffix such as txt is turned away here, before std::stoi, which throws on text that starts
    // with no number.
    if (!std::ranges::all_of(size,
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return false;
    }
    return std::stoi(size) <= CommonWords::kLargestSize;
}

// The entry upper-cased, or empty when it holds anything but ASCII letters
// (possessives, accented names).
std::string Normalised(const std::string& entry) {
    std::string word;
    word.reserve(entry.size());
    for (char c : entry) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127 || !std::isalpha(byte)) {
            return {};
        }
        word += static_cast<char>(std::toupper(byte));
    }
    return word;
}

}  // namespace

CommonWords CommonWords::LoadLists(const std::filesystem::path& folder) {
    CommonWords common;
    // With the error code, a folder that cannot be opened gives an empty walk instead of a
    // filesystem exception, so it ends in the ContentError for no lists below.
    std::error_code error;
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || !IsTakenList(entry.path().filename().string())) {
            continue;
        }
        ++lists;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // The carriage return of a CRLF line is no letter, so leaving it on would make
            // Normalised drop the entry.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::string word = Normalised(line);
            if (!word.empty()) {
                common.words_.insert(std::move(word));
            }
        }
    }
    if (lists == 0) {
        throw ContentError(folder.string() + ": no English word lists of size " +
                           std::to_string(kLargestSize) +
                           " or below (install the Debian package scowl)");
    }
    return common;
}

CommonWords CommonWords::LoadWordFile(const std::filesystem::path& file,
                                      const std::string& package) {
    CommonWords common;
    common.withPlurals_ = true;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (std::optional<std::string> word = WordLetters::Spelled(line); word && !word->empty()) {
            common.words_.insert(std::move(*word));
        }
    }
    // A file that cannot be opened makes the first getline fail, so a missing file and one without
    // usable words both arrive here with an empty set.
    if (common.words_.empty()) {
        throw ContentError(file.string() + ": no word list (install the Debian package " + package +
                           ")");
    }
    return common;
}

bool CommonWords::Listed(const std::string& word) const {
    if (words_.contains(word)) {
        return true;
    }
    if (!withPlurals_ || word.size() < 3 || word.back() != 'S') {
        return false;
    }
    const std::string single = word.substr(0, word.size() - 1);
    const auto isVowel = [](char c) {
        return std::string_view("AEIOU").find(c) != std::string_view::npos;
    };
    if (isVowel(single.back()) && words_.contains(single)) {
        return true;
    }
    if (!single.ends_with('E')) {
        return false;
    }
    // LUCES arrives here as the stem LUC, whose C is exchanged for Z to look up LUZ; ARBOLES
    // arrives as ARBOL and is looked up as it stands in the last line.
    const std::string stem = single.substr(0, single.size() - 1);
    if (stem.ends_with('C') && words_.contains(stem.substr(0, stem.size() - 1) + "Z")) {
        return true;
    }
    // The stem of -ES ends in a consonant, Ñ among them (its last byte is no ASCII vowel),
    // but not in Z, whose plural is -CES.
    return !stem.empty() && !isVowel(stem.back()) && stem.back() != 'Z' && words_.contains(stem);
}

void CommonWords::AddAllowList(const std::string& text, const std::string& shownName) {
    for (const SourceField& line : SourceReader::ParseLines(text)) {
        const std::string where = shownName + ":" + std::to_string(line.line);
        // Without a colon the whole line is read as the word and the reason stays empty, so a bare
        // valid word fails with the message about the reason, not the one about the form.
        const std::size_t colon = line.value.find(':');
        const std::string word =
            WordLetters::Spelled(SourceReader::Trim(line.value.substr(0, colon))).value_or("");
        const std::string reason = colon == std::string::npos
                                       ? std::string()
                                       : SourceReader::Trim(line.value.substr(colon + 1));
        if (word.empty()) {
            throw ContentError(where +
                               ": expected \"WORD: reason\" with a word of letters A to Z or Ñ");
        }
        if (reason.empty()) {
            throw ContentError(where + ": the allowed word " + word +
                               " needs a reason after a colon");
        }
        // Listed includes the derived plurals, so with a word file the plural of a listed word is
        // refused as well.
        if (Listed(word)) {
            throw ContentError(where + ": " + word +
                               " is already a common word; the allow-list keeps only the others");
        }
        if (!allowed_.emplace(word, reason).second) {
            throw ContentError(where + ": the allowed word " + word + " appears twice");
        }
    }
}

bool CommonWords::Contains(const std::string& word) const {
    return Listed(word) || allowed_.contains(word);
}
