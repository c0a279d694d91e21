// From the wordsearch program started to the home screen's first frame, with
// the full built content: the program runs with --first-frame-only, which
// starts it, steps and draws one frame and quits. The goal is at most 150 ms.
// The window case needs a display (run under xvfb-run); without one it says so.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts the program and returns the seconds until it reports its first
// frame drawn (its exit, which closes the window and the audio, is not
// counted); a negative value when it failed.
double TimeToFirstFrame(const std::vector<std::string>& extra, const fs::path& data) {
    std::vector<std::string> args = {WS_WORDSEARCH_BIN, "--first-frame-only", "--data-dir",
                                     data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    if (pipe(out) != 0) {
        return -1;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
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
    close(out[1]);
    std::string said;
    char buffer[256];
    double seconds = -1;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
        if (said.find("first frame drawn") != std::string::npos) {
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void Start(benchmark::State& state, const std::vector<std::string>& extra) {
    const fs::path data =
        fs::temp_directory_path() / ("ws-start-bench-" + std::to_string(getpid()));
    // One run first, so that the store exists as it does for a returning player.
    if (TimeToFirstFrame(extra, data) < 0) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeToFirstFrame(extra, data);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(seconds);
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

BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_StartToFirstFrameWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
