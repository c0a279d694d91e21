#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/level_difficulty.h"
#include "tools/content/common_words.h"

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
    std::vector<SourceLevel> normal;
    std::vector<SourceLevel> infinite;
    std::vector<SourceChallenge> challenges;
    std::array<std::vector<SourceTheme>, 4> themes;  // indexed by LevelDifficulty
    std::vector<SourceBookLine> book;
    std::vector<std::string> blocklist;  // upper case
    std::string tuningText;              // tuning.json as written
    // The words a level may use: the system's common-word lists and allowlist.txt.
    CommonWords commonWords;
    // Two-part words as written ("ICE CREAM"), by their joined form.
    std::map<std::string, std::string> twoPartWords;

    // Reads every file of the source folder, and the common-word lists of
    // `wordLists`. Fails with a ContentError naming the file and line of the first
    // fault.
    static ContentSource Load(const std::filesystem::path& folder,
                              const std::filesystem::path& wordLists = CommonWords::kSystemFolder);

    // A word list: comma separated, ASCII letters with at most one inner space,
    // upper-cased and joined. `where` names the field in messages. Two-part words
    // are also recorded in `twoPart`, when given, as written in upper case.
    static std::vector<std::string> ParseWords(
        const std::string& value, const std::string& where,
        std::map<std::string, std::string>* twoPart = nullptr);
};
