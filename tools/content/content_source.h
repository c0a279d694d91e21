#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/level_difficulty.h"
#include "tools/content/common_words.h"
#include "tools/content/content_language.h"

// A Normal or Infinite level as written in normal.txt or infinite.txt.
struct SourceLevel {
    std::string where;  // "file:line" of the record
    int id = 0;
    std::string title;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    std::vector<std::string> words;  // upper case, two-part words joined
};

// One daily puzzle of challenge.txt: boards for Medium, Hard and Pro.
struct SourceChallenge {
    std::string where;
    int id = 0;
    std::string title;
    std::array<std::vector<std::string>, 3> words;  // Medium, Hard, Pro
};

struct SourceThemeLevel {
    std::string where;
    std::string title;
    int sentenceId = 0;
    std::string sentence;
    std::vector<std::string> words;  // upper case
};

struct SourceTheme {
    std::string where;
    std::string name;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    std::vector<SourceThemeLevel> levels;
};

struct SourceBookLine {
    std::string where;
    std::string themeName;
};

// Everything under content/src, parsed but not yet checked against the limits of
// each difficulty (that is the builder's work).
struct ContentSource {
    ContentLanguage language = ContentLanguage::English();
    std::vector<SourceLevel> normal;
    std::vector<SourceLevel> infinite;
    std::vector<SourceChallenge> challenges;
    std::array<std::vector<SourceTheme>, 4> themes;  // indexed by LevelDifficulty
    std::vector<SourceBookLine> book;
    // What a board can spell of the block list: upper case, sorted, no repeats.
    std::vector<std::string> blocklist;
    std::string tuningText;  // tuning.json as written
    // The words a level may use: the system's common-word lists and allowlist.txt.
    CommonWords commonWords;
    // Two-part words as written ("ICE CREAM"), by their joined form.
    std::map<std::string, std::string> twoPartWords;

    // Reads every file of the source folder of a language, and the language's common-word
    // list. A language other than English keeps only what differs from the English tuning in
    // its tuning.json, read over the tuning.json of the folder above. Fails with a
    // ContentError naming the file and line of the first fault.
    static ContentSource Load(const std::filesystem::path& folder,
                              const ContentLanguage& language = ContentLanguage::English());

    // The tuning a language's overrides make of the English tuning: every top-level key of
    // `overrides` replaces the base's or is added.
    static std::string MergedTuning(const std::string& baseText, const std::string& overridesText,
                                    const std::string& overridesName);

    // The block list of the files in `folder` (blocklist/*.txt, in name order): one entry a
    // line, `#` lines are comments, each kept as BlockListWord takes it. Fails with a
    // ContentError when the folder holds no list.
    static std::vector<std::string> ReadBlockList(const std::filesystem::path& folder);
    // What a board can spell of one entry: the entry without its spaces as a board spells it
    // (WordLetters), or nullopt for one holding anything but letters or shorter than three
    // letters.
    static std::optional<std::string> BlockListWord(const std::string& entry);
    // Shorter blocked words would keep most boards from being made at all.
    static constexpr std::size_t kShortestBlockedWord = 3;

    // A word list: comma separated, letters with at most one inner space, spelled as a
    // board spells them (WordLetters: upper case, accents dropped, Ñ kept) and joined. `where`
    // names the field in messages. Two-part words are also recorded in `twoPart`, when given, as
    // written in upper case.
    static std::vector<std::string> ParseWords(
        const std::string& value, const std::string& where,
        std::map<std::string, std::string>* twoPart = nullptr);
};
