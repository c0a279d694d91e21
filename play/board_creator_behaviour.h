#pragma once

#include <memory>
#include <string>

#include "board/poller_handle.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}

// The per-frame poller of the board generator: each frame it asks the
// generator whether its worker has finished and, if so, has the board
// delivered to the request's callback on the main thread.
class BoardCreatorBehaviour : public engine::Component {
  protected:
    void Update(float dt) override;
};

// The generator's hold on one poller: the scene object
// "board_creator_behaviour" carrying a BoardCreatorBehaviour, created in the
// current engine's active scene (so it goes with that scene). Releasing the
// handle destroys the object.
class BoardCreatorPollerHandle : public WordGame::PollerHandle {
  public:
    BoardCreatorPollerHandle();
    ~BoardCreatorPollerHandle() override;
    BoardCreatorPollerHandle(const BoardCreatorPollerHandle&) = delete;
    BoardCreatorPollerHandle& operator=(const BoardCreatorPollerHandle&) = delete;

    engine::GameObject* object() const { return object_.get(); }

  private:
    engine::Ref<engine::GameObject> object_;
};

// Makes the generator create its pollers as engine objects; called once at
// start-up.
void InstallBoardCreatorPoller();

// The frame barrier of an automation run: waits (a minute at most) for the
// generator's worker, so that a generated board arrives on the same frame of
// the script on every run however busy the machine is. Empty once no worker
// is at work, else what did not finish.
std::string AwaitBoardWorker();
