#include "play/game/level_panels.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using art::EngineArt;
using art::Palette;
using engine::GameObject;

namespace {

GameObject& Box(GameObject& parent, const char* name, engine::Vector2 centre,
                engine::Vector2 size) {
    GameObject& node = GameObject::Create(name, &parent);
    node.transform().SetLocalPosition({centre.x, centre.y, 0});
    node.transform().SetSize(size);
    return node;
}

void Sprite(GameObject& node, const char* sprite, engine::Color tint = engine::Color::White()) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(tint);
}

void Words(GameObject& node, const std::string& text, int size, art::Colour colour) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(EngineArt::ToColor(colour));
}

}  // namespace

GameObject& LevelPanels::ShowMessage(GameObject& canvas, const std::string& headline,
                                     const std::string& text, const std::string& button,
                                     std::function<void()> onClick) {
    GameObject& root = Box(canvas, kName, {0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight});
    root.SetTag("Dialog");
    // The dimmed backdrop takes every touch around the panel.
    Sprite(root, "panel/solid", engine::Color::Black().WithAlpha(0.55f));
    root.AddComponent<engine::TouchArea>();

    GameObject& panel = Box(root, "Panel", {0, 20}, {600, 420});
    Sprite(panel, "panel/dialog");
    GameObject& header = Box(panel, "Header", {0, 200}, {470, 84});
    Sprite(header, "panel/header");
    Words(Box(header, "Text", {0, 4}, {440, 64}), headline, 38, Palette::kLetterFound);
    Words(Box(panel, "Text", {0, 40}, {520, 60}), text, 32, Palette::kInk);

    GameObject& next = Box(panel, "BtNext", {0, -110}, {340, 100});
    Sprite(next, "button/primary");
    Words(Box(next, "Text", {0, 3}, {300, 70}), button, 38, Palette::kLetterFound);
    auto& click = next.AddComponent<engine::Button>();
    click.AddOnClick(std::move(onClick));
    return root;
}
