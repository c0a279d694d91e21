// Speed of the board generator: on the calling thread (the search alone) and as a full request
// (worker thread start, search, delivery through the poll), plus the working board's setters
// and undo, and what a bare thread start costs before any search. Reported as medians over
// repetitions; placed_mean is the mean number of words placed.
#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/working_board.h"

namespace WordGame {
namespace {

const std::vector<std::u16string> kFiveWords = {u"APPLE", u"PEAR", u"FIG", u"MANGO", u"KIWI"};
const std::vector<std::u16string> kTwelveWords = {u"CAT",   u"DOG",   u"EMU",   u"YAK",
                                                  u"LION",  u"BEAR",  u"WOLF",  u"HARE",
                                                  u"TIGER", u"OTTER", u"SHEEP", u"HORSE"};
// More words than fit the grids they are asked on: the search places as many as it can find
// room for, and its stopping rule decides how long it looks.
const std::vector<std::u16string> kTwentyFourWords = {
    u"CAT",   u"DOG",   u"EMU",   u"YAK",   u"LION",  u"BEAR",   u"WOLF",   u"HARE",
    u"TIGER", u"OTTER", u"SHEEP", u"HORSE", u"APPLE", u"PEAR",   u"FIG",    u"MANGO",
    u"KIWI",  u"LEMON", u"GRAPE", u"PLUM",  u"MELON", u"CHERRY", u"BANANA", u"ORANGE"};
const std::vector<std::u16string> kThirtySixWords = [] {
    std::vector<std::u16string> words = kTwentyFourWords;
    for (const char16_t* word :
         {u"RIVER", u"STONE", u"CLOUD", u"FOREST", u"GARDEN", u"WINTER", u"SUMMER", u"BRIDGE",
          u"CASTLE", u"DRAGON", u"PLANET", u"ROCKET"}) {
        words.emplace_back(word);
    }
    return words;
}();

BoardCreator::BoardConfig Request(int64_t rows, int64_t cols,
                                  const std::vector<std::u16string>& words, uint64_t seed) {
    BoardCreator::BoardConfig config;
    config.rowCount = static_cast<int32_t>(rows);
    config.colCount = static_cast<int32_t>(cols);
    config.wordList = words;
    config.randomAllChars = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    config.randomNum.Seed(seed);
    return config;
}

void Placed(benchmark::State& state, double placed, int64_t boards) {
    state.counters["placed_mean"] = boards == 0 ? 0.0 : placed / static_cast<double>(boards);
}

// The search on the calling thread: BeginEvent and one StartWork.
void BM_Search(benchmark::State& state, const std::vector<std::u16string>* words) {
    uint64_t seed = 1;
    double placed = 0;
    int64_t boards = 0;
    for (auto _ : state) {
        BoardCreatorWorker worker(Request(state.range(0), state.range(1), *words, seed++));
        worker.BeginEvent();
        worker.StartWork();
        benchmark::DoNotOptimize(worker.CompletedBoard);
        placed += static_cast<double>(worker.CompletedBoard->wordList.size());
        ++boards;
    }
    Placed(state, placed, boards);
}

// A request as the game makes it, timed from CreateRegion to the callback.
void BM_Request(benchmark::State& state, const std::vector<std::u16string>* words) {
    uint64_t seed = 1;
    double placed = 0;
    int64_t boards = 0;
    for (auto _ : state) {
        std::shared_ptr<Board> board;
        bool delivered = false;
        BoardCreator::CreateRegion(Request(state.range(0), state.range(1), *words, seed++),
                                   [&](std::shared_ptr<Board> result) {
                                       board = std::move(result);
                                       delivered = true;
                                   });
        // Yielding between polls, as a frame loop would wait: polling in a tight loop fights
        // the worker for its stop lock and measures that fight instead.
        while (!delivered) {
            BoardCreator::Poll();
            std::this_thread::yield();
        }
        placed += static_cast<double>(board->wordList.size());
        ++boards;
    }
    Placed(state, placed, boards);
}

// What every request pays before any search: a detached thread started, its end noticed by a
// yielding poll as BM_Request notices the worker's, under a lock as the stop flag is read.
void BM_BareThread(benchmark::State& state) {
    for (auto _ : state) {
        auto done = std::make_shared<std::pair<std::mutex, bool>>();
        std::thread([done] {
            std::lock_guard lock(done->first);
            done->second = true;
        }).detach();
        for (;;) {
            {
                std::lock_guard lock(done->first);
                if (done->second) {
                    break;
                }
            }
            std::this_thread::yield();
        }
    }
}
BENCHMARK(BM_BareThread)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void GridSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"rows", "cols"});
    for (const auto& [rows, cols] : {std::pair{6, 5}, {9, 7}, {11, 9}, {13, 11}}) {
        bench->Args({rows, cols});
    }
    bench->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void DenseGridSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"rows", "cols"});
    for (const auto& [rows, cols] : {std::pair{9, 7}, {11, 9}, {13, 11}}) {
        bench->Args({rows, cols});
    }
    bench->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Each word list on a grid too small for all of it.
void OverfullGridSize(benchmark::internal::Benchmark* bench, int64_t rows, int64_t cols) {
    bench->ArgNames({"rows", "cols"})->Args({rows, cols});
    // Ten boards of seeds 1 to 10: the number placed differs from seed to seed.
    bench->Unit(benchmark::kMillisecond)->Iterations(10);
}

BENCHMARK_CAPTURE(BM_Search, five_words, &kFiveWords)->Apply(GridSizes);
BENCHMARK_CAPTURE(BM_Search, twelve_words, &kTwelveWords)->Apply(DenseGridSizes);
BENCHMARK_CAPTURE(BM_Request, five_words, &kFiveWords)->Apply(GridSizes);
BENCHMARK_CAPTURE(BM_Request, twelve_words, &kTwelveWords)->Apply(DenseGridSizes);
BENCHMARK_CAPTURE(BM_Search, overfull_twelve_words, &kTwelveWords)
    ->Apply([](benchmark::internal::Benchmark* bench) { OverfullGridSize(bench, 6, 5); });
BENCHMARK_CAPTURE(BM_Search, overfull_twenty_four_words, &kTwentyFourWords)
    ->Apply([](benchmark::internal::Benchmark* bench) { OverfullGridSize(bench, 9, 7); });
BENCHMARK_CAPTURE(BM_Search, overfull_thirty_six_words, &kThirtySixWords)
    ->Apply([](benchmark::internal::Benchmark* bench) { OverfullGridSize(bench, 13, 11); });

// One word's worth of changes through the setters, then its undo, on a 13 x 11 grid.
void BM_SettersAndUndo(benchmark::State& state) {
    BoardCreatorWorker worker(Request(13, 11, {}, 1));
    BoardCreatorWorker::WorkingBoard board(worker.Config);
    worker.InitWorkingRegion(board);
    for (auto _ : state) {
        board.StartUndo();
        worker.WordPlaceInfo(board, u"HORSE", Position(6, 3), Board::DownRight);
        board.Undo();
    }
    benchmark::DoNotOptimize(board.cellList);
}
BENCHMARK(BM_SettersAndUndo)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A fresh grid for the next attempt.
void BM_InitWorkingRegion(benchmark::State& state) {
    BoardCreatorWorker worker(Request(13, 11, {}, 1));
    BoardCreatorWorker::WorkingBoard board(worker.Config);
    for (auto _ : state) {
        worker.InitWorkingRegion(board);
        benchmark::DoNotOptimize(board.cellList);
    }
}
BENCHMARK(BM_InitWorkingRegion)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace WordGame
