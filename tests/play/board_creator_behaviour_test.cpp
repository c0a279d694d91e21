#include "play/board_creator_behaviour.h"

#include <memory>
#include <thread>

#include "board/board.h"
#include "board/board_creator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using WordGame::Board;
using WordGame::BoardCreator;

class BoardCreatorBehaviourTest : public enginetest::EngineTest {
  protected:
    BoardCreatorBehaviourTest() {
        InstallBoardCreatorPoller();
        engine.scenes().Register("GameScene", [] { GameObject::Create("GameCanvas"); });
        engine.scenes().Register("HomeScene", [] { GameObject::Create("Canvas"); });
        engine.Start("GameScene");
    }
    ~BoardCreatorBehaviourTest() override {
        BoardCreator::StopRunning();
        BoardCreator::SetPollerFactory(nullptr);
    }

    static BoardCreator::BoardConfig Request(std::vector<std::u16string> words) {
        BoardCreator::BoardConfig config;
        config.rowCount = 6;
        config.colCount = 6;
        config.wordList = std::move(words);
        config.randomAllChars = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        config.randomNum.Seed(7);
        return config;
    }

    // Waits for the worker as a scripted run does, then steps the one frame
    // whose poll delivers its board.
    void AwaitDelivery() {
        ASSERT_EQ(AwaitBoardWorker(), "");
        engine.Step(enginetest::kFrame);
    }
};

TEST_F(BoardCreatorBehaviourTest, AGeneratedBoardReachesItsCallbackThroughTheFrameLoop) {
    std::shared_ptr<Board> delivered;
    int calls = 0;
    const auto mainThread = std::this_thread::get_id();
    bool onMainThread = false;
    BoardCreator::CreateRegion(Request({u"CAT", u"DOG", u"BIRD"}), [&](std::shared_ptr<Board> b) {
        ++calls;
        delivered = std::move(b);
        onMainThread = std::this_thread::get_id() == mainThread;
    });
    engine::Ref<GameObject> poller(GameObject::Find("board_creator_behaviour"));
    ASSERT_TRUE(poller);
    EXPECT_EQ(calls, 0);  // never before a frame

    AwaitDelivery();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->rowCount, 6);
    EXPECT_EQ(delivered->wordPlacementList.size(), 3u);
    // The poller goes at the end of the frame that delivered.
    EXPECT_FALSE(poller);
    EXPECT_FALSE(BoardCreator::IsRunning());
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(BoardCreatorBehaviourTest, OnlyTheSecondOfTwoRequestsIsDelivered) {
    int first = 0;
    int second = 0;
    BoardCreator::CreateRegion(Request({u"ONE"}), [&](std::shared_ptr<Board>) { ++first; });
    BoardCreator::CreateRegion(Request({u"TWO", u"THREE"}),
                               [&](std::shared_ptr<Board>) { ++second; });
    Frames(1);
    AwaitDelivery();
    Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(GameObject::Find("board_creator_behaviour"), nullptr);
}

TEST_F(BoardCreatorBehaviourTest, LeavingTheSceneDropsThePollerAndTheBoard) {
    int calls = 0;
    // AB and BA cannot share the one line of a 1 x 3 grid, so the search makes every one of
    // the many attempts asked for (tenths of a second), and the scene is left long before
    // the worker can finish. A request that merely cannot place a word stops at once, since
    // the search gives up when more attempts stop helping.
    BoardCreator::BoardConfig config = Request({u"AB", u"BA"});
    config.rowCount = 1;
    config.colCount = 3;
    config.numberSamplesToGenerate = 200000;
    BoardCreator::CreateRegion(std::move(config), [&](std::shared_ptr<Board>) { ++calls; });
    engine::Ref<GameObject> poller(GameObject::Find("board_creator_behaviour"));
    engine::SceneManager::LoadScene("HomeScene");
    Frames(1);
    EXPECT_FALSE(poller);
    // Let the worker finish; nobody polls it now.
    ASSERT_EQ(AwaitBoardWorker(), "");
    EXPECT_TRUE(BoardCreator::IsFinished());
    Frames(30);
    EXPECT_EQ(calls, 0);
}

}  // namespace
