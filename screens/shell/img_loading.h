#pragma once

#include "platform/engine/component.h"

// The spinner of the loading overlay: turns clockwise, 200 degrees a second.
class ImgLoading : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 200;

  protected:
    void Update(float dt) override;
};
