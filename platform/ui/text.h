#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A line of text drawn in its object's rectangle with the game's font.
class Text : public Component {
  public:
    void DescribeDrawing(DrawItem& item) const override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Color color() const { return color_; }
    void SetColor(Color color);
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign align);

    // When set, the object's width follows the measured width of the text;
    // it is applied in the layout step at the end of each frame.
    bool fitWidth() const { return fitWidth_; }
    void SetFitWidth(bool fit);

    // The width of the text at its font size, from the backend's font metrics
    // (the same headless and on the desktop).
    float preferredWidth() const;
    // The height of one line at the font size.
    float preferredHeight() const;

  protected:
    void OnLayout() override;

  private:
    std::string text_;
    int fontSize_ = 32;
    Color color_ = Color::White();
    TextAlign alignment_ = TextAlign::Center;
    bool fitWidth_ = false;
    // The last measurement, reused while the text and size stay the same.
    mutable std::string measuredText_;
    mutable int measuredSize_ = -1;
    mutable float measuredWidth_ = 0;
};

}  // namespace engine
