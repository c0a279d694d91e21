// From the wordsearch program started to the home screen's first frame, with
// the full built content: the program runs with --first-frame-only, which
// starts it, steps and draws one frame and quits. The goal is at most 150 ms.
// The window case needs a display (run under xvfb-run); without one it says so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the program to its end (its output goes to files in `data`); false
// when it did not exit with 0.
bool RunOnce(const std::vector<std::string>& extra, const fs::path& data) {
    std::vector<std::string> args = {"--first-frame-only", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    fs::create_directories(data);
    return apptest::RunProgram(data, std::move(args)).status == 0;
}

void Start(benchmark::State& state, const std::vector<std::string>& extra) {
    const fs::path data =
        fs::temp_directory_path() / ("ws-start-bench-" + std::to_string(getpid()));
    // One run first, so that the store exists as it does for a returning player.
    if (!RunOnce(extra, data)) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        if (!RunOnce(extra, data)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    fs::remove_all(data);
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    Start(state, {"--headless"});
}

void BM_StartToFirstFrameWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run for the window case");
        return;
    }
    Start(state, {});
}

BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartToFirstFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
