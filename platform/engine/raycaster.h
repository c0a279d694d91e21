#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace engine {

class Engine;
class GameObject;
class TouchArea;

struct RaycastHit {
    GameObject* object = nullptr;  // valid for the current frame
    TouchArea* area = nullptr;
    Vector2 point{};
};

// A ray-cast of zero length at a world point against every touch area.
class Raycaster {
  public:
    explicit Raycaster(Engine& engine) : engine_(engine) {}

    // Every enabled touch area of an active object that contains the point,
    // front to back (the reverse of draw order). Clears `hits` first; reuse
    // the vector to keep the call free of allocation.
    void CastAll(Vector2 world, std::vector<RaycastHit>& hits) const;
    std::vector<RaycastHit> CastAll(Vector2 world) const;

  private:
    Engine& engine_;
    mutable std::vector<GameObject*> roots_;  // scratch, reused by every cast
};

}  // namespace engine
