#include "app/game_setup.h"

#include "analytics/start_up_services.h"
#include "app/demo_scene.h"
#include "app/game_templates.h"
#include "app/mode_entry.h"
#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/engine/engine.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "screens/gallery/gallery_scene.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_scene.h"
#include "screens/shell/scene_base.h"
#include "screens/theme_map/theme_scene.h"

bool SetUpGame(engine::Engine& engine, const AppOptions& options, std::string& error) {
    if (options.clock) {
        engine.SetLocalClock(
            std::make_unique<engine::SetLocalClock>(*options.clock, engine.clock()));
    }
    InstallBoardCreatorPoller();
    // Every procedural sprite's name and native size, so that layout is the
    // same with and without a window.
    art::EngineArt::RegisterSprites(engine.sprites());
    const engine::Template managers = GameManagersTemplate(options.ads, options.adPacing);
    GameScene::Register(engine.scenes(), managers);
    RegisterDemoScenes(engine);
    gallery::GalleryScene::Register(engine.scenes());
    HomeScene::Register(engine.scenes(), managers);
    ThemeScene::Register(engine.scenes(), managers);
    if (!options.scene.empty() && !engine.scenes().Has(options.scene)) {
        error = "no scene named \"" + options.scene + "\"";
        return false;
    }
    engine.prefs();  // opens the store now, so a damaged one is reported at start
    StartUpServices::Create(engine);
    if (!options.mode.empty()) {
        // The managers first, so that the level is chosen before the game
        // scene reads it.
        engine::Instantiate(managers);
        if (engine.quitRequested()) {
            return true;  // the content could not be read; the run reports why
        }
        ModeEntry::Apply(*DataManager::instance, options);
    }
    return true;
}

std::string FirstScene(const AppOptions& options) {
    // The game opens at home; --mode goes straight into its level.
    if (!options.scene.empty()) {
        return options.scene;
    }
    return std::string(options.mode.empty() ? HomeController::kSceneName : SceneBase::kGameScene);
}
