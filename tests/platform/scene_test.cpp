/*
 * Registers two scene builders that write to a shared log, then checks which objects live, die or
 * get built when the scene changes, and in what order. A test starts the engine on a scene, asks
 * for another with LoadScene, and runs a frame to let the change happen. Builders and destroyed
 * components write to the same vector, so one comparison covers both building and teardown.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using enginetest::EngineTest;

class Farewell : public Component {
  public:
    explicit Farewell(std::vector<std::string>& log) : log_(log) {}
    void OnDestroy() override { log_.push_back(gameObject().name() + " gone"); }

  private:
    std::vector<std::string>& log_;
};

// The log outlives the engine, whose teardown still calls OnDestroy.
struct LogHolder {
    std::vector<std::string> log;
};

// LogHolder comes first in the list because bases are built in order and destroyed in reverse, so
// the log is still there while EngineTest is torn down. As a plain member of this class it would
// be gone before that.
class SceneTest : public LogHolder, public EngineTest {
  protected:
    SceneTest() {
        // Registering runs no builder, so the log stays empty until a scene is built. The order
        // matters: Start without a name takes the first scene registered, which is HomeScene.
        engine.scenes().Register("HomeScene", [this] {
            log.push_back("build HomeScene");
            GameObject::Create("Canvas").AddComponent<Farewell>(log);
        });
        engine.scenes().Register("GameScene", [this] {
            log.push_back("build GameScene");
            GameObject::Create("GameCanvas");
        });
    }
};

TEST_F(SceneTest, StartBuildsTheFirstRegisteredOrTheNamedScene) {
    engine.Start();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "HomeScene");
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
    EXPECT_THROW(engine.Start("NoSuchScene"), std::invalid_argument);
}

TEST_F(SceneTest, AnySceneCanComeFirst) {
    engine.Start("GameScene");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "GameScene");
    EXPECT_EQ(log, (std::vector<std::string>{"build GameScene"}));
}

TEST_F(SceneTest, LoadSceneTakesEffectAtTheEndOfTheFrameAndKeepsSurvivors) {
    engine.Start("HomeScene");
    GameObject& managers = Make("Managers");
    managers.AddComponent<Farewell>(log);
    managers.DontDestroyOnLoad();
    // A Ref turns false once its object is destroyed, so it can still be asked after the scene
    // change, when a plain pointer would dangle.
    Ref<GameObject> canvas(GameObject::Find("Canvas"));

    SceneManager::LoadScene("GameScene");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "HomeScene");  // not yet
    EXPECT_TRUE(canvas);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "GameScene");
    EXPECT_FALSE(canvas);
    // Comparing addresses shows that the same object lived on, not a new one of the same name.
    EXPECT_EQ(GameObject::Find("Managers"), &managers);
    EXPECT_NE(GameObject::Find("GameCanvas"), nullptr);
    // The old scene goes before the new one is built. There is no "Managers gone", though that
    // object carries a Farewell too.
    EXPECT_EQ(log, (std::vector<std::string>{"build HomeScene", "Canvas gone", "build GameScene"}));
}

// A component that notes when its Start ran, by frame.
class StartMark : public Component {
  public:
    explicit StartMark(std::int64_t& frame) : frame_(frame) {}
    void Start() override { frame_ = engine().clock().frameCount; }

  private:
    std::int64_t& frame_;
};

// The frame that builds a scene ends before anything of it has started: it
// draws nothing, and the next frame, whose Starts set the scene up, draws it
// at once, as the first scene of a run is first drawn after its Starts.
TEST_F(SceneTest, ASceneIsFirstDrawnInTheFrameOfItsStartsNotInTheOneThatBuildsIt) {
    // Stands for a Start that has not run yet.
    std::int64_t started = -1;
    engine.scenes().Register("ThemeScene", [&started] {
        GameObject::Create("Canvas").AddComponent<StartMark>(started);
    });
    engine.Start("HomeScene");
    Frames(2);
    SceneManager::LoadScene("ThemeScene");
    // Read before the frame that carries out the request, so an equal count afterwards means that
    // this frame drew nothing.
    const std::int64_t drawn = engine.framesDrawn();
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "ThemeScene");
    EXPECT_FALSE(engine.lastFrameDrawn());
    EXPECT_EQ(engine.framesDrawn(), drawn);
    EXPECT_EQ(started, -1);
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "its first frame is due at once";
    Frames(1);
    EXPECT_TRUE(engine.lastFrameDrawn());
    EXPECT_EQ(started, engine.clock().frameCount);
}

TEST_F(SceneTest, ASurvivorMarkedBelowAParentKeepsItsPlaceAndItsRootSurvives) {
    engine.Start("HomeScene");
    GameObject& canvas = *GameObject::Find("Canvas");
    GameObject& audio = Make("Audio", &canvas);
    audio.DontDestroyOnLoad();
    EXPECT_EQ(audio.parent(), &canvas);
    SceneManager::LoadScene("GameScene");
    Frames(1);
    EXPECT_EQ(GameObject::Find("Canvas/Audio"), &audio);
}

TEST_F(SceneTest, UnknownSceneIsAnError) {
    engine.Start();
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    // The refused request leaves nothing pending for the end of this frame.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "HomeScene");
}

TEST_F(SceneTest, TheLastRequestOfAFrameWins) {
    engine.Start("HomeScene");
    SceneManager::LoadScene("GameScene");
    SceneManager::LoadScene("HomeScene");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "HomeScene");
    // Had the first request won, the log would end with "build GameScene".
    EXPECT_EQ(log.back(), "build HomeScene");
}

}  // namespace
