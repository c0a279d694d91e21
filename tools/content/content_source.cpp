/*
 * Reads a folder of text sources into one ContentSource, the input of the builder. Load drives the
 * rest: the readers of levels, challenges and themes check the keys of a record first, then parse
 * its ids, difficulties and word lists into structs that remember where they stood. They share one
 * map of two-part words, so the order in which Load reads the files decides which spelling of a
 * word is kept. A fault is thrown as a ContentError that starts with its place, so the first one
 * ends the load.
 */
#include "tools/content/content_source.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "data/content_error.h"
#include "data/content_json.h"
#include "tools/content/source_reader.h"
#include "tools/content/word_letters.h"

namespace {

// Always throws. The callers rely on this: they dereference an optional or convert a number right
// after the check that calls it.
void Fail(const std::string& where, const std::string& reason) {
    throw ContentError(where + ": " + reason);
}

// Unknown keys are looked for before missing ones, so a record with "titel" for "title" is
// reported for the misspelt key and not for the absent one. Once this returns, the required keys
// can be read with fields.at() and hold text.
void ExpectKeys(const SourceRecord& record, const std::set<std::string>& allowed,
                const std::vector<std::string>& required) {
    for (const std::string& key : record.order) {
        if (!allowed.contains(key)) {
            Fail(record.Where(key), "unknown key \"" + key + "\"");
        }
    }
    for (const std::string& key : required) {
        if (!record.Has(key) || record.fields.at(key).value.empty()) {
            Fail(record.Where(key), "the record needs a non-empty \"" + key + "\"");
        }
    }
}

// Needs the key to be present, which ExpectKeys ensures. Nine digits at most keep the value at
// 999999999 or below, inside a 32-bit int, so std::stoi cannot overflow. A leading zero is
// refused, which rules out 0 itself and a second spelling of an id, such as 07 for 7.
int ParseId(const SourceRecord& record, const std::string& key) {
    const std::string& text = record.fields.at(key).value;
    const bool digits = !text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    if (!digits || text.front() == '0') {
        Fail(record.Where(key),
             "\"" + key + "\" must be a positive whole number, found \"" + text + "\"");
    }
    return std::stoi(text);
}

LevelDifficulty ParseDifficultyField(const SourceRecord& record) {
    const std::string& text = record.fields.at("difficulty").value;
    const auto difficulty = ParseDifficulty(text);
    if (!difficulty) {
        Fail(record.Where("difficulty"),
             "difficulty must be easy, medium, hard or pro, found \"" + text + "\"");
    }
    return *difficulty;
}

using TwoPartWords = std::map<std::string, std::string>;

// Reads both normal.txt and infinite.txt. Levels keep the order of their records, and two-part
// words are added to what earlier files left in the map.
std::vector<SourceLevel> ReadLevels(const std::filesystem::path& path, const std::string& name,
                                    TwoPartWords& twoPart) {
    std::vector<SourceLevel> levels;
    for (const SourceRecord& record : SourceReader::ReadRecords(path, name)) {
        ExpectKeys(record, {"id", "title", "difficulty", "words"},
                   {"id", "title", "difficulty", "words"});
        SourceLevel level;
        level.where = record.Where();
        level.id = ParseId(record, "id");
        level.title = record.fields.at("title").value;
        level.difficulty = ParseDifficultyField(record);
        level.words = ContentSource::ParseWords(record.fields.at("words").value,
                                                record.Where("words"), &twoPart);
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<SourceChallenge> ReadChallenges(const std::filesystem::path& path,
                                            const std::string& name, TwoPartWords& twoPart) {
    std::vector<SourceChallenge> challenges;
    for (const SourceRecord& record : SourceReader::ReadRecords(path, name)) {
        ExpectKeys(record, {"id", "title", "medium", "hard", "pro"},
                   {"id", "title", "medium", "hard", "pro"});
        SourceChallenge challenge;
        challenge.where = record.Where();
        challenge.id = ParseId(record, "id");
        challenge.title = record.fields.at("title").value;
        // The order of the keys fixes the index in challenge.words: 0 is medium, 1 hard, 2 pro.
        const std::array<std::string, 3> keys = {"medium", "hard", "pro"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            challenge.words[i] = ContentSource::ParseWords(record.fields.at(keys[i]).value,
                                                           record.Where(keys[i]), &twoPart);
        }
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}

// Appends to `themes`. A theme record opens a theme and the level records after it join it until
// the next one: theme, level, level, theme, level gives two themes with two levels and one.
void ReadThemes(const std::filesystem::path& path, const std::string& name,
                LevelDifficulty difficulty, TwoPartWords& twoPart,
                std::vector<SourceTheme>& themes) {
    // Each file starts its own themes: a level never joins a theme of another file.
    bool themeInFile = false;
    for (const SourceRecord& record : SourceReader::ReadRecords(path, name)) {
        if (record.Has("theme")) {
            ExpectKeys(record, {"theme"}, {"theme"});
            themes.push_back(
                SourceTheme{record.Where(), record.fields.at("theme").value, difficulty, {}});
            themeInFile = true;
            continue;
        }
        ExpectKeys(record, {"level", "id", "sentence", "words"},
                   {"level", "id", "sentence", "words"});
        // Testing `themes` for emptiness would not do, as it may hold themes of an earlier file.
        // The check also keeps back() below from running on an empty vector.
        if (!themeInFile) {
            Fail(record.Where(), "a level record comes before the first theme record");
        }
        SourceThemeLevel level;
        level.where = record.Where();
        level.title = record.fields.at("level").value;
        level.sentenceId = ParseId(record, "id");
        level.sentence = record.fields.at("sentence").value;
        level.words = ContentSource::ParseWords(record.fields.at("words").value,
                                                record.Where("words"), &twoPart);
        themes.back().levels.push_back(std::move(level));
    }
}

}  // namespace

// Splits the list at commas and joins a two-part word into one: "SUN, ICE CREAM" gives SUN and
// ICECREAM, and the map gets ICECREAM with "ICE CREAM". With a null `twoPart` the spacing is not
// recorded.
std::vector<std::string> ContentSource::ParseWords(const std::string& value,
                                                   const std::string& where,
                                                   std::map<std::string, std::string>* twoPart) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so that an empty list or a comma at the end
    // yields an empty word and fails. For "A," the second round starts at 2, the size, while for
    // "A" start becomes 2, past the size of 1, and the loop ends.
    while (start <= value.size()) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const std::string written = SourceReader::Trim(value.substr(start, comma - start));
        start = comma + 1;
        if (written.empty()) {
            Fail(where, "empty word in the list (two commas in a row, or one at an end)");
        }
        const std::size_t space = written.find(' ');
        if (std::ranges::count(written, ' ') > 1) {
            Fail(where, "word \"" + written + "\" may hold at most one space");
        }
        const std::optional<std::string> first = WordLetters::Spelled(written.substr(0, space));
        // Without a space the second part is an empty string and not nullopt, so the check below
        // passes. The case must be split off because npos + 1 wraps to 0 and would spell the whole
        // word twice.
        const std::optional<std::string> second =
            space == std::string::npos ? std::string()
                                       : WordLetters::Spelled(written.substr(space + 1));
        if (!first || !second) {
            Fail(where, "word \"" + written +
                            "\" may hold only the letters A to Z and Ñ (accents are dropped: "
                            "Á, É, Í, Ó, Ú and Ü)");
        }
        // emplace keeps the entry that is already there, so the first spacing read for a joined
        // word wins.
        if (space != std::string::npos && twoPart != nullptr) {
            twoPart->emplace(*first + *second, *first + " " + *second);
        }
        words.push_back(*first + *second);
    }
    return words;
}

// Drops every space, so a phrase of several words becomes one. The length is taken with
// WordLetters::Count because a letter such as Ñ is two bytes in UTF-8. An entry that cannot be
// spelled or is too short gives nullopt, which ReadBlockList skips without a fault.
std::optional<std::string> ContentSource::BlockListWord(const std::string& entry) {
    std::string joined = entry;
    std::erase(joined, ' ');
    std::optional<std::string> word = WordLetters::Spelled(joined);
    if (!word || WordLetters::Count(*word) < kShortestBlockedWord) {
        return std::nullopt;
    }
    return word;
}

// The set makes the result sorted and free of duplicates, even when two files hold the same word.
// A folder that cannot be opened yields no files and so ends in the same error as an empty one.
std::vector<std::string> ContentSource::ReadBlockList(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw ContentError("blocklist/: holds no .txt file; the boards need a block list");
    }
    std::ranges::sort(files);
    std::set<std::string> words;
    for (const std::filesystem::path& file : files) {
        const std::string name = "blocklist/" + file.filename().string();
        for (const SourceField& line : SourceReader::ReadLines(file, name)) {
            if (std::optional<std::string> word = BlockListWord(line.value)) {
                words.insert(std::move(*word));
            }
        }
    }
    return {words.begin(), words.end()};
}

// Replaces whole top-level keys and does not merge inside them: a base of {"a": {"x": 1, "y": 2}}
// with {"a": {"x": 5}} loses y. A key the base lacks is added.
std::string ContentSource::MergedTuning(const std::string& baseText,
                                        const std::string& overridesText,
                                        const std::string& overridesName) {
    nlohmann::json merged = ContentJson::Parse(baseText, "../tuning.json");
    const nlohmann::json overrides = ContentJson::Parse(overridesText, overridesName);
    // items() would walk an array too, with its indexes as keys, so anything but an object is
    // refused first.
    if (!overrides.is_object()) {
        throw ContentError(overridesName + ": needs an object of the keys that differ");
    }
    for (const auto& [key, value] : overrides.items()) {
        merged[key] = value;
    }
    return merged.dump(2);
}

// For a language other than English, `folder` must sit directly inside the English source folder
// and be given without a trailing slash, because the base tuning is read through parent_path().
ContentSource ContentSource::Load(const std::filesystem::path& folder,
                                  const ContentLanguage& language) {
    ContentSource source;
    source.language = language;
    source.normal = ReadLevels(folder / "normal.txt", "normal.txt", source.twoPartWords);
    source.infinite = ReadLevels(folder / "infinite.txt", "infinite.txt", source.twoPartWords);
    source.challenges =
        ReadChallenges(folder / "challenge.txt", "challenge.txt", source.twoPartWords);
    for (LevelDifficulty difficulty : kAllDifficulties) {
        std::string lower = ToString(difficulty);
        std::ranges::transform(lower, lower.begin(),
                               [](char c) { return static_cast<char>(std::tolower(c)); });
        std::vector<SourceTheme>& themes = source.themes[static_cast<std::size_t>(difficulty)];
        // A difficulty's themes: those of themes/<difficulty>.txt, if there is one, then
        // one file each in themes/<difficulty>/, in the order of their names.
        const std::filesystem::path single = folder / "themes" / (lower + ".txt");
        if (std::filesystem::exists(single)) {
            ReadThemes(single, "themes/" + lower + ".txt", difficulty, source.twoPartWords, themes);
        }
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // With an error code passed in, a missing folder gives an empty walk instead of an
        // exception, so a difficulty may do without one.
        for (const auto& entry :
             std::filesystem::directory_iterator(folder / "themes" / lower, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                files.push_back(entry.path());
            }
        }
        // Directory order is unspecified, so without the sort the order of the themes could differ
        // between machines. Names compare as text: 10.txt comes before 2.txt.
        std::ranges::sort(files);
        for (const std::filesystem::path& file : files) {
            ReadThemes(file, "themes/" + lower + "/" + file.filename().string(), difficulty,
                       source.twoPartWords, themes);
        }
    }
    for (const SourceField& line : SourceReader::ReadLines(folder / "book.txt", "book.txt")) {
        source.book.push_back(SourceBookLine{"book.txt:" + std::to_string(line.line), line.value});
    }
    source.blocklist = ReadBlockList(folder / "blocklist");
    source.tuningText = SourceReader::ReadText(folder / "tuning.json", "tuning.json");
    if (!language.IsEnglish()) {
        source.tuningText = MergedTuning(
            SourceReader::ReadText(folder.parent_path() / "tuning.json", "../tuning.json"),
            source.tuningText, "tuning.json");
    }
    source.commonWords =
        language.wordListKind == ContentLanguage::WordList::SizeGraded
            ? CommonWords::LoadLists(language.wordLists)
            : CommonWords::LoadWordFile(language.wordLists, language.wordListPackage);
    // Must follow the assignment above, which replaces commonWords as a whole and would discard an
    // allow list added earlier.
    source.commonWords.AddAllowList(
        SourceReader::ReadText(folder / "allowlist.txt", "allowlist.txt"), "allowlist.txt");
    return source;
}
