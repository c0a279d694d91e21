#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/tree_check.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using enginetest::EngineTest;

// A manager that asks to survive scene changes from its Awake, as the game's
// managers do while the managers template is still building.
class SelfKeeper : public Component {
  public:
    void Awake() override { gameObject().DontDestroyOnLoad(); }
};

class SurvivorTest : public EngineTest {
  protected:
    SurvivorTest() {
        engine.scenes().Register("Home", [] { GameObject::Create("HomeCanvas"); });
        engine.scenes().Register("Game", [] { GameObject::Create("GameCanvas"); });
        engine.Start("Home");
    }

    // Leaves the scene and runs a few frames of the next one.
    void ChangeScene() {
        SceneManager::LoadScene("Game");
        Frames(3);
        ASSERT_EQ(SceneManager::GetActiveSceneName(), "Game");
    }
};

struct SurvivorCase {
    const char* name;
    // Builds the tree and returns the object that must be found after the
    // scene change, by path.
    std::function<void()> build;
    const char* keptPath;
    // A root that must be gone after the scene change, or null.
    const char* gonePath;
};

class SurvivorShapes : public SurvivorTest, public ::testing::WithParamInterface<SurvivorCase> {};

// A template like the game's managers: a surviving root whose children add
// managers that ask to survive from their Awake, one child at a time while the
// builder walks the list it is filling.
engine::Template ManagersTemplate() {
    return engine::Template("Managers", [](GameObject* parent) -> GameObject& {
        GameObject& root = GameObject::Create("Managers", parent);
        root.DontDestroyOnLoad();
        for (const char* name : {"Data", "Audio", "Ads"}) {
            GameObject::Create(name, &root);
        }
        for (const auto& child : root.children()) {
            child->AddComponent<SelfKeeper>();
        }
        return root;
    });
}

const SurvivorCase kShapes[] = {
    {"FromAwakeDuringInstantiate", [] { engine::Instantiate(ManagersTemplate()); },
     "Managers/Audio", "HomeCanvas"},
    {"FromPlainCodeAfterBuilding",
     [] {
         GameObject& root = GameObject::Create("Managers");
         root.DontDestroyOnLoad();
         GameObject::Create("Audio", &root);
         GameObject::Find("Managers/Audio")->DontDestroyOnLoad();
     },
     "Managers/Audio", "HomeCanvas"},
    {"OnAChildOfANonSurvivor",
     [] {
         GameObject& canvas = *GameObject::Find("HomeCanvas");
         GameObject::Create("Audio", &canvas).AddComponent<SelfKeeper>();
     },
     "HomeCanvas/Audio", nullptr},
    {"OnAGrandchild",
     [] {
         GameObject& root = GameObject::Create("Keep");
         GameObject& mid = GameObject::Create("Mid", &root);
         GameObject::Create("Leaf", &mid).AddComponent<SelfKeeper>();
     },
     "Keep/Mid/Leaf", "HomeCanvas"},
};

TEST_P(SurvivorShapes, TheWholeRootSurvivesAndTheTreeStaysWhole) {
    const SurvivorCase& c = GetParam();
    c.build();
    GameObject* kept = GameObject::Find(c.keptPath);
    ASSERT_NE(kept, nullptr) << "the object left its parent";
    Ref<GameObject> keptRef(kept);
    EXPECT_TRUE(kept->survivesSceneChange());
    EXPECT_TRUE(kept->Root().survivesSceneChange());
    Frames(2);
    EXPECT_EQ(enginetest::TreeFaults(engine), "");

    ChangeScene();
    EXPECT_EQ(GameObject::Find(c.keptPath), keptRef.get());
    EXPECT_TRUE(keptRef);
    if (c.gonePath != nullptr) {
        EXPECT_EQ(GameObject::Find(c.gonePath), nullptr);
    }
    EXPECT_NE(GameObject::Find("GameCanvas"), nullptr);
    EXPECT_EQ(enginetest::TreeFaults(engine), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurvivorShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SurvivorTest, EveryManagerOfTheTemplateStaysUnderItsRootInOrder) {
    GameObject& root = engine::Instantiate(ManagersTemplate());
    ASSERT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.GetChild(0)->name(), "Data");
    EXPECT_EQ(root.GetChild(1)->name(), "Audio");
    EXPECT_EQ(root.GetChild(2)->name(), "Ads");
    for (const auto& child : root.children()) {
        EXPECT_EQ(child->GetComponent<SelfKeeper>() != nullptr, true) << child->name();
    }
}

TEST_F(SurvivorTest, AnObjectMovedOutOfASurvivorBelongsToTheSceneAgain) {
    GameObject& root = Make("Managers");
    GameObject& child = Make("Loose", &root);
    child.DontDestroyOnLoad();
    child.SetParent(nullptr);
    EXPECT_FALSE(child.survivesSceneChange());
    Ref<GameObject> loose(child);
    ChangeScene();
    EXPECT_FALSE(loose);
    EXPECT_NE(GameObject::Find("Managers"), nullptr);
}

TEST_F(SurvivorTest, ASurvivorMovedUnderASceneObjectGoesWithTheScene) {
    GameObject& keeper = Make("Keeper");
    keeper.DontDestroyOnLoad();
    keeper.SetParent(GameObject::Find("HomeCanvas"));
    EXPECT_FALSE(keeper.survivesSceneChange());
    Ref<GameObject> ref(keeper);
    ChangeScene();
    EXPECT_FALSE(ref);
}

}  // namespace
