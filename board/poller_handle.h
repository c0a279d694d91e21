#pragma once

namespace WordGame {

// Keeps a per-frame poller alive for one generation request; releasing the handle removes the
// poller. The engine's handle owns a scene object carrying the poller component.
class PollerHandle {
  public:
    virtual ~PollerHandle() = default;
};

}  // namespace WordGame
