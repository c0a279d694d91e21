/*
 * Pins down when the engine calls Awake, Start, Update and OnDestroy by comparing a list of
 * recorded calls with an exact expected list. Small components append to one journal, so the order
 * of entries across different objects is the order of the calls. Objects are built first, which
 * records only Awake, and Frames then steps the engine to bring out the rest. Some tests clear the
 * journal between steps so that only the frame of interest is compared.
 */
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using enginetest::EngineTest;

// Writes every lifecycle call to a shared journal as "name:Call".
class Probe : public Component {
  public:
    Probe(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Awake() override { journal_.push_back(name_ + ":Awake"); }
    void Start() override { journal_.push_back(name_ + ":Start"); }
    void Update(float) override { journal_.push_back(name_ + ":Update"); }
    void OnDestroy() override { journal_.push_back(name_ + ":OnDestroy"); }

  private:
    // Held by reference so that probes on different objects interleave their entries in one list.
    std::vector<std::string>& journal_;
    std::string name_;
};

// Adds a Probe to another object from its first Update.
class Spawner : public Component {
  public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
    void Update(float) override {
        if (!done_) {
            // Set on the first Update, since without the flag each later frame would create
            // another "late" object.
            done_ = true;
            // Awake runs inside AddComponent, so "late:Awake" is recorded before "spawned".
            GameObject::Create("late").AddComponent<Probe>(journal_, "late");
            journal_.push_back("spawned");
        }
    }

  private:
    std::vector<std::string>& journal_;
    bool done_ = false;
};

class Thrower : public Component {
  public:
    void Update(float) override { throw std::runtime_error("boom"); }
};

using Journal = std::vector<std::string>;

// The journal outlives the engine, whose teardown still calls OnDestroy.
struct JournalHolder {
    Journal journal;
};

// The order of the bases matters: they are destroyed in reverse, so EngineTest goes first while
// the journal still exists. Swapped, the probes would write into a destroyed vector.
class LifecycleTest : public JournalHolder, public EngineTest {};

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdateThenUpdateEachFrame) {
    Make("a").AddComponent<Probe>(journal, "a");
    // Compared before any frame has run, so this entry can only come from AddComponent itself.
    EXPECT_EQ(journal, (Journal{"a:Awake"}));
    Frames(2);
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, AllPendingStartsRunBeforeAnyUpdateOfTheFrame) {
    Make("a").AddComponent<Probe>(journal, "a");
    Make("b").AddComponent<Probe>(journal, "b");
    Frames(1);
    EXPECT_EQ(journal,
              (Journal{"a:Awake", "b:Awake", "a:Start", "b:Start", "a:Update", "b:Update"}));
}

TEST_F(LifecycleTest, UpdateFollowsDrawOrderAndComponentOrder) {
    GameObject& root = Make("root");
    GameObject& first = Make("first", &root);
    GameObject& second = Make("second", &root);
    GameObject& inner = Make("inner", &first);
    // Probes are added in a different order from the one expected below, so the order of adding
    // across objects cannot explain the result.
    second.AddComponent<Probe>(journal, "second");
    inner.AddComponent<Probe>(journal, "inner");
    first.AddComponent<Probe>(journal, "first.1");
    first.AddComponent<Probe>(journal, "first.2");
    root.AddComponent<Probe>(journal, "root");
    Frames(1);
    // The first frame used up the Start calls; after clearing, the next frame holds nothing but
    // updates.
    journal.clear();
    Frames(1);
    // A parent comes before its children and a whole branch before the next sibling: "inner" runs
    // before "second" because it sits below "first".
    EXPECT_EQ(journal, (Journal{"root:Update", "first.1:Update", "first.2:Update", "inner:Update",
                                "second:Update"}));
    // Moving a sibling to the front changes the order.
    second.SetAsFirstSibling();
    journal.clear();
    Frames(1);
    // Entry 0 is still the root, so entry 1 belongs to whichever child now comes first.
    EXPECT_EQ(journal.at(1), "second:Update");
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNextFrame) {
    Make("spawner").AddComponent<Spawner>(journal);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"late:Awake", "spawned"}));
    Frames(1);
    // The spawner adds nothing in its second frame, so the two new entries are the late probe's
    // alone.
    EXPECT_EQ(journal, (Journal{"late:Awake", "spawned", "late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, InactiveOrDisabledComponentsNeitherStartNorUpdate) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", &parent);
    child.AddComponent<Probe>(journal, "child");
    auto& off = Make("off").AddComponent<Probe>(journal, "off");
    off.SetEnabled(false);
    // Only the parent is switched off; the child falls silent through it.
    parent.SetActive(false);
    Frames(3);
    EXPECT_EQ(journal, (Journal{"child:Awake", "off:Awake"}));

    parent.SetActive(true);
    Frames(1);
    // The child's Start was put off, not lost: after three silent frames it runs in the same frame
    // as the first Update. The disabled probe still has nothing but its Awake.
    EXPECT_EQ(journal, (Journal{"child:Awake", "off:Awake", "child:Start", "child:Update"}));
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, AnErrorInOneUpdateIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture log;
    Make("bad").AddComponent<Thrower>();
    // Made after "bad", so its Update comes after the throw and would be missing if the exception
    // ended the frame.
    Make("good").AddComponent<Probe>(journal, "good");
    Frames(1);
    EXPECT_EQ(journal.back(), "good:Update");
    EXPECT_TRUE(log.Contains("boom"));
    // The quotes are part of the searched text: the log has to name the object in quotes.
    EXPECT_TRUE(log.Contains("\"bad\""));
}

TEST_F(LifecycleTest, OnDestroyRunsAtTheEndOfTheFrameOfDestroy) {
    GameObject& a = Make("a");
    a.AddComponent<Probe>(journal, "a");
    Frames(1);
    journal.clear();
    engine::Destroy(&a);
    // Destroy itself calls nothing on the component; the entry appears only once a frame has run.
    EXPECT_TRUE(journal.empty());
    Frames(1);
    // Destroyed objects are not updated in the frame that ends their life.
    EXPECT_EQ(journal, (Journal{"a:OnDestroy"}));
}

TEST_F(LifecycleTest, WorkAfterAFrameRunsOnceItWasDrawnInTheOrderAsked) {
    Make("a").AddComponent<Probe>(journal, "a");
    engine.RunAfterFrame([this] {
        journal.push_back("first drawn " + std::to_string(engine.framesDrawn()));
        // Asked from the work itself: waits for the next frame.
        engine.RunAfterFrame([this] { journal.push_back("again"); });
    });
    engine.RunAfterFrame([this] { journal.push_back("second"); });
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:Start", "a:Update", "first drawn 1", "second"}));
    journal.clear();
    Frames(2);
    // "again" was asked for while the first frame's work was running, so it follows the next
    // update, and it does not repeat after the second one.
    EXPECT_EQ(journal, (Journal{"a:Update", "again", "a:Update"}));
}

}  // namespace
