#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "board/board_check.h"
#include "board/board_creator_worker.h"
#include "board/text_codec.h"
#include "board/working_board.h"

namespace WordGame {
namespace {

struct Request {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<std::u16string> words;
    int64_t timeoutMs = 2000;
    int32_t samples = 0;
    uint64_t seed = 1;
    std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

// Generates on this thread with both random sources seeded.
std::unique_ptr<BoardCreatorWorker> Generate(const Request& request) {
    BoardCreator::BoardConfig config;
    config.rowCount = request.rows;
    config.colCount = request.cols;
    config.wordList = request.words;
    config.algoTimeoutInMilliseconds = request.timeoutMs;
    config.numberSamplesToGenerate = request.samples;
    config.randomAllChars = request.letters;
    config.randomNum.Seed(request.seed);
    BoardCreatorWorker::SeedSharedRandom(request.seed);
    auto worker = std::make_unique<BoardCreatorWorker>(std::move(config));
    worker->Running();
    return worker;
}

std::string Describe(const Request& request) {
    std::string text = std::to_string(request.rows) + "x" + std::to_string(request.cols) +
                       " seed " + std::to_string(request.seed) + ":";
    for (const auto& word : request.words) {
        text += ' ';
        text += TextCodec::ToUtf8(word);
    }
    return text;
}

void ExpectSoundBoard(const Board& board, const Request& request) {
    EXPECT_EQ(board.rowCount, request.rows);
    EXPECT_EQ(board.colCount, request.cols);
    EXPECT_EQ(BoardCheck::Problems(board), std::vector<std::string>{}) << Describe(request);
    EXPECT_EQ(board.hintList, std::vector<int32_t>(board.wordList.size(), 0));
    EXPECT_EQ(board.difficultyNumber, -1);
    EXPECT_TRUE(board.foundedWords.Empty());
    for (size_t r = 0; r < board.boardChars.size(); ++r) {
        for (size_t c = 0; c < board.boardChars[r].size(); ++c) {
            EXPECT_NE(board.boardChars[r][c], Board::BlankChar) << Describe(request);
            EXPECT_EQ(board.boardStatus[r][c], 1) << Describe(request);
        }
    }
    // Placed shortest first, listed last-placed first: longest first.
    EXPECT_TRUE(std::is_sorted(board.wordList.begin(), board.wordList.end(),
                               [](const auto& a, const auto& b) { return a.size() > b.size(); }))
        << Describe(request);
}

TEST(PlacementSearchTest, GeneratedBoardsHoldTogether) {
    const std::vector<std::u16string> five = {u"APPLE", u"PEAR", u"FIG", u"MANGO", u"KIWI"};
    const std::vector<std::u16string> twelve = {u"CAT",   u"DOG",   u"EMU",   u"YAK",
                                                u"LION",  u"BEAR",  u"WOLF",  u"HARE",
                                                u"TIGER", u"OTTER", u"SHEEP", u"HORSE"};
    std::vector<Request> requests;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        requests.push_back({6, 5, five, 2000, 0, seed});
        requests.push_back({13, 11, twelve, 2000, 0, seed});
        requests.push_back({9, 7, twelve, 2, 0, seed});
        requests.push_back({6, 5, five, 0, 0, seed});  // exhaustive
    }
    for (const auto& request : requests) {
        const auto worker = Generate(request);
        ASSERT_TRUE(worker->CompletedBoard) << Describe(request) << ": " << worker->Error;
        EXPECT_EQ(worker->Error, "");
        ExpectSoundBoard(*worker->CompletedBoard, request);
        if (request.timeoutMs != 2) {
            EXPECT_EQ(worker->CompletedBoard->wordList.size(), request.words.size())
                << Describe(request);
        }
    }
}

TEST(PlacementSearchTest, ListsWordsLongestFirst) {
    const auto worker = Generate({5, 5, {u"CAT", u"HORSE", u"LION"}});
    ASSERT_TRUE(worker->CompletedBoard);
    EXPECT_EQ(worker->CompletedBoard->wordList,
              (std::vector<std::u16string>{u"HORSE", u"LION", u"CAT"}));
}

TEST(PlacementSearchTest, AnEmptyWordListGivesAGridOfFillerLetters) {
    const Request request{3, 4, {}, 2000, 0, 7, u"XY"};
    const auto worker = Generate(request);
    ASSERT_TRUE(worker->CompletedBoard);
    const Board& board = *worker->CompletedBoard;
    EXPECT_TRUE(board.wordList.empty());
    EXPECT_TRUE(board.wordPlacementList.empty());
    for (const auto& row : board.boardChars) {
        for (const char16_t letter : row) {
            EXPECT_TRUE(letter == u'X' || letter == u'Y') << int(letter);
        }
    }
    ExpectSoundBoard(board, request);
}

TEST(PlacementSearchTest, AWordLongerThanEveryLine) {
    // Sorted: FOX, BEAR, ELEPHANT; the 8 letters fit no line of a 5 x 6 grid.
    const std::vector<std::u16string> words = {u"ELEPHANT", u"FOX", u"BEAR"};
    const auto sampled = Generate({5, 6, words, 20, 0, 3});
    ASSERT_TRUE(sampled->CompletedBoard);
    EXPECT_EQ(sampled->CompletedBoard->wordList, (std::vector<std::u16string>{u"BEAR", u"FOX"}));
    EXPECT_EQ(sampled->Error, "");

    const auto exhaustive = Generate({5, 6, words, 0, 0, 3});
    EXPECT_FALSE(exhaustive->CompletedBoard);
    EXPECT_EQ(exhaustive->Error, "Could not place all the words on the board");
}

TEST(PlacementSearchTest, WordsAreTrimmedAndJoinedAcrossSpaces) {
    const auto worker = Generate({8, 8, {u"  ICE CREAM ", u"\tTEA"}});
    ASSERT_TRUE(worker->CompletedBoard);
    EXPECT_EQ(worker->CompletedBoard->wordList, (std::vector<std::u16string>{u"ICECREAM", u"TEA"}));
    EXPECT_EQ(BoardCheck::Problems(*worker->CompletedBoard), std::vector<std::string>{});
    // The request's list is sorted and trimmed in place; the space inside stays there.
    EXPECT_EQ(worker->Config.wordList, (std::vector<std::u16string>{u"TEA", u"ICE CREAM"}));
}

TEST(PlacementSearchTest, ErrorsInsideTheSearchBecomeTheErrorText) {
    const struct {
        const char* name;
        Request request;
        const char* message;
    } cases[] = {
        {"empty word", {3, 3, {u"AB", u"   "}}, "is empty"},
        {"no filler letters", {3, 3, {u"AB"}, 2000, 0, 1, u""}, "empty range"},
        {"a grid far too big",
         {10000, 10000, {u"AB"}},
         "1 to 64 rows and columns, not 10000 x 10000"},
        {"a letter beyond 16 bits", {5, 5, {u"CAT", u"D\U0001F600G"}}, "beyond the 16-bit letters"},
        {"a filler letter beyond 16 bits",
         {5, 5, {u"CAT"}, 2000, 0, 1, u"AB\U0001F600"},
         "filler letters"},
        {"a grid of no rows", {0, 5, {u"AB"}, 0, 0}, "1 to 64 rows and columns, not 0 x 5"},
    };
    for (const auto& c : cases) {
        const auto worker = Generate(c.request);
        EXPECT_FALSE(worker->CompletedBoard) << c.name;
        EXPECT_NE(worker->Error.find(c.message), std::string::npos)
            << c.name << ": " << worker->Error;
        EXPECT_NE(worker->Error.find("\n"), std::string::npos) << c.name;
        EXPECT_TRUE(worker->StopRunned()) << c.name;
    }
}

TEST(PlacementSearchTest, TheSameSeedGivesTheSameBoard) {
    const Request request{9, 7, {u"RIVER", u"STONE", u"CLOUD", u"MOSS", u"FERN"}, 2000, 0, 99};
    const auto first = Generate(request);
    const auto second = Generate(request);
    Request other = request;
    other.seed = 100;
    const auto third = Generate(other);
    ASSERT_TRUE(first->CompletedBoard && second->CompletedBoard && third->CompletedBoard);
    EXPECT_EQ(first->CompletedBoard->ToJson(), second->CompletedBoard->ToJson());
    EXPECT_NE(first->CompletedBoard->ToJson(), third->CompletedBoard->ToJson());
}

// Twenty-four words, far more than a 9 x 7 grid holds (they could all fit as far as letters go,
// so only the attempts can tell).
const std::vector<std::u16string> kOverfull = {
    u"CAT",   u"DOG",   u"EMU",   u"YAK",   u"LION",  u"BEAR",   u"WOLF",   u"HARE",
    u"TIGER", u"OTTER", u"SHEEP", u"HORSE", u"APPLE", u"PEAR",   u"FIG",    u"MANGO",
    u"KIWI",  u"LEMON", u"GRAPE", u"PLUM",  u"MELON", u"CHERRY", u"BANANA", u"ORANGE"};

TEST(PlacementSearchTest, WordsThatCannotAllFitStopTheSearchOnceMoreAttemptsStopHelping) {
    // A limit of an hour: only the stall can end these searches.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        const Request request{9, 7, kOverfull, 3'600'000, 0, seed};
        const auto worker = Generate(request);
        ASSERT_TRUE(worker->CompletedBoard) << worker->Error;
        EXPECT_LT(worker->CompletedBoard->wordList.size(), kOverfull.size());
        EXPECT_EQ(worker->Attempts,
                  worker->BestAttempt + BoardCreatorWorker::StallAttempts(worker->BestAttempt))
            << Describe(request);
        ExpectSoundBoard(*worker->CompletedBoard, request);
        // Counted in attempts, not time: the same seed stops at the same board anywhere.
        EXPECT_EQ(Generate(request)->CompletedBoard->ToJson(), worker->CompletedBoard->ToJson());
    }
    // The stall waits at least kStallAttempts, and as long as the best took to find.
    EXPECT_EQ(BoardCreatorWorker::StallAttempts(0), BoardCreatorWorker::kStallAttempts);
    EXPECT_EQ(BoardCreatorWorker::StallAttempts(50'000), 50'000);
}

TEST(PlacementSearchTest, ASearchStopsOnceItPlacedAllTheWordsThatCouldFit) {
    // ELEPHANT fits no line, so BEAR and FOX are the best there is: found at once, the
    // search ends there rather than waiting for its hour.
    const auto worker = Generate({5, 6, {u"ELEPHANT", u"FOX", u"BEAR"}, 3'600'000, 0, 3});
    ASSERT_TRUE(worker->CompletedBoard);
    EXPECT_EQ(worker->CompletedBoard->wordList.size(), 2u);
    EXPECT_EQ(worker->Attempts, worker->BestAttempt + 1);
    EXPECT_LT(worker->Attempts, BoardCreatorWorker::kStallAttempts);
}

TEST(PlacementSearchTest, ANumberOfSamplesIsMadeInFullWhateverTheStall) {
    // The content build counts its attempts: they are all made, however long nothing improved.
    const auto worker = Generate({9, 7, kOverfull, 0, 3 * BoardCreatorWorker::kStallAttempts, 4});
    ASSERT_TRUE(worker->CompletedBoard);
    EXPECT_EQ(worker->Attempts, 3 * BoardCreatorWorker::kStallAttempts);
}

TEST(PlacementSearchTest, TheLongestFittingRunIsTheLongestPrefixTheFitTestAllows) {
    struct Case {
        std::vector<std::u16string> words;
        int32_t rows;
        int32_t cols;
        size_t run;
    };
    const Case cases[] = {
        {{}, 3, 3, 0},
        {{u"AB", u"CD"}, 3, 3, 2},
        {{u"AB", u"CD", u"ABCD"}, 3, 3, 2},              // a word longer than every line
        {{u"ABCD", u"AB"}, 3, 3, 0},                     // the first already cannot fit
        {{u"AB", u"AC", u"AD", u"AE", u"AF"}, 3, 2, 4},  // the fifth A needs a sixth cell
        {{u"AB", u"CD", u"EF", u"GH", u"IJ"}, 3, 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCreatorWorker::LongestFittingRun(c.words, c.rows, c.cols), c.run)
            << c.words.size() << " words on " << c.rows << "x" << c.cols;
    }
}

TEST(PlacementSearchTest, ExhaustiveSearchBacktracksToFillATightGrid) {
    // A 2 x 2 grid leaves these three words few layouts; every seed must find one.
    const Request request{2, 2, {u"AB", u"CD", u"AC"}, 0, 0, 5};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Request seeded = request;
        seeded.seed = seed;
        const auto worker = Generate(seeded);
        ASSERT_TRUE(worker->CompletedBoard) << worker->Error;
        EXPECT_EQ(worker->CompletedBoard->wordList.size(), 3u);
        EXPECT_EQ(BoardCheck::Problems(*worker->CompletedBoard), std::vector<std::string>{});
    }
}

TEST(PlacementSearchTest, AnExhaustiveRequestThatCannotFitFailsWithItsErrorText) {
    const struct {
        const char* name;
        Request request;
    } cases[] = {
        // 18 different letters for 16 cells: ruled out before any search.
        {"more letters than cells",
         {4, 4, {u"AB", u"CD", u"EF", u"GH", u"IJ", u"KL", u"MN", u"OP", u"QR"}, 0, 0}},
        // Passes the count (the letters could share cells), but 11 words of four letters need
        // 11 of the grid's 10 lines: the search would try billions of layouts without its budget.
        {"more words than lines", {4, 4, std::vector<std::u16string>(11, u"AAAA"), 0, 0}},
    };
    for (const auto& c : cases) {
        const auto worker = Generate(c.request);
        EXPECT_FALSE(worker->CompletedBoard) << c.name;
        EXPECT_EQ(worker->Error, "Could not place all the words on the board") << c.name;
        EXPECT_TRUE(worker->StopRunned()) << c.name;
    }
}

TEST(PlacementSearchTest, TheFitTestRulesOutOnlyRequestsNoLayoutHolds) {
    EXPECT_FALSE(BoardCreatorWorker::CouldFit({u"ABCDE"}, 4, 4));
    EXPECT_TRUE(BoardCreatorWorker::CouldFit({u"ABCD"}, 4, 1));
    // Four words may cross in one cell, a fifth may not.
    EXPECT_TRUE(BoardCreatorWorker::CouldFit({u"AB", u"AC", u"AD", u"AE"}, 5, 1));
    EXPECT_FALSE(BoardCreatorWorker::CouldFit({u"AB", u"AC", u"AD", u"AE", u"AF"}, 3, 2));
    // A word's repeated letter takes cells of its own.
    EXPECT_FALSE(BoardCreatorWorker::CouldFit({u"AAAAA", u"BB"}, 6, 1));
    // Every board the sampling search fills completely passes the test.
    const std::vector<std::u16string> pool = {u"AB",  u"BA", u"ABA",  u"CAB",  u"BAA",
                                              u"ACE", u"EE", u"AAAA", u"CABE", u"BEAD"};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        Request request{random.Range(2, 5), random.Range(2, 5), {}, 0, 20, seed};
        const int32_t count = random.Range(1, 9);
        for (int32_t i = 0; i < count; ++i) {
            request.words.push_back(pool[static_cast<size_t>(random.Range(0, 10))]);
        }
        const auto worker = Generate(request);
        if (worker->CompletedBoard &&
            worker->CompletedBoard->wordList.size() == request.words.size()) {
            EXPECT_TRUE(BoardCreatorWorker::CouldFit(request.words, request.rows, request.cols))
                << Describe(request);
        }
    }
}

using CandidateSet = std::set<std::tuple<int32_t, int32_t, int32_t>>;

CandidateSet Candidates(BoardCreatorWorker& worker, BoardCreatorWorker::WorkingBoard& board,
                        const std::u16string& word) {
    CandidateSet out;
    std::vector<BoardCreatorWorker::Candidate> candidates;
    worker.AllPossibleWordToStarts(board, word, candidates);
    for (const auto& candidate : candidates) {
        out.insert({candidate.cell.rowIndex, candidate.cell.colIndex, candidate.direction});
    }
    return out;
}

// A fresh rows x cols working grid with one word placed on it.
struct OneWordGrid {
    OneWordGrid(int32_t rows, int32_t cols, const std::u16string& word, Position start,
                Board::WordDirection direction)
        : worker(Config(rows, cols)), board(worker.Config) {
        worker.InitWorkingRegion(board);
        board.StartUndo();
        worker.WordPlaceInfo(board, word, start, direction);
    }
    static BoardCreator::BoardConfig Config(int32_t rows, int32_t cols) {
        BoardCreator::BoardConfig config;
        config.rowCount = rows;
        config.colCount = cols;
        return config;
    }
    CandidateSet CandidatesFor(const std::u16string& word) {
        return Candidates(worker, board, word);
    }

    BoardCreatorWorker worker;
    BoardCreatorWorker::WorkingBoard board;
};

TEST(PlacementSearchTest, CandidatesFollowThePlacementRules) {
    // CAT across the middle row of a 3 x 3 grid.
    OneWordGrid grid(3, 3, u"CAT", Position(1, 0), Board::Right);

    using B = Board;
    const CandidateSet parallel = {
        {0, 0, B::Right}, {0, 2, B::Left}, {2, 0, B::Right}, {2, 2, B::Left}};
    // DOG shares no letter with CAT: only the free rows.
    EXPECT_EQ(grid.CandidatesFor(u"DOG"), parallel);
    // BAD may also cross CAT at its A, in every other line through the centre.
    CandidateSet crossing = parallel;
    crossing.insert({{0, 1, B::Down},
                     {2, 1, B::Up},
                     {0, 0, B::DownRight},
                     {2, 2, B::UpLeft},
                     {0, 2, B::DownLeft},
                     {2, 0, B::UpRight}});
    EXPECT_EQ(grid.CandidatesFor(u"BAD"), crossing);
    // TO may start on CAT's T and run off its line; no word may run along CAT's own line.
    CandidateSet fromT = {{0, 0, B::Right}, {0, 1, B::Right},  {0, 1, B::Left},
                          {0, 2, B::Left},  {2, 0, B::Right},  {2, 1, B::Right},
                          {2, 1, B::Left},  {2, 2, B::Left},   {1, 2, B::Up},
                          {1, 2, B::Down},  {1, 2, B::UpLeft}, {1, 2, B::DownLeft}};
    EXPECT_EQ(grid.CandidatesFor(u"TO"), fromT);
    EXPECT_EQ(grid.CandidatesFor(u"TAC"), CandidateSet({{0, 0, B::Right},
                                                        {0, 2, B::Left},
                                                        {2, 0, B::Right},
                                                        {2, 2, B::Left},
                                                        {0, 1, B::Down},
                                                        {2, 1, B::Up},
                                                        {0, 0, B::DownRight},
                                                        {2, 2, B::UpLeft},
                                                        {0, 2, B::DownLeft},
                                                        {2, 0, B::UpRight}}));
}

TEST(PlacementSearchTest, AWordBeforeAPlacedOneOnItsLineStopsShort) {
    // ART at the right end of a 1 x 6 row: a word starting to its left and running right must
    // end before it.
    OneWordGrid grid(1, 6, u"ART", Position(0, 3), Board::Right);
    const std::array<int32_t, 3> expected = {3, 2, 1};
    for (int32_t col = 0; col < 3; ++col) {
        EXPECT_EQ(grid.board.At(0, col).maxWordLengthDic[Board::Right], expected[col]) << col;
    }
    EXPECT_EQ(grid.CandidatesFor(u"SO"), CandidateSet({{0, 0, Board::Right},
                                                       {0, 1, Board::Right},
                                                       {0, 1, Board::Left},
                                                       {0, 2, Board::Left}}));
    EXPECT_EQ(grid.CandidatesFor(u"SEA"),
              CandidateSet({{0, 0, Board::Right}, {0, 2, Board::Left}}));
}

// The sampling search draws one candidate per word; the draw must be uniform over exactly the
// candidates the full list holds, whether a pair drawn at random hits or the list settles it.
TEST(CandidateDrawTest, EveryCandidateIsDrawnAboutEquallyOften) {
    struct Case {
        const char* name;
        int32_t rows;
        int32_t cols;
        std::u16string placed;  // empty: a fresh grid
        std::u16string word;
    };
    // Few enough valid pairs that a run of misses often reaches the full list, too.
    const Case cases[] = {
        {"crossing a placed word", 3, 3, u"CAT", u"BAD"},
        {"the edges of a fresh grid", 5, 5, u"", u"ABCDE"},
        {"anywhere on a fresh grid", 4, 3, u"", u"AB"},
    };
    constexpr int kDraws = 40000;
    for (const auto& c : cases) {
        OneWordGrid grid(c.rows, c.cols, c.placed.empty() ? u"XY" : c.placed, Position(1, 0),
                         Board::Right);
        if (c.placed.empty()) {
            grid.worker.InitWorkingRegion(grid.board);
        }
        const CandidateSet valid = grid.CandidatesFor(c.word);
        ASSERT_GT(valid.size(), 1u) << c.name;
        grid.worker.Config.randomNum.Seed(2024);
        std::map<std::tuple<int32_t, int32_t, int32_t>, int> counts;
        std::vector<BoardCreatorWorker::Candidate> scratch;
        for (int i = 0; i < kDraws; ++i) {
            const auto drawn = grid.worker.DrawCandidate(grid.board, c.word, scratch);
            ASSERT_TRUE(drawn) << c.name;
            ++counts[{drawn->cell.rowIndex, drawn->cell.colIndex, drawn->direction}];
        }
        double chiSquare = 0;
        const double expected = static_cast<double>(kDraws) / static_cast<double>(valid.size());
        for (const auto& [candidate, count] : counts) {
            EXPECT_TRUE(valid.contains(candidate)) << c.name;
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        EXPECT_EQ(counts.size(), valid.size()) << c.name;
        // The bound lies far above what a uniform draw gives (the one-in-a-million tail for up
        // to 60 degrees of freedom is below 130) and far below what one candidate drawn twice
        // as often as the others gives.
        EXPECT_LT(chiSquare, 130.0) << c.name << " over " << valid.size() << " candidates";
    }
}

TEST(CandidateDrawTest, ALoneCandidateIsAlwaysTheOneDrawn) {
    // Every pair of a 4 x 4 grid closed but one: the draw must find that one every time, and
    // none at all once it is closed too.
    const struct {
        int32_t row;
        int32_t col;
        Board::WordDirection direction;
    } cases[] = {
        {0, 0, Board::Right}, {3, 3, Board::UpLeft}, {2, 1, Board::Down}, {1, 3, Board::Left}};
    for (const auto& c : cases) {
        OneWordGrid grid(4, 4, u"XY", Position(0, 0), Board::Right);
        grid.worker.InitWorkingRegion(grid.board);
        grid.board.StartUndo();
        for (int32_t row = 0; row < 4; ++row) {
            for (int32_t col = 0; col < 4; ++col) {
                for (int32_t d = 0; d < Board::COUNT; ++d) {
                    if (row != c.row || col != c.col || d != c.direction) {
                        grid.board.SetMayPlaceWord(row, col, d, false);
                    }
                }
            }
        }
        std::vector<BoardCreatorWorker::Candidate> scratch;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            grid.worker.Config.randomNum.Seed(seed);
            const auto drawn = grid.worker.DrawCandidate(grid.board, u"AB", scratch);
            ASSERT_TRUE(drawn) << c.row << "," << c.col << " seed " << seed;
            EXPECT_EQ(std::tuple(drawn->cell.rowIndex, drawn->cell.colIndex, drawn->direction),
                      std::tuple(c.row, c.col, c.direction))
                << "seed " << seed;
        }
        grid.board.SetMayPlaceWord(c.row, c.col, c.direction, false);
        EXPECT_FALSE(grid.worker.DrawCandidate(grid.board, u"AB", scratch));
    }
}

TEST(CandidateDrawTest, ASamplingRunFindsTheFewCandidatesOfACrowdedGrid) {
    // In a 1 x 5 row HELLO has two candidates out of forty pairs: the whole row, either way.
    // Every attempt must place it, in both ways over the seeds.
    std::set<int32_t> directionsSeen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const Request request{1, 5, {u"HELLO"}, 2000, 0, seed};
        const auto worker = Generate(request);
        ASSERT_TRUE(worker->CompletedBoard) << worker->Error;
        ASSERT_EQ(worker->CompletedBoard->wordList.size(), 1u) << Describe(request);
        const auto& placement = worker->CompletedBoard->wordPlacementList[0];
        const Position expectedStart(0, placement.hDirectionNum == 1 ? 0 : 4);
        EXPECT_EQ(placement.startPosInfo, expectedStart) << Describe(request);
        EXPECT_EQ(placement.vDirectionNum, 0) << Describe(request);
        ExpectSoundBoard(*worker->CompletedBoard, request);
        directionsSeen.insert(placement.hDirectionNum);
    }
    EXPECT_EQ(directionsSeen, (std::set<int32_t>{-1, 1}));
}

TEST(PlacementSearchTest, AStoppedSamplingRunEndsItsAttemptsAtOnce) {
    // Without the early end this would make a billion empty attempts.
    BoardCreator::BoardConfig config;
    config.rowCount = 4;
    config.colCount = 4;
    config.wordList = {u"CAT", u"ABCDEFGHIJKL"};
    config.algoTimeoutInMilliseconds = 0;
    config.numberSamplesToGenerate = 1'000'000'000;
    BoardCreatorWorker worker(std::move(config));
    worker.BeginEvent();
    worker.StopRun();
    worker.StartWork();
    ASSERT_TRUE(worker.CompletedBoard);
    EXPECT_TRUE(worker.CompletedBoard->wordList.empty());
    EXPECT_EQ(worker.Error, "");
}

TEST(PlacementSearchTest, FillerPassFillsOnlyBlankCells) {
    BoardCreatorWorker::SeedSharedRandom(11);
    Board board;
    board.rowCount = 1;
    board.colCount = 3;
    board.boardChars = {{u'A', Board::BlankChar, u'C'}};
    board.boardStatus = {{0, 0, 1}};
    BoardCreatorWorker::FillOthereBlankSpaces(board, u"Q");
    EXPECT_EQ(board.boardChars[0], (std::vector<char16_t>{u'A', u'Q', u'C'}));
    EXPECT_EQ(board.boardStatus[0], (std::vector<int32_t>{0, 1, 1}));
}

}  // namespace
}  // namespace WordGame
