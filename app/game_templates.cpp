/*
 * Builds the managers template that the game's scenes share. GameManagersTemplate fills a
 * ManagersSetup with a factory for the house advert service, its pacing and InstallGameTemplates
 * as the function that fills the view slots. That function passes the one TemplateManager to each
 * subsystem's installer in turn.
 */
#include "app/game_templates.h"

#include <memory>
#include <utility>

#include "ads/house/house_ad_sdk.h"
#include "play/game/game_controller.h"
#include "play/game/play_templates.h"
#include "play/head/head_node_view.h"
#include "play/props/prop_templates.h"
#include "play/title/title_templates.h"
#include "screens/book/book_view.h"
#include "screens/dialogs/play_dialog_templates.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/home/difficulty_dialog_view.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/unlock_theme_view.h"

// One line per subsystem, each filling the slots of the views it owns.
void InstallGameTemplates(TemplateManager& templates) {
    InstallTitleTemplates(templates);
    InstallHomeTemplates(templates);
    InstallThemeMapTemplates(templates);
    InstallBookTemplates(templates);
    InstallPlayTemplates(templates);
    InstallPropTemplates(templates);
    InstallHeadBarTemplates(templates);
    InstallPlayDialogTemplates(templates);
    // A prop the reward dialog grants shows on the game scene's button at once.
    InstallRewardDialogTemplates(templates, [](GoodsType type) {
        // Looked up at the moment of the grant, since the dialog may open where no game controller
        // exists; then there is no button to refresh.
        if (GameController* game = GameController::instance.get()) {
            game->propChange(type);
        }
    });
}

engine::Template GameManagersTemplate(HouseAdMode ads, AdPacing pacing) {
    ManagersSetup setup;
    // Captured by value, because the factory can run after this function has returned.
    setup.makeAdSdk = [ads, pacing]() -> std::unique_ptr<AdSdk> {
        return std::make_unique<HouseAdSdk>(ads, pacing);
    };
    setup.adPacing = pacing;
    setup.setTemplates = InstallGameTemplates;
    return ManagersTemplate::Make(std::move(setup));
}
