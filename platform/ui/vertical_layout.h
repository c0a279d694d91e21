#pragma once

#include "platform/engine/component.h"

namespace engine {

// Lays its active children out top to bottom from the top edge of its
// rectangle, `spacing` apart, each horizontally centred. With fitHeight its
// own height follows its children and paddings, so a list grows with its rows
// (and a scroll view holding it knows how far it scrolls). Applied in the
// layout step, after the children have been laid out themselves.
class VerticalLayout : public Component {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float paddingTop() const { return paddingTop_; }
    void SetPaddingTop(float padding) { paddingTop_ = padding; }
    float paddingBottom() const { return paddingBottom_; }
    void SetPaddingBottom(float padding) { paddingBottom_ = padding; }
    bool fitHeight() const { return fitHeight_; }
    void SetFitHeight(bool fit) { fitHeight_ = fit; }

    // Places the children now.
    void Apply();

  protected:
    void OnLayout() override {
        if (enabled()) {
            Apply();
        }
    }

  private:
    float spacing_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    bool fitHeight_ = false;
};

}  // namespace engine
