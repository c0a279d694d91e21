#pragma once

#include <optional>
#include <string>
#include <vector>

namespace WordGame {

class Board;

// Reads a board's grid the way a player does: along any of the eight directions, which covers
// reading backwards. Finds the words of the block list a board spells, by chance in its filler
// or across the letters of its words, and counts where a word can be read.
class FillerScan {
  public:
    // A straight run of cells: where a word lies, or where one can be read.
    struct Run {
        int row = 0;
        int col = 0;
        int dRow = 0;
        int dCol = 0;
        int length = 0;

        bool Covers(int r, int c) const;
        // True when `inner` lies wholly inside this run, read along its line either way.
        bool Holds(const Run& inner) const;
        // "from row 2, column 4 going Left" (rows and columns counted from 1).
        std::string Describe() const;
    };

    // A block-list word and where it reads.
    struct BlockedRead {
        std::string word;
        Run run;
        std::string Describe() const { return word + " " + run.Describe(); }
    };

    // Every place the word can be read on the grid, along any of the eight directions. A word
    // read backwards over the same cells (a palindrome) is one place, so a board whose words
    // each read exactly once has one answer per word.
    static std::vector<Run> Readings(const std::vector<std::string>& rows, const std::string& word);
    static int CountReadings(const std::vector<std::string>& rows, const std::string& word);

    // Every block-list word read on the grid, except one lying wholly inside one of the placed
    // words along that word's own line: a level may hold BASS, and with it ASS. In the order of
    // their first cells, row by row. The list is written in upper-case UTF-8, as the content
    // builder writes it; each read reports the word as written.
    static std::vector<BlockedRead> BlockedReads(const std::vector<std::string>& rows,
                                                 const std::vector<Run>& placements,
                                                 const std::vector<std::string>& blocklist);
    // The first of them, described as "BADWORD from row 2, column 4 going Left".
    static std::optional<std::string> FindBlockedWord(const std::vector<std::string>& rows,
                                                      const std::vector<Run>& placements,
                                                      const std::vector<std::string>& blocklist);

    // The board's grid as the scan reads it: one byte a cell, so that columns line up. Letters
    // are upper-cased; a Latin-1 letter (Ñ, Ç, É) keeps its Latin-1 byte, and any other
    // character outside plain ASCII stands as 0x7F.
    static std::vector<std::string> Rows(const Board& board);
    // A word as the scan reads it, by the same rule.
    static std::string ScanText(const std::u16string& word);
    static char ScanByte(char16_t letter);

    // Where the board's words lie.
    static std::vector<Run> Placements(const Board& board);
    // Which cells lie under the board's placements; a cell off the grid is passed over.
    static std::vector<std::vector<bool>> PlacedCells(const Board& board);
};

}  // namespace WordGame
