#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
// How a filled image uncovers its sprite: from the left edge, from the bottom
// edge, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn over its object's rectangle, tinted by a colour.
class Image : public Component {
  public:
    void DescribeDrawing(DrawItem& item) const override;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    // Looks the sprite up in the engine's sprite registry; an unknown name
    // keeps the name with a native size of 0 and logs a warning.
    void SetSprite(std::string_view name);
    Color color() const { return color_; }
    void SetColor(Color color);

    ImageType type() const { return type_; }
    void SetType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // The uncovered fraction of a filled image, kept in 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Resizes the object to its sprite's native size.
    void SetNativeSize();

  private:
    Sprite sprite_;
    Color color_ = Color::White();
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
};

}  // namespace engine
