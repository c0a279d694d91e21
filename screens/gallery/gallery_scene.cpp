#include "screens/gallery/gallery_scene.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "screens/gallery/gallery_controller.h"
#include "screens/gallery/grid_page.h"
#include "screens/gallery/showcase_pages.h"
#include "screens/gallery/view_kit.h"

namespace gallery {

using art::Palette;
using engine::GameObject;

void GalleryScene::Register(engine::SceneManager& scenes) {
    scenes.Register(kName, &GalleryScene::Build);
}

void GalleryScene::Build() {
    art::EngineArt::RegisterSprites(engine::Engine::Current().sprites());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.transform().SetSize({720, 1280});
    ViewKit::Picture(canvas, "Backdrop", "bg/backdrop", {0, 0}, {720, 1280});

    auto& controller = canvas.AddComponent<GalleryController>();
    GameObject& pages = ViewKit::Node(canvas, "Pages", {0, 0}, {720, 1280});
    for (const GridStyle& style : GridPage::Styles()) {
        controller.AddPage(GridPage::Build(pages, style));
    }
    controller.AddPage(ShowcasePages::Dialog(pages));
    controller.AddPage(ShowcasePages::Themes(pages));
    controller.AddPage(ShowcasePages::Book(pages));
    controller.AddPage(ShowcasePages::Colours(pages));
    controller.AddPage(ShowcasePages::Sprites(pages));

    GameObject& nav = ViewKit::Node(canvas, "Nav", {0, -606}, {720, 60});
    engine::Ref<GalleryController> self = &controller;
    ViewKit::IconButton(nav, "BtPrev", "button/round-blue", "icon/back", {-310, 0}, 60)
        .AddOnClick([self] { self->Prev(); });
    ViewKit::IconButton(nav, "BtNext", "button/round-blue", "icon/back", {310, 0}, 60, 180)
        .AddOnClick([self] { self->Next(); });
    controller.SetPageLabel(
        ViewKit::Label(nav, "PageText", "", 24, {0, 0}, {400, 40}, Palette::kTextMuted));
    controller.ShowPage(0);
}

}  // namespace gallery
