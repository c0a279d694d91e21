/*
 * Searches a letter grid for words in eight directions and turns a Board into the forms that
 * search needs. Rows, Placements and PlacedCells read the board; ScanByte and ScanText bring
 * letters to one byte each, and both sides of a comparison must be in that form. Readings looks
 * for one word and BlockedReads for a whole list, both through AddReadings, which tries the
 * directions from one cell and drops the second reading of a palindrome. Nothing is kept between
 * calls, so a caller that changes the board must update the rows it took earlier.
 */
#include "board/filler_scan.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/board.h"
#include "board/text_codec.h"

namespace WordGame {

namespace {

// Opposite directions must stay four places apart in the table below, since IsTheOtherEnd splits
// the directions at 4; name is the text Describe prints.
struct Direction {
    int dRow;
    int dCol;
    const char* name;
};

// The board's direction order: Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft.
constexpr std::array<Direction, 8> kDirections = {{{-1, 0, "Up"},
                                                   {-1, 1, "UpRight"},
                                                   {0, 1, "Right"},
                                                   {1, 1, "DownRight"},
                                                   {1, 0, "Down"},
                                                   {1, -1, "DownLeft"},
                                                   {0, -1, "Left"},
                                                   {-1, -1, "UpLeft"}}};

// The bounds are tested before the letter, against the length of the row reached, so rows may
// differ in length. An empty word passes anywhere; callers leave it out beforehand.
bool ReadsAt(const std::vector<std::string>& rows, const std::string& word, int row, int col,
             const Direction& direction) {
    const int rowCount = static_cast<int>(rows.size());
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        const int r = row + i * direction.dRow;
        const int c = col + i * direction.dCol;
        if (r < 0 || r >= rowCount || c < 0 || c >= static_cast<int>(rows[r].size()) ||
            rows[r][c] != word[i]) {
            return false;
        }
    }
    return true;
}

// A palindrome reads from both ends over the same cells: the reading that starts at the later
// cell (in row order; for a single letter, the second half of the directions) is the same
// place again.
bool IsTheOtherEnd(const std::string& word, int row, int col, int direction) {
    if (!std::equal(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(word.size() / 2),
                    word.rbegin())) {
        return false;
    }
    const int last = static_cast<int>(word.size()) - 1;
    const std::pair<int, int> start{row, col};
    const std::pair<int, int> end{row + last * kDirections[direction].dRow,
                                  col + last * kDirections[direction].dCol};
    // Take ANNA in row 2, columns 1 to 4: from (2,1) going right the end (2,4) is later, so that
    // reading is kept; from (2,4) going left the end (2,1) is earlier, so that one is dropped.
    return start == end ? direction >= 4 : end < start;
}

// Adds every reading of the word that starts at the cell.
void AddReadings(const std::vector<std::string>& rows, const std::string& word, int row, int col,
                 std::vector<FillerScan::Run>& readings) {
    for (int d = 0; d < static_cast<int>(kDirections.size()); ++d) {
        if (ReadsAt(rows, word, row, col, kDirections[d]) && !IsTheOtherEnd(word, row, col, d)) {
            readings.push_back({row, col, kDirections[d].dRow, kDirections[d].dCol,
                                static_cast<int>(word.size())});
        }
    }
}

}  // namespace

bool FillerScan::Run::Covers(int r, int c) const {
    // The cell is k steps from the start along the run, for some k in [0, length).
    for (int k = 0; k < length; ++k) {
        if (row + k * dRow == r && col + k * dCol == c) {
            return true;
        }
    }
    return false;
}

// With parallel directions, both ends on this run put every cell between them on it too. CATS from
// (0,0) going right, length 4, holds TAC from (0,2) going left, but not a run that goes one cell
// past either end.
bool FillerScan::Run::Holds(const Run& inner) const {
    const bool alongTheLine =
        (inner.dRow == dRow && inner.dCol == dCol) || (inner.dRow == -dRow && inner.dCol == -dCol);
    const int last = inner.length - 1;
    return alongTheLine && inner.length > 0 && Covers(inner.row, inner.col) &&
           Covers(inner.row + last * inner.dRow, inner.col + last * inner.dCol);
}

std::string FillerScan::Run::Describe() const {
    std::string name = "nowhere";
    for (const Direction& direction : kDirections) {
        if (direction.dRow == dRow && direction.dCol == dCol) {
            name = direction.name;
        }
    }
    // Rows and columns are counted from 1 in the text, from 0 in the run.
    return "from row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1) +
           " going " + name;
}

std::vector<FillerScan::Run> FillerScan::Readings(const std::vector<std::string>& rows,
                                                  const std::string& word) {
    std::vector<Run> readings;
    // An empty word has no first letter to look for, and ReadsAt would accept it at every start.
    if (word.empty()) {
        return readings;
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
            if (rows[row][col] == word[0]) {
                AddReadings(rows, word, row, col, readings);
            }
        }
    }
    return readings;
}

int FillerScan::CountReadings(const std::vector<std::string>& rows, const std::string& word) {
    return static_cast<int>(Readings(rows, word).size());
}

std::vector<FillerScan::BlockedRead> FillerScan::BlockedReads(
    const std::vector<std::string>& rows, const std::vector<Run>& placements,
    const std::vector<std::string>& blocklist) {
    // The list is read once a cell, so only the words that start with its letter are tried.
    // Each word is matched in the scan's one-byte form and reported as the list writes it; a
    // word of plain ASCII is its own scan form, so only the others are converted.
    std::vector<std::string> converted;
    converted.reserve(blocklist.size());  // the pointers below stay valid
    std::vector<const std::string*> scanned;
    scanned.reserve(blocklist.size());
    for (const std::string& word : blocklist) {
        const bool ascii = std::all_of(word.begin(), word.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii) {
            converted.push_back(ScanText(TextCodec::FromUtf8(word)));
        }
        // scanned stays index for index with blocklist, so a hit can be reported in the list's own
        // spelling. An ASCII entry is matched byte for byte, so it must already be in upper case
        // to meet letters from ScanByte.
        scanned.push_back(ascii ? &word : &converted.back());
    }
    std::array<std::vector<std::size_t>, 256> byFirstLetter;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        if (!scanned[i]->empty()) {
            // char may be signed; without the cast a Latin-1 byte such as 0xD1 could become a
            // negative index.
            byFirstLetter[static_cast<unsigned char>((*scanned[i])[0])].push_back(i);
        }
    }
    std::vector<BlockedRead> reads;
    std::vector<Run> readings;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
            for (const std::size_t word :
                 byFirstLetter[static_cast<unsigned char>(rows[row][col])]) {
                readings.clear();
                AddReadings(rows, *scanned[word], row, col, readings);
                for (const Run& run : readings) {
                    // A blocked word wholly inside one placed word and along its line, forwards or
                    // backwards, is let through, such as HAT within WHAT. One that runs past the
                    // word's end or crosses it is reported.
                    const bool insideAWord =
                        std::any_of(placements.begin(), placements.end(),
                                    [&](const Run& placement) { return placement.Holds(run); });
                    if (!insideAWord) {
                        reads.push_back({blocklist[word], run});
                    }
                }
            }
        }
    }
    return reads;
}

// Reads come in row order of their start cells, so the one described starts in the highest row,
// and leftmost within it.
std::optional<std::string> FillerScan::FindBlockedWord(const std::vector<std::string>& rows,
                                                       const std::vector<Run>& placements,
                                                       const std::vector<std::string>& blocklist) {
    const std::vector<BlockedRead> reads = BlockedReads(rows, placements, blocklist);
    if (reads.empty()) {
        return std::nullopt;
    }
    return reads.front().Describe();
}

char FillerScan::ScanByte(char16_t letter) {
    const char16_t upper = TextCodec::ToUpper(letter);
    // Latin-1 keeps its own byte, so that a letter such as Ñ is told apart from N and from the
    // other accented letters; the multiplication sign is no letter.
    if (upper < 0x80 || (upper >= 0xC0 && upper <= 0xDE && upper != 0xD7)) {
        return static_cast<char>(static_cast<unsigned char>(upper));
    }
    // Any other letter shares this one byte, so the scan cannot tell such letters apart; each
    // still takes one byte, which keeps the columns in line with the board.
    return '\x7F';
}

std::string FillerScan::ScanText(const std::u16string& word) {
    std::string text;
    for (const char16_t letter : word) {
        text.push_back(ScanByte(letter));
    }
    return text;
}

std::vector<std::string> FillerScan::Rows(const Board& board) {
    std::vector<std::string> rows;
    for (const auto& row : board.boardChars) {
        rows.push_back(ScanText(std::u16string(row.begin(), row.end())));
    }
    return rows;
}

std::vector<FillerScan::Run> FillerScan::Placements(const Board& board) {
    std::vector<Run> runs;
    for (const auto& placement : board.wordPlacementList) {
        runs.push_back({placement.startPosInfo.rowIndex, placement.startPosInfo.colIndex,
                        placement.vDirectionNum, placement.hDirectionNum,
                        static_cast<int>(placement.wordStr.size())});
    }
    return runs;
}

// The result has the board's own shape, row by row, so it can be indexed with the same r and c. A
// cell where words cross is simply set more than once.
std::vector<std::vector<bool>> FillerScan::PlacedCells(const Board& board) {
    std::vector<std::vector<bool>> placed;
    for (const auto& row : board.boardChars) {
        placed.emplace_back(row.size(), false);
    }
    for (const auto& placement : board.wordPlacementList) {
        for (int32_t i = 0; i < static_cast<int32_t>(placement.wordStr.size()); ++i) {
            const Position cell = placement.CellAt(i);
            const auto r = static_cast<size_t>(cell.rowIndex);
            const auto c = static_cast<size_t>(cell.colIndex);
            // A cell off the grid is skipped; r must be tested before placed[r] is read.
            if (cell.rowIndex >= 0 && cell.colIndex >= 0 && r < placed.size() &&
                c < placed[r].size()) {
                placed[r][c] = true;
            }
        }
    }
    return placed;
}

}  // namespace WordGame
