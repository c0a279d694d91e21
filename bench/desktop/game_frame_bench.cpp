// Frame time of the game scene in a window on a Pro board (143 cells, the
// word list, the prop buttons, four found words' lines and a selection in
// progress), measured as the gallery's frame benchmark measures its page.
// Needs a display: run it under Xvfb, e.g.
//   xvfb-run -s "-screen 0 1024x1024x24" build/release/bin/ws_game_frame_bench
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "audio/audio_manager.h"
#include "bench/shared/game_scene_rig.h"
#include "data/data_manager.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/ray_get_char_info.h"
#include "screens/shell/scene_base.h"
#include "tests/platform/temp_dir.h"
#include "tools/memory/memory_map.h"

namespace {

// Bytes of the heap in use: the small blocks of the arenas and the large
// blocks mapped on their own.
std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The window of the benchmark: without vsync, drawn by the renderer that
// WS_BENCH_RENDERER names ("gpu" or "software"; as the game chooses by
// default: the software one under Xvfb).
desktop::DesktopOptions WindowOptions() {
    desktop::DesktopOptions options{450, 800, "bench", false};
    const char* renderer = std::getenv("WS_BENCH_RENDERER");
    if (renderer != nullptr && std::string_view(renderer) == "software") {
        options.renderer = desktop::DesktopOptions::Renderer::Software;
    } else if (renderer != nullptr && std::string_view(renderer) == "gpu") {
        options.renderer = desktop::DesktopOptions::Renderer::Gpu;
    }
    return options;
}

class GameFixture {
  public:
    GameFixture()
        : heapAtStart_(HeapInUse()),
          backend_(WindowOptions()),
          heapWithWindow_(HeapInUse()),
          engine_(backend_, engine::EngineOptions{dataDir_.path(), {}}) {
        engine::Debug::SetEchoToStderr(false);
        // Every frame is drawn, as in a drag: a still frame would draw nothing.
        engine_.SetDrawEveryFrame(true);
        bench::SetUpGameScene(engine_);
        heapWithManagers_ = HeapInUse();
        DataManager& data = *DataManager::instance;
        data.SetCurrentModeType(ModeType::Normal);
        data.SetCurrentNormalLevel(bench::FirstProLevel(data));
        engine_.Start(SceneBase::kGameScene);
        Steps(3);
        // The music is made a part a frame over the game's first seconds: done here at once,
        // so that the frames timed are the steady ones.
        AudioManager::instance->FinishMusic();
        // Four words found (their lines stay), and a selection under way.
        CharPart& grid = *CharPart::instance;
        RayGetCharInfo& ray = *RayGetCharInfo::instance;
        for (std::size_t i = 0; i < 4 && i < grid.m_board->wordList.size(); ++i) {
            const auto p = *grid.m_board->FindPlacement(grid.m_board->wordList[i]);
            const auto end = p.CellAt(static_cast<int32_t>(p.wordStr.size()) - 1);
            ray.StartLink(*grid.CellAt({p.startPosInfo.rowIndex, p.startPosInfo.colIndex}));
            ray.MoveLink(*grid.CellAt({end.rowIndex, end.colIndex}));
            ray.EndLink();
            Steps(1);
        }
        ray.StartLink(*grid.CellAt({12, 0}));
        ray.MoveLink(*grid.CellAt({12, 6}));
        // Warm up: the first frames rasterise sprites and text, and the
        // found words' effects run out.
        Steps(90);
        heapWithScene_ = HeapInUse();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(1.0f / 60);
        }
    }
    engine::Engine& engine() { return engine_; }
    desktop::DesktopBackend& backend() { return backend_; }
    // Heap in use as the fixture was built: at the start, with the window
    // open (renderer, fonts), with the managers (content, progress, the
    // synthesised sounds and music) and with the game scene drawn.
    std::size_t heapAtStart() const { return heapAtStart_; }
    std::size_t heapWithWindow() const { return heapWithWindow_; }
    std::size_t heapWithManagers() const { return heapWithManagers_; }
    std::size_t heapWithScene() const { return heapWithScene_; }

  private:
    enginetest::TempDir dataDir_;
    std::size_t heapAtStart_;
    desktop::DesktopBackend backend_;
    std::size_t heapWithWindow_;
    engine::Engine engine_;
    std::size_t heapWithManagers_ = 0;
    std::size_t heapWithScene_ = 0;
};

GameFixture& Fixture() {
    static GameFixture fixture;
    return fixture;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under Xvfb (xvfb-run)");
        return false;
    }
    return true;
}

// A whole frame: input, updates, layout, the draw list and drawing.
void BM_GameSceneProFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    GameFixture& fixture = Fixture();
    const int before = fixture.backend().texturesCreated();
    for (auto _ : state) {
        fixture.engine().Step(1.0f / 60);
    }
    state.counters["textures_created"] = fixture.backend().texturesCreated() - before;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A drag through the window's input path: the pointer goes down on the first
// cell of the bottom row and moves one cell along it each frame, back and
// forth, so that the selection, its line and the letters change in every
// frame. Reports the process's CPU time a frame too (every thread, the
// renderer's included), and the pixels drawn again a frame.
void BM_GameSceneProDrag(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    GameFixture& fixture = Fixture();
    engine::Engine& e = fixture.engine();
    CharPart& grid = *CharPart::instance;
    RayGetCharInfo::instance->EndLink();
    auto screenOf = [&](int col) {
        return e.WorldToScreen(grid.CellAt({12, col})->transform().worldCenter());
    };
    using Kind = engine::PointerEvent::Kind;
    e.InjectPointer({Kind::Down, engine::kMouse, screenOf(0)});
    fixture.Steps(1);
    int col = 0;
    int step = 1;
    const double cpu0 = ProcessCpuSeconds();
    const std::int64_t redrawn0 = fixture.backend().pixelsRedrawn();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (col + step < 0 || col + step > 10) {
            step = -step;
        }
        col += step;
        e.InjectPointer({Kind::Move, engine::kMouse, screenOf(col)});
        e.Step(1.0f / 60);
        ++frames;
    }
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpu0) * 1000.0 / frames;
    // Thousands of pixels drawn again a frame (all of them on a GPU).
    state.counters["redrawn_kpx"] =
        static_cast<double>(fixture.backend().pixelsRedrawn() - redrawn0) / 1000.0 /
        static_cast<double>(frames);
    e.InjectPointer({Kind::Up, engine::kMouse, screenOf(col)});
    fixture.Steps(1);
}

// Where the memory of a window with the game scene goes, in megabytes: the
// process's resident set by part of its memory map (the GL driver's
// libraries, other libraries, heap, other anonymous maps), the heap in use
// after each step of the start (the window with its renderer and fonts, the
// managers with the content and the sounds, the scene), and the game's own
// buffers by kind (textures' pixels, sound converted for the device).
void BM_GameSceneMemory(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    GameFixture& fixture = Fixture();
    for (auto _ : state) {
        fixture.engine().Step(1.0f / 60);
    }
    constexpr double kMb = 1024.0 * 1024.0;
    auto mb = [](std::size_t bytes) { return static_cast<double>(bytes) / kMb; };
    const MemoryMap map = MemoryMap::OfProcess();
    state.counters["rss_mb"] = static_cast<double>(map.TotalKilobytes()) / 1024.0;
    state.counters["map_gl_driver_mb"] =
        static_cast<double>(map.Kilobytes(MemoryMap::Part::Renderer)) / 1024.0;
    state.counters["map_libraries_mb"] =
        static_cast<double>(map.Kilobytes(MemoryMap::Part::Libraries) +
                            map.Kilobytes(MemoryMap::Part::Program)) /
        1024.0;
    state.counters["map_heap_anon_mb"] =
        static_cast<double>(map.Kilobytes(MemoryMap::Part::Heap) +
                            map.Kilobytes(MemoryMap::Part::Anonymous)) /
        1024.0;
    state.counters["heap_mb"] = mb(HeapInUse());
    state.counters["heap_window_mb"] = mb(fixture.heapWithWindow() - fixture.heapAtStart());
    state.counters["heap_managers_mb"] = mb(fixture.heapWithManagers() - fixture.heapWithWindow());
    state.counters["heap_scene_mb"] = mb(fixture.heapWithScene() - fixture.heapWithManagers());
    const desktop::DesktopBackend::TextureMemory textures = fixture.backend().textureMemory();
    state.counters["sprite_tex_mb"] = mb(textures.sprites);
    state.counters["text_tex_mb"] = mb(textures.text);
    state.counters["sound_mb"] = mb(fixture.backend().audio().bufferBytes());
}

}  // namespace

BENCHMARK(BM_GameSceneMemory)->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GameSceneProDrag)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_GameSceneProFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
