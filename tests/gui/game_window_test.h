#pragma once

#include <functional>
#include <utility>

#include "platform/engine/template.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "play/game/play_templates.h"
#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "tests/gui/window_test.h"

namespace guitest {

// A window over the real game scene: the game's managers with the title and
// play templates (and whatever more a test installs) made over the test's
// data folder, so that the test can choose its level before it starts.
class GameWindowTest : public WindowTest {
  protected:
    // A fixture's SetUp: false when the test was skipped, and the SetUp
    // returns then.
    bool SetUpGame(int width, int height, const char* title,
                   std::function<void(TemplateManager&)> moreTemplates = {}) {
        if (!SetUpWindow(width, height, title)) {
            return false;
        }
        InstallBoardCreatorPoller();
        ManagersSetup setup;
        setup.setTemplates = [more = std::move(moreTemplates)](TemplateManager& templates) {
            InstallTitleTemplates(templates);
            InstallPlayTemplates(templates);
            if (more) {
                more(templates);
            }
        };
        managers_ = ManagersTemplate::Make(std::move(setup));
        GameScene::Register(engine_->scenes(), managers_);
        engine::Instantiate(managers_);
        return true;
    }
    // Starts the game scene, waits for the generator's worker (a Theme
    // level's board comes from it) and runs the frame that delivers its board.
    void StartGame() {
        engine_->Start("GameScene");
        Frames(1);
        ASSERT_EQ(AwaitBoardWorker(), "");
        Frames(1);
    }

    engine::Template managers_;
};

}  // namespace guitest
