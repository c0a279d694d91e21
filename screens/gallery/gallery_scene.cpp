/*
 * Sets up the gallery as one canvas holding a backdrop, the stack of pages and a navigation bar.
 * Register only ties the scene's name to Build, which does the work when the scene is made. All
 * the pages are built at once and handed to the GalleryController, which then shows one at a time.
 */
#include "screens/gallery/gallery_scene.h"

#include "platform/art/engine_art.h"
#include "platform/engine/engine.h"
#include "screens/gallery/gallery_controller.h"
#include "screens/gallery/grid_page.h"
#include "screens/gallery/showcase_pages.h"
#include "screens/kit/kit.h"

namespace gallery {

using engine::GameObject;
using kit::Anchor;

void GalleryScene::Register(engine::SceneManager& scenes) {
    scenes.Register(kName, &GalleryScene::Build);
}

void GalleryScene::Build() {
    // Comes first, since everything below asks for its pictures by sprite name.
    art::EngineArt::RegisterSprites(engine::Engine::Current().sprites());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.transform().SetSize({720, 1280});
    // The pages show the upright screens: on a canvas on its side they
    // shrink to its height.
    kit::PlaceSideways(canvas, {0, 0}, 720.0f / 1280.0f);
    kit::Picture(canvas, "Backdrop", "bg/backdrop", {720, 1280}).Stretch();

    auto& controller = canvas.AddComponent<GalleryController>();
    GameObject& pages = kit::Node(canvas, "Pages", {720, 1280}).Stretch();
    // The order of the AddPage calls is the order of the pages: the controller's index, Next and
    // Prev all follow it.
    for (const GridStyle& style : GridPage::Styles()) {
        controller.AddPage(GridPage::Build(pages, style));
    }
    controller.AddPage(ShowcasePages::Dialog(pages));
    controller.AddPage(ShowcasePages::Themes(pages));
    controller.AddPage(ShowcasePages::Book(pages));
    controller.AddPage(ShowcasePages::Colours(pages));
    controller.AddPage(ShowcasePages::Sprites(pages));

    GameObject& nav = kit::Node(canvas, "Nav", {720, 60}).At(Anchor::Bottom, {0, 4});
    engine::Ref<GalleryController> self = &controller;
    kit::IconButton(nav, "BtPrev", "icon/back", kit::RoundKind::Blue, 60)
        .At(Anchor::Left, {20, 0})
        .OnClick([self] { self->Prev(); });
    // Uses the back icon as well, turned by 180 degrees to point forward.
    kit::IconButton(nav, "BtNext", "icon/back", kit::RoundKind::Blue, 60, 180)
        .At(Anchor::Right, {-20, 0})
        .OnClick([self] { self->Next(); });
    controller.SetPageLabel(kit::Label(nav, "PageText", "", kit::Style::Caption).Size({400, 40}));
    // Left to the end, when all pages and the label are known to the controller, so that the first
    // page shows and the others are hidden.
    controller.ShowPage(0);
}

}  // namespace gallery
