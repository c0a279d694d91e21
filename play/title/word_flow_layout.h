#pragma once

#include "platform/engine/component.h"

// Lays the word entries of the word list out in centred rows, left to right,
// wrapping at the object's width; the rows are centred vertically too. Each
// entry is as wide as its "Text" child's text plus the padding, and a row as
// tall as its tallest line (rowPitch at least). When the rows
// would be taller than the object, the object shrinks (down to kMinScale)
// until they fit. Applied every frame and on demand, since entries change
// words as they are found.
class WordFlowLayout : public engine::Component {
  public:
    float spacing = 12;
    float rowPitch = 40;
    float padding = 24;

    static constexpr float kMinScale = 0.6f;
    static constexpr float kScaleStep = 0.05f;

    void Apply();

  protected:
    void Update(float /*dt*/) override { Apply(); }
};
