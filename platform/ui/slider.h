#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

// A horizontal bar filled from the left to its value (0 to 1).
class Slider : public Component {
  public:
    void DescribeDrawing(DrawItem& item) const override;

    float value() const { return value_; }
    // Kept in 0 to 1.
    void SetValue(float value);
    Color fillColor() const { return fillColor_; }
    void SetFillColor(Color c);
    Color backColor() const { return backColor_; }
    void SetBackColor(Color c);

  private:
    float value_ = 0;
    Color fillColor_ = Color::White();
    Color backColor_{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace engine
