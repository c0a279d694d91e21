/*
 * Searches a letter grid in eight directions, either for a blocked word that filler letters helped
 * to spell or to count the places where one word can be read. Rows and PlacedCells turn a Board
 * into two grids of the same shape, which FindBlockedWord reads together; CountReadings needs only
 * the letters. Nothing is kept between calls. Both searches compare bytes exactly, so a word needs
 * upper-case letters to match the text that Rows makes.
 */
#include "board/filler_scan.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "board/board.h"

namespace WordGame {

namespace {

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

}  // namespace

// Tries start cells row by row, then directions in table order, then words in list order, so with
// several hits the topmost, leftmost start decides which one is returned.
std::optional<std::string> FillerScan::FindBlockedWord(const std::vector<std::string>& rows,
                                                       const std::vector<std::vector<bool>>& placed,
                                                       const std::vector<std::string>& blocklist) {
    const int rowCount = static_cast<int>(rows.size());
    for (int row = 0; row < rowCount; ++row) {
        const int colCount = static_cast<int>(rows[row].size());
        for (int col = 0; col < colCount; ++col) {
            for (const Direction& direction : kDirections) {
                for (const std::string& word : blocklist) {
                    bool matches = !word.empty();
                    bool usesFiller = false;
                    for (int i = 0; matches && i < static_cast<int>(word.size()); ++i) {
                        const int r = row + i * direction.dRow;
                        const int c = col + i * direction.dCol;
                        // The row test must come before rows[r] is indexed, and the column is
                        // checked against that row's own length, so rows of unequal length can be
                        // scanned.
                        if (r < 0 || r >= rowCount || c < 0 ||
                            c >= static_cast<int>(rows[r].size()) || rows[r][c] != word[i]) {
                            matches = false;
                            break;
                        }
                        // A cell that placed does not cover counts as filler, so with an empty
                        // placed grid every match is reported.
                        const bool isPlaced = r < static_cast<int>(placed.size()) &&
                                              c < static_cast<int>(placed[r].size()) &&
                                              placed[r][c];
                        usesFiller = usesFiller || !isPlaced;
                    }
                    // With CART placed and a filler S after it, CARTS is a hit because of the S,
                    // while ART, lying wholly on placed cells, is not.
                    if (matches && usesFiller) {
                        return word + " from row " + std::to_string(row + 1) + ", column " +
                               std::to_string(col + 1) + " going " + direction.name;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

int FillerScan::CountReadings(const std::vector<std::string>& rows, const std::string& word) {
    if (word.empty()) {
        // Returning here keeps last at 0 or more, which the end-cell arithmetic below relies on.
        return 0;
    }
    const int rowCount = static_cast<int>(rows.size());
    const int last = static_cast<int>(word.size()) - 1;
    // A reading is known by its two end cells, in either order.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> readings;
    for (int row = 0; row < rowCount; ++row) {
        const int colCount = static_cast<int>(rows[row].size());
        for (int col = 0; col < colCount; ++col) {
            if (rows[row][col] != word[0]) {
                continue;
            }
            for (const Direction& direction : kDirections) {
                bool matches = true;
                for (int i = 1; matches && i <= last; ++i) {
                    const int r = row + i * direction.dRow;
                    const int c = col + i * direction.dCol;
                    matches = r >= 0 && r < rowCount && c >= 0 &&
                              c < static_cast<int>(rows[r].size()) && rows[r][c] == word[i];
                }
                if (matches) {
                    std::pair<int, int> start{row, col};
                    std::pair<int, int> end{row + last * direction.dRow,
                                            col + last * direction.dCol};
                    // Sorting the two ends makes both reading directions one entry: NOON in row 0,
                    // columns 0 to 3, gives (0,0)-(0,3) going right and again going left. A
                    // one-letter word has equal ends in all eight directions, so it counts once
                    // per cell.
                    readings.insert(std::minmax(start, end));
                }
            }
        }
    }
    return static_cast<int>(readings.size());
}

std::vector<std::string> FillerScan::Rows(const Board& board) {
    std::vector<std::string> rows;
    for (const auto& row : board.boardChars) {
        std::string& text = rows.emplace_back();
        for (const char16_t letter : row) {
            if (letter >= u'a' && letter <= u'z') {
                text.push_back(static_cast<char>(letter - u'a' + 'A'));
            } else if (letter < 0x80) {
                text.push_back(static_cast<char>(letter));
            } else {
                // Narrowing the letter instead could turn it into a plain one: U+0141 would keep
                // only its low byte 0x41, which is A.
                text.push_back('\x7F');
            }
        }
    }
    return rows;
}

std::vector<std::vector<bool>> FillerScan::PlacedCells(const Board& board) {
    std::vector<std::vector<bool>> placed;
    for (const auto& row : board.boardChars) {
        placed.emplace_back(row.size(), false);
    }
    // Crossing words mark their shared cell twice, which changes nothing.
    for (const auto& placement : board.wordPlacementList) {
        for (int32_t i = 0; i < static_cast<int32_t>(placement.wordStr.size()); ++i) {
            const Position cell = placement.CellAt(i);
            const auto r = static_cast<size_t>(cell.rowIndex);
            const auto c = static_cast<size_t>(cell.colIndex);
            if (cell.rowIndex >= 0 && cell.colIndex >= 0 && r < placed.size() &&
                c < placed[r].size()) {
                placed[r][c] = true;
            }
        }
    }
    return placed;
}

}  // namespace WordGame
