// Moving between the home scene, the theme map and the game scene with the
// full built content and every view template: one change is the load and the
// first frame of the new scene (its controller's set-up). The goal is at most
// 30 ms a change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_templates.h"
#include "audio/audio_manager.h"
#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/headless/headless_backend.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "screens/home/home_scene.h"
#include "screens/theme_map/theme_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// A game over a fresh data folder, started at home.
class Game {
  public:
    Game() : data_(fs::temp_directory_path() / "ws-scene-bench"), engine_(backend_, {data_, {}}) {
        engine::Debug::SetEchoToStderr(false);
        art::EngineArt::RegisterSprites(engine_.sprites());
        InstallBoardCreatorPoller();
        const engine::Template managers = GameManagersTemplate();
        HomeScene::Register(engine_.scenes(), managers);
        ThemeScene::Register(engine_.scenes(), managers);
        GameScene::Register(engine_.scenes(), managers);
        engine_.Start("HomeScene");
        Steps(30);
        // The music is made a part a frame over the game's first seconds: done here at once,
        // so that the frames timed are the steady ones.
        AudioManager::instance->FinishMusic();
    }
    ~Game() {
        engine::Debug::SetEchoToStderr(true);
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(kFrame);
        }
    }
    // The scene is built at the end of the frame that asked for it; its
    // controllers set themselves up in the next.
    void Change(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Steps(2);
    }

  private:
    fs::path data_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_;
};

void ChangeBetween(benchmark::State& state, const char* from, const char* to) {
    Game game;
    game.Change(from);
    for (auto _ : state) {
        game.Change(to);
        state.PauseTiming();
        game.Change(from);
        state.ResumeTiming();
    }
}

void BM_HomeToThemeMap(benchmark::State& state) {
    ChangeBetween(state, "HomeScene", "ThemeScene");
}
void BM_ThemeMapToHome(benchmark::State& state) {
    ChangeBetween(state, "ThemeScene", "HomeScene");
}
void BM_HomeToGame(benchmark::State& state) {
    ChangeBetween(state, "HomeScene", "GameScene");
}
void BM_GameToThemeMap(benchmark::State& state) {
    ChangeBetween(state, "GameScene", "ThemeScene");
}

BENCHMARK(BM_HomeToThemeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeMapToHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeToGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameToThemeMap)->Unit(benchmark::kMillisecond);

}  // namespace
