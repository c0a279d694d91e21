/*
 * Measures four engine costs: a frame over 600 objects, a raycast over a letter grid, and
 * preference writes with and without a save after each one. The two scene benchmarks build their
 * objects under a headless engine before the timed loop, so that only stepping or casting is
 * measured. They share BuildGrid, which can also hand back the cells for tweens and tickers to be
 * attached to. In each benchmark the temporary directory is declared first and is therefore
 * destroyed last, after the engine or store that was given its path.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/raycaster.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween.h"
#include "platform/engine/tween_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/temp_dir.h"

namespace {

using engine::GameObject;

// A component with a routine that waits a little, over and over.
class Ticker : public engine::Component {
  protected:
    // The loop never returns, so each Ticker keeps one routine alive for the whole run.
    void Start() override { StartRoutine(Loop()); }

  private:
    engine::Routine Loop() {
        for (;;) {
            // At the benchmark's step of 1/60 the wait spans about three frames (0.05 * 60 = 3),
            // so a routine is resumed in some frames and only waiting in the others.
            co_await engine::Wait(0.05f);
            ++ticks_;
        }
    }
    int ticks_ = 0;
};

// A letter grid of 13 x 11 cells like the game's largest board.
void BuildGrid(GameObject& parent, std::vector<GameObject*>* cells) {
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 11; ++c) {
            GameObject& cell = GameObject::Create("cell", &parent);
            cell.SetTag("Char");
            // Centres the grid on the parent's origin: columns run from -300 to 300 and rows from
            // 360 down to -360, so the cell at row 6, column 5 sits at 0, 0. The 56-unit size on a
            // 60-unit pitch leaves a gap of 4 between neighbours.
            cell.transform().SetLocalPosition({c * 60.0f - 300, 360 - r * 60.0f, 0});
            cell.transform().SetSize({56, 56});
            cell.AddComponent<engine::TouchArea>();
            GameObject& letter = GameObject::Create("Text", &cell);
            auto& text = letter.AddComponent<engine::Text>();
            text.SetText("A");
            // Only the cell is handed back, not its letter child, so the list gets 143 entries for
            // 286 objects.
            if (cells != nullptr) {
                cells->push_back(&cell);
            }
        }
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, {dir.path() / "data", dir.path() / "content"});
    GameObject& canvas = GameObject::Create("GameCanvas");
    std::vector<GameObject*> cells;
    BuildGrid(canvas, &cells);  // 286 objects
    // Counted by hand: the canvas plus the grid. Whatever is created below must raise it too, or
    // the loop's limit and the reported counter go wrong.
    int objects = 1 + 286;
    while (objects < 600) {
        GameObject& o = GameObject::Create("deco", &canvas);
        o.AddComponent<engine::Image>();
        cells.push_back(&o);
        ++objects;
        // Checked again because each round may add two objects: from 287, 156 pairs reach 599 and
        // the last decoration goes without a label.
        if (objects < 600) {
            GameObject::Create("label", &o).AddComponent<engine::Text>();
            ++objects;
        }
    }
    // 150 tweens that run for the whole benchmark, on cells and decorations.
    for (int i = 0; i < 150; ++i) {
        // The 300 entries in the list cover the 150 used here: 143 cells and 7 decorations. At
        // 1/60 a step, a length of 1e7 takes about 600 million steps, so no tween ends during the
        // timing.
        engine::DoLocalMoveX(cells[static_cast<size_t>(i)]->transform(), 1000, 1e7f);
    }
    for (int i = 0; i < 20; ++i) {
        cells[static_cast<size_t>(i)]->AddComponent<Ticker>();
    }
    // One untimed step keeps first-frame work, such as starting the routines, out of the
    // measurement.
    eng.Step(1.0f / 60);
    for (auto _ : state) {
        eng.Step(1.0f / 60);
    }
    state.counters["objects"] = objects;
    state.counters["tweens"] = static_cast<double>(eng.tweens().size());
    state.counters["routines"] = static_cast<double>(eng.routines().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_RaycastOverGrid(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, {dir.path() / "data", dir.path() / "content"});
    GameObject& canvas = GameObject::Create("GameCanvas");
    GameObject& grid = GameObject::Create("CharNodeParent", &canvas);
    BuildGrid(grid, nullptr);
    std::vector<engine::RaycastHit> hits;
    for (auto _ : state) {
        // The point is the middle of the centre cell. The hit list is reused, so its storage need
        // not be allocated anew for each cast.
        eng.raycaster().CastAll({0, 0}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastOverGrid)->Unit(benchmark::kMicrosecond);

void BM_PrefFlushedWrite(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    {
        engine::PrefStore store(dir.path());
        int i = 0;
        for (auto _ : state) {
            // The value changes each time, so every save has something new to write.
            store.SetInt("NormalCurrentLevel", ++i);
            store.Save();
        }
    }
}
BENCHMARK(BM_PrefFlushedWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefUnflushedWrite(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    {
        engine::PrefStore store(dir.path());
        std::vector<std::string> keys;
        for (int k = 0; k < 64; ++k) {
            // The keys are built before the loop so that joining strings is not timed.
            keys.push_back("Difficulty0Theme" + std::to_string(k) + "Level");
        }
        size_t i = 0;
        for (auto _ : state) {
            // Cycles through the 64 keys; a key's value grows by 64 each round, so no write
            // repeats the value already there.
            store.SetInt(keys[i % keys.size()], static_cast<int>(i));
            ++i;
        }
    }
}
BENCHMARK(BM_PrefUnflushedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
