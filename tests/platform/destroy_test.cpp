/*
 * Checks how destruction is put off to the end of a frame: engine::Destroy marks an object or
 * component, stepping a frame removes it, and a Ref to it then reads null. Small components record
 * or provoke events from Update and OnDestroy, so the tests can look at the time between mark and
 * removal and at trees that change while they are being taken down. Raw references to a destroyed
 * object are not used after that frame; the tests ask a Ref or Find instead.
 */
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using enginetest::EngineTest;

// Destroys its target when it is destroyed itself.
class Chain : public Component {
  public:
    Ref<GameObject> next;
    void OnDestroy() override { engine::Destroy(next); }
};

// Destroys its own object from Update, then checks what a Ref shows.
class SelfDestroyer : public Component {
  public:
    explicit SelfDestroyer(bool& sawItself) : sawItself_(sawItself) {}
    void Update(float) override {
        engine::Destroy(&gameObject());
        // Made after the Destroy call on purpose: an object waiting for its end can still be
        // referenced and found by name.
        Ref<GameObject> self(gameObject());
        sawItself_ = self.get() != nullptr && GameObject::Find("self") != nullptr;
    }

  private:
    bool& sawItself_;
};

// Runs a change of the tree from its OnDestroy.
class LastWish : public Component {
  public:
    explicit LastWish(std::function<void()> wish) : wish_(std::move(wish)) {}
    void OnDestroy() override { wish_(); }

  private:
    std::function<void()> wish_;
};

// Counts its OnDestroy calls.
class Mourned : public Component {
  public:
    explicit Mourned(int& count) : count_(count) {}
    void OnDestroy() override { ++count_; }

  private:
    int& count_;
};

using DestroyTest = EngineTest;

TEST_F(DestroyTest, RefsReadNullOnlyAfterTheFrameEnds) {
    GameObject& a = Make("a");
    auto& text = a.AddComponent<engine::Text>();
    Ref<GameObject> obj(a);
    Ref<engine::Text> widget(text);
    engine::Destroy(&a);
    EXPECT_EQ(obj.get(), &a);
    EXPECT_TRUE(a.destroyPending());
    Frames(1);
    EXPECT_EQ(obj.get(), nullptr);
    EXPECT_EQ(widget.get(), nullptr);
    EXPECT_FALSE(obj);
    // Following an emptied Ref throws instead of going through a null pointer.
    EXPECT_THROW(obj->name(), engine::NullReferenceError);
}

TEST_F(DestroyTest, AnObjectDestroyingItselfStaysUsableUntilTheFrameEnds) {
    bool sawItself = false;
    Ref<SelfDestroyer> ref(Make("self").AddComponent<SelfDestroyer>(sawItself));
    Frames(1);
    EXPECT_TRUE(sawItself);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(DestroyTest, ChildrenGoWithTheirParentAndOthersStay) {
    GameObject& parent = Make("parent");
    Ref<GameObject> child(Make("child", &parent));
    Ref<GameObject> grandchild(Make("grandchild", child.get()));
    Ref<GameObject> other(Make("other"));
    // Names the parent alone; the child and grandchild have to be reached through the tree.
    engine::Destroy(&parent);
    Frames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_TRUE(other);
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    GameObject& a = Make("a");
    Ref<engine::Text> text(a.AddComponent<engine::Text>());
    engine::Destroy(text.get());
    EXPECT_EQ(a.GetComponent<engine::Text>(), nullptr);  // hidden at once
    Frames(1);
    EXPECT_FALSE(text);
    EXPECT_EQ(GameObject::Find("a"), &a);
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreObjectsInTheSameFrame) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    Ref<GameObject> c(Make("c"));
    // a ends b and b ends c, so the last Destroy comes from an OnDestroy that another OnDestroy
    // caused, and one frame must still reach c.
    a.AddComponent<Chain>().next = b;
    b.AddComponent<Chain>().next = c;
    engine::Destroy(&a);
    Frames(1);
    EXPECT_FALSE(c);
}

TEST_F(DestroyTest, DestroyOfNullOrTwiceIsHarmless) {
    GameObject& a = Make("a");
    Ref<GameObject> ref(a);
    engine::Destroy(static_cast<GameObject*>(nullptr));
    engine::Destroy(&a);
    engine::Destroy(&a);
    // The second frame would bring out a removal that was queued twice.
    Frames(2);
    engine::Destroy(ref);  // already gone: reads null
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, AnOnDestroyCannotPullAChildOutOfItsDyingTree) {
    GameObject& parent = Make("parent");
    Ref<GameObject> child(Make("child", &parent));
    GameObject& keeper = Make("keeper");
    int childEnds = 0;
    child->AddComponent<Mourned>(childEnds);
    // When this runs the parent's tree is already coming down, so SetParent must leave the child
    // where it is and log that; a child that did move would live on under keeper.
    parent.AddComponent<LastWish>([&] { child->SetParent(&keeper); });
    engine::LogCapture log;
    engine::Destroy(&parent);
    Frames(1);
    EXPECT_FALSE(child);
    // Exactly one call: the refused move must neither skip the child's OnDestroy nor repeat it.
    EXPECT_EQ(childEnds, 1);
    EXPECT_EQ(keeper.childCount(), 0);
    EXPECT_TRUE(log.Contains("being destroyed"));
}

TEST_F(DestroyTest, WhatAnOnDestroyAddsToItsDyingTreeGoesWithIt) {
    GameObject& parent = Make("parent");
    Ref<GameObject> adopted(Make("adopted"));
    Ref<GameObject> made;
    int ends = 0;
    adopted->AddComponent<Mourned>(ends);
    // Makes three additions while the parent is ending, each with a Mourned on the same counter:
    // an object moved in, one created there and a component on the parent itself. An addition that
    // was not taken along would leave ends below 3.
    parent.AddComponent<LastWish>([&] {
        adopted->SetParent(&parent);
        GameObject& fresh = GameObject::Create("fresh", &parent);
        fresh.AddComponent<Mourned>(ends);
        made = fresh;
        parent.AddComponent<Mourned>(ends);
    });
    engine::Destroy(&parent);
    Frames(1);
    EXPECT_FALSE(adopted);
    EXPECT_FALSE(made);
    EXPECT_EQ(ends, 3);  // the adopted object, the new one and the new component
}

}  // namespace
