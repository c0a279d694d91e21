#include "screens/shell/managers_template.h"

#include "ads/ad_manager.h"
#include "audio/audio_manager.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/engine/backend.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "screens/shell/img_loading.h"
#include "screens/shell/template_manager.h"

namespace {

// The overlay "UI": a dimmed full canvas with a three-quarter ring spinning in
// its middle. It starts hidden.
void BuildLoadingOverlay(engine::GameObject& owner) {
    engine::GameObject& overlay = engine::GameObject::Create(TemplateManager::kOverlayName, &owner);
    overlay.transform().SetSize({engine::kCanvasWidth, engine::kCanvasHeight});
    auto& dim = overlay.AddComponent<engine::Image>();
    dim.SetSprite("panel/solid");
    dim.SetColor(engine::Color::Black().WithAlpha(0.45f));

    engine::GameObject& spinner = engine::GameObject::Create("ImgLoading", &overlay);
    spinner.transform().SetSize({112, 112});
    auto& ring = spinner.AddComponent<engine::Image>();
    ring.SetSprite("ring/fill");
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    ring.SetFillAmount(0.75f);
    spinner.AddComponent<ImgLoading>();

    overlay.SetActive(false);
}

}  // namespace

engine::Template ManagersTemplate::Make(ManagersSetup setup) {
    return engine::Template(
        kRootName, [setup = std::move(setup)](engine::GameObject* parent) -> engine::GameObject& {
            using engine::GameObject;
            GameObject& root = GameObject::Create(kRootName, parent);
            root.DontDestroyOnLoad();
            root.SetSortingOrder(kSortingOrder);

            GameObject::Create("DataManager", &root).AddComponent<DataManager>();
            GameObject::Create("JsonManager", &root).AddComponent<JsonManager>();
            GameObject::Create("AdManager", &root)
                .AddComponent<AdManager>(setup.makeAdSdk ? setup.makeAdSdk() : nullptr);
            GameObject::Create("AudioManager", &root).AddComponent<AudioManager>();

            GameObject& templates = GameObject::Create("TemplateManager", &root);
            BuildLoadingOverlay(templates);
            auto& manager = templates.AddComponent<TemplateManager>();
            if (setup.setTemplates) {
                setup.setTemplates(manager);
            }
            return root;
        });
}
