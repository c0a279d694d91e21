#pragma once

#include <optional>
#include <string>
#include <vector>

namespace WordGame {

class Board;

// Finds words of the block list that the random filler letters of a board spell by
// chance, read along any of the eight directions (which covers reading backwards).
// A hit counts only when at least one of its cells is filler: the level's own
// words are never reported.
class FillerScan {
  public:
    // rows[r][c] is the letter of a cell; placed[r][c] is true for cells of the
    // level's words. Returns the first hit, described as
    // "BADWORD from row 2, column 4 going Left" (rows and columns counted from 1).
    static std::optional<std::string> FindBlockedWord(const std::vector<std::string>& rows,
                                                      const std::vector<std::vector<bool>>& placed,
                                                      const std::vector<std::string>& blocklist);

    // In how many places the word can be read on the grid, along any of the eight
    // directions. A word read backwards over the same cells (a palindrome) is one
    // place, so a board whose words each read exactly once has one answer per word.
    static int CountReadings(const std::vector<std::string>& rows, const std::string& word);

    // The board's grid as the scan reads it: one byte a cell, so that columns line up. Letters
    // are upper-cased; one outside plain ASCII stands as a byte no block-list word holds.
    static std::vector<std::string> Rows(const Board& board);

    // Which cells lie under the board's placements; a cell off the grid is passed over.
    static std::vector<std::vector<bool>> PlacedCells(const Board& board);
};

}  // namespace WordGame
