#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_tuning.h"
#include "data/search_config.h"
#include "tools/content/content_source.h"

// The assets built from the sources, as the game loads them.
struct BuiltContent {
    SearchConfig::NormalData normal;
    SearchConfig::InfiniteData infinite;
    SearchConfig::ChallengeData challenge;
    SearchConfig::ThemeConfig themes;
    SearchConfig::SentenceConfig book;
    DataTuning tuning;
    // The block list as boards can spell it, for the boards the game generates while it runs.
    std::vector<std::string> blocklist;
};

// Checks the sources against the limits of each difficulty, generates every board
// of a Normal, Infinite and challenge level with the project's generator and a seed
// fixed by the level, and writes the assets. Every fault is a ContentError whose
// message starts with the file and line and names the level.
class ContentBuilder {
  public:
    // The file names of the built assets, relative to the output folder.
    static constexpr std::array<const char*, 7> kAssetFiles = {
        "Asset/ThemeItem.json",        "Asset/SentenceItem.json",  "GameData/InfiniteData.json",
        "GameData/ChallengeData.json", "GameData/NormalData.json", "GameData/Tuning.json",
        "GameData/BlockList.json"};

    // Seeds tried for one board before the builder gives up on it.
    static constexpr int kAttemptsPerBoard = 64;
    // Seeds whose layouts all leave a word out before the board is declared too small.
    static constexpr int kSeedsBeforeNoRoom = 4;
    // Threads that lay boards out side by side; the machine may run other builds.
    static constexpr unsigned kBoardThreads = 4;
    // The longest theme sentence, in characters. The title part shows a sentence on
    // two lines of about 620 canvas pixels in a 32-pixel font: some 34 characters of
    // running text a line, about 32 once words are wrapped whole.
    static constexpr std::size_t kSentenceMaxChars = 64;
    // A theme board is laid out while the game runs, from a seed the builder cannot
    // know: its words must fit with every one of these seeds, each within this many
    // sampled layouts.
    static constexpr int kThemeFitSeeds = 4;
    static constexpr int kThemeFitSamples = 100;
    // How often one word may appear across all Normal levels.
    static constexpr int kMostNormalUses = 3;
    // The most an Infinite level may share with a Normal level: the shared words as
    // a part of the two levels' words together.
    static constexpr double kMostSharedWithNormal = 0.6;

    // Inside each grid size of Normal and each difficulty of Infinite, the last third of the
    // levels asks for at least this many times the letters a level of the first third does.
    static constexpr double kRampGrowth = 1.15;
    // The most of a daily puzzle's Hard and Pro words that may repeat a word of its easier
    // boards or its plural (a Hard word a Medium one, a Pro word a Medium or Hard one).
    static constexpr double kMostDailyRepeats = 0.15;

    static BuiltContent Build(const ContentSource& source);
    // Builds the English content of `sources` into `out`, then every other language whose
    // folder `sources` holds (ContentLanguage::Others) into the folder of the same name in
    // `out`. A fault in a language's sources names its folder before the file.
    static void BuildAll(const std::filesystem::path& sources, const std::filesystem::path& out);
    // Writes the assets into a new folder beside `folder` and swaps it in whole; anything else
    // the old folder held moves into the new one.
    static void Write(const BuiltContent& content, const std::filesystem::path& folder);

    // What the free cells of a board are drawn from, and the words no board may spell.
    struct BoardFiller {
        std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::vector<std::int32_t> weights;  // parallel to letters; empty for equal
        std::vector<std::string> blocklist;
    };

    // The board JSON text of a level: the words laid out on a grid of the size, each
    // readable in exactly one place, and no block-list word readable anywhere but inside
    // one of the words along its line. `level` names the level in messages. Safe to call
    // from several threads at once.
    static std::string GenerateBoard(const WordGame::DifficultyInfo& info,
                                     const std::vector<std::string>& words,
                                     const BoardFiller& filler, const std::string& level);

    // The words of a theme level that the game's generator left off its board with
    // any of the kThemeFitSeeds seeds of the level; empty when every layout held them
    // all.
    static std::vector<std::string> ThemeWordsLeftOut(const WordGame::DifficultyInfo& info,
                                                      const std::vector<std::string>& words,
                                                      const std::string& level);

    // The seed of attempt `attempt` for a level: a hash of the level's name, so that
    // adding a level does not change the boards of the others.
    static std::uint64_t SeedFor(const std::string& level, int attempt);
};
