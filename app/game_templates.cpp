#include "app/game_templates.h"

#include <utility>

#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"

// One line per subsystem, each filling the slots of the views it owns.
void InstallGameTemplates(TemplateManager& templates) {
    InstallTitleTemplates(templates);
}

engine::Template GameManagersTemplate() {
    ManagersSetup setup;
    setup.setTemplates = InstallGameTemplates;
    return ManagersTemplate::Make(std::move(setup));
}
