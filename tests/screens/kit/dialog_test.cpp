/*
 * Checks how dialogs take touches and the return key away from the screen below them, and how they
 * give them back. A fixture puts a button and a return key listener on a canvas; the tests open
 * dialogs over it, tap or press return, and read counters to see who answered. Closing has two
 * stages that the tests keep apart: input is released at once, while the object stays until its
 * animation has run, or is merely hidden if the dialog is kept. Weak references show whether the
 * object still exists.
 */
#include <string>
#include <vector>

#include "platform/art/palette.h"
#include "platform/engine/time.h"
#include "screens/kit/kit.h"
#include "tests/screens/kit/kit_fixture.h"

namespace {

using kit::Anchor;
using kit::Dialog;
using kittest::GameObject;
using kittest::KitTest;
using kittest::Vector2;

// A screen's controller that answers the return key the way screens do.
class BackListener : public engine::Component {
  public:
    int presses = 0;

  protected:
    void Update(float) override {
        // Passes itself, so that the key can be withheld from a component that lies under an open
        // dialog. The count therefore rises only when no dialog took the key.
        if (kit::ReturnKey::Pressed(*this)) {
            ++presses;
        }
    }
};

class DialogTest : public KitTest {
  protected:
    // The listener is added to the canvas in the initialiser list, which works because canvas is
    // declared, and so initialised, before it.
    DialogTest() : canvas(Canvas()), listener(canvas.AddComponent<BackListener>()) {
        // Below the dialogs' panels, so a tap there falls on their dim layer.
        kit::Button(canvas, "BtScreen", "Screen").At(Anchor::Bottom, {0, 40}).OnClick([this] {
            ++screenClicks;
        });
        Frames(1);
    }

    // The counter is captured by reference and must outlive the dialog. Every dialog opened here
    // has the same size and button position, so the buttons of stacked dialogs lie exactly over
    // each other.
    Dialog& OpenWithButton(const std::string& name, int& clicks) {
        Dialog& dialog = Dialog::Open(name, {500, 400});
        kit::Button(dialog.panel(), "BtOk", "OK").At(Anchor::Bottom, {0, 30}).OnClick([&clicks] {
            ++clicks;
        });
        return dialog;
    }

    Vector2 ScreenButton() { return canvas.FindChild("BtScreen")->transform().worldCenter(); }

    GameObject& canvas;
    BackListener& listener;
    int screenClicks = 0;
};

TEST_F(DialogTest, TakesEveryTouchWhileOpenAndNoneOnceItCloses) {
    int ok = 0;
    Dialog& dialog = OpenWithButton("Dialog", ok);
    // Turns null once the object is destroyed, whereas the plain reference above would dangle.
    engine::Ref<GameObject> root = &dialog.gameObject();
    Settle();
    Tap(ScreenButton());
    EXPECT_EQ(screenClicks, 0);
    // Taken while the dialog stands still, since the panel changes its scale while closing and the
    // button is later gone.
    const Vector2 okAt = dialog.panel().FindChild("BtOk")->transform().worldCenter();
    Tap(okAt);
    EXPECT_EQ(ok, 1);

    dialog.Close();
    // A second tap on a closing dialog's button does nothing; what lies below
    // answers at once.
    Tap(okAt);
    EXPECT_EQ(ok, 1);
    // No frames for the animation are run on purpose between Close and these taps beyond those the
    // taps need, so the screen answers while the dialog is still fading.
    Tap(ScreenButton());
    EXPECT_EQ(screenClicks, 1);
    Settle();
    EXPECT_EQ(root.get(), nullptr);
}

TEST_F(DialogTest, TheReturnKeyClosesTheDialogAndNotTheScreenBelow) {
    Dialog& dialog = Dialog::Open("Dialog", {500, 400});
    engine::Ref<GameObject> root = &dialog.gameObject();
    // Fully open, so that its close animation takes frames of its own (a dialog
    // closed while it opens goes as soon as its opening is undone).
    Settle();
    Return();
    EXPECT_EQ(listener.presses, 0);
    ASSERT_NE(root.get(), nullptr);
    // The key has started the close, but the object lives on through its animation. Only a return
    // pressed after that reaches the listener.
    EXPECT_TRUE(dialog.closing());
    Settle();
    EXPECT_EQ(root.get(), nullptr);
    Return();
    EXPECT_EQ(listener.presses, 1);
}

TEST_F(DialogTest, StackedDialogsCloseOneReturnAtATimeFrontFirst) {
    int firstOk = 0;
    int secondOk = 0;
    Dialog& first = OpenWithButton("First", firstOk);
    Dialog& second = OpenWithButton("Second", secondOk);
    // Both dialogs are destroyed in the course of the test, so from here on their state is read
    // through references that notice it.
    engine::Ref<Dialog> a = &first;
    engine::Ref<Dialog> b = &second;
    EXPECT_GT(second.gameObject().sortingOrder(), first.gameObject().sortingOrder());
    EXPECT_EQ(Dialog::TopMost(), &second);
    Settle();
    // Both panels lie at the same spot: the front one takes the tap.
    Tap(second.panel().FindChild("BtOk")->transform().worldCenter());
    EXPECT_EQ(secondOk, 1);
    EXPECT_EQ(firstOk, 0);

    Return();
    EXPECT_TRUE(b->closing());
    EXPECT_FALSE(a->closing());
    Settle();
    EXPECT_EQ(b.get(), nullptr);
    ASSERT_NE(a.get(), nullptr);
    EXPECT_EQ(Dialog::TopMost(), a.get());

    Return();
    EXPECT_TRUE(a->closing());
    Settle();
    EXPECT_EQ(a.get(), nullptr);
    // Two presses closed two dialogs and neither reached the screen; the third is the first one
    // the listener gets.
    EXPECT_EQ(listener.presses, 0);
    Return();
    EXPECT_EQ(listener.presses, 1);
}

TEST_F(DialogTest, ADialogClosedByAButtonDoesNotPassTheSameFramesReturnKeyOn) {
    int firstOk = 0;
    int secondOk = 0;
    engine::Ref<Dialog> first = &OpenWithButton("First", firstOk);
    Dialog& second = OpenWithButton("Second", secondOk);
    // Adds a second handler next to the counting one, so a single click both counts and closes.
    second.panel().FindChild("BtOk")->GetComponent<engine::Button>()->AddOnClick(
        [&second] { second.Close(); });
    Settle();
    const Vector2 at = second.panel().FindChild("BtOk")->transform().worldCenter();
    // The press gets a frame of its own, so the click completes in the next one, together with the
    // return key.
    backend.PushPointer(engine::PointerEvent::Kind::Down, at);
    Frames(1);
    // The click (on the up) and the key come in the same frame.
    backend.PushPointer(engine::PointerEvent::Kind::Up, at);
    backend.RequestReturn();
    Frames(1);
    EXPECT_EQ(secondOk, 1);
    // The second dialog is already closing when the key is handled. The key must still be used up
    // there, or one frame would close both dialogs.
    EXPECT_FALSE(first->closing());
}

TEST_F(DialogTest, AReturnHandlerReplacesTheClose) {
    Dialog& dialog = Dialog::Open("Dialog", {500, 400});
    int asked = 0;
    // With a handler set, the key runs it instead of closing, and it still does not reach the
    // screen below.
    dialog.OnReturn([&asked] { ++asked; });
    Frames(1);
    Return();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialog.closing());
    EXPECT_EQ(listener.presses, 0);
}

TEST_F(DialogTest, CoversWhatLiesBelowItButNotItsOwnContent) {
    Dialog& dialog = Dialog::Open("Dialog", {500, 400});
    GameObject& inside = kit::Node(dialog.panel(), "Inside", {10, 10});
    EXPECT_TRUE(Dialog::Covers(canvas));
    EXPECT_TRUE(Dialog::Covers(*canvas.FindChild("BtScreen")));
    EXPECT_FALSE(Dialog::Covers(inside));
    // A dialog opened later covers the earlier one.
    Dialog& front = Dialog::Open("Front", {300, 200});
    EXPECT_TRUE(Dialog::Covers(inside));
    // Both dialogs are closed and no frame is run before the check, so covering must end with the
    // call to Close and not with the animation.
    front.Close();
    dialog.Close();
    EXPECT_FALSE(Dialog::Covers(canvas));
}

TEST_F(DialogTest, OpensAndClosesWithAnAnimationEvenWhileTheGameIsPaused) {
    // With a scale of zero, game time stands still, so the animations can only advance on unscaled
    // time.
    engine::Time::SetTimeScale(0);
    Dialog& dialog = Dialog::Open("Dialog", {500, 400});
    engine::Ref<GameObject> root = &dialog.gameObject();
    auto* dim = dialog.gameObject().FindChild("Dim")->GetComponent<engine::Image>();
    // Checked before any frame runs: the dialog must start transparent and small, or it would
    // flash at full size first.
    EXPECT_EQ(dim->color().a, 0);
    EXPECT_LT(dialog.panel().transform().localScale().x, 1);
    Frames(3);
    EXPECT_FALSE(dialog.settled());
    EXPECT_GT(dim->color().a, 0);
    Settle();
    EXPECT_TRUE(dialog.settled());
    EXPECT_EQ(dialog.panel().transform().localScale().x, 1);
    // The palette stores alpha as a byte and the engine as a fraction, hence the division by 255.
    EXPECT_FLOAT_EQ(dim->color().a, art::Palette::kDim.a / 255.0f);
    dialog.Close();
    Frames(3);
    ASSERT_NE(root.get(), nullptr);
    EXPECT_LT(dim->color().a, art::Palette::kDim.a / 255.0f);
    Settle();
    EXPECT_EQ(root.get(), nullptr);
}

TEST_F(DialogTest, CloseHandlersRunOnce) {
    Dialog& dialog = Dialog::Open("Dialog", {500, 400});
    int closed = 0;
    dialog.AddOnClose([&closed] { ++closed; });
    dialog.Close();
    // The second call comes while the dialog is already closing and must not run the handlers
    // again.
    dialog.Close();
    EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

TEST_F(DialogTest, AKeptDialogHidesOnCloseAndReopensInFrontTakingTouchesAgain) {
    int ok = 0;
    Dialog& kept = OpenWithButton("Kept", ok);
    kept.SetKeepOnClose(true);
    engine::Ref<GameObject> root = &kept.gameObject();
    Settle();
    const Vector2 okAt = kept.panel().FindChild("BtOk")->transform().worldCenter();
    Return();
    Settle();
    // Unlike an ordinary dialog, this one still exists after its close animation; it is inactive
    // and no longer counts as the topmost.
    ASSERT_NE(root.get(), nullptr);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(Dialog::TopMost(), nullptr);
    Tap(ScreenButton());
    EXPECT_EQ(screenClicks, 1);

    int other = 0;
    Dialog& second = OpenWithButton("Second", other);
    Settle();
    // Kept was opened first but must now lie in front of Second. Their buttons share one spot, so
    // the tap below shows which one is on top.
    kept.Reopen();
    EXPECT_EQ(Dialog::TopMost(), &kept);
    Settle();
    Tap(okAt);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(other, 0);
    Tap(ScreenButton());
    // Still 1 from the tap made while the dialog was hidden: once reopened, it blocks the screen
    // again.
    EXPECT_EQ(screenClicks, 1);
    kept.Reopen();  // already open: nothing changes
    EXPECT_FALSE(kept.closing());
    Return();
    EXPECT_TRUE(kept.closing());
    EXPECT_FALSE(second.closing());
}

}  // namespace
