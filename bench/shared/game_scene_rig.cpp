/*
 * Sets up the managers and the game scene for benchmarks that start the scene themselves, and
 * searches the content for a level with a 13-row board.
 */
#include "bench/shared/game_scene_rig.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "play/game/play_templates.h"
#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"

namespace bench {

engine::Template SetUpGameScene(engine::Engine& engine,
                                const std::function<void(TemplateManager&)>& moreTemplates) {
    art::EngineArt::RegisterSprites(engine.sprites());
    InstallBoardCreatorPoller();
    ManagersSetup setup;
    // Captured by value, because the setup may call this after the caller's function object is
    // gone.
    setup.setTemplates = [moreTemplates](TemplateManager& templates) {
        InstallTitleTemplates(templates);
        InstallPlayTemplates(templates);
        // An empty function is the default argument, and calling one would throw.
        if (moreTemplates) {
            moreTemplates(templates);
        }
    };
    engine::Template managers = ManagersTemplate::Make(std::move(setup));
    GameScene::Register(engine.scenes(), managers);
    // Made here rather than at scene start, so callers can use DataManager::instance to choose a
    // level first.
    engine::Instantiate(managers);
    return managers;
}

int FirstProLevel(const DataManager& data) {
    if (!data.m_normalData) {
        return 1;
    }
    const auto& list = data.m_normalData->NormalList;
    // Parses level by level up to the first match; malformed text throws. Levels count from 1, so
    // index 0 gives 1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        WordGame::Board board;
        board.FromJson(nlohmann::ordered_json::parse(list[i].sJson));
        if (board.rowCount == 13) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

}  // namespace bench
