// A prop press on the largest board, to the frame that shows its effect: the
// press (choice, board update, the save) and the one frame after it, in which
// the hint line and its sparkles are drawn. The goal is one frame's time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "play/game/play_templates.h"
#include "play/grid/char_part.h"
#include "play/props/prop_templates.h"
#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"

namespace {

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ws-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

// One Pro Infinite level, its words hinted one letter per press.
void BM_HintPressToItsFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const auto dir = MakeTempDir();
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, {dir / "data", {}});
    art::EngineArt::RegisterSprites(eng.sprites());
    InstallBoardCreatorPoller();
    ManagersSetup setup;
    setup.setTemplates = [](TemplateManager& templates) {
        InstallTitleTemplates(templates);
        InstallPlayTemplates(templates);
        InstallPropTemplates(templates);
    };
    const engine::Template managers = ManagersTemplate::Make(std::move(setup));
    GameScene::Register(eng.scenes(), managers);
    engine::Instantiate(managers);
    DataManager& data = *DataManager::instance;
    data.SetCurrentModeType(ModeType::Infinite);
    data.SetInfiniteDifficulty(LevelDifficulty::Pro);
    data.SetGoodCount(GoodsType::Hint, 100000);
    eng.Start("GameScene");
    for (int i = 0; i < 30; ++i) {
        eng.Step(1.0f / 60);
    }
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
    std::filesystem::remove_all(dir);
}
// Fewer presses than the board has letters, so every press reveals one.
BENCHMARK(BM_HintPressToItsFrame)->Iterations(40)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
