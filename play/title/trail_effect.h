#pragma once

#include "platform/engine/component.h"

// The trail of a flying word: while its object moves, it leaves small
// lights behind it, under its object's parent and behind it, each shrinking
// and fading away on its own.
class TrailEffect : public engine::Component {
  public:
    float interval = 0.035f;  // seconds between two sparkles
    float life = 0.35f;       // seconds a sparkle lasts
    float size = 64;

  protected:
    void Update(float dt) override;

  private:
    void Drop();
    float untilNext_ = 0;
};
