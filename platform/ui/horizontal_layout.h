#pragma once

#include "platform/engine/component.h"

namespace engine {

// Lays its active children out left to right from the left edge of its
// rectangle (or, centred, with the row as a whole in the middle of it),
// `spacing` apart, each vertically centred. Applied in the layout
// step at the end of every frame (after texts have fitted their widths).
class HorizontalLayout : public Component {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float paddingLeft() const { return paddingLeft_; }
    void SetPaddingLeft(float padding) { paddingLeft_ = padding; }
    bool centred() const { return centred_; }
    void SetCentred(bool centred) { centred_ = centred; }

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
    float paddingLeft_ = 0;
    bool centred_ = false;
};

}  // namespace engine
