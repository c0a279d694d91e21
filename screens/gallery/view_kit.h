#pragma once

#include <string>
#include <string_view>

#include "platform/art/colour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gallery {

// Small builders for the gallery's views: one call makes an object with its
// widget, placed by its centre in the parent's units.
class ViewKit {
  public:
    static engine::GameObject& Node(engine::GameObject& parent, std::string name,
                                    engine::Vector2 centre, engine::Vector2 size = {0, 0});
    static engine::Image& Picture(engine::GameObject& parent, std::string name,
                                  std::string_view sprite, engine::Vector2 centre,
                                  engine::Vector2 size, art::Colour tint = kWhite);
    static engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                               int fontSize, engine::Vector2 centre, engine::Vector2 size,
                               art::Colour colour,
                               engine::TextAlign align = engine::TextAlign::Center);
    // A raised button with a label and, when icon is not empty, an icon left
    // of it.
    static engine::Button& LabelButton(engine::GameObject& parent, std::string name,
                                       std::string_view sprite, std::string text,
                                       engine::Vector2 centre, engine::Vector2 size,
                                       std::string_view icon = {});
    // A round button with an icon in its middle.
    static engine::Button& IconButton(engine::GameObject& parent, std::string name,
                                      std::string_view sprite, std::string_view icon,
                                      engine::Vector2 centre, float diameter,
                                      float iconTurnDegrees = 0);

    static constexpr art::Colour kWhite = art::Colour::Hex(0xFFFFFF);
};

}  // namespace gallery
