// The frames after the first: the start-up work that waits for the first
// frame (the music, above all) must neither hold a later frame up nor swell
// the memory. The game starts at home, headless, with the full built content;
// after its first frame, five seconds of frames are stepped and timed one by
// one, in processor time of the main thread (a loaded machine stretches the
// wall time of any frame) and in wall time. Reported: the longest frame after
// the first (`longest_cpu_ms`, goal at most 4 ms; `longest_wall_ms`), the
// frames over 4 ms of processor time (`over_4ms`), and how far the resident
// memory rose above what it was at the first frame (`peak_rise_mb`, goal at
// most 5 MB).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_templates.h"
#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "screens/home/home_scene.h"
#include "screens/theme_map/theme_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// A field of /proc/self/status in kilobytes (VmRSS, VmHWM).
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// From here on VmHWM counts from the memory resident now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_FramesAfterTheFirst(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "ws-first-frames-bench";
    double longestCpu = 0.0;
    double longestWall = 0.0;
    double rise = 0.0;
    int over = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        engine::Debug::SetEchoToStderr(false);
        engine::HeadlessBackend backend;
        engine::Engine engine(backend, {data, {}});
        art::EngineArt::RegisterSprites(engine.sprites());
        InstallBoardCreatorPoller();
        const engine::Template managers = GameManagersTemplate();
        HomeScene::Register(engine.scenes(), managers);
        ThemeScene::Register(engine.scenes(), managers);
        GameScene::Register(engine.scenes(), managers);
        // Asked first, this runs the moment the first frame is drawn, before
        // the work that waits for it; what follows in that Step holds the
        // second frame up as much as a slow frame would.
        double atFirstFrame = 0.0;
        auto start = std::chrono::steady_clock::now();
        double startCpu = ThreadCpuMs();
        engine.RunAfterFrame([&] {
            atFirstFrame = StatusMegabytes("VmRSS");
            ResetPeak();
            start = std::chrono::steady_clock::now();
            startCpu = ThreadCpuMs();
        });
        engine.Start("HomeScene");
        for (int frame = 0; frame <= 300; ++frame) {
            engine.Step(kFrame);
            const auto end = std::chrono::steady_clock::now();
            const double cpu = ThreadCpuMs() - startCpu;
            longestCpu = std::max(longestCpu, cpu);
            longestWall = std::max(longestWall,
                                   std::chrono::duration<double, std::milli>(end - start).count());
            over += cpu > 4.0 ? 1 : 0;
            start = std::chrono::steady_clock::now();
            startCpu = ThreadCpuMs();
        }
        rise = std::max(rise, StatusMegabytes("VmHWM") - atFirstFrame);
        engine::Debug::SetEchoToStderr(true);
    }
    fs::remove_all(data);
    state.counters["longest_cpu_ms"] = longestCpu;
    state.counters["longest_wall_ms"] = longestWall;
    state.counters["over_4ms"] = over;
    state.counters["peak_rise_mb"] = rise;
}

BENCHMARK(BM_FramesAfterTheFirst)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
