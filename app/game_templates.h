#pragma once

#include "ads/ad_pacing.h"
#include "ads/house/house_ad_mode.h"
#include "platform/engine/template.h"

class TemplateManager;

// Fills every view template slot of the game. Each subsystem that has views
// offers one installer, `Install<Subsystem>Templates(TemplateManager&)`, next
// to its views; this is the one place that calls them all.
void InstallGameTemplates(TemplateManager& templates);

// The managers template the game's scenes are registered with: the managers of
// every scene, with the view templates above installed and the house-advert
// service in the given mode, paced as given.
engine::Template GameManagersTemplate(HouseAdMode ads = HouseAdMode::House, AdPacing pacing = {});
