#include "screens/shell/managers_template.h"

#include "ads/ad_manager.h"
#include "audio/audio_manager.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "screens/kit/comfort.h"
#include "screens/kit/focus_ring.h"
#include "screens/kit/widgets.h"
#include "screens/shell/img_loading.h"
#include "screens/shell/template_manager.h"

namespace {

// The overlay "UI": a dimmed full canvas with a three-quarter ring spinning in
// its middle. It starts hidden.
void BuildLoadingOverlay(engine::GameObject& owner) {
    engine::GameObject& overlay =
        kit::Picture(owner, TemplateManager::kOverlayName, "panel/solid", {0, 0})
            .Stretch()
            .Tint(art::Palette::kDim);
    kit::Picture(overlay, "ImgLoading", "ring/fill", {112, 112})
        .Filled(engine::FillMethod::Radial360, 0.75f)
        .object()
        .AddComponent<ImgLoading>();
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
            // Over the whole canvas, so that the loading overlay covers it in
            // either orientation.
            kit::Fill(root);
            // The comfort settings hold before anything of the run moves.
            kit::Comfort::ApplySaved(root.engine());

            GameObject::Create("DataManager", &root).AddComponent<DataManager>();
            GameObject::Create("JsonManager", &root).AddComponent<JsonManager>();
            GameObject::Create("AdManager", &root)
                .AddComponent<AdManager>(setup.makeAdSdk ? setup.makeAdSdk() : nullptr,
                                         setup.adPacing);
            GameObject::Create("AudioManager", &root).AddComponent<AudioManager>();

            GameObject& templates = GameObject::Create("TemplateManager", &root);
            kit::Fill(templates);
            BuildLoadingOverlay(templates);
            auto& manager = templates.AddComponent<TemplateManager>();
            if (setup.setTemplates) {
                setup.setTemplates(manager);
            }
            // Last, so that it takes Tab and the presses before anything else is offered them.
            kit::FocusRing::Build(root);
            return root;
        });
}
