/*
 * Builds small boards by hand for tests. MakeBoard fills the grid with one letter, then writes the
 * given words over it through the same WordPlacement the board keeps, so the letters and the
 * placements cannot disagree.
 */
#pragma once

#include <string>
#include <vector>

#include "board/board.h"

// A board of rows x cols whose words lie where given, the other cells filled with `filler`.
struct PlacedWord {
    std::u16string word;
    int row;
    int col;
    int direction;  // WordGame::Board::WordDirection
};

inline WordGame::Board MakeBoard(int rows, int cols, const std::vector<PlacedWord>& words,
                                 char16_t filler = u'Q') {
    WordGame::Board board;
    board.rowCount = rows;
    board.colCount = cols;
    board.boardChars.assign(static_cast<std::size_t>(rows),
                            std::vector<char16_t>(static_cast<std::size_t>(cols), filler));
    board.boardStatus.assign(static_cast<std::size_t>(rows),
                             std::vector<int32_t>(static_cast<std::size_t>(cols), 1));
    for (const PlacedWord& p : words) {
        const auto [dr, dc] = WordGame::Board::DirectionSteps(p.direction);
        WordGame::Board::WordPlacement placement{p.word, {p.row, p.col}, dr, dc};
        // Each word must fit the grid, as the cells are indexed unchecked. Where two words cross,
        // the later one's letter stays.
        for (int i = 0; i < static_cast<int>(p.word.size()); ++i) {
            const WordGame::Position cell = placement.CellAt(i);
            board.boardChars[static_cast<std::size_t>(cell.rowIndex)]
                            [static_cast<std::size_t>(cell.colIndex)] =
                p.word[static_cast<std::size_t>(i)];
        }
        // The three lists run in step: entry i of each belongs to word i, and hint 0 means no
        // letter shown yet.
        board.wordList.push_back(p.word);
        board.wordPlacementList.push_back(placement);
        board.hintList.push_back(0);
    }
    return board;
}
