#pragma once

#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/template.h"

class DataManager;
class TemplateManager;

namespace bench {

// Readies an engine for the game scene as the game does: the game's sprites,
// the board generator's poller, the managers with the title and play
// templates (and those moreTemplates installs), the scene registered and the
// managers made, so that a benchmark can choose its level before it starts
// the scene. Returns the managers' template.
engine::Template SetUpGameScene(engine::Engine& engine,
                                const std::function<void(TemplateManager&)>& moreTemplates = {});

// The first Normal level of the content on a Pro board (13 rows), else 1.
int FirstProLevel(const DataManager& data);

}  // namespace bench
