#include "board/board_check.h"

#include <unordered_map>
#include <unordered_set>

#include "board/text_codec.h"
#include "board/word_set.h"

namespace WordGame {

namespace {

template <typename T>
void CheckGridSize(const std::vector<std::vector<T>>& grid, const char* name, const Board& board,
                   std::vector<std::string>& problems) {
    if (grid.size() != static_cast<size_t>(board.rowCount)) {
        problems.push_back(std::string(name) + " has " + std::to_string(grid.size()) +
                           " rows, not " + std::to_string(board.rowCount));
    }
    for (size_t r = 0; r < grid.size(); ++r) {
        if (grid[r].size() != static_cast<size_t>(board.colCount)) {
            problems.push_back(std::string(name) + " row " + std::to_string(r) + " has " +
                               std::to_string(grid[r].size()) + " cells, not " +
                               std::to_string(board.colCount));
        }
    }
}

// Built by appending: GCC 12 at -O3 misreports a literal-plus-string chain as overlapping.
std::string Quoted(const std::u16string& word) {
    std::string text(1, '"');
    text += TextCodec::ToUtf8(word);
    text += '"';
    return text;
}

std::string At(Position cell) {
    std::string at(1, '(');
    at += std::to_string(cell.rowIndex);
    at += ',';
    at += std::to_string(cell.colIndex);
    at += ')';
    return at;
}

bool OnGrid(const Board& board, Position cell) {
    return cell.rowIndex >= 0 && cell.colIndex >= 0 && cell.rowIndex < board.rowCount &&
           cell.colIndex < board.colCount &&
           static_cast<size_t>(cell.rowIndex) < board.boardChars.size() &&
           static_cast<size_t>(cell.colIndex) < board.boardChars[cell.rowIndex].size();
}

// The grid hides a cell whose status is 0, and the Magic prop only removes letters outside
// every placement: a placed letter that is not shown (1) cannot be selected.
bool Shown(const Board& board, Position cell) {
    const auto row = static_cast<size_t>(cell.rowIndex);
    const auto col = static_cast<size_t>(cell.colIndex);
    return row >= board.boardStatus.size() || col >= board.boardStatus[row].size() ||
           board.boardStatus[row][col] == 1;
}

void CheckPlacement(const Board& board, const std::u16string& word,
                    const Board::WordPlacement* placement, std::vector<std::string>& problems) {
    if (placement == nullptr) {
        problems.push_back("word " + Quoted(word) + " has no placement");
        return;
    }
    const int32_t v = placement->vDirectionNum;
    const int32_t h = placement->hDirectionNum;
    if (v < -1 || v > 1 || h < -1 || h > 1 || (v == 0 && h == 0 && word.size() > 1)) {
        problems.push_back("word " + Quoted(word) + " has no direction (h " + std::to_string(h) +
                           ", v " + std::to_string(v) + ")");
        return;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        const Position cell = placement->CellAt(static_cast<int32_t>(i));
        if (!OnGrid(board, cell)) {
            problems.push_back("word " + Quoted(word) + " runs off the grid at " + At(cell));
            return;
        }
        const char16_t letter =
            board
                .boardChars[static_cast<size_t>(cell.rowIndex)][static_cast<size_t>(cell.colIndex)];
        if (letter != word[i]) {
            problems.push_back("word " + Quoted(word) + " letter " + std::to_string(i) + " is " +
                               Quoted(word.substr(i, 1)) + " but the grid has " +
                               Quoted(std::u16string(1, letter)) + " at " + At(cell));
            return;
        }
        if (!Shown(board, cell)) {
            problems.push_back("word " + Quoted(word) + " letter " + std::to_string(i) +
                               " is not shown at " + At(cell));
            return;
        }
    }
}

// The grid marks the cells of every placement, so each one, listed word or not, has to lie on
// the grid with its letters shown.
void CheckCells(const Board& board, const Board::WordPlacement& placement,
                std::vector<std::string>& problems) {
    for (size_t i = 0; i < placement.wordStr.size(); ++i) {
        const Position cell = placement.CellAt(static_cast<int32_t>(i));
        if (!OnGrid(board, cell)) {
            problems.push_back("placement of " + Quoted(placement.wordStr) +
                               " runs off the grid at " + At(cell));
            return;
        }
        if (!Shown(board, cell)) {
            problems.push_back("placement of " + Quoted(placement.wordStr) + " letter " +
                               std::to_string(i) + " is not shown at " + At(cell));
            return;
        }
    }
}

}  // namespace

std::vector<std::string> BoardCheck::Problems(const Board& board) {
    std::vector<std::string> problems;
    CheckGridSize(board.boardChars, "boardCharacters", board, problems);
    CheckGridSize(board.boardStatus, "boardStatus", board, problems);
    if (board.hintList.size() != board.wordList.size()) {
        problems.push_back("there are " + std::to_string(board.hintList.size()) + " hints for " +
                           std::to_string(board.wordList.size()) + " words");
    }
    // Each word's first placement, as users look it up; built once so that a board of any size
    // is checked in linear time.
    std::unordered_map<std::u16string, const Board::WordPlacement*> firstPlacement;
    for (const auto& placement : board.wordPlacementList) {
        firstPlacement.emplace(placement.wordStr, &placement);
    }
    // A word no selection can make, or one listed twice (the found set keeps one copy), keeps
    // the found count below the list's length: the level could never end.
    WordSet listed;
    std::unordered_set<const Board::WordPlacement*> checked;
    for (const auto& word : board.wordList) {
        if (word.empty()) {
            problems.push_back("the word list has an empty word");
            continue;
        }
        if (!listed.Add(word)) {
            problems.push_back("word " + Quoted(word) + " is listed twice");
            continue;
        }
        const auto it = firstPlacement.find(word);
        const Board::WordPlacement* placement = it == firstPlacement.end() ? nullptr : it->second;
        CheckPlacement(board, word, placement, problems);
        checked.insert(placement);
    }
    for (const auto& placement : board.wordPlacementList) {
        if (!checked.contains(&placement)) {
            CheckCells(board, placement, problems);
        }
    }
    // Found words are looked up as FindPlacement does, upper-cased.
    std::unordered_set<std::u16string> placed;
    for (const auto& placement : board.wordPlacementList) {
        placed.insert(TextCodec::ToUpper(placement.wordStr));
    }
    for (const auto& found : board.foundedWords) {
        if (!listed.Contains(found)) {
            problems.push_back("found word " + Quoted(found) + " is not in the word list");
        } else if (!placed.contains(TextCodec::ToUpper(found))) {
            problems.push_back("found word " + Quoted(found) + " has no placement");
        }
    }
    return problems;
}

}  // namespace WordGame
