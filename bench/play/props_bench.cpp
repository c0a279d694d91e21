// A prop press on the largest board, to the frame that shows its effect: the
// press (choice, board update, the save) and the one frame after it, in which
// the hint line and its sparkles are drawn. The goal is one frame's time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "audio/audio_manager.h"
#include "bench/shared/game_scene_rig.h"
#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/grid/char_part.h"
#include "play/props/prop_templates.h"
#include "tests/platform/temp_dir.h"

namespace {

// One Pro Infinite level, its words hinted one letter per press.
void BM_HintPressToItsFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, {dir.path() / "data", {}});
    bench::SetUpGameScene(eng, InstallPropTemplates);
    DataManager& data = *DataManager::instance;
    data.SetCurrentModeType(ModeType::Infinite);
    data.SetInfiniteDifficulty(LevelDifficulty::Pro);
    data.SetGoodCount(GoodsType::Hint, 100000);
    eng.Start("GameScene");
    for (int i = 0; i < 30; ++i) {
        eng.Step(1.0f / 60);
    }
    // The music is made a part a frame over the game's first seconds: done here at once,
    // so that the frames timed are the steady ones.
    AudioManager::instance->FinishMusic();
    CharPart& grid = *CharPart::instance;
    int letters = 0;
    for (const auto& word : grid.m_board->wordList) {
        letters += static_cast<int>(word.size());
    }
    int presses = 0;
    for (auto _ : state) {
        grid.OnClickBtHint();
        eng.Step(1.0f / 60);
        ++presses;
    }
    int revealed = 0;
    for (const int n : grid.m_board->hintList) {
        revealed += n;
    }
    state.counters["letters"] = letters;
    state.counters["revealed"] = revealed;
    state.counters["presses"] = presses;
}
// Fewer presses than the board has letters, so every press reveals one.
BENCHMARK(BM_HintPressToItsFrame)->Iterations(40)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
