#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/board_creator.h"
#include "board/stopwatch.h"
#include "board/worker.h"

namespace WordGame {

// Lays a request's words into a grid and fills the rest with random letters.
//
// Sampling mode (a time limit or a number of samples): quick greedy attempts, the best kept;
// each word takes one candidate drawn uniformly (DrawCandidate), without listing them all. An
// attempt places the words in order and ends at the first that finds no room. The search ends
// when an attempt places every word, or as many as could ever fit together (LongestFittingRun);
// else, once it has made its number of samples, at the time limit or when more attempts stop
// helping: none placed more words for StallAttempts in a row. Words that cannot all fit thus
// cost a few tens of milliseconds rather than the whole limit, and a seeded request that stalls
// gives the same board on any machine.
// Exhaustive mode (neither): one backtracking search that places every word or fails; a request
// that cannot fit fails at once, and one whose search outgrows kExhaustiveStepBudget fails then.
//
// To generate on the calling thread (for instance with a fixed seed in a build tool):
//     BoardCreator::BoardConfig config;  // sizes, words, letters ...
//     std::shared_ptr<Board> board = BoardCreatorWorker::GenerateSeeded(std::move(config), 42);
// which seeds both random sources, runs a worker here (BeginEvent, then StartWork once) and
// returns its CompletedBoard; build the worker by hand to read its Error.
class BoardCreatorWorker : public Worker {
  public:
    class Cell;
    class Undo;
    class WorkingBoard;

    // A word the search has placed: the word, its start cell and its direction.
    struct PlacedWord {
        std::u16string word;
        int32_t row = 0;
        int32_t col = 0;
        Board::WordDirection direction = Board::Up;
    };

    // A start cell and a direction in which a word fits.
    struct Candidate {
        Position cell;
        Board::WordDirection direction = Board::Up;
    };

    explicit BoardCreatorWorker(BoardCreator::BoardConfig config);
    ~BoardCreatorWorker() override;

    // Sorts the words shortest first, then trims white space around each.
    void BeginEvent() override;
    // Runs the whole search once and sets CompletedBoard or Error; always requests the stop.
    void StartWork() override;

    void InitWorkingRegion(WorkingBoard& workingBoard);
    bool PlaceTheNextWord(WorkingBoard& workingBoard, size_t wordIndex);
    // Replaces the contents of candidates with every start and direction where word fits now.
    void AllPossibleWordToStarts(WorkingBoard& workingBoard, const std::u16string& word,
                                 std::vector<Candidate>& candidates);
    // Of the directions in the bit set (bit d for direction d), those in which word may start at
    // cell now: the one test of a candidate, for the full list and for a single draw alike.
    static unsigned FittingDirections(const WorkingBoard& workingBoard, const Cell& cell,
                                      const std::u16string& word, unsigned directions);
    // A candidate for word drawn uniformly from all of them, or none when there is none;
    // candidates holds the full list when random draws keep missing.
    std::optional<Candidate> DrawCandidate(WorkingBoard& workingBoard, const std::u16string& word,
                                           std::vector<Candidate>& candidates);
    void WordPlaceInfo(WorkingBoard& workingBoard, const std::u16string& word,
                       Position startingCell, Board::WordDirection direction);
    void SetCharReqs(WorkingBoard& workingBoard, int32_t startRow, int32_t startCol,
                     Board::WordDirection direction, char16_t letter);
    void SetNewMaxWordLengths(WorkingBoard& workingBoard, Position startingCell,
                              Board::WordDirection moveDirection,
                              Board::WordDirection setDirection);
    static std::pair<int32_t, int32_t> WordDicToRowIncColInc(Board::WordDirection direction);
    // Builds a board from the working grid; blank cells get random letters from randomNum.
    std::shared_ptr<Board> CreateRegion(WorkingBoard& workingBoard);
    // Fills any blank cell from the process-wide random source and shows it.
    static void FillOthereBlankSpaces(Board& board, const std::u16string& randomCharacters);

    // Draws the filler of the finished board (FillerDraw) and lays the words out again while
    // the board does not read clean, up to kLayouts layouts; after the last the board stands
    // and Warning says why.
    void FillClean(WorkingBoard& workingBoard);

    // Layouts a board may take before it is delivered as it is.
    static constexpr int kLayouts = 16;

    // Attempts in a row without a better board after which the sampling search stops: as many
    // as it took to find the best so far, and at least kStallAttempts.
    static int32_t StallAttempts(int32_t bestAttempt);
    static constexpr int32_t kStallAttempts = 2000;

    // How many of the words, taken in order, could lie on a rows x cols grid together as far as
    // CouldFit can tell: no sampling attempt places more.
    static size_t LongestFittingRun(const std::vector<std::u16string>& words, int32_t rows,
                                    int32_t cols);

    // Placements the exhaustive search tries before it gives up with its error.
    static constexpr int64_t kExhaustiveStepBudget = 250'000;

    // False when the words cannot all lie on a rows x cols grid, whatever the layout: a word
    // longer than every line, or more letters of some kind than the grid's cells can hold.
    // True says nothing more than that the search must decide.
    static bool CouldFit(const std::vector<std::u16string>& words, int32_t rows, int32_t cols);

    // Reseeds the process-wide random source of FillOthereBlankSpaces (clock-seeded at start).
    static void SeedSharedRandom(uint64_t seed);

    // Generates on the calling thread with both random sources seeded by `seed` (the request's
    // own source and the shared one), so the same config and seed give the same board. Null
    // when the generation failed.
    static std::shared_ptr<Board> GenerateSeeded(BoardCreator::BoardConfig config, uint64_t seed);

    Stopwatch timer;
    BoardCreator::BoardConfig Config;
    std::string Error;
    // Set when the board is delivered although it spells a blocked word or reads a word twice.
    std::string Warning;
    std::shared_ptr<Board> CompletedBoard;
    // The sampling search's attempts, and the one (from 0) that made CompletedBoard.
    int32_t Attempts = 0;
    int32_t BestAttempt = 0;

  private:
    bool IsSampling() const;
    // Lays the words out once, in the request's mode; sets CompletedBoard or Error.
    void LayOut(WorkingBoard& workingBoard);
    bool PlaceSampledWord(WorkingBoard& workingBoard, size_t wordIndex);
    void RunSampling(WorkingBoard& workingBoard);
    void RunExhaustive(WorkingBoard& workingBoard);

    // The words as placed: spaces removed, index for index with Config.wordList.
    std::vector<std::u16string> wordsToPlace;
    int64_t exhaustiveSteps = 0;
    // One candidate list per word, kept from attempt to attempt for their memory.
    std::vector<std::vector<Candidate>> candidateLists;
};

}  // namespace WordGame
