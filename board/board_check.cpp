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
        const auto row = static_cast<size_t>(cell.rowIndex);
        const auto col = static_cast<size_t>(cell.colIndex);
        std::string at(1, '(');
        at += std::to_string(cell.rowIndex);
        at += ',';
        at += std::to_string(cell.colIndex);
        at += ')';
        if (cell.rowIndex < 0 || cell.colIndex < 0 || cell.rowIndex >= board.rowCount ||
            cell.colIndex >= board.colCount || row >= board.boardChars.size() ||
            col >= board.boardChars[row].size()) {
            problems.push_back("word " + Quoted(word) + " runs off the grid at " + at);
            return;
        }
        if (board.boardChars[row][col] != word[i]) {
            problems.push_back("word " + Quoted(word) + " letter " + std::to_string(i) + " is " +
                               Quoted(word.substr(i, 1)) + " but the grid has " +
                               Quoted(std::u16string(1, board.boardChars[row][col])) + " at " + at);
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
    WordSet listed;
    for (const auto& word : board.wordList) {
        const auto it = firstPlacement.find(word);
        CheckPlacement(board, word, it == firstPlacement.end() ? nullptr : it->second, problems);
        listed.Add(word);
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
