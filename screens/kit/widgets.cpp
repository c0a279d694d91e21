/*
 * Builds the interface pieces of the screens as engine objects under a given parent and returns
 * handles to place and adjust them. Colours follow the surface: panels and buttons mark their
 * object with one, and a label picks its ink from the surface it finds when it is made, so the
 * marking has to come first. Labels carry a TextRole, panels and buttons a face, and these hold
 * what fitting and restyling to a comfort look need. The rest measures text to shrink or break it,
 * and maps kinds to sprite names and surfaces.
 */
#include "screens/kit/widgets.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/ui/vertical_layout.h"
#include "screens/kit/comfort.h"
#include "screens/kit/surface_tone.h"

namespace kit {

using engine::GameObject;
using engine::Vector2;

// The tint is stored in the role even when high contrast overrides it on screen. In that case the
// text takes the ink its style has on the surface below, and only the alpha of the asked colour
// survives: a half-transparent red shows as half-transparent ink. A text without a TextRole gets
// the tint in either look.
LabelView& LabelView::Tint(art::Colour colour) {
    const engine::Color tint = art::EngineArt::ToColor(colour);
    auto* role = object().GetComponent<TextRole>();
    if (role != nullptr) {
        role->tint = tint;
    }
    // High contrast keeps to the surface's strong ink.
    const Look look = Comfort::CurrentLook();
    if (role != nullptr && look.highContrast) {
        text_->SetColor(art::EngineArt::ToColor(
                            StyleFor(role->style, SurfaceTone::Under(object()), look).colour)
                            .WithAlpha(tint.a));
    } else {
        text_->SetColor(tint);
    }
    return *this;
}

LabelView& LabelView::FontSize(int size) {
    SetFontSize(*text_, size);
    return *this;
}

namespace {

// The box is the screen's now: the text fits into it.
void KeepToBox(engine::GameObject& object) {
    // Label derives the object's size from its text; clearing sizedByKit ends that once a caller
    // has set the box. A text without a TextRole is left as it is.
    if (auto* role = object.GetComponent<TextRole>()) {
        role->sizedByKit = false;
        role->Fit(Comfort::CurrentLook());
    }
}

}  // namespace

LabelView& LabelView::Size(Vector2 size) {
    // The new size goes in first, because the fit that follows has to work against the new box.
    Placed::Size(size);
    KeepToBox(object());
    return *this;
}

LabelView& LabelView::Stretch(Margins margins) {
    Placed::Stretch(margins);
    KeepToBox(object());
    return *this;
}

PictureView& PictureView::Tint(art::Colour colour) {
    // A picture with a FaceRole hands the colour to the role and leaves the image alone here; a
    // plain one is coloured directly.
    if (auto* face = object().GetComponent<FaceRole>()) {
        face->Retint(art::EngineArt::ToColor(colour));
    } else {
        image_->SetColor(art::EngineArt::ToColor(colour));
    }
    return *this;
}

// Found by the child name "Text", which Button gives its label. IconButton makes no such child, so
// callers must expect null.
engine::Text* ButtonView::label() const {
    GameObject* text = object().FindChild("Text");
    return text != nullptr ? text->GetComponent<engine::Text>() : nullptr;
}

NodeView Node(GameObject& parent, std::string name, Vector2 size) {
    GameObject& node = GameObject::Create(std::move(name), &parent);
    node.transform().SetSize(size);
    Place(node, Anchor::Centre, {0, 0});
    return NodeView(node);
}

// The ink is chosen here from the surface at the parent, under the current look. The width is the
// text's preferred width plus one font size: a text 120 wide at size 40 gets a box of 160, which
// leaves 20 on each side.
LabelView Label(GameObject& parent, std::string name, std::string text, Style style) {
    GameObject& node = GameObject::Create(std::move(name), &parent);
    auto& label = node.AddComponent<engine::Text>();
    const Look look = Comfort::CurrentLook();
    const TextStyle styled = StyleFor(style, SurfaceTone::Under(parent), look);
    label.SetText(std::move(text));
    label.SetFontSize(styled.fontSize);
    label.SetColor(art::EngineArt::ToColor(styled.colour));
    auto& role = node.AddComponent<TextRole>();
    role.style = style;
    // Taken with a default Look, so the base size does not depend on the look in force when the
    // label is made.
    role.baseSize = StyleFor(style, Surface::Dark, Look{}).fontSize;
    // Room of half a letter each side, so a centred text never touches its edges.
    node.transform().SetSize(
        {label.preferredWidth() + static_cast<float>(styled.fontSize), LineHeight(style, look)});
    Place(node, Anchor::Centre, {0, 0});
    return LabelView(node, label);
}

PictureView Picture(GameObject& parent, std::string name, std::string_view sprite, Vector2 size) {
    GameObject& node = Node(parent, std::move(name), size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    return PictureView(node, image);
}

PictureView Icon(GameObject& parent, std::string name, std::string_view sprite, float size) {
    return Picture(parent, std::move(name), sprite, {size, size});
}

namespace {

FaceRole::Kind FaceOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Header:
            return FaceRole::Kind::Bright;
        case PanelKind::Glass:
        case PanelKind::Shadow:
            return FaceRole::Kind::Translucent;
        case PanelKind::Dialog:
        case PanelKind::Card:
        case PanelKind::Rounded:
        case PanelKind::Outline:
        case PanelKind::Solid:
            return FaceRole::Kind::Light;
    }
    return FaceRole::Kind::Light;
}

// Primary, Secondary and Danger have the Accent surface and so a Deep face; Warm, Light and Gray
// come out Bright.
FaceRole::Kind FaceOf(ButtonKind kind) {
    return SurfaceOf(kind) == Surface::Accent ? FaceRole::Kind::Deep : FaceRole::Kind::Bright;
}

}  // namespace

PictureView Panel(GameObject& parent, std::string name, PanelKind kind, Vector2 size) {
    PictureView panel = Picture(parent, std::move(name), SpriteOf(kind), size);
    // Marked before the handle goes back, so that labels the caller adds find this surface when
    // they pick their ink.
    MarkSurface(panel.object(), SurfaceOf(kind));
    MarkFace(panel.object(), FaceOf(kind), false);
    return panel;
}

ButtonView Button(GameObject& parent, std::string name, std::string text, ButtonKind kind,
                  Vector2 size, std::string_view icon) {
    PictureView face = Picture(parent, std::move(name), SpriteOf(kind), size);
    GameObject& node = face.object();
    // Must come before the Label calls below, which read the surface from this node.
    MarkSurface(node, SurfaceOf(kind));
    // The face's lip takes the bottom of the sprite; the label sits on the face.
    const float lift = size.y * 0.03f;
    // Measures scale with the height. At 92 the font size is 33 without an icon (33.12 cut down)
    // and 31 with one (31.28), and the lift is 2.76.
    const int fontSize = static_cast<int>(size.y * (icon.empty() ? 0.36f : 0.34f));
    if (icon.empty()) {
        // FontSize goes before Size, because Size runs the fit, which should find the button's own
        // font size in place. The box leaves 20 free at each side.
        Label(node, "Text", std::move(text), Style::Button)
            .FontSize(fontSize)
            .Size({size.x - 40, size.y * 0.7f})
            .At({0, lift});
    } else {
        // In a 420 by 92 button the icon is 42.32 wide and centred at -160.84, so its left edge is
        // 28 from the button's. The label box is 321.68 wide around 27.16: it starts 6 after the
        // icon and ends 22 before the right edge.
        const float iconSize = size.y * 0.46f;
        Icon(node, "Icon", icon, iconSize).At({-size.x / 2 + 28 + iconSize / 2, lift});
        Label(node, "Text", std::move(text), Style::Button)
            .FontSize(fontSize)
            .Size({size.x - iconSize - 56, size.y * 0.7f})
            .At({iconSize / 2 + 6, lift});
    }
    MarkFace(node, FaceOf(kind), true);
    return ButtonView(node, node.AddComponent<engine::Button>());
}

void SetButtonKind(GameObject& button, ButtonKind kind) {
    // The old ink has to be read before MarkSurface below replaces the button's surface. Read
    // later, it would be the new ink, and the texts still in the old one would not be recognised.
    const art::Colour before = StyleFor(Style::Button, SurfaceTone::Under(button)).colour;
    const art::Colour after = StyleFor(Style::Button, SurfaceOf(kind)).colour;
    // The new face is a plain one, taking the look's form afresh.
    auto* face = button.GetComponent<FaceRole>();
    if (face != nullptr) {
        face->Restyle(Look{});
    }
    if (auto* image = button.GetComponent<engine::Image>()) {
        image->SetSprite(NamedSprite(SpriteOf(kind)));
    }
    MarkSurface(button, SurfaceOf(kind));
    if (face != nullptr) {
        // The outlined flag is carried over, so only the kind of face changes.
        MarkFace(button, FaceOf(kind), face->outlined);
    }
    const engine::Color old = art::EngineArt::ToColor(before);
    for (engine::Text* text : button.GetComponentsInChildren<engine::Text>(true)) {
        // Only texts on the face itself: a tag hanging under it has a surface of its own.
        const GameObject* toned = &text->gameObject();
        // Climbs from the text itself to the nearest object with a SurfaceTone. A text on the face
        // ends at the button; one inside a marked panel under the button ends at that panel and is
        // skipped.
        while (toned != nullptr && toned->GetComponent<SurfaceTone>() == nullptr) {
            toned = toned->parent();
        }
        const engine::Color c = text->color();
        // Alpha is left out of the comparison and then kept, so a faded label stays faded. A text
        // given some other colour does not match and keeps it.
        if (toned == &button && c.r == old.r && c.g == old.g && c.b == old.b) {
            text->SetColor(art::EngineArt::ToColor(after).WithAlpha(c.a));
        }
    }
}

ButtonView IconButton(GameObject& parent, std::string name, std::string_view icon, RoundKind kind,
                      float diameter, float iconTurn) {
    PictureView face = Picture(parent, std::move(name), SpriteOf(kind), {diameter, diameter});
    GameObject& node = face.object();
    // All round kinds count as Accent, even Green, whose face is Bright while Blue and Close are
    // Deep.
    MarkSurface(node, Surface::Accent);
    MarkFace(node, kind == RoundKind::Green ? FaceRole::Kind::Bright : FaceRole::Kind::Deep, true);
    Icon(node, "Icon", icon, diameter * 0.44f).At({0, diameter * 0.02f}).Turn(iconTurn);
    return ButtonView(node, node.AddComponent<engine::Button>());
}

ScrollListView ScrollList(GameObject& parent, std::string name, Vector2 size, float spacing) {
    GameObject& view = Node(parent, std::move(name), size);
    // The content starts with no height; the column's fit-height setting lets it grow with its
    // rows.
    GameObject& content = Node(view, "Content", {size.x, 0});
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.SetSpacing(spacing);
    column.SetFitHeight(true);
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.SetContent(content);
    return ScrollListView(view, scroll);
}

void ShrinkToFit(engine::Text& text, int minFontSize) {
    if (auto* role = text.gameObject().GetComponent<TextRole>()) {
        // The look's size first, then down to the least size, as the box allows.
        role->minSize = minFontSize;
        role->sizedByKit = false;
        role->Fit(Comfort::CurrentLook());
        return;
    }
    const float room = text.transform().size().x;
    // Goes down one size at a time. From 30 with a least size of 24, a text that first fits at 27
    // stops there; one that never fits stops at 24 and stays wider than its box. A text already at
    // or below the least size is not changed.
    while (text.fontSize() > minFontSize && text.preferredWidth() > room) {
        text.SetFontSize(text.fontSize() - 1);
    }
}

// The widest text is picked once, at the starting size, and only that one is measured while the
// size goes down. An empty list gives the size back unchanged.
int CommonFontSize(const std::vector<std::string>& texts, int size, int minSize, float room) {
    engine::Backend& backend = engine::Engine::Current().backend();
    const std::string* widest = nullptr;
    float width = 0;
    for (const std::string& text : texts) {
        // The null test accepts the first text even if its width is 0; on a tie the earlier text
        // stays.
        if (const float w = backend.MeasureTextWidth(text, size); widest == nullptr || w > width) {
            widest = &text;
            width = w;
        }
    }
    while (widest != nullptr && size > minSize && backend.MeasureTextWidth(*widest, size) > room) {
        --size;
    }
    return size;
}

// An empty second part means nothing is left to break. The space at the break belongs to neither
// part: "one two three" with room for "one two" gives "one two" and "three".
std::pair<std::string, std::string> BreakLine(const std::string& text, int fontSize, float width) {
    engine::Backend& backend = engine::Engine::Current().backend();
    if (backend.MeasureTextWidth(text, fontSize) <= width) {
        return {text, {}};
    }
    std::size_t cut = std::string::npos;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        // A longer prefix would not be narrower, so the search ends at the first that is too wide,
        // and cut keeps the last space that fitted.
        if (backend.MeasureTextWidth(text.substr(0, at), fontSize) > width) {
            break;
        }
        cut = at;
    }
    if (cut == std::string::npos) {
        // One long word: it stays whole, and the rest of the text follows it.
        const std::size_t space = text.find(' ');
        if (space == std::string::npos) {
            return {text, {}};
        }
        return {text.substr(0, space), text.substr(space + 1)};
    }
    return {text.substr(0, cut), text.substr(cut + 1)};
}

std::vector<std::string> WrapLines(const std::string& text, int fontSize, float width) {
    std::vector<std::string> lines;
    std::string rest = text;
    // Ends because each pass either takes the whole rest or drops at least the space it breaks at.
    // An empty text gives no lines at all.
    while (!rest.empty()) {
        auto [line, more] = BreakLine(rest, fontSize, width);
        lines.push_back(std::move(line));
        rest = std::move(more);
    }
    return lines;
}

engine::Sprite NamedSprite(std::string_view name) {
    if (auto sprite = engine::Engine::Current().sprites().Get(name)) {
        return *sprite;
    }
    // An unregistered name still gives a sprite carrying that name, so callers need no null check.
    return engine::Sprite{std::string(name), {}};
}

std::string_view SpriteOf(ButtonKind kind) {
    // There is no default case, so compilers that check enum switches can point out a kind added
    // without a sprite; the return after the switch covers values outside the enum.
    switch (kind) {
        case ButtonKind::Primary:
            return "button/primary";
        case ButtonKind::Secondary:
            return "button/secondary";
        case ButtonKind::Warm:
            return "button/warm";
        case ButtonKind::Light:
            return "button/light";
        case ButtonKind::Gray:
            return "button/gray";
        case ButtonKind::Danger:
            return "button/danger";
    }
    return "button/primary";
}

std::string_view SpriteOf(RoundKind kind) {
    switch (kind) {
        case RoundKind::Green:
            return "button/round";
        case RoundKind::Blue:
            return "button/round-blue";
        case RoundKind::Close:
            return "button/close";
    }
    return "button/round";
}

std::string_view SpriteOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Dialog:
            return "panel/dialog";
        case PanelKind::Card:
            return "panel/card";
        case PanelKind::Rounded:
            return "panel/rounded";
        case PanelKind::Header:
            return "panel/header";
        case PanelKind::Glass:
            return "panel/glass";
        case PanelKind::Outline:
            return "panel/outline";
        case PanelKind::Shadow:
            return "panel/shadow";
        case PanelKind::Solid:
            return "panel/solid";
    }
    return "panel/rounded";
}

// Decides both the label ink and, through FaceOf, the kind of face, so moving a kind to another
// surface changes both.
Surface SurfaceOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Warm:
        case ButtonKind::Light:
        case ButtonKind::Gray:
            return Surface::Bright;
        case ButtonKind::Primary:
        case ButtonKind::Secondary:
        case ButtonKind::Danger:
            return Surface::Accent;
    }
    return Surface::Accent;
}

Surface SurfaceOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Dialog:
        case PanelKind::Card:
        case PanelKind::Rounded:
            return Surface::Light;
        case PanelKind::Header:
            return Surface::Bright;
        case PanelKind::Glass:
        case PanelKind::Outline:
        case PanelKind::Shadow:
        case PanelKind::Solid:
            return Surface::Dark;
    }
    return Surface::Dark;
}

}  // namespace kit
