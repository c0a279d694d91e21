// Frame time of the desktop backend, drawing the gallery's Pro grid page
// (143 cells, ten link lines, the title part's text and the prop buttons).
// Needs a display: run it under Xvfb, e.g.
//   xvfb-run -s "-screen 0 1024x1024x24" build/release/bin/ws_desktop_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/gallery/gallery_controller.h"
#include "screens/gallery/gallery_scene.h"

namespace {

class ProGridFixture {
  public:
    ProGridFixture()
        : dataDir_(std::filesystem::temp_directory_path() / "ws_desktop_frame_bench"),
          backend_(desktop::DesktopOptions{450, 800, "bench", false}),
          engine_(backend_, engine::EngineOptions{dataDir_, {}}) {
        gallery::GalleryScene::Register(engine_.scenes());
        // Every frame is drawn, as in a drag: a still frame would draw nothing.
        engine_.SetDrawEveryFrame(true);
        engine_.Start(gallery::GalleryScene::kName);
        engine_.Step(1.0f / 60);
        auto* canvas = engine::GameObject::Find("Canvas");
        canvas->GetComponent<gallery::GalleryController>()->ShowPage(std::string("Pro"));
        // Warm up: the first frames rasterise sprites and text.
        for (int i = 0; i < 5; ++i) {
            engine_.Step(1.0f / 60);
        }
    }
    ~ProGridFixture() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    engine::Engine& engine() { return engine_; }
    desktop::DesktopBackend& backend() { return backend_; }

  private:
    std::filesystem::path dataDir_;
    desktop::DesktopBackend backend_;
    engine::Engine engine_;
};

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under Xvfb (xvfb-run)");
        return false;
    }
    return true;
}

void ReportTextures(benchmark::State& state, int before, int after) {
    state.counters["textures_created"] = after - before;
    if (after != before) {
        state.SkipWithError("a steady frame created textures");
    }
}

// One window for every run of the benchmarks: opening a window per run
// would measure the display server more than the drawing.
ProGridFixture& Fixture() {
    static ProGridFixture fixture;
    return fixture;
}

// A whole frame: input, updates, layout, the draw list and drawing.
void BM_ProGridFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    ProGridFixture& fixture = Fixture();
    int before = fixture.backend().texturesCreated();
    for (auto _ : state) {
        fixture.engine().Step(1.0f / 60);
    }
    ReportTextures(state, before, fixture.backend().texturesCreated());
}

// Drawing alone, from a built draw list.
void BM_ProGridDraw(benchmark::State& state) {
    if (!HaveDisplay(state)) {
        return;
    }
    ProGridFixture& fixture = Fixture();
    engine::DrawList list;
    fixture.engine().BuildDrawList(list);
    state.counters["items"] = static_cast<double>(list.size());
    int before = fixture.backend().texturesCreated();
    for (auto _ : state) {
        fixture.backend().DrawFrame(list);
    }
    ReportTextures(state, before, fixture.backend().texturesCreated());
}

}  // namespace

BENCHMARK(BM_ProGridFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProGridDraw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
