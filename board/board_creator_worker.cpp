#include "board/board_creator_worker.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "board/filler_draw.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "board/working_board.h"

namespace WordGame {

namespace {

// The process-wide source of FillOthereBlankSpaces, shared by every worker thread. Never
// destroyed, so a worker still running while the process exits can use it safely.
struct SharedRandom {
    std::mutex lock;
    RandomSource source = RandomSource::FromClock();
};

SharedRandom& Shared() {
    static SharedRandom* shared = new SharedRandom();
    return *shared;
}

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u16string Trimmed(const std::u16string& word) {
    size_t first = 0;
    size_t last = word.size();
    while (first < last && IsWhiteSpace(word[first])) {
        ++first;
    }
    while (last > first && IsWhiteSpace(word[last - 1])) {
        --last;
    }
    return word.substr(first, last - first);
}

std::u16string WithoutSpaces(std::u16string word) {
    std::erase(word, u' ');
    return word;
}

}  // namespace

BoardCreatorWorker::BoardCreatorWorker(BoardCreator::BoardConfig config)
    : Config(std::move(config)) {}

BoardCreatorWorker::~BoardCreatorWorker() = default;

void BoardCreatorWorker::BeginEvent() {
    timer = Stopwatch();
    // Equal lengths may come out in any order.
    std::sort(Config.wordList.begin(), Config.wordList.end(),
              [](const std::u16string& a, const std::u16string& b) { return a.size() < b.size(); });
    for (auto& word : Config.wordList) {
        word = Trimmed(word);
    }
}

void BoardCreatorWorker::StartWork() {
    timer.Start();
    try {
        if (Config.rowCount < 1 || Config.rowCount > Board::kMaxSide || Config.colCount < 1 ||
            Config.colCount > Board::kMaxSide) {
            throw std::invalid_argument(
                "a board has 1 to " + std::to_string(Board::kMaxSide) + " rows and columns, not " +
                std::to_string(Config.rowCount) + " x " + std::to_string(Config.colCount));
        }
        for (const auto& word : Config.wordList) {
            if (!TextCodec::IsSixteenBit(word)) {
                throw std::invalid_argument("the word \"" + TextCodec::ToUtf8(word) +
                                            "\" holds a character beyond the 16-bit letters a "
                                            "cell holds");
            }
        }
        if (!TextCodec::IsSixteenBit(Config.randomAllChars)) {
            throw std::invalid_argument(
                "the filler letters hold a character beyond the 16-bit letters a cell holds");
        }
        WorkingBoard workingBoard(Config);
        wordsToPlace.clear();
        for (const auto& word : Config.wordList) {
            wordsToPlace.push_back(WithoutSpaces(word));
            const std::string text = TextCodec::ToUtf8(TextCodec::ToUpper(wordsToPlace.back()));
            if (std::find(Config.blockedWords.begin(), Config.blockedWords.end(), text) !=
                Config.blockedWords.end()) {
                throw std::invalid_argument("the word \"" + TextCodec::ToUtf8(word) +
                                            "\" is on the block list");
            }
        }
        candidateLists.resize(std::max<size_t>(wordsToPlace.size(), 1));
        LayOut(workingBoard);
        if (CompletedBoard) {
            FillClean(workingBoard);
        }
    } catch (const std::exception& error) {
        Error = std::string(error.what()) + "\n  at BoardCreatorWorker::StartWork, " +
                (IsSampling() ? "sampling" : "exhaustive") + " search";
    }
    timer.Stop();
    StopRun();
}

void BoardCreatorWorker::LayOut(WorkingBoard& workingBoard) {
    if (IsSampling()) {
        RunSampling(workingBoard);
    } else {
        RunExhaustive(workingBoard);
    }
}

bool BoardCreatorWorker::IsSampling() const {
    return Config.algoTimeoutInMilliseconds > 0 || Config.numberSamplesToGenerate > 0;
}

void BoardCreatorWorker::RunSampling(WorkingBoard& workingBoard) {
    const size_t mostPlaceable = LongestFittingRun(wordsToPlace, Config.rowCount, Config.colCount);
    std::shared_ptr<Board> best;
    Attempts = 0;
    BestAttempt = 0;
    for (int32_t attempt = 0;; ++attempt) {
        // The first attempt always runs, so that a thread started late still delivers a board.
        // A stop ends the loop at once: nobody reads a stopped request's board.
        if (attempt > 0 &&
            (StopRunning() || (attempt >= Config.numberSamplesToGenerate &&
                               (timer.ElapsedMilliseconds() >= Config.algoTimeoutInMilliseconds ||
                                attempt - BestAttempt >= StallAttempts(BestAttempt))))) {
            break;
        }
        InitWorkingRegion(workingBoard);
        PlaceTheNextWord(workingBoard, 0);
        Attempts = attempt + 1;
        if (!best || best->wordList.size() < workingBoard.placedWordChars.size()) {
            best = CreateRegion(workingBoard);
            BestAttempt = attempt;
            if (best->wordList.size() >= mostPlaceable) {
                break;
            }
        }
    }
    FillOthereBlankSpaces(*best, Config.randomAllChars);
    CompletedBoard = std::move(best);
}

int32_t BoardCreatorWorker::StallAttempts(int32_t bestAttempt) {
    return std::max(kStallAttempts, bestAttempt);
}

size_t BoardCreatorWorker::LongestFittingRun(const std::vector<std::u16string>& words, int32_t rows,
                                             int32_t cols) {
    // A run that cannot fit stays unable to when it grows, so the longest one is found by
    // halving.
    size_t fits = 0;
    size_t fails = words.size() + 1;
    while (fails - fits > 1) {
        const size_t mid = fits + (fails - fits) / 2;
        const std::vector<std::u16string> run(words.begin(),
                                              words.begin() + static_cast<std::ptrdiff_t>(mid));
        (CouldFit(run, rows, cols) ? fits : fails) = mid;
    }
    return fits;
}

bool BoardCreatorWorker::CouldFit(const std::vector<std::u16string>& words, int32_t rows,
                                  int32_t cols) {
    // A cell holds one letter and lies on four lines, and no two words share a line, so a cell
    // serves at most four words; a word's own letters take cells of their own.
    struct Use {
        int64_t total = 0;
        int64_t mostInOneWord = 0;
    };
    std::unordered_map<char16_t, Use> uses;
    for (const auto& word : words) {
        if (word.size() > static_cast<size_t>(std::max(rows, cols))) {
            return false;
        }
        std::unordered_map<char16_t, int64_t> inWord;
        for (const char16_t letter : word) {
            ++inWord[letter];
        }
        for (const auto& [letter, count] : inWord) {
            Use& use = uses[letter];
            use.total += count;
            use.mostInOneWord = std::max(use.mostInOneWord, count);
        }
    }
    int64_t cellsNeeded = 0;
    for (const auto& [letter, use] : uses) {
        cellsNeeded += std::max((use.total + 3) / 4, use.mostInOneWord);
    }
    return cellsNeeded <= int64_t{rows} * cols;
}

void BoardCreatorWorker::RunExhaustive(WorkingBoard& workingBoard) {
    InitWorkingRegion(workingBoard);
    exhaustiveSteps = 0;
    if (!CouldFit(wordsToPlace, Config.rowCount, Config.colCount) ||
        !PlaceTheNextWord(workingBoard, 0)) {
        Error = "Could not place all the words on the board";
        return;
    }
    auto board = CreateRegion(workingBoard);
    FillOthereBlankSpaces(*board, Config.randomAllChars);
    CompletedBoard = std::move(board);
}

void BoardCreatorWorker::FillClean(WorkingBoard& workingBoard) {
    if (Config.randomAllChars.empty()) {
        return;
    }
    const FillerLetters letters(Config.randomAllChars, Config.letterWeights);
    for (int layout = 1;; ++layout) {
        const std::optional<std::string> fault =
            FillerDraw::Fill(*CompletedBoard, letters, Config.blockedWords, Config.randomNum);
        if (!fault) {
            return;
        }
        std::shared_ptr<Board> previous = std::move(CompletedBoard);
        if (layout < kLayouts && !StopRunning()) {
            LayOut(workingBoard);
        }
        // Another layout places no fewer words than the first; one that fails (a stop, or an
        // exhaustive search out of steps) leaves the board there is.
        if (!CompletedBoard || CompletedBoard->wordList.size() < previous->wordList.size()) {
            CompletedBoard = std::move(previous);
            Error.clear();
            Warning = "the board still " + *fault + " after " + std::to_string(layout) + " layouts";
            return;
        }
    }
}

void BoardCreatorWorker::InitWorkingRegion(WorkingBoard& workingBoard) {
    workingBoard.Reset();
}

bool BoardCreatorWorker::PlaceTheNextWord(WorkingBoard& workingBoard, size_t wordIndex) {
    if (StopRunning()) {
        return false;
    }
    if (wordIndex >= wordsToPlace.size()) {
        return true;
    }
    if (Config.algoTimeoutInMilliseconds > 0 &&
        timer.ElapsedMilliseconds() >= Config.algoTimeoutInMilliseconds) {
        return true;
    }
    const std::u16string& word = wordsToPlace[wordIndex];
    if (word.empty()) {
        throw std::invalid_argument("word " + std::to_string(wordIndex) + " is empty");
    }
    if (IsSampling()) {
        return PlaceSampledWord(workingBoard, wordIndex);
    }
    // The search comes back to each word's list, so each word has its own.
    auto& candidates = candidateLists[wordIndex];
    AllPossibleWordToStarts(workingBoard, word, candidates);
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (StopRunning()) {
            return false;
        }
        const auto r = static_cast<size_t>(Config.randomNum.Range(
            static_cast<int32_t>(k), static_cast<int32_t>(candidates.size())));
        std::swap(candidates[k], candidates[r]);
        const Candidate tried = candidates[k];
        // A request that cannot fit may still have more layouts to rule out than there is time
        // for: the search gives up, as if it had tried them all.
        if (++exhaustiveSteps > kExhaustiveStepBudget) {
            return false;
        }
        workingBoard.StartUndo();
        WordPlaceInfo(workingBoard, word, tried.cell, tried.direction);
        if (PlaceTheNextWord(workingBoard, wordIndex + 1)) {
            workingBoard.placedWordChars.push_back(
                {word, tried.cell.rowIndex, tried.cell.colIndex, tried.direction});
            return true;
        }
        workingBoard.Undo();
    }
    return false;
}

// In sampling mode the rest of an attempt fails only on a stop, so the first candidate tried
// for a word always stays: one uniform draw stands for the whole shuffled list.
bool BoardCreatorWorker::PlaceSampledWord(WorkingBoard& workingBoard, size_t wordIndex) {
    const std::u16string& word = wordsToPlace[wordIndex];
    const std::optional<Candidate> tried = DrawCandidate(workingBoard, word, candidateLists[0]);
    if (!tried) {
        // The attempt ends with the words before this one placed.
        return true;
    }
    if (StopRunning()) {
        return false;
    }
    workingBoard.StartUndo();
    WordPlaceInfo(workingBoard, word, tried->cell, tried->direction);
    if (PlaceTheNextWord(workingBoard, wordIndex + 1)) {
        workingBoard.placedWordChars.push_back(
            {word, tried->cell.rowIndex, tried->cell.colIndex, tried->direction});
        return true;
    }
    // A stop, which is final: the attempt gives up.
    workingBoard.Undo();
    return false;
}

std::optional<BoardCreatorWorker::Candidate> BoardCreatorWorker::DrawCandidate(
    WorkingBoard& workingBoard, const std::u16string& word, std::vector<Candidate>& candidates) {
    // Rejection sampling: a uniform (cell, direction) pair that passes is a uniform candidate.
    // While the grid is open, a few draws find one; once it is crowded, misses run long, and
    // after the bound the full list settles the draw, and settles "no candidate" exactly. A draw
    // costs about what listing one cell's eight directions does, so the bound of one draw per
    // cell spends at most about one listing's worth on misses; measured, bounds from an eighth
    // to four times that differ by less than the noise.
    const int32_t cols = Config.colCount;
    const int32_t cellCount = Config.rowCount * cols;
    const int32_t missLimit = cellCount;
    for (int32_t miss = 0; miss < missLimit; ++miss) {
        const int32_t pair = Config.randomNum.Range(0, cellCount * Board::COUNT);
        const int32_t cellIndex = pair / Board::COUNT;
        const int32_t direction = pair % Board::COUNT;
        const Cell& cell = workingBoard.At(cellIndex / cols, cellIndex % cols);
        if (FittingDirections(workingBoard, cell, word, 1u << direction) != 0) {
            return Candidate{cell.posInfo, static_cast<Board::WordDirection>(direction)};
        }
    }
    AllPossibleWordToStarts(workingBoard, word, candidates);
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[static_cast<size_t>(
        Config.randomNum.Range(0, static_cast<int32_t>(candidates.size())))];
}

void BoardCreatorWorker::AllPossibleWordToStarts(WorkingBoard& workingBoard,
                                                 const std::u16string& word,
                                                 std::vector<Candidate>& candidates) {
    candidates.clear();
    candidates.reserve(static_cast<size_t>(std::max(Config.rowCount * Config.colCount, 0)) *
                       Board::COUNT);
    constexpr unsigned kAllDirections = (1u << Board::COUNT) - 1;
    for (const auto& row : workingBoard.cellList) {
        // Checked once a row: the lock is cheap, but not free.
        if (StopRunning()) {
            return;
        }
        for (const Cell& cell : row) {
            for (unsigned fitting = FittingDirections(workingBoard, cell, word, kAllDirections);
                 fitting != 0; fitting &= fitting - 1) {
                candidates.push_back(
                    {cell.posInfo, static_cast<Board::WordDirection>(std::countr_zero(fitting))});
            }
        }
    }
}

unsigned BoardCreatorWorker::FittingDirections(const WorkingBoard& workingBoard, const Cell& cell,
                                               const std::u16string& word, unsigned directions) {
    const char16_t first = word.empty() ? Board::BlankChar : word.front();
    if (cell.letterChar != Board::BlankChar && cell.letterChar != first) {
        return 0;
    }
    const auto length = static_cast<int32_t>(word.size());
    // The two cheap tests for all eight directions at once, without branches; only the
    // directions that pass them have their requirements read.
    unsigned open = 0;
    for (int32_t d = 0; d < Board::COUNT; ++d) {
        open |= (static_cast<unsigned>(cell.canPlaceWordDic[d]) &
                 static_cast<unsigned>(cell.maxWordLengthDic[d] >= length))
                << d;
    }
    unsigned fitting = 0;
    for (open &= directions; open != 0; open &= open - 1) {
        const int32_t d = std::countr_zero(open);
        if (workingBoard.MeetsLetterReqs(cell, d, word)) {
            fitting |= 1u << d;
        }
    }
    return fitting;
}

void BoardCreatorWorker::WordPlaceInfo(WorkingBoard& workingBoard, const std::u16string& word,
                                       Position startingCell, Board::WordDirection direction) {
    const auto [dr, dc] = WordDicToRowIncColInc(direction);
    const Board::WordDirection opp = Board::Opposite(direction);
    const auto length = static_cast<int32_t>(word.size());
    for (int32_t i = 0; i < length; ++i) {
        const int32_t row = startingCell.rowIndex + i * dr;
        const int32_t col = startingCell.colIndex + i * dc;
        const char16_t letter = word[static_cast<size_t>(i)];
        workingBoard.SetChar(row, col, letter);
        workingBoard.SetMayPlaceWord(row, col, direction, false);
        workingBoard.SetMayPlaceWord(row, col, opp, false);
        for (int32_t d3 = 0; d3 < Board::COUNT; ++d3) {
            if (d3 != direction && d3 != opp) {
                SetCharReqs(workingBoard, row, col, static_cast<Board::WordDirection>(d3), letter);
            }
        }
    }
    const Position endCell(startingCell.rowIndex + (length - 1) * dr,
                           startingCell.colIndex + (length - 1) * dc);
    SetNewMaxWordLengths(workingBoard, startingCell, opp, direction);
    SetNewMaxWordLengths(workingBoard, endCell, direction, opp);
}

void BoardCreatorWorker::SetCharReqs(WorkingBoard& workingBoard, int32_t startRow, int32_t startCol,
                                     Board::WordDirection direction, char16_t letter) {
    const auto [a, b] = WordDicToRowIncColInc(direction);
    const Board::WordDirection back = Board::Opposite(direction);
    // A word starting k cells away and running back over this letter has it at position k.
    // The ray's length is worked out once: testing each cell against the grid's bounds cost
    // a tenth of the whole search.
    const int32_t steps = Cell::CellsToEdge(startRow, startCol, workingBoard.boardConfig.rowCount,
                                            workingBoard.boardConfig.colCount, direction) -
                          1;
    for (int32_t k = 1; k <= steps; ++k) {
        workingBoard.AddCharReqr(startRow + k * a, startCol + k * b, back, {letter, k});
    }
}

void BoardCreatorWorker::SetNewMaxWordLengths(WorkingBoard& workingBoard, Position startingCell,
                                              Board::WordDirection moveDirection,
                                              Board::WordDirection setDirection) {
    const auto [a, b] = WordDicToRowIncColInc(moveDirection);
    // A word starting k cells before a placed one, on its line and towards it, must stop short.
    for (int32_t k = 1;; ++k) {
        const int32_t row = startingCell.rowIndex + k * a;
        const int32_t col = startingCell.colIndex + k * b;
        if (!workingBoard.Contains(row, col) ||
            workingBoard.At(row, col).maxWordLengthDic[setDirection] < k) {
            return;
        }
        workingBoard.SetMaxWordCount(row, col, setDirection, k);
    }
}

std::pair<int32_t, int32_t> BoardCreatorWorker::WordDicToRowIncColInc(
    Board::WordDirection direction) {
    return Board::DirectionSteps(direction);
}

std::shared_ptr<Board> BoardCreatorWorker::CreateRegion(WorkingBoard& workingBoard) {
    auto board = std::make_shared<Board>();
    board->rowCount = Config.rowCount;
    board->colCount = Config.colCount;
    for (const PlacedWord& placed : workingBoard.placedWordChars) {
        const auto [rowStep, colStep] = WordDicToRowIncColInc(placed.direction);
        board->wordList.push_back(placed.word);
        board->hintList.push_back(0);
        board->wordPlacementList.push_back(
            {placed.word, Position(placed.row, placed.col), rowStep, colStep});
    }
    const auto letterCount = static_cast<int32_t>(Config.randomAllChars.size());
    for (const auto& cells : workingBoard.cellList) {
        auto& chars = board->boardChars.emplace_back();
        auto& status = board->boardStatus.emplace_back();
        chars.reserve(cells.size());
        status.reserve(cells.size());
        for (const Cell& cell : cells) {
            char16_t letter = cell.letterChar;
            if (letter == Board::BlankChar) {
                letter = Config.randomAllChars[static_cast<size_t>(
                    Config.randomNum.Range(0, letterCount))];
            }
            chars.push_back(letter);
            status.push_back(1);
        }
    }
    return board;
}

void BoardCreatorWorker::FillOthereBlankSpaces(Board& board,
                                               const std::u16string& randomCharacters) {
    SharedRandom& shared = Shared();
    for (size_t r = 0; r < board.boardChars.size(); ++r) {
        for (size_t c = 0; c < board.boardChars[r].size(); ++c) {
            char16_t& letter = board.boardChars[r][c];
            if (letter != Board::BlankChar) {
                continue;
            }
            {
                std::lock_guard lock(shared.lock);
                letter = randomCharacters[static_cast<size_t>(
                    shared.source.Range(0, static_cast<int32_t>(randomCharacters.size())))];
            }
            if (r < board.boardStatus.size() && c < board.boardStatus[r].size()) {
                board.boardStatus[r][c] = 1;
            }
        }
    }
}

void BoardCreatorWorker::SeedSharedRandom(uint64_t seed) {
    SharedRandom& shared = Shared();
    std::lock_guard lock(shared.lock);
    shared.source.Seed(seed);
}

std::shared_ptr<Board> BoardCreatorWorker::GenerateSeeded(BoardCreator::BoardConfig config,
                                                          uint64_t seed) {
    config.randomNum.Seed(seed);
    SeedSharedRandom(seed);
    BoardCreatorWorker worker(std::move(config));
    worker.Running();
    return worker.CompletedBoard;
}

}  // namespace WordGame
