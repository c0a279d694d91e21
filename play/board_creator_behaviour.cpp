/*
 * Ties the board generator to the engine's frames: the installed factory gives the generator a
 * handle, the handle owns a scene object, and that object's component polls the generator on each
 * update.
 */
#include "play/board_creator_behaviour.h"

#include <chrono>

#include "board/board_creator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

void BoardCreatorBehaviour::Update(float) {
    WordGame::BoardCreator::Poll();
    // Alive while a board is being made: its delivery is looked for in every
    // frame, drawn or not.
    engine().RequestFrameWithin(0);
}

BoardCreatorPollerHandle::BoardCreatorPollerHandle() {
    engine::GameObject& o = engine::GameObject::Create("board_creator_behaviour");
    o.AddComponent<BoardCreatorBehaviour>();
    object_ = o;
}

BoardCreatorPollerHandle::~BoardCreatorPollerHandle() {
    engine::Destroy(object_);
}

void InstallBoardCreatorPoller() {
    WordGame::BoardCreator::SetPollerFactory(
        [] { return std::make_unique<BoardCreatorPollerHandle>(); });
}

std::string AwaitBoardWorker() {
    constexpr std::chrono::seconds kLimit{60};
    // The wait blocks the calling thread; text comes back when it runs out, so a caller can take a
    // non-empty result as a failure.
    if (WordGame::BoardCreator::AwaitWorker(kLimit)) {
        return {};
    }
    return "the board generator's worker did not finish within " + std::to_string(kLimit.count()) +
           " s";
}
