#pragma once

#include <functional>
#include <memory>

#include "ads/ad_pacing.h"
#include "ads/ad_sdk.h"
#include "platform/engine/template.h"

class TemplateManager;

// What the game puts into the managers: its advertising service with the
// pacing its policy keeps, and its view templates. Both may be left empty (no
// adverts, no views), as tests do.
struct ManagersSetup {
    std::function<std::unique_ptr<AdSdk>()> makeAdSdk;
    std::function<void(TemplateManager&)> setTemplates;
    AdPacing adPacing{};
};

// The template that carries the long-lived managers: DataManager, JsonManager,
// AdManager, AudioManager and TemplateManager, under one root that survives
// scene changes and is drawn above every scene (for the loading overlay).
// SceneBase instantiates it once per run.
class ManagersTemplate {
  public:
    static engine::Template Make(ManagersSetup setup = {});

    static constexpr const char* kRootName = "Managers";
    // Above any scene root, so that the loading overlay covers the scene.
    static constexpr int kSortingOrder = 1000;
};
