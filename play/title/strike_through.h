#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

// The strike-through line of a word entry. While it shows, the word it
// crosses (its parent's text) takes the quieter colour, so a struck word
// reads as done at a glance.
class StrikeThrough : public engine::Component {
  public:
    engine::Color quietColour{};

  protected:
    void Update(float dt) override;
};
