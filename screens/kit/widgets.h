#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "screens/kit/text_style.h"
#include "screens/kit/view.h"

namespace kit {

// The faces of a wide button: the main action, a second action, a warm one
// (rewards, adverts), a light one, a locked one and a destructive one. Warm, Light
// and Gray are bright faces with dark labels, the others deep ones with white.
enum class ButtonKind { Primary, Secondary, Warm, Light, Gray, Danger };
// The faces of a round icon button.
enum class RoundKind { Green, Blue, Close };
// Panel sprites. Dialog, Card and Rounded are light (ink text); Header is a
// bright strip (ink text); Glass, Outline, Shadow and Solid lie over the
// backdrop (light text).
enum class PanelKind { Dialog, Card, Rounded, Header, Glass, Outline, Shadow, Solid };

// Every builder makes one named object under `parent`, centred on it, and
// returns its handle for placing: Label(panel, "Title", text,
// Style::Heading).At(Anchor::Top, {0, -24}).

// An empty object of the given size (a group, a page, a row).
NodeView Node(engine::GameObject& parent, std::string name, engine::Vector2 size = {0, 0});

// A text in the role's size and in the colour that reads on the surface below
// it. It is as wide as the text and one line high until sized otherwise.
LabelView Label(engine::GameObject& parent, std::string name, std::string text, Style style);

// A sprite (any recipe name) at a size, tinted white until tinted otherwise.
PictureView Picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                    engine::Vector2 size);

// A square icon: a white glyph sprite such as "icon/coin", tinted white until
// tinted otherwise.
PictureView Icon(engine::GameObject& parent, std::string name, std::string_view sprite, float size);

// A panel of the kind at a size; labels below it take its surface's colours.
PictureView Panel(engine::GameObject& parent, std::string name, PanelKind kind,
                  engine::Vector2 size);

// A wide button with a label ("Text") and, when icon is given, an icon
// ("Icon") left of it.
ButtonView Button(engine::GameObject& parent, std::string name, std::string text,
                  ButtonKind kind = ButtonKind::Primary, engine::Vector2 size = {420, 92},
                  std::string_view icon = {});

// Gives a built button another face (a locked or spent button turns Gray):
// its sprite, its surface, and the ink of the texts on the face itself that
// had the old face's ink, so a label always reads on the face it has.
void SetButtonKind(engine::GameObject& button, ButtonKind kind);

// A round button with an icon ("Icon") in its middle, turned by iconTurn
// degrees (a back arrow turned 180 points forward).
ButtonView IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                      RoundKind kind = RoundKind::Blue, float diameter = 96, float iconTurn = 0);

// A list that scrolls vertically inside `size`: rows added under content()
// stack from the top, `spacing` apart, each centred.
ScrollListView ScrollList(engine::GameObject& parent, std::string name, engine::Vector2 size,
                          float spacing = 0);

// Makes a one-line text smaller, down to minFontSize, until it fits the
// width of its object: for texts whose length comes from the content.
void ShrinkToFit(engine::Text& text, int minFontSize);
// The one size for a set of texts that must read alike (titles of a list):
// the largest from `size` down to `minSize` at which the widest of them fits
// `room`.
int CommonFontSize(const std::vector<std::string>& texts, int size, int minSize, float room);
// Splits a text at a space so that its first part is as long as fits in
// `width` at `fontSize`; the rest goes to the second part. One word longer
// than the width stays whole.
std::pair<std::string, std::string> BreakLine(const std::string& text, int fontSize, float width);
// The text broken into lines that each fit `width` at `fontSize`.
std::vector<std::string> WrapLines(const std::string& text, int fontSize, float width);

// The registered sprite of that name (a sprite by name alone when it is not
// registered), for a view that swaps pictures.
engine::Sprite NamedSprite(std::string_view name);

// The sprite names behind the kinds.
std::string_view SpriteOf(ButtonKind kind);
std::string_view SpriteOf(RoundKind kind);
std::string_view SpriteOf(PanelKind kind);
Surface SurfaceOf(ButtonKind kind);
Surface SurfaceOf(PanelKind kind);

}  // namespace kit
