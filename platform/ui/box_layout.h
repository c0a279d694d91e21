#pragma once

#include "platform/engine/component.h"

namespace engine {

// Lays its active children out in a line along an axis, `spacing` apart, each
// centred across it: left to right from the left edge of its rectangle, or
// top to bottom from the top edge, after the start padding. Centred, the
// line as a whole sits in the middle between the paddings. With fitLength its
// own length along the axis follows its children and paddings, so a list grows
// with its rows (and a scroll view holding it knows how far it scrolls).
// Applied in the layout step, after the children have been laid out
// themselves.
class BoxLayout : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    explicit BoxLayout(Axis axis = Axis::Horizontal) : axis_(axis) {}

    Axis axis() const { return axis_; }
    void SetAxis(Axis axis) { Set(axis_, axis); }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Set(spacing_, spacing); }
    // The padding before the first child (left or top) and after the last.
    float paddingStart() const { return paddingStart_; }
    void SetPaddingStart(float padding) { Set(paddingStart_, padding); }
    float paddingEnd() const { return paddingEnd_; }
    void SetPaddingEnd(float padding) { Set(paddingEnd_, padding); }
    bool centred() const { return centred_; }
    void SetCentred(bool centred) { Set(centred_, centred); }
    bool fitLength() const { return fitLength_; }
    void SetFitLength(bool fit) { Set(fitLength_, fit); }

    // Places the children now.
    void Apply();

  protected:
    void OnLayout() override {
        if (enabled()) {
            Apply();
        }
    }

  private:
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            MarkLayoutChanged();
        }
    }

    Axis axis_;
    float spacing_ = 0;
    float paddingStart_ = 0;
    float paddingEnd_ = 0;
    bool centred_ = false;
    bool fitLength_ = false;
};

// A row: a box laid out left to right.
class HorizontalLayout : public BoxLayout {
  public:
    HorizontalLayout() : BoxLayout(Axis::Horizontal) {}

    float paddingLeft() const { return paddingStart(); }
    void SetPaddingLeft(float padding) { SetPaddingStart(padding); }
};

// A column: a box laid out top to bottom; with fitHeight it grows with its rows.
class VerticalLayout : public BoxLayout {
  public:
    VerticalLayout() : BoxLayout(Axis::Vertical) {}

    float paddingTop() const { return paddingStart(); }
    void SetPaddingTop(float padding) { SetPaddingStart(padding); }
    float paddingBottom() const { return paddingEnd(); }
    void SetPaddingBottom(float padding) { SetPaddingEnd(padding); }
    bool fitHeight() const { return fitLength(); }
    void SetFitHeight(bool fit) { SetFitLength(fit); }
};

}  // namespace engine
