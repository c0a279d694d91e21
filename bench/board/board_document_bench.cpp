// Reading, writing and checking board documents whose word lists are far longer than any level's:
// both must grow linearly with the words (a list scan per word would make 50,000 words take
// seconds). The argument is the number of words; each is found and placed on a 64 x 64 grid.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/board_check.h"

namespace WordGame {
namespace {

// Words "A0".."A49999" as the hand of another writer might leave them: lower case in the found
// list, every word placed from the top left corner.
nlohmann::ordered_json LargeDocument(int64_t words) {
    nlohmann::ordered_json doc;
    doc["rows"] = Board::kMaxSide;
    doc["cols"] = Board::kMaxSide;
    auto list = nlohmann::ordered_json::array();
    auto found = nlohmann::ordered_json::array();
    auto placements = nlohmann::ordered_json::array();
    for (int64_t i = 0; i < words; ++i) {
        const std::string word = "w" + std::to_string(i);
        list.push_back(word);
        found.push_back(word);
        placements.push_back({{"word", word}, {"row", 0}, {"col", 0}, {"h", 1}, {"v", 0}});
    }
    doc["words"] = std::move(list);
    doc["wordPlacements"] = std::move(placements);
    doc["foundWords"] = std::move(found);
    return doc;
}

void BM_Normalize(benchmark::State& state) {
    const auto doc = LargeDocument(state.range(0));
    for (auto _ : state) {
        Board board;
        board.FromJson(doc);
        benchmark::DoNotOptimize(board.ToJson());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Normalize)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Check(benchmark::State& state) {
    Board board;
    board.FromJson(LargeDocument(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BoardCheck::Problems(board));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Check)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace WordGame

BENCHMARK_MAIN();
