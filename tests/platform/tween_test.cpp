/*
 * Checks the easing curves by themselves, then drives tweens and sequences through the fixture's
 * engine and reads the animated properties back. A test starts a tween on the shared box object,
 * advances time with engine.Step for a chosen length or with Frames for sixtieths of a second, and
 * compares the property with a value worked out from the curve. Completion callbacks count calls
 * or log names, which shows when something ended as well as where. The last group repeats this
 * with the engine's reduced motion switch on, where tweens end at the next frame.
 */
#include "platform/engine/tween.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/ease.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Sequence;
using engine::Vector3;
using enginetest::EngineTest;

TEST(EaseTest, CurvesMatchReferenceValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values follow from the curves' formulas: out-quad at 0.25 is 1 - 0.75 * 0.75 =
    // 0.4375, in-out-quad at 0.25 is 2 * 0.25 * 0.25 = 0.125. The back curves leave the range 0 to
    // 1, so a result below 0 or above 1 is right for them.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being numbered without gaps from 0 and
    // on InOutBack being the last; one added after it would not be reached here.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        // Compared exactly, not within a tolerance: a curve that ended a little off 1 would leave
        // a tween beside its end value.
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
}

class TweenTest : public EngineTest {
  protected:
    // Made anew for each test, after the EngineTest base has been constructed, which Make depends
    // on.
    GameObject& box = Make("box");
};

TEST_F(TweenTest, DefaultEaseIsOutQuadSampledFromTheNextFrame) {
    engine::DoLocalMoveX(box.transform(), 100, 1.0f);
    engine.Step(0.25f);
    EXPECT_NEAR(box.transform().localPosition().x, 43.75f, 1e-3);  // out-quad at 1/4
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75 of the 100 units.
    engine.Step(0.25f);
    EXPECT_NEAR(box.transform().localPosition().x, 75.0f, 1e-3);
    engine.Step(0.5f);
    EXPECT_EQ(box.transform().localPosition().x, 100.0f);  // exactly the end value
}

TEST_F(TweenTest, LinearEaseAndDelay) {
    engine::DoScale(box.transform(), 3.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    // Uses up exactly the delay, so the scale must still be 1. The next half second is half of the
    // tween itself: 1 + (3 - 1) * 0.5 = 2.
    engine.Step(0.5f);
    EXPECT_EQ(box.transform().localScale().x, 1.0f);
    engine.Step(0.5f);
    EXPECT_NEAR(box.transform().localScale().x, 2.0f, 1e-4);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    engine::DoLocalMoveY(box.transform(), 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    box.transform().SetLocalPosition({0, -10, 0});  // moved before the delay ends
    // 45 frames are 0.75 s: the delay of 0.5 s, then half of the tween. From -10 to 10 that is 0;
    // had the start been read when the tween was made, it would be 5.
    Frames(45);
    EXPECT_NEAR(box.transform().localPosition().y, 0, 1e-3);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAtTheEnd) {
    int calls = 0;
    engine::DoRotate(box.transform(), {0, 0, 360}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++calls;
    });
    Frames(30);
    EXPECT_NEAR(box.transform().localEulerAngles().z, 180, 1e-2);  // a full turn, not none
    EXPECT_EQ(calls, 0);
    // Completes the 60 frames of the one second; the 30 after these show that the callback does
    // not run again.
    Frames(30);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutItsCallback) {
    int calls = 0;
    engine::Tween t =
        engine::DoMove(box.transform(), {100, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
    Frames(5);
    engine::Destroy(&box);
    // Long enough for the whole 0.5 s tween, so a callback that outlived the box would have run by
    // now.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, KillStopsAndKillWithCompleteJumpsToTheEnd) {
    int calls = 0;
    auto stopped = engine::DoLocalMoveX(box.transform(), 100, 1.0f).OnComplete([&] { ++calls; });
    Frames(10);
    const float at = box.transform().localPosition().x;
    stopped.Kill();
    Frames(10);
    EXPECT_EQ(box.transform().localPosition().x, at);
    EXPECT_EQ(calls, 0);

    auto done = engine::DoLocalMoveY(box.transform(), 50, 1.0f).OnComplete([&] { ++calls; });
    // No frame is stepped after this call: the end value and the callback must both come from Kill
    // itself. The count of 1 belongs to this tween alone, as the stopped one added nothing.
    done.Kill(true);
    EXPECT_EQ(box.transform().localPosition().y, 50);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, WorldMoveLandsOnTheWorldTargetUnderAScaledParent) {
    GameObject& parent = Make("parent");
    parent.transform().SetLocalPosition({100, 100, 0});
    parent.transform().SetLocalScale(2);
    GameObject& child = Make("child", &parent);
    engine::DoMove(child.transform(), {0, 0, 0}, 0.5f);
    // One frame more than the 30 that 0.5 s takes. The parent sits at 100 with scale 2, so world 0
    // is local (0 - 100) / 2 = -50.
    Frames(31);
    EXPECT_NEAR(child.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(child.transform().localPosition().x, -50, 1e-3);
}

TEST_F(TweenTest, WidgetTweensFadeAndFill) {
    auto& image = box.AddComponent<engine::Image>();
    auto& text = Make("label").AddComponent<engine::Text>();
    image.SetType(engine::ImageType::Filled);
    engine::DoFade(image, 0, 1.0f).SetEase(Ease::Linear);
    engine::DoFade(text, 0.5f, 1.0f).SetEase(Ease::Linear);
    // Runs beside the fade on the same image; neither tween may replace the other. After half the
    // time both stand at 0.5, while the text, fading from 1 to 0.5, stands at 0.75.
    engine::DoFillAmount(image, 0, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.5f);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-4);
    EXPECT_EQ(image.color().r, 1.0f);  // only alpha moves
    EXPECT_NEAR(text.color().a, 0.75f, 1e-4);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
    std::vector<std::string> events;
    GameObject& other = Make("other");
    // Makes a callback that logs its name with the frame it ran in, so that one comparison checks
    // both order and timing. It keeps the bare pointer, which is fine for the string literals
    // passed here.
    auto mark = [&](const char* what) {
        return [&events, what] {
            events.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount()));
        };
    };
    // 0.0-0.5 move x; 0.0-0.5 join scale; 0.5-0.75 interval; callback at 0.75;
    // 0.75-1.0 move y; inserted at 0.25 a 0.25 s move of the other object.
    Sequence seq = Sequence::Create();
    seq.Append(engine::DoLocalMoveX(box.transform(), 10, 0.5f).SetEase(Ease::Linear))
        .Join(engine::DoScale(box.transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback(mark("callback"))
        .Append(engine::DoLocalMoveY(box.transform(), 20, 0.25f)
                    .SetEase(Ease::Linear)
                    .OnComplete(mark("y done")))
        .Insert(0.25f, engine::DoLocalMoveX(other.transform(), 5, 0.25f).SetEase(Ease::Linear))
        .OnComplete(mark("sequence done"));
    // Only the appended parts add up: 0.5 + 0.25 + 0.25. The joined and the inserted tween end at
    // 0.5 and lengthen nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);

    Frames(15);  // 0.25 s
    EXPECT_NEAR(box.transform().localPosition().x, 5, 1e-3);
    EXPECT_NEAR(box.transform().localScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(other.transform().localPosition().x, 0, 1e-4);  // just reached its start
    Frames(15);                                                 // 0.5 s
    EXPECT_EQ(box.transform().localPosition().x, 10);
    EXPECT_EQ(other.transform().localPosition().x, 5);
    EXPECT_EQ(box.transform().localPosition().y, 0);  // the interval holds
    Frames(15);                                       // 0.75 s
    EXPECT_EQ(events, (std::vector<std::string>{"callback@45"}));
    // 8 of the 15 frames that the y move takes, hence 20 * 8 / 15.
    Frames(8);
    EXPECT_NEAR(box.transform().localPosition().y, 20.0f * 8 / 15, 1e-3);
    Frames(7);
    // Both end in frame 60, and the inner tween's callback comes before the sequence's own.
    EXPECT_EQ(events, (std::vector<std::string>{"callback@45", "y done@60", "sequence done@60"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceDiesWithItsLinkAndDropsTweensOfDestroyedTargets) {
    int linkedCalls = 0;
    GameObject& dialog = Make("dialog");
    Sequence linked = Sequence::Create();
    // This sequence holds no tween and so has no target; the link is what ties its life to the
    // dialog.
    linked.SetLink(dialog).AppendInterval(0.5f).AppendCallback([&] { ++linkedCalls; });

    // The light is destroyed while its step plays: that step is dropped, the
    // chain goes on with the next one.
    GameObject& light = Make("light");
    engine::Ref<GameObject> lightRef(light);
    int stepThree = 0;
    Sequence chain = Sequence::Create();
    chain.Append(engine::DoLocalMoveX(light.transform(), 10, 0.5f))
        .Append(engine::DoLocalMoveX(box.transform(), 10, 0.2f))
        .AppendCallback([&] { ++stepThree; });

    Frames(5);
    engine::Destroy(&dialog);
    engine::Destroy(&light);
    // Outlasts both sequences at their full length, 0.5 s and 0.7 s, so a count still at 0 means
    // the callback was dropped, not late.
    Frames(60);
    EXPECT_EQ(linkedCalls, 0);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(lightRef);
    EXPECT_EQ(stepThree, 1);
    EXPECT_EQ(box.transform().localPosition().x, 10);
    EXPECT_FALSE(chain.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweens) {
    engine::DoLocalMoveX(box.transform(), 100, 1.0f);
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(box.transform().localPosition().x, 0);
    engine::Time::SetTimeScale(1);
    // Exactly the tween's length. Reaching 100 here shows that the 120 held frames neither
    // advanced the tween nor ended it.
    Frames(60);
    EXPECT_EQ(box.transform().localPosition().x, 100);
}

}  // namespace

// Reduced motion is one switch of the engine: every tween asks it, so an
// animation written later needs nothing of its own to stand still.
class ReducedMotionTest : public TweenTest {};

TEST_F(ReducedMotionTest, NewTweensLastNoTimeAndEndAtTheNextFrame) {
    engine.SetReducedMotion(true);
    int calls = 0;
    // The delay must vanish along with the duration, or the single frame below would end before
    // the tween had begun.
    engine::Tween t =
        engine::DoLocalMoveX(box.transform(), 100, 2.0f).SetDelay(1.0f).OnComplete([&] {
            ++calls;
        });
    EXPECT_EQ(t.Duration(), 0.0f);
    engine.Step(enginetest::kFrame);
    EXPECT_EQ(box.transform().localPosition().x, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(ReducedMotionTest, RunningTweensJumpToTheirEndWhenItIsSwitchedOn) {
    int calls = 0;
    engine::DoScale(box.transform(), 3.0f, 1.0f).OnComplete([&] { ++calls; });
    Frames(10);
    EXPECT_LT(box.transform().localScale().x, 3.0f);
    engine.SetReducedMotion(true);
    EXPECT_TRUE(engine.reducedMotion());
    // The jump is checked after one more frame, not right after the switch.
    engine.Step(enginetest::kFrame);
    EXPECT_EQ(box.transform().localScale().x, 3.0f);
    EXPECT_EQ(calls, 1);

    // Off again, tweens take their time as before.
    engine.SetReducedMotion(false);
    // Starts from the 3 reached above, so half way to 1 is 2.
    engine::DoScale(box.transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.5f);
    EXPECT_NEAR(box.transform().localScale().x, 2.0f, 1e-4);
}

TEST_F(ReducedMotionTest, ASequenceRunsItsCallbacksInTheirOrderInOneFrame) {
    engine.SetReducedMotion(true);
    std::vector<std::string> events;
    // Would take 4 s at normal speed: 0.5 + 3 + 0.5. The handle is not kept, and the sequence runs
    // all the same.
    Sequence::Create()
        .Append(engine::DoLocalMoveX(box.transform(), 10, 0.5f))
        .AppendInterval(3.0f)
        .AppendCallback([&] { events.push_back("shown"); })
        .Append(engine::DoLocalMoveY(box.transform(), 20, 0.5f).OnComplete([&] {
            events.push_back("moved");
        }))
        .OnComplete([&] { events.push_back("done"); });
    engine.Step(enginetest::kFrame);
    // Even with no time between them, the steps keep the order in which they were appended, and
    // the sequence's own callback comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "moved", "done"}));
    EXPECT_EQ(box.transform().localPosition().x, 10);
    EXPECT_EQ(box.transform().localPosition().y, 20);
}
