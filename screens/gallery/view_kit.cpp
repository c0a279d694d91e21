/*
 * Builds the gallery's widgets as small object trees. Node makes, places and sizes an object, and
 * the other builders go through it: Picture and Label add a single component to a node, while the
 * two button builders start from a Picture and hang child pictures and labels on it. The Button
 * component goes onto the picture's own object, so the face and the click belong together.
 */
#include "screens/gallery/view_kit.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"

namespace gallery {

using engine::GameObject;
using engine::Vector2;

GameObject& ViewKit::Node(GameObject& parent, std::string name, Vector2 centre, Vector2 size) {
    GameObject& node = GameObject::Create(std::move(name), &parent);
    node.transform().SetLocalPosition({centre.x, centre.y, 0});
    node.transform().SetSize(size);
    return node;
}

engine::Image& ViewKit::Picture(GameObject& parent, std::string name, std::string_view sprite,
                                Vector2 centre, Vector2 size, art::Colour tint) {
    GameObject& node = Node(parent, std::move(name), centre, size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(art::EngineArt::ToColor(tint));
    return image;
}

engine::Text& ViewKit::Label(GameObject& parent, std::string name, std::string text, int fontSize,
                             Vector2 centre, Vector2 size, art::Colour colour,
                             engine::TextAlign align) {
    GameObject& node = Node(parent, std::move(name), centre, size);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(art::EngineArt::ToColor(colour));
    label.SetAlignment(align);
    return label;
}

engine::Button& ViewKit::LabelButton(GameObject& parent, std::string name, std::string_view sprite,
                                     std::string text, Vector2 centre, Vector2 size,
                                     std::string_view icon) {
    engine::Image& face = Picture(parent, std::move(name), sprite, centre, size);
    // Children hang on the face's object, so their positions count from the button's centre and
    // they move with it.
    GameObject& node = face.gameObject();
    // The face's lip takes the bottom of the sprite; the label sits on the face.
    float lift = size.y * 0.03f;
    if (icon.empty()) {
        Label(node, "Text", std::move(text), static_cast<int>(size.y * 0.36f), {0, lift},
              {size.x - 40, size.y * 0.7f}, art::Palette::kLetterFound);
    } else {
        // The icon's left edge sits 28 in from the button's left side, and the label fills what
        // remains. For a 400 by 100 button the icon is 46 wide, centred at -200 + 28 + 23 = -149;
        // the label is 400 - 46 - 56 = 298 wide, centred at 29, which leaves 6 between them and 22
        // at the right.
        float iconSize = size.y * 0.46f;
        Picture(node, "Icon", icon, {-size.x / 2 + 28 + iconSize / 2, lift}, {iconSize, iconSize});
        Label(node, "Text", std::move(text), static_cast<int>(size.y * 0.34f),
              {iconSize / 2 + 6, lift}, {size.x - iconSize - 56, size.y * 0.7f},
              art::Palette::kLetterFound);
    }
    return node.AddComponent<engine::Button>();
}

engine::Button& ViewKit::IconButton(GameObject& parent, std::string name, std::string_view sprite,
                                    std::string_view icon, Vector2 centre, float diameter,
                                    float iconTurnDegrees) {
    engine::Image& face = Picture(parent, std::move(name), sprite, centre, {diameter, diameter});
    GameObject& node = face.gameObject();
    float iconSize = diameter * 0.44f;
    engine::Image& mark = Picture(node, "Icon", icon, {0, diameter * 0.02f}, {iconSize, iconSize});
    // Only the mark turns; the face stays upright, so one icon can point in several directions.
    mark.transform().SetLocalEulerAngles({0, 0, iconTurnDegrees});
    return node.AddComponent<engine::Button>();
}

}  // namespace gallery
