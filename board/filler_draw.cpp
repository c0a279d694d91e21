/*
 * Gives a board's free cells random letters and draws some of them again until the board reads
 * clean. Fill takes the placed cells, placements and scan rows from FillerScan, draws each free
 * cell through FillerLetters, then lets BadReads search the whole grid and redraws the free cells
 * of what it finds. The letters live twice, in board.boardChars and in the scan rows, and both
 * must change together. Fault runs the same BadReads check on a filled board without altering it.
 */
#include "board/filler_draw.h"

#include <stdexcept>
#include <utility>

#include "board/board.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"

namespace WordGame {

namespace {

using Run = FillerScan::Run;

// A read the board must not have, and whether filler letters take part in it.
struct BadRead {
    std::string what;
    Run run;
    // False means every cell of the run belongs to a placed word, so no redraw can remove the
    // read.
    bool usesFiller = false;
};

// Indexes the grid without a bounds test, so the run must lie on it; runs from Readings and
// BlockedReads do, since they matched real cells.
bool UsesFiller(const Run& run, const std::vector<std::vector<bool>>& placed) {
    for (int i = 0; i < run.length; ++i) {
        const auto r = static_cast<size_t>(run.row + i * run.dRow);
        const auto c = static_cast<size_t>(run.col + i * run.dCol);
        if (!placed[r][c]) {
            return true;
        }
    }
    return false;
}

// Every bad read of the grid: blocked words first, then second readings of the board's words.
std::vector<BadRead> BadReads(const std::vector<std::string>& rows, const Board& board,
                              const std::vector<Run>& placements,
                              const std::vector<std::vector<bool>>& placed,
                              const std::vector<std::string>& blocklist) {
    std::vector<BadRead> faults;
    for (const FillerScan::BlockedRead& read :
         FillerScan::BlockedReads(rows, placements, blocklist)) {
        const bool usesFiller = UsesFiller(read.run, placed);
        faults.push_back({"spells the blocked word " + read.Describe() +
                              (usesFiller ? "" : " across the letters of its words"),
                          read.run, usesFiller});
    }
    // placements[w] and wordPlacementList[w] are the same word, because Placements keeps the
    // list's order. A word that also reads inside another placed word, such as CAT on a board that
    // holds CATS, is a fault with usesFiller false.
    for (size_t w = 0; w < placements.size(); ++w) {
        const std::u16string& written = board.wordPlacementList[w].wordStr;
        const std::vector<Run> readings = FillerScan::Readings(rows, FillerScan::ScanText(written));
        for (const Run& run : readings) {
            // Holds accepts the opposite direction too, which matters for a palindrome: Readings
            // may report it from the end where the placement stops.
            if (placements[w].Holds(run)) {
                continue;  // where the word lies
            }
            faults.push_back({"lets a word be read in more than one place (" +
                                  TextCodec::ToUtf8(written) + " reads in " +
                                  std::to_string(readings.size()) + " places)",
                              run, UsesFiller(run, placed)});
        }
    }
    return faults;
}

}  // namespace

FillerLetters::FillerLetters(std::u16string letters, const std::vector<int32_t>& weights)
    : letters_(std::move(letters)) {
    if (!weights.empty() && weights.size() != letters_.size()) {
        throw std::invalid_argument("the filler has " + std::to_string(letters_.size()) +
                                    " letters but " + std::to_string(weights.size()) + " weights");
    }
    int32_t total = 0;
    for (size_t i = 0; i < letters_.size(); ++i) {
        const int32_t weight = weights.empty() ? 1 : weights[i];
        if (weight < 0) {
            throw std::invalid_argument("a filler letter's weight is negative");
        }
        total += weight;
        // Weights 3, 0, 2 give totals 3, 3, 5; the repeated total leaves the middle letter no
        // number of its own.
        cumulative_.push_back(total);
    }
    if (!letters_.empty() && total == 0) {
        throw std::invalid_argument("every filler letter's weight is zero");
    }
}

// Finds the first total above the pick by halving. With totals 3, 3, 5 and a pick of 3, the middle
// total is not above it, so low becomes 2 and the third letter is returned. There must be at least
// one letter, since back() is undefined on an empty vector.
char16_t FillerLetters::Draw(RandomSource& random) const {
    const int32_t pick = random.Range(0, cumulative_.back());
    size_t low = 0;
    size_t high = cumulative_.size() - 1;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (cumulative_[middle] > pick) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return letters_[low];
}

std::optional<std::string> FillerDraw::Fill(Board& board, const FillerLetters& letters,
                                            const std::vector<std::string>& blocklist,
                                            RandomSource& random) {
    const std::vector<std::vector<bool>> placed = FillerScan::PlacedCells(board);
    const std::vector<Run> placements = FillerScan::Placements(board);
    std::vector<std::string> rows = FillerScan::Rows(board);
    const auto draw = [&](size_t r, size_t c) {
        const char16_t letter = letters.Draw(random);
        board.boardChars[r][c] = letter;
        rows[r][c] = FillerScan::ScanByte(letter);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (!placed[r][c]) {
                draw(r, c);
            }
        }
    }
    std::string last;
    for (int round = 0; round <= kMendRounds; ++round) {
        // The whole grid is searched again each round, because a new letter can complete a bad
        // read on another line through its cell.
        const std::vector<BadRead> faults = BadReads(rows, board, placements, placed, blocklist);
        if (faults.empty()) {
            return std::nullopt;
        }
        // One such read is enough to stop, even when the others could be mended.
        for (const BadRead& fault : faults) {
            if (!fault.usesFiller) {
                return fault.what;
            }
        }
        last = faults.front().what;
        // Only the cells of the faulty reads change, so the rest of the filler stays clean.
        for (const BadRead& fault : faults) {
            for (int i = 0; i < fault.run.length; ++i) {
                const auto r = static_cast<size_t>(fault.run.row + i * fault.run.dRow);
                const auto c = static_cast<size_t>(fault.run.col + i * fault.run.dCol);
                if (!placed[r][c]) {
                    draw(r, c);
                }
            }
        }
    }
    return last;
}

std::optional<std::string> FillerDraw::Fault(const Board& board,
                                             const std::vector<std::string>& blocklist) {
    const std::vector<std::vector<bool>> placed = FillerScan::PlacedCells(board);
    const std::vector<BadRead> faults =
        BadReads(FillerScan::Rows(board), board, FillerScan::Placements(board), placed, blocklist);
    if (faults.empty()) {
        return std::nullopt;
    }
    // Blocked words come first in faults, so one of them is named ahead of a second reading.
    return faults.front().what;
}

}  // namespace WordGame
