#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/random_source.h"

namespace WordGame {

class Board;

// The letters a board's free cells are drawn from, each in proportion to its weight, so that
// the filler can look like the language the words are in.
class FillerLetters {
  public:
    // `weights` runs parallel to `letters`; without weights every letter is equally likely.
    // Throws std::invalid_argument when the two differ in length, a weight is negative or
    // every weight is zero.
    explicit FillerLetters(std::u16string letters, const std::vector<int32_t>& weights = {});

    bool Empty() const { return letters_.empty(); }
    char16_t Draw(RandomSource& random) const;

  private:
    std::u16string letters_;
    // Running totals of the weights: letter i is drawn for a number below cumulative_[i] and
    // not below cumulative_[i - 1].
    std::vector<int32_t> cumulative_;
};

// Fills the cells of a laid-out board that hold none of its words, so that the board reads
// clean: no block-list word anywhere on it (FillerScan::BlockedReads) and each of its words in
// exactly one place.
class FillerDraw {
  public:
    // Rounds of mending before the filler is given up on.
    static constexpr int kMendRounds = 64;

    // Draws every free cell, then, while some read spells a blocked word or a second reading of
    // one of the board's words, draws the free cells of that read again. Returns nullopt for a
    // clean board, or why it is not: a read that lies wholly on the words' letters, which no
    // filler can mend (the words must be laid out again), or the last fault when the rounds
    // run out.
    static std::optional<std::string> Fill(Board& board, const FillerLetters& letters,
                                           const std::vector<std::string>& blocklist,
                                           RandomSource& random);

    // The first fault of a filled board, by the same rules; nullopt when it reads clean.
    static std::optional<std::string> Fault(const Board& board,
                                            const std::vector<std::string>& blocklist);
};

}  // namespace WordGame
