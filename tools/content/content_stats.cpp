/*
 * Loads a folder of built content assets into one BuiltContent and turns it into two texts for
 * documentation. Table counts entries, taking a Normal level's difficulty from its grid size and
 * that of Infinite levels and themes from the list they stand in. Quality parses the Normal,
 * Infinite and Challenge boards into one shared list: the ramp lines are written while the list
 * fills, and the filler and block-list figures come from a second pass over all of it. Both take
 * the content by const reference and keep no state between calls.
 */
#include "tools/content/content_stats.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <sstream>

#include "board/board.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "data/content_json.h"
#include "tools/content/source_reader.h"

namespace {

using Row = std::array<std::string, 4>;  // easy, medium, hard, pro

// The difficulty of a board by its grid size, -1 for none of the four.
int BoardDifficulty(const std::string& json) {
    // The size is looked up in the tuning's own mapping. Table tests for -1 before it uses the
    // result as an array index, so a board of another size counts in no column.
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    const auto difficulty = DataTuning::DifficultyOfBoardSize(board.rowCount, board.colCount);
    return difficulty ? static_cast<int>(*difficulty) : -1;
}

// Suits the rows whose last cell is the plain sum of the four columns; the Challenge row passes
// its own text instead.
std::string Total(const std::array<int, 4>& counts) {
    return std::to_string(counts[0] + counts[1] + counts[2] + counts[3]);
}

// The total comes in as text because it need not be a number: the Challenge row ends in a number
// followed by "puzzles".
void Line(std::ostringstream& out, const std::string& what, const std::array<int, 4>& counts,
          const std::string& total) {
    out << "| " << what;
    for (int count : counts) {
        out << " | " << count;
    }
    out << " | " << total << " |\n";
}

WordGame::Board ParseBoard(const std::string& json) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(json));
    return board;
}

// Adds up the word lengths, so a grid cell shared by two crossing words counts once for each of
// them.
int LettersToFind(const WordGame::Board& board) {
    int letters = 0;
    for (const auto& word : board.wordList) {
        letters += static_cast<int>(word.size());
    }
    return letters;
}

std::string OneDecimal(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << value;
    return out.str();
}

// The caller keeps from + count within the list, as the index is not checked. A count of zero
// gives 0 instead of a division by zero.
double Average(const std::vector<int>& values, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += values[i];
    }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

// One line of the ramp: the letters of each block of levels, then the two thirds compared.
void RampLine(std::ostringstream& out, const std::string& what, const std::vector<int>& letters) {
    if (letters.empty()) {
        return;
    }
    // The block averages that follow all go into one table cell, separated by spaces, so the
    // number of columns stays the same however many levels there are.
    out << "| " << what << " | " << letters.size() << " |";
    // The last block may be short and is averaged over its own length: 25 levels give blocks of
    // 10, 10 and 5.
    for (std::size_t from = 0; from < letters.size(); from += ContentStats::kRampBlock) {
        out << " "
            << OneDecimal(Average(letters, from,
                                  std::min(ContentStats::kRampBlock, letters.size() - from)));
    }
    // Integer division leaves the remainder in the middle: of 25 levels a third is 8, so levels 1
    // to 8 are compared with levels 18 to 25. With one or two levels the third is 0 and the three
    // cells stay blank.
    const std::size_t third = letters.size() / 3;
    if (third > 0) {
        const double first = Average(letters, 0, third);
        const double last = Average(letters, letters.size() - third, third);
        // A ratio above 1 means the later levels ask for more letters: averages of 30.0 and 36.0
        // give 1.20.
        out << " | " << OneDecimal(first) << " | " << OneDecimal(last) << " | "
            << std::setprecision(2) << std::fixed << last / first << " |\n";
    } else {
        out << " | | | |\n";
    }
}

}  // namespace

BuiltContent ContentStats::Read(const std::filesystem::path& folder) {
    // The bare file name is passed along as the name shown in messages. ReadText fails on a path
    // that is not a regular file, so a folder lacking one of the assets gives an error and not a
    // partial result.
    const auto parse = [&](const char* file) {
        return ContentJson::Parse(SourceReader::ReadText(folder / file, file), file);
    };
    BuiltContent content;
    // The position in kAssetFiles decides which parser gets a file, here and in the lines below,
    // so a change of order in that array has to be matched in this function.
    content.themes = ContentJson::ThemeFromJson(parse(ContentBuilder::kAssetFiles[0]), "themes");
    content.book = ContentJson::SentenceFromJson(parse(ContentBuilder::kAssetFiles[1]), "book");
    content.infinite =
        ContentJson::InfiniteFromJson(parse(ContentBuilder::kAssetFiles[2]), "infinite");
    content.challenge =
        ContentJson::ChallengeFromJson(parse(ContentBuilder::kAssetFiles[3]), "challenge");
    content.normal = ContentJson::NormalFromJson(parse(ContentBuilder::kAssetFiles[4]), "normal");
    content.tuning = DataTuning::FromJson(parse(ContentBuilder::kAssetFiles[5]), "tuning");
    content.blocklist =
        ContentJson::BlockListFromJson(parse(ContentBuilder::kAssetFiles[6]), "blocklist");
    return content;
}

std::string ContentStats::Table(const BuiltContent& content) {
    std::array<int, 4> normal{};
    std::array<int, 4> firstNormal{};
    for (std::size_t i = 0; i < content.normal.NormalList.size(); ++i) {
        const int d = BoardDifficulty(content.normal.NormalList[i].sJson);
        if (d >= 0) {
            ++normal[static_cast<std::size_t>(d)];
            // Zero can stand for "none yet" because positions are stored from 1: a first hit at
            // index 0 is kept as 1, and later levels of the same size leave it alone.
            if (firstNormal[static_cast<std::size_t>(d)] == 0) {
                firstNormal[static_cast<std::size_t>(d)] = static_cast<int>(i) + 1;
            }
        }
    }
    std::array<int, 4> infinite{};
    for (LevelDifficulty d : kAllDifficulties) {
        // Infinite levels are already kept in one list per difficulty, so their boards need no
        // parsing here.
        infinite[static_cast<std::size_t>(d)] =
            static_cast<int>(SearchConfig::ListOf(content.infinite, d)->size());
    }
    const int puzzles = static_cast<int>(content.challenge.challengeList.size());
    // Each daily puzzle has a Medium, a Hard and a Pro board but no Easy one. Summing the columns
    // would count every puzzle three times, which is why this row's total is the number of
    // puzzles.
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
            // The limit is strict: a theme of exactly 20 levels is not counted, one of 21 is.
            longThemes[d] += theme.LevelList.size() > 20 ? 1 : 0;
        }
    }

    std::ostringstream out;
    out << "| content | easy | medium | hard | pro | all |\n";
    out << "|---|---|---|---|---|---|\n";
    Line(out, "Normal levels (by grid size)", normal, Total(normal));
    out << "| first Normal level of the size";
    for (int first : firstNormal) {
        // A dash marks a size that no Normal level has.
        out << " | " << (first == 0 ? std::string("-") : std::to_string(first));
    }
    out << " | |\n";
    Line(out, "Infinite levels", infinite, Total(infinite));
    Line(out, "Challenge boards (one per daily puzzle)", challenge,
         std::to_string(puzzles) + " puzzles");
    Line(out, "themes", themes, Total(themes));
    Line(out, "themes of more than 20 levels", longThemes, Total(longThemes));
    Line(out, "theme levels (sentences)", themeLevels, Total(themeLevels));
    // Book entries have no difficulty, so the four middle cells stay empty and only the total is
    // filled.
    out << "| book entries | | | | | " << content.book.SentenceList.size() << " |\n";
    return out.str();
}

std::string ContentStats::Quality(const BuiltContent& content) {
    // Every board parsed below is kept here, so that the letter and block-list pass can run over
    // the three modes together.
    std::vector<WordGame::Board> boards;
    std::ostringstream out;
    out << "Letters to find per level, by blocks of " << kRampBlock << " levels in play order:\n\n"
        << "| levels | count | blocks | first third | last third | last / first |\n"
        << "|---|---|---|---|---|---|\n";
    std::array<std::vector<int>, 4> normal;
    for (const auto& item : content.normal.NormalList) {
        boards.push_back(ParseBoard(item.sJson));
        const auto difficulty =
            DataTuning::DifficultyOfBoardSize(boards.back().rowCount, boards.back().colCount);
        // A board of a size outside the four difficulties is left out of the ramp but stays in the
        // list for the later pass. Levels keep their list order within a difficulty, which the
        // blocks of RampLine depend on.
        if (difficulty) {
            normal[static_cast<std::size_t>(*difficulty)].push_back(LettersToFind(boards.back()));
        }
    }
    for (LevelDifficulty d : kAllDifficulties) {
        RampLine(out, "Normal " + ToString(d), normal[static_cast<std::size_t>(d)]);
    }
    for (LevelDifficulty d : kAllDifficulties) {
        std::vector<int> letters;
        for (const auto& item : *SearchConfig::ListOf(content.infinite, d)) {
            boards.push_back(ParseBoard(item.sJson));
            letters.push_back(LettersToFind(boards.back()));
        }
        RampLine(out, "Infinite " + ToString(d), letters);
    }
    for (const auto& item : content.challenge.challengeList) {
        // Challenge boards get no ramp line and only feed the pass over all boards.
        for (const std::string* json : {&item.sMedium, &item.sHard, &item.sPro}) {
            boards.push_back(ParseBoard(*json));
        }
    }

    // The map is ordered by character code, so the shares print from A to Z, with Ñ after Z.
    std::map<char16_t, int> filler;
    int freeCells = 0;
    std::map<std::string, int> reads;
    for (const WordGame::Board& board : boards) {
        const auto placed = WordGame::FillerScan::PlacedCells(board);
        for (std::size_t r = 0; r < placed.size(); ++r) {
            for (std::size_t c = 0; c < placed[r].size(); ++c) {
                // A cell that no placed word covers holds a filler letter; only these cells count
                // towards the shares.
                if (!placed[r][c]) {
                    ++filler[board.boardChars[r][c]];
                    ++freeCells;
                }
            }
        }
        // Each read found is counted, so a word that reads twice on one board adds two.
        for (const auto& read : WordGame::FillerScan::BlockedReads(
                 WordGame::FillerScan::Rows(board), WordGame::FillerScan::Placements(board),
                 content.blocklist)) {
            ++reads[read.word];
        }
    }
    out << "\nFiller letters of the " << boards.size() << " pre-built boards (" << freeCells
        << " free cells), in per cent:";
    int rare = 0;
    for (const auto& [letter, count] : filler) {
        out << " " << WordGame::TextCodec::ToUtf8(std::u16string(1, letter)) << " "
            << OneDecimal(100.0 * count / std::max(freeCells, 1));
        // These four letters are also summed on their own, in addition to their separate shares.
        const bool isRare = letter == u'J' || letter == u'Q' || letter == u'X' || letter == u'Z';
        rare += isRare ? count : 0;
    }
    // This line is printed even when no board has a free cell; the divisor of at least 1 then
    // gives 0.0. Otherwise 50 such letters in 2000 free cells give 2.5.
    out << "; J, Q, X and Z together " << OneDecimal(100.0 * rare / std::max(freeCells, 1)) << "\n";

    out << "\nBlock-list scan of the pre-built boards (" << content.blocklist.size() << " words): ";
    if (reads.empty()) {
        out << "no blocked word reads on any board\n";
    } else {
        std::vector<std::pair<int, std::string>> byCount;
        int total = 0;
        for (const auto& [word, count] : reads) {
            // Counts are stored negated so that the plain ascending sort puts the most frequent
            // word first and orders equal counts by word: 5 and 2 become -5 and -2. The sign is
            // turned back when printing.
            byCount.emplace_back(-count, word);
            total += count;
        }
        std::ranges::sort(byCount);
        out << total << " reads:";
        for (const auto& [count, word] : byCount) {
            out << " " << word << " " << -count;
        }
        out << "\n";
    }
    return out.str();
}
