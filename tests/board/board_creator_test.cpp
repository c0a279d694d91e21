/*
 * Drives board generation from a request to its delivery, first through the static BoardCreator,
 * then through bare workers and the filler code behind them. CreateRegion starts a worker beside
 * the calling thread, and its result stays parked until a Poll on the calling thread passes it to
 * the callback. Because BoardCreator is static, one test's request, poller factory and log sink
 * would carry over into the next, so the fixture resets them after each of its tests. The worker
 * tests use a scripted subclass to pin down stopping, escaped errors and ownership without any
 * board. The filler tests skip the polling: they generate from fixed seeds and compare boards made
 * with and without a block list.
 */
#include "board/board_creator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <thread>

#include "board/board_check.h"
#include "board/board_creator_worker.h"
#include "board/filler_scan.h"
#include "board/text_codec.h"
#include "board/worker.h"

namespace WordGame {
namespace {

// Fields not set here keep their defaults, and tests override them on the returned config before
// handing it over.
BoardCreator::BoardConfig Request(std::vector<std::u16string> words, int32_t rows = 9,
                                  int32_t cols = 7) {
    BoardCreator::BoardConfig config;
    config.rowCount = rows;
    config.colCount = cols;
    config.wordList = std::move(words);
    config.randomAllChars = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return config;
}

// A request that does not finish on its own: AB and BA cannot share the one line of a 1 x 3
// grid, though they pass the fit test, and the billions of attempts asked for are all made.
BoardCreator::BoardConfig EndlessRequest() {
    auto config = Request({u"AB", u"BA"}, 1, 3);
    config.numberSamplesToGenerate = std::numeric_limits<int32_t>::max();
    return config;
}

// Polls once per simulated frame until the request is over.
void PollUntilIdle() {
    // There is no time limit, so the current request must be one that ends by itself. A callback
    // that starts another request from inside Poll keeps IsRunning true, and the loop then carries
    // on until that one is over too.
    while (BoardCreator::IsRunning()) {
        BoardCreator::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// The count tells a callback that never came (0 calls) from one that came without a board (1 call,
// null board), which the pointer alone cannot show.
struct Delivery {
    int calls = 0;
    std::shared_ptr<Board> board;
};

// The callback keeps a reference to the Delivery. A test may still end with its request running,
// because TearDown drops the request without polling and so the callback is not called on a dead
// object.
BoardCreator::FinishedCallback Into(Delivery& delivery) {
    return [&delivery](std::shared_ptr<Board> board) {
        ++delivery.calls;
        delivery.board = std::move(board);
    };
}

class BoardCreatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to take it out again before the fixture
        // is destroyed.
        BoardCreator::SetErrorLog([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // Stopping comes first, while the factory and the log sink are still in place, so that no
        // request is left that could use either of them once they are reset.
        BoardCreator::StopRunning();
        BoardCreator::SetPollerFactory(nullptr);
        BoardCreator::SetErrorLog(nullptr);
    }
    std::vector<std::string> logged;
};

TEST_F(BoardCreatorTest, DeliversTheBoardOnThePollAfterTheWorkerFinished) {
    Delivery delivery;
    BoardCreator::CreateRegion(Request({u"RIVER", u"STONE", u"MOSS"}), Into(delivery));
    EXPECT_TRUE(BoardCreator::IsRunning());
    // IsFinished turns true without any Poll, so this loop can wait for the worker while the
    // delivery stays pending.
    while (!BoardCreator::IsFinished()) {
        std::this_thread::yield();
    }
    // Finished, but nothing reaches the main thread until it polls.
    EXPECT_EQ(delivery.calls, 0);
    // A request counts as running until its board is delivered, not just until its worker is done.
    EXPECT_TRUE(BoardCreator::IsRunning());
    BoardCreator::Poll();
    EXPECT_EQ(delivery.calls, 1);
    EXPECT_FALSE(BoardCreator::IsRunning());
    ASSERT_TRUE(delivery.board);
    ASSERT_EQ(delivery.board->wordList.size(), 3u);
    // Words are listed longest first, so the four letters of MOSS put it last. RIVER and STONE are
    // equally long, and their order is left unchecked.
    EXPECT_EQ(delivery.board->wordList.back(), u"MOSS");
    EXPECT_EQ(BoardCheck::Problems(*delivery.board), std::vector<std::string>{});
    EXPECT_TRUE(logged.empty());
    // A Poll with nothing pending must not repeat the delivery.
    BoardCreator::Poll();
    EXPECT_EQ(delivery.calls, 1);
}

TEST_F(BoardCreatorTest, AwaitingTheWorkerReturnsOnceItFinishedOrAtItsLimit) {
    EXPECT_TRUE(BoardCreator::AwaitWorker(std::chrono::milliseconds(0))) << "nothing runs";

    Delivery delivery;
    BoardCreator::CreateRegion(Request({u"RIVER", u"STONE", u"MOSS"}), Into(delivery));
    ASSERT_TRUE(BoardCreator::AwaitWorker(std::chrono::seconds(60)));
    EXPECT_TRUE(BoardCreator::IsFinished());
    EXPECT_EQ(delivery.calls, 0) << "the board still waits for the poll";
    BoardCreator::Poll();
    EXPECT_EQ(delivery.calls, 1);

    BoardCreator::CreateRegion(EndlessRequest(), Into(delivery));
    // Taken before the call, so the measured time covers the whole wait. It shows that the false
    // result came from reaching the limit and not from giving up early.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(BoardCreator::AwaitWorker(std::chrono::milliseconds(50)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_TRUE(BoardCreator::IsRunning());
    EXPECT_FALSE(BoardCreator::IsFinished());
}

TEST_F(BoardCreatorTest, ASecondRequestReplacesTheFirst) {
    Delivery first;
    Delivery second;
    BoardCreator::CreateRegion(EndlessRequest(), Into(first));
    BoardCreator::CreateRegion(Request({u"OWL", u"HAWK"}), Into(second));
    PollUntilIdle();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(second.board);
    // The longer HAWK comes first although OWL was asked for first.
    EXPECT_EQ(second.board->wordList, (std::vector<std::u16string>{u"HAWK", u"OWL"}));
}

TEST_F(BoardCreatorTest, StoppingForgetsTheRequest) {
    BoardCreator::StopRunning();  // nothing running: nothing happens
    EXPECT_FALSE(BoardCreator::IsRunning());
    EXPECT_FALSE(BoardCreator::IsFinished());

    Delivery delivery;
    BoardCreator::CreateRegion(EndlessRequest(), Into(delivery));
    BoardCreator::StopRunning();
    EXPECT_FALSE(BoardCreator::IsRunning());
    // A Poll after the stop would reveal a callback that was still being held.
    BoardCreator::Poll();
    EXPECT_EQ(delivery.calls, 0);
}

TEST_F(BoardCreatorTest, AFailedGenerationLogsAndDeliversNoBoard) {
    auto config = Request({u"TOOLONGFORIT"}, 3, 3);
    // Sampling would settle for a board with the words that do fit. The exhaustive search needs
    // them all, and twelve letters fit no line of a 3 x 3 grid, so this request fails.
    config.algoTimeoutInMilliseconds = 0;  // exhaustive
    Delivery delivery;
    BoardCreator::CreateRegion(std::move(config), Into(delivery));
    PollUntilIdle();
    // Failure also calls back once, with null, so the requester learns that the wait is over.
    EXPECT_EQ(delivery.calls, 1);
    EXPECT_FALSE(delivery.board);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Could not place all the words on the board"), std::string::npos);
}

TEST_F(BoardCreatorTest, TheCallbackMayStartTheNextRequest) {
    Delivery second;
    int firstCalls = 0;
    // This runs inside Poll and calls CreateRegion again from there. Poll must be done with the
    // first request before it calls back, since clearing it afterwards would throw away the
    // request for TWO.
    BoardCreator::CreateRegion(Request({u"ONE"}), [&](std::shared_ptr<Board> board) {
        ++firstCalls;
        EXPECT_TRUE(board);
        BoardCreator::CreateRegion(Request({u"TWO"}), Into(second));
    });
    PollUntilIdle();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(second.board);
    EXPECT_EQ(second.board->wordList, std::vector<std::u16string>{u"TWO"});
}

// Counts its living instances in an int owned by the test, which therefore has to outlive every
// poller made with it.
class CountedPoller : public PollerHandle {
  public:
    explicit CountedPoller(int& counter) : alive(counter) { ++alive; }
    ~CountedPoller() override { --alive; }

  private:
    int& alive;
};

TEST_F(BoardCreatorTest, ThePollerLivesAsLongAsTheRequest) {
    int alive = 0;
    int made = 0;
    BoardCreator::SetPollerFactory([&] {
        ++made;
        return std::make_unique<CountedPoller>(alive);
    });
    Delivery delivery;
    BoardCreator::CreateRegion(Request({u"ANT"}), Into(delivery));
    EXPECT_EQ(alive, 1);
    PollUntilIdle();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(delivery.calls, 1);

    BoardCreator::CreateRegion(EndlessRequest(), Into(delivery));
    BoardCreator::CreateRegion(EndlessRequest(), Into(delivery));
    // One poller for ANT and one for each endless request. Only one is alive because replacing a
    // request also destroys its poller.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(alive, 1);
    BoardCreator::StopRunning();
    EXPECT_EQ(alive, 0);
}

// Death tests need a process to fork (not in the browser build).
#if GTEST_HAS_DEATH_TEST
TEST(BoardCreatorExitTest, ExitingWhileAWorkerRunsIsClean) {
    // The threadsafe style starts the test binary afresh for the child instead of carrying on from
    // a fork, which matters in a process that has already run other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child gives the worker 20 ms to get going, then exits normally, so static objects are
    // destroyed while it still works. A crash or abort on that path would change the exit code
    // from 0.
    EXPECT_EXIT(
        {
            BoardCreator::CreateRegion(EndlessRequest(), [](std::shared_ptr<Board>) {});
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif

// A worker whose units of work are scripted by the test.
class ScriptedWorker : public Worker {
  public:
    // A plain int written by whichever thread runs the worker. Tests read it after they have seen
    // the worker stop, which keeps the two accesses apart.
    int units = 0;
    int stopAfter = 1;
    bool throwInBegin = false;
    bool throwInWork = false;

    void BeginEvent() override {
        if (throwInBegin) {
            throw std::runtime_error("begin failed");
        }
    }
    void StartWork() override {
        ++units;
        SetProgressNum(static_cast<float>(units));
        // Thrown after the unit is counted but before StopRun is reached, so a failing run shows
        // one unit and its end comes from the error, not from a requested stop.
        if (throwInWork) {
            throw std::logic_error("work failed");
        }
        if (units >= stopAfter) {
            StopRun();
        }
    }
};

TEST(WorkerTest, RunsUnitsUntilAStopIsRequested) {
    auto worker = std::make_shared<ScriptedWorker>();
    worker->stopAfter = 3;
    std::atomic<bool> notified = false;
    // Set before StartWorker, since the worker's thread may call it at any moment after that. It
    // refers to locals, so the test must not return before it has run.
    worker->OnStoppedEvent = [&] {
        EXPECT_TRUE(worker->StopRunned());  // the lock is free again here
        notified = true;
    };
    worker->StartWorker();
    while (!notified) {
        std::this_thread::yield();
    }
    EXPECT_EQ(worker->units, 3);
    EXPECT_FLOAT_EQ(worker->ProgressNum(), 3.0f);
    EXPECT_TRUE(worker->StopRunning());
    EXPECT_EQ(worker->EscapedError(), "");
}

TEST(WorkerTest, AnEscapedErrorStillMarksTheWorkerStopped) {
    // An error in BeginEvent ends the run before any unit of work, hence 0 units. One in StartWork
    // comes after the first unit was counted, hence 1.
    const struct {
        const char* name;
        bool inBegin;
        const char* message;
        int units;
    } cases[] = {{"in BeginEvent", true, "begin failed", 0},
                 {"in StartWork", false, "work failed", 1}};
    for (const auto& c : cases) {
        auto worker = std::make_shared<ScriptedWorker>();
        worker->throwInBegin = c.inBegin;
        worker->throwInWork = !c.inBegin;
        std::atomic<bool> notified = false;
        // The flag belongs to this pass of the loop. Waiting for StopRunned is not enough to leave
        // the pass, as the worker's thread may still be about to write here.
        worker->OnStoppedEvent = [&] { notified = true; };
        worker->StartWorker();
        while (!worker->StopRunned()) {
            std::this_thread::yield();
        }
        EXPECT_EQ(worker->EscapedError(), c.message) << c.name;
        EXPECT_EQ(worker->units, c.units) << c.name;
        // OnStoppedEvent runs right after the flag is set.
        while (!notified) {
            std::this_thread::yield();
        }
    }
}

TEST(WorkerTest, StartingRequiresSharedOwnership) {
    // A worker on the stack has no shared_ptr owner, so the shared_from_this mechanism has nothing
    // to hand out and throws bad_weak_ptr.
    ScriptedWorker worker;
    EXPECT_THROW(worker.StartWorker(), std::bad_weak_ptr);
    worker.Running();  // the calling thread may run it instead
    EXPECT_TRUE(worker.StopRunned());
    // One unit in total: the refused StartWorker did no work before it threw.
    EXPECT_EQ(worker.units, 1);
}

// The board's first blocked read outside its words, as the game's scan finds it.
std::optional<std::string> BlockedRead(const Board& board, const std::vector<std::string>& list) {
    // The placements are passed along so that a read lying inside one placed word, along its own
    // line, is not reported. The result is empty when nothing blocked is found.
    return FillerScan::FindBlockedWord(FillerScan::Rows(board), FillerScan::Placements(board),
                                       list);
}

// A 3 x 3 grid with one word and a filler of two letters: three in a line are likely.
BoardCreator::BoardConfig TinyRequest(std::vector<std::string> blocked) {
    auto config = Request({u"ABC"}, 3, 3);
    // With ABC in a row, each of the two free rows has 8 possible fillings, and 2 of them are XXX
    // or YYY.
    config.randomAllChars = u"XY";
    config.algoTimeoutInMilliseconds = 0;
    config.blockedWords = std::move(blocked);
    return config;
}

TEST(BoardFillerTest, FillerThatSpellsABlockedWordIsDrawnAgain) {
    const std::vector<std::string> blocked = {"XXX", "YYY"};
    int spelledWithoutTheList = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The control run: same seed, no list. Its count proves that the blocked words really turn
        // up when nothing prevents them.
        const auto plain = BoardCreatorWorker::GenerateSeeded(TinyRequest({}), seed);
        ASSERT_TRUE(plain);
        spelledWithoutTheList += BlockedRead(*plain, blocked) ? 1 : 0;
        const auto board = BoardCreatorWorker::GenerateSeeded(TinyRequest(blocked), seed);
        ASSERT_TRUE(board) << seed;
        EXPECT_TRUE(BoardCheck::Problems(*board).empty()) << seed;
        EXPECT_EQ(BlockedRead(*board, blocked), std::nullopt) << "seed " << seed;
    }
    // Without the list the fixture does spell the words, so the check above has teeth.
    EXPECT_GT(spelledWithoutTheList, 0);
}

// Three words that fill a 3 x 3 grid, so no filler can help: CDE reads down the first
// column when the words lie in rows in this order, and in other layouts besides.
BoardCreator::BoardConfig FullGridRequest(std::vector<std::string> blocked) {
    // The nine letters are all different, so no two words can share a cell and together they take
    // all nine.
    auto config = Request({u"CAT", u"DOG", u"EMU"}, 3, 3);
    config.algoTimeoutInMilliseconds = 0;
    config.numberSamplesToGenerate = 0;
    config.blockedWords = std::move(blocked);
    return config;
}

TEST(BoardFillerTest, WordsThatSpellABlockedWordAcrossEachOtherAreLaidOutAgain) {
    // Rows CAT, DOG, EMU read CDE down the first column and TGU down the last. Rows CAT, EMU, DOG
    // give CED and TUG there instead, so a layout without either word exists.
    const std::vector<std::string> blocked = {"CDE", "TGU"};
    int spelledWithoutTheList = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const auto plain = BoardCreatorWorker::GenerateSeeded(FullGridRequest({}), seed);
        ASSERT_TRUE(plain);
        spelledWithoutTheList += BlockedRead(*plain, blocked) ? 1 : 0;
        // Built by hand instead of through GenerateSeeded because the test also reads Warning. The
        // seed has to be set before Running, which does the whole search on this thread.
        BoardCreatorWorker worker(FullGridRequest(blocked));
        worker.Config.randomNum.Seed(seed);
        worker.Running();
        ASSERT_TRUE(worker.CompletedBoard) << seed;
        EXPECT_EQ(worker.CompletedBoard->wordPlacementList.size(), 3u) << seed;
        EXPECT_EQ(BlockedRead(*worker.CompletedBoard, blocked), std::nullopt) << "seed " << seed;
        // No warning means that a clean layout was found, not that the search gave up and kept a
        // blocked read. The three placements checked above show that no word was dropped to get
        // there.
        EXPECT_EQ(worker.Warning, "") << seed;
    }
    EXPECT_GT(spelledWithoutTheList, 0);
}

TEST(BoardFillerTest, FillerIsDrawnByTheLettersWeights) {
    auto config = Request({u"AB"}, 8, 8);
    config.randomAllChars = u"PQR";
    // Weights match the letters by position: P has 6 of 8 parts, Q none and R 2.
    config.letterWeights = {6, 0, 2};
    config.algoTimeoutInMilliseconds = 0;
    std::map<char16_t, int> counts;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const auto board = BoardCreatorWorker::GenerateSeeded(config, seed);
        ASSERT_TRUE(board);
        const auto placed = FillerScan::PlacedCells(*board);
        for (size_t r = 0; r < placed.size(); ++r) {
            for (size_t c = 0; c < placed[r].size(); ++c) {
                // Cells of the placed AB add 0, so the counts cover filler alone.
                counts[board->boardChars[r][c]] += placed[r][c] ? 0 : 1;
            }
        }
    }
    // 20 boards of 62 free cells: about 930 P and 310 R; a weight of 0 never comes up.
    EXPECT_EQ(counts[u'Q'], 0);
    // The weights 6 and 2 make P three times as frequent as R. The bounds of 2 and 4 leave room
    // for chance.
    EXPECT_GT(counts[u'P'], 2 * counts[u'R']);
    EXPECT_LT(counts[u'P'], 4 * counts[u'R']);
}

TEST_F(BoardCreatorTest, ARequestHoldingABlockedWordIsRefused) {
    // The list is written in upper-case UTF-8; PUÑO stands for a blocked Spanish word.
    for (const std::u16string& word : {std::u16string(u"RUDE"), std::u16string(u"ru de"),
                                       std::u16string(u"PUÑO"), std::u16string(u"pu ño")}) {
        // RIVER is harmless, yet the whole request is refused and not just the blocked word. The
        // spellings in the loop show that neither lower case nor a space inside hides a match.
        auto config = Request({u"RIVER", word});
        config.blockedWords = {"RUDE", "PU\u00D1O"};
        Delivery delivery;
        BoardCreator::CreateRegion(std::move(config), Into(delivery));
        PollUntilIdle();
        ASSERT_EQ(delivery.calls, 1);
        EXPECT_EQ(delivery.board, nullptr);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("is on the block list"), std::string::npos) << logged[0];
        // The next word must again find exactly one line in the log.
        logged.clear();
    }
}

TEST_F(BoardCreatorTest, BoardWhoseFillerCannotAvoidTheListIsStillDeliveredWithOneLine) {
    // One filler cell, always an X beside an A or a B: no draw can help.
    auto config = Request({u"AB"}, 1, 3);
    config.randomAllChars = u"X";
    config.algoTimeoutInMilliseconds = 0;
    // Each layout spells one of these in some direction: ABX holds BX, XAB holds AX read
    // leftwards, BAX holds AX, and XBA holds BX read leftwards.
    config.blockedWords = {"AX", "BX"};
    Delivery delivery;
    BoardCreator::CreateRegion(std::move(config), Into(delivery));
    PollUntilIdle();
    ASSERT_EQ(delivery.calls, 1);
    ASSERT_TRUE(delivery.board);
    EXPECT_EQ(delivery.board->wordList.size(), 1u);
    // The line comes together with a board here, so a logged line by itself does not mean that the
    // generation failed.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("blocked word"), std::string::npos) << logged[0];
}

// Ñ is a letter of its own: PUNO is not the blocked PUÑO, and AÑO and ANO are two words that
// each read once.
TEST(BoardFillerTest, EnyeIsALetterOfItsOwn) {
    auto config = Request({u"AÑO", u"ANO", u"PUNO"}, 5, 5);
    // If Ñ were treated as N, PUNO would match this entry and the request would be refused.
    config.blockedWords = {"PU\u00D1O"};
    // Filler made of the words' own letters often spells AÑO or ANO a second time, so the single
    // readings below depend on such cells being drawn again.
    config.randomAllChars = u"AÑNO";
    config.algoTimeoutInMilliseconds = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const auto board = BoardCreatorWorker::GenerateSeeded(config, seed);
        ASSERT_TRUE(board) << seed;
        EXPECT_TRUE(BoardCheck::Problems(*board).empty()) << seed;
        const std::vector<std::string> rows = FillerScan::Rows(*board);
        for (const std::u16string word : {u"AÑO", u"ANO", u"PUNO"}) {
            // ScanText brings the word into the same one-byte-per-letter form as the rows. With Ñ
            // folded into N, AÑO and ANO would each be counted twice.
            EXPECT_EQ(FillerScan::CountReadings(rows, FillerScan::ScanText(word)), 1)
                << TextCodec::ToUtf8(word) << " seed " << seed;
        }
    }
}

// A filler of U, Ñ and O beside the word PA spells UÑO now and then; with UÑO on the list
// those cells are drawn again.
TEST(BoardFillerTest, FillerThatSpellsABlockedWordWithEnyeIsDrawnAgain) {
    // In UTF-8 this word takes four bytes, but it covers three cells of a scanned row with one
    // byte each. The two forms have to be brought together before they can match.
    const std::vector<std::string> blocked = {"U\u00D1O"};
    int spelledWithoutTheList = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        auto config = Request({u"PA"}, 3, 3);
        config.randomAllChars = u"UÑO";
        config.algoTimeoutInMilliseconds = 0;
        const auto plain = BoardCreatorWorker::GenerateSeeded(config, seed);
        ASSERT_TRUE(plain);
        spelledWithoutTheList += BlockedRead(*plain, blocked) ? 1 : 0;
        config.blockedWords = blocked;
        const auto board = BoardCreatorWorker::GenerateSeeded(config, seed);
        ASSERT_TRUE(board) << seed;
        EXPECT_EQ(BlockedRead(*board, blocked), std::nullopt) << "seed " << seed;
    }
    EXPECT_GT(spelledWithoutTheList, 0);
}

TEST(FillerScanTest, LatinOneLettersKeepTheirOwnByte) {
    // Lower case folds into upper case for accented letters as well, while the accent itself is
    // kept.
    EXPECT_EQ(FillerScan::ScanByte(u'ñ'), FillerScan::ScanByte(u'Ñ'));
    EXPECT_NE(FillerScan::ScanByte(u'Ñ'), FillerScan::ScanByte(u'N'));
    EXPECT_NE(FillerScan::ScanByte(u'Ñ'), FillerScan::ScanByte(u'É'));
    EXPECT_EQ(FillerScan::ScanByte(u'q'), 'Q');
    // Beyond Latin-1 every character is one byte no list word spells.
    EXPECT_EQ(FillerScan::ScanByte(u'Ω'), FillerScan::ScanByte(u'Ж'));
    // The multiplication sign lies within Latin-1 but is not a letter, so it shares the byte of
    // the characters beyond it.
    EXPECT_EQ(FillerScan::ScanByte(u'×'), FillerScan::ScanByte(u'Ж'));
}

}  // namespace
}  // namespace WordGame
