/*
 * Checks on which frame a routine goes on after a wait, and what nesting, time scale, stopping,
 * destruction and errors do to it. StartRoutine runs a routine up to its first wait, and Frames
 * then carries it further. The host notes each step as "text@frame", so a delay in seconds can be
 * compared as an exact frame number. Frames last 1/60 s unless a test passes another length.
 */
#include "platform/engine/routine.h"

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/time.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Component;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Wait;
using enginetest::EngineTest;

using Marks = std::vector<std::string>;

// Records the frame number of each step of its routines.
class Host : public Component {
  public:
    Marks marks;
    void Mark(const std::string& what) {
        marks.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    // The text is taken by value because a coroutine keeps its own copy of its parameters while
    // suspended. A reference to a temporary would dangle by the time the wait ends.
    Routine WaitThenMark(float seconds, std::string what) {
        co_await Wait(seconds);
        Mark(what);
    }
    Routine Outer() {
        Mark("outer start");
        co_await WaitThenMark(0.5f, "inner done");
        Mark("outer after inner");
        co_await NextFrame();
        Mark("outer next frame");
    }
    Routine Loop() {
        for (int i = 0; i < 3; ++i) {
            co_await Wait(0.1f);
            Mark("tick");
        }
    }
    Routine Fails() {
        // Waiting first makes the error appear inside a later frame and not in the call of
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
};

class RoutineTest : public EngineTest {
  protected:
    // Initialised after the EngineTest base has been constructed, so Make already has an engine to
    // work with.
    Host& host = Make("host").AddComponent<Host>();
};

TEST_F(RoutineTest, AWaitEndsOnTheFrameItsTimeHasPassed) {
    struct Case {
        float seconds;
        int frame;  // the frame (1/60 s each) on which it resumes
    };
    // Started before frame 1: the wait counts from frame 1 on.
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {0.0001f, 1}, {0.0f, 1}, {0.05f, 3}};
    for (const Case& c : cases) {
        Host& h = Make("h").AddComponent<Host>();
        // The frame count runs on from case to case, so the expected frame is counted from here.
        const auto start = Time::frameCount();
        h.StartRoutine(h.WaitThenMark(c.seconds, "w"));
        // The five extra frames would reveal a second mark. A wait of 0.05 s is due after 3
        // frames, while one of zero still takes a frame.
        Frames(c.frame + 5);
        ASSERT_EQ(h.marks.size(), 1u) << c.seconds;
        EXPECT_EQ(h.marks[0], "w@" + std::to_string(start + c.frame)) << c.seconds;
        engine::Destroy(&h.gameObject());
    }
}

TEST_F(RoutineTest, AWaitStartedInsideAFrameDoesNotCountThatFrame) {
    class Starter : public Component {
      public:
        Host* host = nullptr;
        void Update(float) override {
            // The wait is exactly one frame long and starts during frame 2, so it would end at
            // once if that frame counted; it has to end in frame 3.
            if (Time::frameCount() == 2) {
                host->StartRoutine(host->WaitThenMark(1.0f / 60, "w"));
            }
        }
    };
    Make("starter").AddComponent<Starter>().host = &host;
    Frames(5);
    EXPECT_EQ(host.marks, (Marks{"w@3"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    host.StartRoutine(host.Outer());
    EXPECT_EQ(host.marks, (Marks{"outer start@0"}));  // runs at once to its first wait
    Frames(40);
    // Half a second is 30 frames. The outer routine goes on in the very frame in which the inner
    // one ends, and NextFrame then adds one.
    EXPECT_EQ(host.marks, (Marks{"outer start@0", "inner done@30", "outer after inner@30",
                                 "outer next frame@31"}));
}

TEST_F(RoutineTest, TimeScaleStretchesOrHoldsWaits) {
    Time::SetTimeScale(0.5f);
    host.StartRoutine(host.WaitThenMark(0.5f, "half speed"));
    // At half speed 0.5 s of game time takes 60 frames, so after 59 the wait must still hold.
    Frames(59);
    EXPECT_TRUE(host.marks.empty());
    Frames(1);
    EXPECT_EQ(host.marks, (Marks{"half speed@60"}));

    Time::SetTimeScale(0);
    host.StartRoutine(host.WaitThenMark(0.1f, "paused"));
    Frames(120);
    EXPECT_EQ(host.marks.size(), 1u);
    Time::SetTimeScale(1);
    Frames(6);
    // 60 frames so far, 120 held at scale 0 and 6 for the wait of 0.1 s make 186.
    EXPECT_EQ(host.marks.back(), "paused@186");
}

TEST_F(RoutineTest, UpdateAndTheClockSeeScaledAndUnscaledFrameTimes) {
    class DtProbe : public Component {
      public:
        // Starts at a value no frame passes, so a probe that was never updated would show.
        float seen = -1;
        void Update(float dt) override { seen = dt; }
    };
    auto& probe = Make("probe").AddComponent<DtProbe>();
    Time::SetTimeScale(0.5f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(probe.seen, 0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Four frames of 0.1 s give 0.4 s unscaled and 0.2 s at half speed, with a tolerance for the
    // rounding of the sums.
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.4, 1e-6);
    EXPECT_EQ(Time::frameCount(), 4);
    Time::SetTimeScale(0);
    Frames(1, 0.1f);
    EXPECT_EQ(probe.seen, 0.0f);  // paused, but Update still runs
}

TEST_F(RoutineTest, InvokeCallsOnceAfterItsDelay) {
    int calls = 0;
    host.Invoke(0.25f, [&] { ++calls; });
    // 0.25 s is 15 frames, so the call is due on the next one.
    Frames(14);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndInvokes) {
    int calls = 0;
    host.StartRoutine(host.Loop());
    host.Invoke(0.5f, [&] { ++calls; });
    // The loop ticks every 6 frames, so 7 frames give one tick and leave it waiting, with the
    // invoke not due until frame 30.
    Frames(7);
    EXPECT_EQ(host.marks.size(), 1u);
    engine::Destroy(&host.gameObject());
    Frames(60);
    EXPECT_EQ(calls, 0);
    // The scheduler has to let go of the stopped routines too, not merely skip them.
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    auto loop = host.StartRoutine(host.Loop());
    host.StartRoutine(host.WaitThenMark(0.2f, "other"));
    EXPECT_TRUE(engine.routines().IsRunning(loop));
    host.StopRoutine(loop);
    // Stopping takes effect at once, without a frame in between.
    EXPECT_FALSE(engine.routines().IsRunning(loop));
    Frames(30);
    // 0.2 s is 12 frames. The loop was stopped before its first tick, so it left no mark.
    EXPECT_EQ(host.marks, (Marks{"other@12"}));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    engine::LogCapture log;
    host.StartRoutine(host.Fails());
    Frames(3);
    EXPECT_TRUE(log.Contains("routine broke"));
    EXPECT_EQ(engine.routines().size(), 0u);
}

}  // namespace
