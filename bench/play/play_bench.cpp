// Speed of play on a Pro board (13 x 11): a selection recomputed when the
// finger reaches a new cell and judged when it lifts (goal: at most 20 us),
// a Normal level started from its content, scene load to the board on the
// grid (goal: at most 20 ms), and the board saved after a found word with 200
// unfinished levels in the save file (goal: at most 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_manager.h"
#include "bench/shared/game_scene_rig.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/headless/headless_backend.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/ray_get_char_info.h"
#include "play/selection/link_snap.h"
#include "play/selection/word_judge.h"
#include "screens/shell/scene_base.h"
#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The game scene on the headless backend over a fresh data folder, playing the
// first Pro level of the content.
class Scene {
  public:
    Scene() : engine_(backend_, engine::EngineOptions{dir_.path(), {}}) {
        engine::Debug::SetEchoToStderr(false);
        bench::SetUpGameScene(engine_);
        DataManager::instance->SetCurrentModeType(ModeType::Normal);
        DataManager::instance->SetCurrentNormalLevel(bench::FirstProLevel(*DataManager::instance));
        engine_.Start(SceneBase::kGameScene);
        Frames(3);
        // The music is made a part a frame over the game's first seconds: done here at once,
        // so that the frames timed are the steady ones.
        AudioManager::instance->FinishMusic();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(1.0f / 60);
        }
    }
    engine::Engine& engine() { return engine_; }

  private:
    enginetest::TempDir dir_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_;
};

// The finger goes down on a cell and moves on to a new cell each time,
// along a row, a column and a diagonal in turn; every 16th move it lifts and
// the selection is judged. One frame passes every 16 moves, as the game never
// sees more than one move a frame (excluded from the timing).
void BM_SelectionOnANewCell(benchmark::State& state) {
    Scene scene;
    RayGetCharInfo& ray = *RayGetCharInfo::instance;
    CharPart& grid = *CharPart::instance;
    const CellKey ends[] = {{6, 0}, {6, 10}, {0, 5}, {12, 5}, {0, 0}, {10, 10}, {12, 0}, {2, 10}};
    int k = 0;
    ray.StartLink(*grid.CellAt({6, 5}));
    for (auto _ : state) {
        ray.MoveLink(*grid.CellAt(ends[k % 8]));
        if (++k % 16 == 0) {
            ray.EndLink();
            state.PauseTiming();
            scene.Frames(1);
            state.ResumeTiming();
            ray.StartLink(*grid.CellAt({6, 5}));
        }
        benchmark::DoNotOptimize(ray.m_linkWord.data());
    }
    state.counters["letters"] = static_cast<double>(ray.m_linkWord.size());
}
BENCHMARK(BM_SelectionOnANewCell)->Unit(benchmark::kMicrosecond);

// The selection's rules alone: the snapped run of a Pro-board drag and the
// verdict on its word, without the scene.
void BM_SnapAndJudge(benchmark::State& state) {
    WordGame::Board board;
    for (int i = 0; i < 12; ++i) {
        board.wordList.push_back(u"WORD" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    board.foundedWords.Add(u"WORDA");
    std::vector<CellKey> cells;
    const auto onGrid = [](CellKey key) {
        return key.row >= 0 && key.col >= 0 && key.row < 13 && key.col < 11;
    };
    std::u16string word;
    int k = 0;
    for (auto _ : state) {
        const CellKey last(k % 13, (k * 7) % 11);
        ++k;
        const CellKey start(6, 5);
        const float angle = LinkSnap::Angle({start.col * 54, -start.row * 54, 0},
                                            {last.col * 54, -last.row * 54, 0});
        LinkSnap::Walk(start, last, angle, onGrid, cells);
        word.assign(cells.size(), u'W');
        benchmark::DoNotOptimize(WordJudge::Judge(board, word));
    }
}
BENCHMARK(BM_SnapAndJudge)->Unit(benchmark::kMicrosecond);

// From asking for the game scene to the Pro board on the grid: the old
// scene goes, the new one is built, the level's content text is read and the
// 143 cells are laid out.
void BM_NormalLevelStart(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        engine::SceneManager::LoadScene(SceneBase::kGameScene);
        scene.Frames(2);
        if (!CharPart::instance || !CharPart::instance->m_board) {
            state.SkipWithError("the board did not arrive");
            break;
        }
    }
}
BENCHMARK(BM_NormalLevelStart)->Unit(benchmark::kMillisecond);

// The save after a found word: the board written into the save file, which
// holds 200 unfinished levels and is rewritten whole.
void BM_SaveAfterAFoundWord(benchmark::State& state) {
    Scene scene;
    JsonManager& store = *JsonManager::instance;
    const nlohmann::ordered_json board = CharPart::instance->m_board->ToJson();
    for (int i = 0; i < 199; ++i) {
        store.AddObjectToJson("Normal-Level" + std::to_string(1000 + i), board);
    }
    GameController& game = *GameController::instance;
    for (auto _ : state) {
        game.SaveLevelData();
    }
    state.counters["levels"] = static_cast<double>(store.jsonDictionary.size());
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(store.SavePath()));
}
BENCHMARK(BM_SaveAfterAFoundWord)->Unit(benchmark::kMicrosecond);

}  // namespace
