#pragma once

#include <string>
#include <vector>

#include "board/board.h"

namespace WordGame {

// Finds the broken invariants of a board that its users rely on: grid sizes, one hint per word,
// each word non-empty and listed once, placed on the grid, readable along its direction with
// its letters shown, every other placement on the grid too, found words from the list.
class BoardCheck {
  public:
    BoardCheck() = delete;
    // One line of text per problem; empty when the board holds together.
    static std::vector<std::string> Problems(const Board& board);
};

}  // namespace WordGame
