#pragma once

#include "platform/engine/component.h"

namespace engine {

// Clips its object and everything below it to the object's rectangle: what
// lies outside is neither drawn nor touched. Masks inside masks clip to the
// overlap. A disabled mask clips nothing.
class RectMask : public Component {
  public:
    bool IsRectMask() const override { return true; }
};

}  // namespace engine
