#include "platform/engine/notification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Notification;
using enginetest::EngineTest;

// A head bar as a screen has one: it shows the gold while it lives and may
// be torn down by what another listener does on the same change.
struct HeadBar {
    bool alive = true;
    int shown = 0;
};

TEST(NotificationTest, AHandlerRemovedByAnEarlierOneInTheSameRaiseIsNotCalled) {
    Notification gold;
    HeadBar home;
    HeadBar shop;
    Notification::Id shopId = 0;
    // Home's handler closes the shop screen, whose bar unsubscribes as it goes.
    gold.Subscribe([&] {
        ++home.shown;
        gold.Unsubscribe(shopId);
        shop.alive = false;
    });
    shopId = gold.Subscribe([&] {
        EXPECT_TRUE(shop.alive) << "called into a bar that is gone";
        ++shop.shown;
    });
    gold.Raise();
    EXPECT_EQ(home.shown, 1);
    EXPECT_EQ(shop.shown, 0);
    gold.Raise();
    EXPECT_EQ(home.shown, 2);
    EXPECT_EQ(shop.shown, 0);
}

TEST(NotificationTest, AHandlerAddedDuringARaiseFirstRunsOnTheNext) {
    Notification gold;
    std::vector<std::string> calls;
    bool added = false;
    gold.Subscribe([&] {
        calls.push_back("first");
        if (!added) {
            added = true;
            // Enough new entries to move the list while it is walked.
            for (int i = 0; i < 16; ++i) {
                gold.Subscribe([&calls, i] { calls.push_back("new" + std::to_string(i)); });
            }
        }
    });
    gold.Subscribe([&] { calls.push_back("second"); });
    gold.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    gold.Raise();
    ASSERT_EQ(calls.size(), 18u);
    EXPECT_EQ(calls[2], "new0");
    EXPECT_EQ(calls[17], "new15");
}

TEST(NotificationTest, AHandlerMayRemoveItselfOrRaiseAgain) {
    Notification gold;
    int once = 0;
    int always = 0;
    Notification::Id onceId = 0;
    onceId = gold.Subscribe([&] {
        ++once;
        gold.Unsubscribe(onceId);
        gold.Raise();  // a nested raise still skips the removed entry
    });
    gold.Subscribe([&] { ++always; });
    gold.Raise();
    gold.Raise();
    EXPECT_EQ(once, 1);
    // Once from the nested raise and once from each outer raise.
    EXPECT_EQ(always, 3);
}

TEST(NotificationTest, AHandlerThatThrowsLeavesTheListWorking) {
    Notification gold;
    int calls = 0;
    const Notification::Id failing = gold.Subscribe([] { throw std::runtime_error("boom"); });
    gold.Subscribe([&] { ++calls; });
    EXPECT_THROW(gold.Raise(), std::runtime_error);
    gold.Unsubscribe(failing);
    gold.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gold.HasSubscribers());
}

// Shows the gold for as long as its object lives, without unsubscribing.
class GoldLabel : public engine::Component {
  public:
    int shown = 0;
    void Listen(Notification& gold) {
        gold.Subscribe(*this, [this] { ++shown; });
    }
};

using OwnedNotificationTest = EngineTest;

TEST_F(OwnedNotificationTest, AnOwnersHandlerGoesWithTheOwner) {
    Notification gold;
    GameObject& bar = Make("HeadBar");
    auto& label = bar.AddComponent<GoldLabel>();
    label.Listen(gold);
    int objectCalls = 0;
    gold.Subscribe(bar, [&objectCalls] { ++objectCalls; });
    gold.Raise();
    EXPECT_EQ(label.shown, 1);
    EXPECT_EQ(objectCalls, 1);

    engine::Destroy(&bar);  // the label goes with its object
    // Destroyed this frame: still in memory, but no longer called.
    gold.Raise();
    EXPECT_EQ(label.shown, 1);
    EXPECT_EQ(objectCalls, 1);
    Frames(1);
    EXPECT_FALSE(gold.HasSubscribers());
    gold.Raise();  // nothing left to call into
}

TEST_F(OwnedNotificationTest, AnOwnerDestroyedByAnEarlierHandlerIsSkippedInTheSameRaise) {
    Notification gold;
    GameObject& shop = Make("ShopBar");
    auto& shopLabel = shop.AddComponent<GoldLabel>();
    gold.Subscribe([&shop] { engine::Destroy(&shop); });  // leaving the shop
    shopLabel.Listen(gold);
    gold.Raise();
    EXPECT_EQ(shopLabel.shown, 0);
}

TEST_F(OwnedNotificationTest, AComponentDestroyedAloneTakesItsHandlerWithIt) {
    Notification gold;
    GameObject& bar = Make("HeadBar");
    auto& first = bar.AddComponent<GoldLabel>();
    auto& second = bar.AddComponent<GoldLabel>();
    first.Listen(gold);
    second.Listen(gold);
    engine::Destroy(&first);
    Frames(1);
    gold.Raise();
    EXPECT_EQ(second.shown, 1);
}

}  // namespace
