/*
 * Reads built assets back and sets out their counts as a Markdown table. Read turns the asset
 * files into a BuiltContent, and Table works from that object alone without touching the disk. The
 * counts stand in arrays of four indexed by difficulty, easy to pro, so an index is also a table
 * column. Normal levels are sorted into columns by the size of their grid, Infinite levels and
 * themes by the list that holds them.
 */
#include "tools/content/content_stats.h"

#include <array>
#include <sstream>

#include "board/board.h"
#include "data/content_json.h"
#include "tools/content/source_reader.h"

namespace {

using Row = std::array<std::string, 4>;  // easy, medium, hard, pro

// The difficulty of a board by its grid size, -1 for none of the four.
int BoardDifficulty(const std::string& json) {
    WordGame::Board board;
    // Text that is not valid JSON throws here and ends the table; -1 is only for a board that
    // loads but has a size of no difficulty.
    board.FromJson(nlohmann::ordered_json::parse(json));
    const auto difficulty = DataTuning::DifficultyOfBoardSize(board.rowCount, board.colCount);
    // The number is used directly as an array index, so it relies on the enumerators running from
    // 0 for easy to 3 for pro.
    return difficulty ? static_cast<int>(*difficulty) : -1;
}

std::string Total(const std::array<int, 4>& counts) {
    return std::to_string(counts[0] + counts[1] + counts[2] + counts[3]);
}

// Counts 1, 2, 3, 4 with the total "10" give "| what | 1 | 2 | 3 | 4 | 10 |". The total comes as
// text because not every row ends in a plain sum.
void Line(std::ostringstream& out, const std::string& what, const std::array<int, 4>& counts,
          const std::string& total) {
    out << "| " << what;
    for (int count : counts) {
        out << " | " << count;
    }
    out << " | " << total << " |\n";
}

}  // namespace

// Each loader is tied to a position in kAssetFiles, from 0 for themes to 5 for tuning. A change in
// the order of that list has to be made here too, or a file goes to the wrong loader.
BuiltContent ContentStats::Read(const std::filesystem::path& folder) {
    const auto parse = [&](const char* file) {
        return ContentJson::Parse(SourceReader::ReadText(folder / file, file), file);
    };
    BuiltContent content;
    content.themes = ContentJson::ThemeFromJson(parse(ContentBuilder::kAssetFiles[0]), "themes");
    content.book = ContentJson::SentenceFromJson(parse(ContentBuilder::kAssetFiles[1]), "book");
    content.infinite =
        ContentJson::InfiniteFromJson(parse(ContentBuilder::kAssetFiles[2]), "infinite");
    content.challenge =
        ContentJson::ChallengeFromJson(parse(ContentBuilder::kAssetFiles[3]), "challenge");
    content.normal = ContentJson::NormalFromJson(parse(ContentBuilder::kAssetFiles[4]), "normal");
    content.tuning = DataTuning::FromJson(parse(ContentBuilder::kAssetFiles[5]), "tuning");
    return content;
}

std::string ContentStats::Table(const BuiltContent& content) {
    std::array<int, 4> normal{};
    // Positions count from 1, which leaves 0 free to mean that no level of this size was seen.
    std::array<int, 4> firstNormal{};
    for (std::size_t i = 0; i < content.normal.NormalList.size(); ++i) {
        const int d = BoardDifficulty(content.normal.NormalList[i].sJson);
        // A board of another size is left out of every column, so the total of the row can be
        // lower than the number of Normal levels.
        if (d >= 0) {
            ++normal[static_cast<std::size_t>(d)];
            // Only the first level of a size is stored: one at index 0 is written as 1, and later
            // ones find a non-zero entry.
            if (firstNormal[static_cast<std::size_t>(d)] == 0) {
                firstNormal[static_cast<std::size_t>(d)] = static_cast<int>(i) + 1;
            }
        }
    }
    std::array<int, 4> infinite{};
    for (LevelDifficulty d : kAllDifficulties) {
        infinite[static_cast<std::size_t>(d)] =
            static_cast<int>(SearchConfig::ListOf(content.infinite, d)->size());
    }
    const int puzzles = static_cast<int>(content.challenge.challengeList.size());
    // A puzzle has a medium, a hard and a pro board but no easy one. The last cell therefore gives
    // the number of puzzles and not the sum: 30 puzzles show 0, 30, 30, 30 and "30 puzzles", not
    // 90.
    const std::array<int, 4> challenge = {0, puzzles, puzzles, puzzles};
    std::array<int, 4> themes{};
    std::array<int, 4> longThemes{};
    std::array<int, 4> themeLevels{};
    for (LevelDifficulty difficulty : kAllDifficulties) {
        const std::size_t d = static_cast<std::size_t>(difficulty);
        const auto& themeList = *SearchConfig::ListOf(content.themes, difficulty);
        themes[d] = static_cast<int>(themeList.size());
        for (const auto& theme : themeList) {
            themeLevels[d] += static_cast<int>(theme.LevelList.size());
            // Strictly more than 20: a theme of 20 levels is not counted, one of 21 is.
            longThemes[d] += theme.LevelList.size() > 20 ? 1 : 0;
        }
    }

    std::ostringstream out;
    out << "| content | easy | medium | hard | pro | all |\n";
    out << "|---|---|---|---|---|---|\n";
    Line(out, "Normal levels (by grid size)", normal, Total(normal));
    // Written without Line because a cell may be "-", and the last one stays blank since a sum of
    // positions means nothing.
    out << "| first Normal level of the size";
    for (int first : firstNormal) {
        out << " | " << (first == 0 ? std::string("-") : std::to_string(first));
    }
    out << " | |\n";
    Line(out, "Infinite levels", infinite, Total(infinite));
    Line(out, "Challenge boards (one per daily puzzle)", challenge,
         std::to_string(puzzles) + " puzzles");
    Line(out, "themes", themes, Total(themes));
    Line(out, "themes of more than 20 levels", longThemes, Total(longThemes));
    Line(out, "theme levels (sentences)", themeLevels, Total(themeLevels));
    // The book is not divided by difficulty, so four cells stay blank and the size lands in the
    // "all" column.
    out << "| book entries | | | | | " << content.book.SentenceList.size() << " |\n";
    return out.str();
}
