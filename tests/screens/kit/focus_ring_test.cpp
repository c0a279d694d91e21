// Buttons by keys: Tab and Shift+Tab walk the reachable buttons in reading order round the
// ends, Return and Space click the focused one, a dialog takes the focus and gives it back,
// a touch or an arrow hides the ring, and a list scrolls its focused row into view.
#include "screens/kit/focus_ring.h"

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "screens/kit/kit.h"
#include "tests/screens/kit/kit_fixture.h"

namespace {

using kit::Anchor;
using kit::FocusRing;
using kittest::GameObject;
using kittest::KitTest;
using kittest::Vector2;

// Counts the presses of Return that reach the screen below the ring.
class ReturnCatcher : public engine::Component {
  public:
    int presses = 0;
    // Only Return is claimed; other keys are answered with false. The count therefore tells
    // whether the ring let a Return through or kept it.
    bool OnKey(const engine::KeyEvent& key) override {
        presses += key.Is("Return") ? 1 : 0;
        return key.Is("Return");
    }
};

// Each test starts on a 720 x 1280 canvas with five reachable buttons of 200 x 80. A is centred on
// (-220, 560), B on (220, 548), C on the origin, D on (-220, -560) and E on (220, -560). A and B
// differ by 12 in height, less than a button's 80, and have to count as one row, read from the
// left.
class FocusRingTest : public KitTest {
  protected:
    FocusRingTest() : canvas(Canvas()), catcher(canvas.AddComponent<ReturnCatcher>()) {
        GameObject& top = Make("Top");
        top.DontDestroyOnLoad();
        top.SetSortingOrder(1000);
        ring = &FocusRing::Build(top);
        // Made out of reading order. B sits a little lower than A but on A's row.
        Add(canvas, "E", Anchor::BottomRight, {-40, 40});
        Add(canvas, "C", Anchor::Centre, {0, 0});
        Add(canvas, "B", Anchor::TopRight, {-40, -52});
        Add(canvas, "D", Anchor::BottomLeft, {40, 40});
        Add(canvas, "A", Anchor::TopLeft, {40, -40});
        // Never visited: greyed out, hidden, and one under a sheet that takes its touches.
        Add(canvas, "Off", Anchor::Centre, {0, 200}).SetInteractable(false);
        Add(canvas, "Hidden", Anchor::Centre, {0, -200}).gameObject().SetActive(false);
        Add(canvas, "Covered", Anchor::Centre, {0, 400});
        // The sheet is added after Covered and is larger, 300 x 120 over 200 x 80 on the same
        // centre, so no part of the button is left to touch.
        kit::Node(canvas, "Sheet", {300, 120})
            .At(Anchor::Centre, {0, 400})
            .object()
            .AddComponent<engine::TouchArea>();
        Frames(2);
    }

    // Each button writes its own name into `clicks`, which lets a test check both which buttons
    // were clicked and in what order. The name is captured by value because the handler outlives
    // this call.
    engine::Button& Add(GameObject& parent, const std::string& name, Anchor anchor,
                        Vector2 offset) {
        kit::ButtonView button =
            kit::Button(parent, name, name, kit::ButtonKind::Primary, {200, 80});
        button.At(anchor, offset);
        engine::Button& widget = button;
        widget.AddOnClick([this, name] { clicks.push_back(name); });
        return widget;
    }

    // The frame after the key lets its effect settle, so a test can look at the focus or the
    // clicks right away.
    void Key(const std::string& name, bool shift = false) {
        engine.InjectKey({name, shift});
        Frames(1);
    }
    // "-" stands for no focus, so that a test can compare names without handling a null pointer.
    // No button may be given that name.
    std::string Focused() const {
        const GameObject* f = ring->focused();
        return f != nullptr ? f->name() : std::string("-");
    }
    // Where the ring went after each of `times` presses.
    std::vector<std::string> Walk(int times, bool shift = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < times; ++i) {
            Key("Tab", shift);
            seen.push_back(Focused());
        }
        return seen;
    }
    // The ring's object exists while it is hidden too, so this can be called before the first Tab.
    GameObject& RingObject() const { return *ring->gameObject().FindChild(FocusRing::kRingName); }

    // Must stay declared before `catcher`: members are initialised in the order of declaration,
    // and the catcher is added to the canvas.
    GameObject& canvas;
    ReturnCatcher& catcher;
    FocusRing* ring = nullptr;
    std::vector<std::string> clicks;
};

// The sixth Tab wraps from E to A, and the first Shift+Tab wraps back from A to E. Off, Hidden and
// Covered must not turn up in either direction.
TEST_F(FocusRingTest, TabWalksTheReachableButtonsInReadingOrderRoundTheEnds) {
    EXPECT_EQ(Focused(), "-");
    EXPECT_FALSE(RingObject().activeSelf()) << "no ring before the first Tab";
    EXPECT_EQ(Walk(6), (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
    EXPECT_EQ(Walk(3, true), (std::vector<std::string>{"E", "D", "C"}));
}

// With nothing focused yet, going backwards enters the round at its end, as going forwards enters
// it at A.
TEST_F(FocusRingTest, ShiftTabFirstLandsOnTheLastButton) {
    EXPECT_EQ(Walk(2, true), (std::vector<std::string>{"E", "D"}));
}

// The margin lies on each side of the button, so the centre is shared and the ring is larger by
// twice kMargin in both directions.
TEST_F(FocusRingTest, TheRingFramesTheFocusedButton) {
    Walk(3);
    const GameObject& c = *canvas.FindChild("C");
    ASSERT_TRUE(RingObject().activeInHierarchy());
    EXPECT_EQ(RingObject().transform().worldCenter(), c.transform().worldCenter());
    const Vector2 margin{2 * FocusRing::kMargin, 2 * FocusRing::kMargin};
    EXPECT_EQ(RingObject().transform().worldSize(), c.transform().worldSize() + margin);
}

TEST_F(FocusRingTest, ReturnAndSpaceClickTheFocusedButtonAndOnlyWhileTheRingShows) {
    Key("Return");
    EXPECT_EQ(catcher.presses, 1) << "with no ring, Return goes on to the screen";
    EXPECT_TRUE(clicks.empty());

    Walk(2);
    Key("Return");
    Key("space");
    Key("Keypad Enter");
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B", "B"}));
    EXPECT_EQ(catcher.presses, 1) << "the ring took them";

    // B is greyed while it has the focus. The next Tab must go on from B's place to C and not
    // begin again at A.
    canvas.FindChild("B")->GetComponent<engine::Button>()->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(Walk(1), (std::vector<std::string>{"C"})) << "a greyed button is passed by";
}

// Hiding the ring clears the focus but keeps its place. The first Tab afterwards only shows the
// ring on C again; it does not move on to D.
TEST_F(FocusRingTest, ATouchOrAnArrowHidesTheRingWhichComesBackWhereItWas) {
    Walk(3);
    Tap({0, -450});  // an empty place on the canvas
    EXPECT_EQ(Focused(), "-");
    EXPECT_FALSE(RingObject().activeSelf());
    Key("Return");
    EXPECT_EQ(catcher.presses, 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Walk(1), (std::vector<std::string>{"C"}));

    Key("Down");
    EXPECT_EQ(Focused(), "-") << "the arrows belong to the grid";
    EXPECT_EQ(Walk(1), (std::vector<std::string>{"C"}));
}

TEST_F(FocusRingTest, ADialogTakesTheFocusAndGivesItBackWhenItCloses) {
    Walk(3);  // on C
    kit::Dialog& dialog = kit::Dialog::Open("Ask", {500, 400});
    engine::Ref<kit::Dialog> self = &dialog;
    // Add has already given Yes a handler that records the click, and this second one closes the
    // dialog, so one press must run both.
    Add(dialog.panel(), "Yes", Anchor::BottomLeft, {30, 30}).AddOnClick([self] { self->Close(); });
    Add(dialog.panel(), "No", Anchor::BottomRight, {-30, 30});
    Frames(1);
    EXPECT_EQ(Focused(), "Yes") << "the ring moved into the dialog";
    EXPECT_EQ(Walk(3), (std::vector<std::string>{"No", "Yes", "No"}))
        << "nothing under the dialog is visited";
    // The walk above ended on No, so one more Tab wraps to Yes before Return closes the dialog.
    Key("Tab");
    Key("Return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Yes"}));
    // Read before Settle, so the focus has to be back in the frame that handled Return, without
    // waiting for the dialog to finish closing.
    EXPECT_EQ(Focused(), "C") << "back on the button it was on";
    Settle();
    EXPECT_EQ(Walk(1), (std::vector<std::string>{"D"}));
}

// Opening a dialog must not bring out a hidden ring. The first Tab then lands on the dialog's only
// button, and the second wraps round to the same one.
TEST_F(FocusRingTest, ADialogOpenedWithTheRingHiddenIsWhereTheNextTabStarts) {
    Walk(2);
    Tap({0, -450});
    kit::Dialog& dialog = kit::Dialog::Open("Ask", {500, 400});
    Add(dialog.panel(), "Yes", Anchor::Bottom, {0, 30});
    Frames(1);
    EXPECT_EQ(Focused(), "-");
    EXPECT_EQ(Walk(2), (std::vector<std::string>{"Yes", "Yes"}));
    dialog.Close();
    Settle();
    EXPECT_EQ(Focused(), "B") << "closed by keys or not, the screen's focus comes back";
}

// The rows are 80 tall with gaps of 10, so eight of them take 710 in a window of 250 and most
// start out of view. They are all added with the same offset, because the list does the stacking.
TEST_F(FocusRingTest, AListKeepsItsRowsTogetherAndScrollsTheFocusedOneIntoView) {
    for (const char* name : {"A", "B", "C", "D", "E", "Off", "Hidden", "Covered"}) {
        canvas.FindChild(name)->SetActive(false);
    }
    kit::ScrollListView list = kit::ScrollList(canvas, "List", {300, 250}, 10);
    list.At(Anchor::Centre, {0, 0});
    for (int i = 0; i < 8; ++i) {
        Add(list.content(), "Row" + std::to_string(i), Anchor::Centre, {0, 0});
    }
    Add(canvas, "Below", Anchor::Bottom, {0, 40});
    Add(canvas, "Above", Anchor::Top, {0, -40});
    Frames(2);

    std::vector<std::string> expected{"Above"};
    for (int i = 0; i < 8; ++i) {
        expected.push_back("Row" + std::to_string(i));
    }
    expected.push_back("Below");
    EXPECT_EQ(Walk(10), expected) << "the rows out of view too, read where the list lies";

    // The walk above ended on Below, so these eight presses go to Above and then from Row0 to
    // Row6. Row6 ends 6 * 90 + 80 = 620 below the top of the content, so the list has to scroll by
    // at least 370 to show it whole. The half unit in the check below leaves room for rounding.
    Walk(8);  // on Row6, far below the list's window at first
    Frames(2);
    const GameObject& row = *list.content().FindChild("Row6");
    const float viewBottom = list.transform().worldCenter().y - list.transform().worldSize().y / 2;
    EXPECT_GT(list.scroll().scroll(), 0);
    EXPECT_GE(row.transform().worldCenter().y - row.transform().worldSize().y / 2,
              viewBottom - 0.5f);
    Key("Return");
    EXPECT_EQ(clicks.back(), "Row6");
}

}  // namespace
