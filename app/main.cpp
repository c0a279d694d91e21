#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "analytics/start_up_services.h"
#include "app/app_options.h"
#include "app/backend_factory.h"
#include "app/demo_scene.h"
#include "app/game_templates.h"
#include "app/mode_entry.h"
#include "app/run_loop.h"
#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/automation/script_runner.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/pref_store.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "screens/gallery/gallery_scene.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_scene.h"
#include "screens/shell/scene_base.h"
#include "screens/theme_map/theme_scene.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "wordsearch: " << error << "\n\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    auto backend = CreateBackend(options, error);
    if (!backend) {
        std::cerr << "wordsearch: " << error << "\n";
        return 2;
    }
    try {
        engine::Engine engine(*backend, {options.dataDir, options.contentDir});
        if (options.clock) {
            engine.SetLocalClock(
                std::make_unique<engine::SetLocalClock>(*options.clock, engine.clock()));
        }
        InstallBoardCreatorPoller();
        // Every procedural sprite's name and native size, so that layout is the
        // same with and without a window.
        art::EngineArt::RegisterSprites(engine.sprites());
        const engine::Template managers = GameManagersTemplate(options.ads);
        GameScene::Register(engine.scenes(), managers);
        RegisterDemoScenes(engine);
        gallery::GalleryScene::Register(engine.scenes());
        HomeScene::Register(engine.scenes(), managers);
        ThemeScene::Register(engine.scenes(), managers);
        if (!options.scene.empty() && !engine.scenes().Has(options.scene)) {
            std::cerr << "wordsearch: no scene named \"" << options.scene << "\"\n";
            return 2;
        }
        engine.prefs();  // opens the store now, so a damaged one is reported at start
        StartUpServices::Create(engine);
        if (!options.mode.empty()) {
            // The managers first, so that the level is chosen before the game
            // scene reads it.
            engine::Instantiate(managers);
            ModeEntry::Apply(*DataManager::instance, options);
        }
        // The game opens at home; --mode goes straight into its level.
        // Normal level.
        std::string first = options.scene;
        if (first.empty()) {
            first = options.mode.empty() ? HomeController::kSceneName : SceneBase::kGameScene;
        }
        if (options.firstFrameOnly) {
            // Said the moment the frame is on screen, before the work that
            // waits for it, so that a timer outside stops there.
            engine.RunAfterFrame([] { std::cout << "first frame drawn" << std::endl; });
        }
        engine.Start(first);

        int status = 0;
        if (options.firstFrameOnly) {
            engine.Step(1.0f / 60.0f);
        } else if (!options.script.empty()) {
            // A script in the window draws each of its frames, as it always did.
            engine.SetDrawEveryFrame(true);
            engine::ScriptRunner runner(engine, std::cout, std::cerr);
            if (options.script == "-") {
                status = runner.Run(std::cin);
            } else {
                std::ifstream file(options.script);
                if (!file) {
                    std::cerr << "wordsearch: cannot read the script " << options.script << "\n";
                    return 2;
                }
                status = runner.Run(file);
            }
        } else {
            RunRealtime(engine);
        }
        engine.Quit();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "wordsearch: " << e.what() << "\n";
        return 2;
    }
}
