#include "play/board_creator_behaviour.h"

#include "board/board_creator.h"
#include "platform/engine/game_object.h"

void BoardCreatorBehaviour::Update(float) {
    WordGame::BoardCreator::Poll();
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
