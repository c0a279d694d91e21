/*
 * Builds a small scene, plants one component that changes the tree from a chosen callback, and
 * then follows the engine through frames, a scene change and its shutdown. The parameters cross 10
 * callbacks with 22 changes, giving 220 cases. Probes on the stage's objects write to a ledger
 * that the fixture owns, which is why their lifetimes can still be counted once the engine is
 * gone. After each frame the tree and the ledger's references are checked as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"
#include "platform/engine/tween.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/button.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/temp_dir.h"
#include "tests/platform/tree_check.h"

// Every kind of tree change made from every kind of callback while the engine
// walks the tree, then frames, a scene change and the engine's teardown: the
// tree must stay whole, every Awake must meet exactly one OnDestroy, and a
// component whose OnDestroy ran must read null once its frame is over.
namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

// What every Probe did, kept outside the engine so teardown can be checked.
struct Ledger {
    // Shared between a probe and the ledger, so the counts outlive the probe.
    struct Entry {
        Ref<Component> self;
        int awakes = 0;
        int destroys = 0;
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

// Registers its entry on construction, not in Awake, so a probe that was added but never woken
// shows up as a count of 0 instead of going unnoticed.
class Probe : public Component {
  public:
    explicit Probe(Ledger& ledger) : entry_(std::make_shared<Ledger::Entry>()) {
        ledger.entries.push_back(entry_);
    }
    // The reference is taken here and must read null after the destruction, which Frames checks.
    void Awake() override {
        entry_->self = this;
        ++entry_->awakes;
    }
    void OnDestroy() override { ++entry_->destroys; }

  private:
    std::shared_ptr<Ledger::Entry> entry_;
};

// The callback a change is made from. The last three are OnDestroy calls:
// after a Destroy, when the scene is left, and when the engine shuts down.
enum class When {
    Awake,
    Start,
    Update,
    Click,
    TweenComplete,
    SequenceCallback,
    RoutineResume,
    OnDestroy,
    SceneUnload,
    Teardown
};

// These three share one callback in Actor; they differ in what the test does to bring the
// destruction about.
bool FromOnDestroy(When w) {
    return w == When::OnDestroy || w == When::SceneUnload || w == When::Teardown;
}

// The objects a mutation acts on, all built before the actor.
struct Stage {
    // References, not pointers, since many of the changes destroy these objects and a later look
    // must then find null.
    Ref<GameObject> world, a, b, b1, b2, other;
    Ledger* ledger = nullptr;
    bool fired = false;  // the change was made
};

using Mutation = std::function<void(Stage&)>;

// Gives each instance two probes, one on the root and one on a child, so objects created in the
// middle of a callback are held to the same one-Awake, one-OnDestroy rule. The ledger is captured
// by reference and must outlive the template.
engine::Template Widget(Ledger& ledger) {
    return engine::Template("Widget", [&ledger](GameObject* parent) -> GameObject& {
        GameObject& root = GameObject::Create("Widget", parent);
        root.AddComponent<Probe>(ledger);
        GameObject::Create("Inner", &root).AddComponent<Probe>(ledger);
        return root;
    });
}

// Sits on B and makes its change once, from the callback it was given.
class Actor : public Component {
  public:
    Actor(Stage& stage, When when, Mutation mutation)
        : stage_(stage), when_(when), mutation_(std::move(mutation)) {}

    // Either fires at once or arms the chosen trigger. The timed triggers wait 0.05 s, so they go
    // off inside a later frame, not during this call.
    void Awake() override {
        Fire(When::Awake);
        if (when_ == When::TweenComplete) {
            // The setter does nothing; the tween exists for its completion callback.
            engine::DoFloat(gameObject(), 0, 1, 0.05f, [](float) {}).OnComplete([this] {
                Fire(When::TweenComplete);
            });
        }
        if (when_ == When::SequenceCallback) {
            engine::Sequence::Create()
                .AppendInterval(0.05f)
                .AppendCallback([this] { Fire(When::SequenceCallback); })
                .SetLink(gameObject());
        }
        if (when_ == When::RoutineResume) {
            Invoke(0.05f, [this] { Fire(When::RoutineResume); });
        }
        // The object needs a size to be hit. 100 x 100 around the origin takes in the (0, 0) where
        // the test presses.
        if (when_ == When::Click) {
            gameObject().transform().SetSize({100, 100});
            gameObject().AddComponent<engine::Button>().AddOnClick([this] { Fire(When::Click); });
        }
    }
    void Start() override { Fire(When::Start); }
    void Update(float) override { Fire(When::Update); }
    void OnDestroy() override {
        if (FromOnDestroy(when_)) {
            Fire(when_);
        }
    }

  private:
    // Callers name the callback they are in, and just the chosen one gets through. The flag is set
    // before the change runs, because the change may come back here: DestroySelf made from Update
    // leads to OnDestroy, and Update itself runs again each frame.
    void Fire(When now) {
        if (now == when_ && !fired_) {
            fired_ = true;
            stage_.fired = true;
            mutation_(stage_);
        }
    }

    Stage& stage_;
    When when_;
    Mutation mutation_;
    bool fired_ = false;
};

// The name becomes the second half of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct MutationCase {
    const char* name;
    Mutation mutation;
};

// Self is B, the object that carries the actor; its parent is World, its sibling A, its own child
// B1, and Other is a second root. Together the entries cover moving, destroying, creating, adding
// components, reordering, deactivating and keeping an object across scenes.
const MutationCase kMutations[] = {
    {"SetParentUnderAnotherRoot", [](Stage& s) { s.b->SetParent(s.other.get()); }},
    {"SetParentToTheRoots", [](Stage& s) { s.b->SetParent(nullptr, true); }},
    {"MoveOwnChildAway", [](Stage& s) { s.b1->SetParent(s.a.get()); }},
    {"MoveASiblingInside", [](Stage& s) { s.a->SetParent(s.b.get()); }},
    {"MoveAnotherRootInside", [](Stage& s) { s.other->SetParent(s.b.get()); }},
    {"DestroySelf", [](Stage& s) { engine::Destroy(s.b); }},
    {"DestroyParent", [](Stage& s) { engine::Destroy(s.world); }},
    {"DestroySibling", [](Stage& s) { engine::Destroy(s.a); }},
    {"DestroyOwnChild", [](Stage& s) { engine::Destroy(s.b1); }},
    {"InstantiateBelowSelf", [](Stage& s) { engine::Instantiate(Widget(*s.ledger), s.b.get()); }},
    {"InstantiateBesideSelf",
     [](Stage& s) { engine::Instantiate(Widget(*s.ledger), s.world.get()); }},
    {"InstantiateARoot", [](Stage& s) { engine::Instantiate(Widget(*s.ledger)); }},
    {"AddComponentToSelf", [](Stage& s) { s.b->AddComponent<Probe>(*s.ledger); }},
    {"AddComponentToParent", [](Stage& s) { s.world->AddComponent<Probe>(*s.ledger); }},
    {"SetSelfFirstSibling", [](Stage& s) { s.b->SetAsFirstSibling(); }},
    {"SetOwnChildLast", [](Stage& s) { s.b1->SetAsLastSibling(); }},
    {"SetRootFirst", [](Stage& s) { s.other->SetSiblingIndex(0); }},
    {"DeactivateSelf", [](Stage& s) { s.b->SetActive(false); }},
    {"DeactivateParent", [](Stage& s) { s.world->SetActive(false); }},
    {"DontDestroyOnLoad", [](Stage& s) { s.b->DontDestroyOnLoad(); }},
    {"DestroyThenMoveSelf",
     [](Stage& s) {
         // The move comes right after the request, so it meets an object already marked for
         // destruction, which must not survive by changing parents.
         engine::Destroy(s.b);
         s.b->SetParent(s.other.get());
     }},
    {"DestroyParentThenMoveSelfOut",
     [](Stage& s) {
         // Here the doomed object is the parent, and B leaves its subtree before the callback
         // returns.
         engine::Destroy(s.world);
         s.b->SetParent(nullptr);
     }},
};

const When kWhens[] = {When::Awake,         When::Start,         When::Update,
                       When::Click,         When::TweenComplete, When::SequenceCallback,
                       When::RoutineResume, When::OnDestroy,     When::SceneUnload,
                       When::Teardown};

// Supplies the first half of the test's name. A new enumerator needs a case here and an entry in
// kWhens, or it is not run under a proper name.
const char* WhenName(When w) {
    switch (w) {
        case When::Awake:
            return "Awake";
        case When::Start:
            return "Start";
        case When::Update:
            return "Update";
        case When::Click:
            return "Click";
        case When::TweenComplete:
            return "TweenComplete";
        case When::SequenceCallback:
            return "SequenceCallback";
        case When::RoutineResume:
            return "RoutineResume";
        case When::OnDestroy:
            return "OnDestroy";
        case When::SceneUnload:
            return "SceneUnload";
        case When::Teardown:
            return "Teardown";
    }
    return "?";
}

using Param = std::tuple<When, MutationCase>;

// Owns everything a case touches. The engine sits in an optional so that the test can end it early
// and still read the ledger and the stage.
class TreeMutationTest : public ::testing::TestWithParam<Param> {
  protected:
    TreeMutationTest() {
        engine::Debug::SetEchoToStderr(false);
        engine.emplace(backend, engine::EngineOptions{dir.path() / "data", dir.path() / "c"});
        // The builder runs when the scene is started, not here, so the stage is empty until then.
        engine->scenes().Register("First", [this] { BuildStage(); });
        engine->scenes().Register("Second", [] { GameObject::Create("SecondCanvas"); });
    }
    ~TreeMutationTest() override { engine::Debug::SetEchoToStderr(true); }

    // World holds A, B and C, B holds B1 and B2, and Other is a root beside World. C and Other
    // carry no probe. C follows B among the children, so a walk that has reached B still has an
    // entry ahead of it when the list changes.
    void BuildStage() {
        GameObject& world = GameObject::Create("World");
        stage.world = world;
        stage.a = GameObject::Create("A", &world);
        GameObject& b = GameObject::Create("B", &world);
        stage.b = b;
        stage.b1 = GameObject::Create("B1", &b);
        stage.b2 = GameObject::Create("B2", &b);
        GameObject::Create("C", &world);
        stage.other = GameObject::Create("Other");
        stage.ledger = &ledger;
        for (GameObject* o : {&world, stage.a.get(), &b, stage.b1.get(), stage.b2.get()}) {
            o->AddComponent<Probe>(ledger);
        }
    }

    // Runs frames and checks the tree and the refs after each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine->Step(enginetest::kFrame);
            ASSERT_EQ(enginetest::TreeFaults(*engine), "") << "after frame " << i;
            // The ledger also holds probes added by the change itself, so those are followed from
            // the frame in which they appear.
            for (const auto& e : ledger.entries) {
                if (e->destroys > 0) {
                    ASSERT_FALSE(e->self) << "a destroyed component is still reachable";
                }
            }
        }
    }

    enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    std::optional<engine::Engine> engine;
    Ledger ledger;
    Stage stage;
};

TEST_P(TreeMutationTest, TheTreeStaysWholeAndEveryComponentEndsOnce) {
    const auto& [when, mutation] = GetParam();
    engine->Start("First");
    // Added after Start, when the scene has been built and stage.b is set. This is also the moment
    // at which the Awake cases make their change.
    stage.b->AddComponent<Actor>(stage, when, mutation.mutation);
    Frames(2);
    // The other two OnDestroy cases need no request here: the scene change or the engine's reset
    // destroys B for them.
    if (when == When::OnDestroy && stage.b) {
        engine::Destroy(stage.b);
    }
    // The down and the up need a frame between them; the up is handled by the first of the frames
    // below.
    if (when == When::Click) {
        backend.PushPointer(engine::PointerEvent::Kind::Down, {0, 0});
        Frames(1);
        backend.PushPointer(engine::PointerEvent::Kind::Up, {0, 0});
    }
    Frames(10);  // past the tweens and the invoke
    // A scene change would destroy B too early for the Teardown cases, so they go straight to the
    // reset with the first scene still loaded.
    if (when != When::Teardown) {
        engine::SceneManager::LoadScene("Second");
        Frames(2);
        ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Second");
    }
    // Must come before the counts are read: objects kept by DontDestroyOnLoad and those of the
    // current scene get their OnDestroy here.
    engine.reset();

    EXPECT_TRUE(stage.fired) << "the callback never ran";
    ASSERT_FALSE(ledger.entries.empty());
    // Exactly one of each catches both a lost call and a doubled one, also for probes created
    // during the teardown.
    for (size_t i = 0; i < ledger.entries.size(); ++i) {
        const auto& e = *ledger.entries[i];
        EXPECT_EQ(e.awakes, 1) << "probe " << i;
        EXPECT_EQ(e.destroys, 1) << "probe " << i;
    }
}

// Names read like Awake_DestroySelf, so a failure tells both the callback and the change.
INSTANTIATE_TEST_SUITE_P(EveryCallback, TreeMutationTest,
                         ::testing::Combine(::testing::ValuesIn(kWhens),
                                            ::testing::ValuesIn(kMutations)),
                         [](const auto& param) {
                             return std::string(WhenName(std::get<0>(param.param))) + "_" +
                                    std::get<1>(param.param).name;
                         });

}  // namespace
