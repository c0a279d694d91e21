// From the wordsearch program started to the home screen's first frame, with
// the full built content: the program runs with --first-frame-only, which
// starts it, steps and draws one frame and quits. The goal is at most 150 ms.
// The window case needs a display (run under xvfb-run); without one it says so.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program to its end; false when it did not exit with 0.
bool RunOnce(const std::vector<std::string>& extra, const fs::path& data) {
    std::vector<std::string> args = {WS_WORDSEARCH_BIN, "--first-frame-only", "--data-dir",
                                     data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's debug log is not what is measured.
        if (std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
