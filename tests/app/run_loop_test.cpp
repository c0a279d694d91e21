#include "app/run_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tests/platform/temp_dir.h"

namespace {

using engine::GameObject;

// A headless backend whose wall clock reads from a list of times. Once the
// list is used up the clock keeps going at 60 frames a second and the window
// is closed, so the loop ends at the last listed time unless asked earlier.
class ScriptedClockBackend : public engine::HeadlessBackend {
  public:
    explicit ScriptedClockBackend(const std::vector<double>& times)
        : times_(times.begin(), times.end()) {}

    double NowSeconds() override {
        ++reads_;
        if (!times_.empty()) {
            last_ = times_.front();
            times_.pop_front();
        } else {
            last_ += 1.0 / 60;
        }
        if (times_.empty()) {
            RequestQuit();
        }
        return last_;
    }

    int reads() const { return reads_; }

  private:
    std::deque<double> times_;
    double last_ = 0;
    int reads_ = 0;
};

// Writes down the duration of every frame it sees; asks to quit after
// `quitAfter` frames when that is set.
class FrameRecorder : public engine::Component {
  public:
    FrameRecorder(std::vector<float>& frames, int quitAfter)
        : frames_(frames), quitAfter_(quitAfter) {}
    void Update(float dt) override {
        frames_.push_back(dt);
        if (static_cast<int>(frames_.size()) == quitAfter_) {
            engine().Quit();
        }
    }

  private:
    std::vector<float>& frames_;
    int quitAfter_;
};

struct LoopRun {
    std::vector<float> frames;
    int clockReads = 0;
};

LoopRun RunLoop(std::vector<double> times, int quitAfter = 0) {
    engine::Debug::SetEchoToStderr(false);
    enginetest::TempDir dir;
    ScriptedClockBackend backend(times);
    LoopRun run;
    {
        engine::Engine e(backend, {dir.path() / "data", dir.path() / "content"});
        GameObject::Create("Recorder").AddComponent<FrameRecorder>(run.frames, quitAfter);
        RunRealtime(e);
        EXPECT_TRUE(e.quitRequested());
    }
    run.clockReads = backend.reads();
    engine::Debug::SetEchoToStderr(true);
    return run;
}

struct ClockCase {
    const char* name;
    std::vector<double> times;  // the first is read before the first frame
    std::vector<float> frames;
};

class FrameDurations : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FrameDurations, FollowTheWallClockWithinLimits) {
    const ClockCase& c = GetParam();
    const LoopRun run = RunLoop(c.times);
    ASSERT_EQ(run.frames.size(), c.frames.size());
    for (size_t i = 0; i < c.frames.size(); ++i) {
        EXPECT_NEAR(run.frames[i], c.frames[i], 1e-5) << "frame " << i;
    }
}

const ClockCase kClocks[] = {
    {"AsLongAsTheClockSays", {10.0, 10.016, 10.049, 10.069}, {0.016f, 0.033f, 0.020f}},
    {"AStallIsCutToATenth", {0.0, 0.016, 3.0, 3.016}, {0.016f, 0.1f, 0.016f}},
    {"JustUnderTheLimitIsKept", {0.0, 0.099}, {0.099f}},
    {"AClockSteppingBackGivesAnEmptyFrame", {5.0, 4.5, 4.516}, {0.0f, 0.016f}},
    {"AClockAtRestGivesEmptyFrames", {1.0, 1.0, 1.0}, {0.0f, 0.0f}},
};

INSTANTIATE_TEST_SUITE_P(RunRealtime, FrameDurations, ::testing::ValuesIn(kClocks),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RunRealtimeTest, StopsAtTheEndOfTheFrameThatAskedToQuit) {
    const LoopRun run = RunLoop({0.0, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12}, 3);
    EXPECT_EQ(run.frames.size(), 3u);
    EXPECT_EQ(run.clockReads, 4);  // the start, then one read a frame
}

TEST(RunRealtimeTest, AClosedWindowEndsTheLoopAfterItsFrame) {
    // Closed at the first frame's reading: that frame still runs.
    const LoopRun run = RunLoop({0.0, 0.5});
    EXPECT_EQ(run.frames.size(), 1u);
}

TEST(RunRealtimeTest, AnEngineThatAlreadyQuitRunsNoFrame) {
    engine::Debug::SetEchoToStderr(false);
    enginetest::TempDir dir;
    ScriptedClockBackend backend({0.0, 0.016, 0.032});
    std::vector<float> frames;
    engine::Engine e(backend, {dir.path() / "data", dir.path() / "content"});
    GameObject::Create("Recorder").AddComponent<FrameRecorder>(frames, 0);
    e.Quit();
    RunRealtime(e);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(e.clock().frameCount, 0);
    engine::Debug::SetEchoToStderr(true);
}

// A backend whose clock only moves when the loop waits or a frame is drawn,
// as a real one at rest would: a wait lasts as long as asked (up to the next
// "event" time, when one is set; a minute at most, as the window's), a drawn
// frame 1/60 s.
class SleepingBackend : public engine::HeadlessBackend {
  public:
    double NowSeconds() override { return now_; }
    bool WaitForEvents(double seconds) override {
        waits.push_back(seconds);
        double until = now_ + std::min(seconds, 60.0);
        if (eventAt > now_ && eventAt < until) {
            until = eventAt;
            PushPointer(engine::PointerEvent::Kind::Down, {0, 0});
        }
        now_ = until;
        if (now_ >= quitAt) {
            RequestQuit();
        }
        return true;
    }
    bool draws() const override { return true; }
    void DrawFrame(const engine::DrawList&) override { now_ += 1.0 / 60; }

    std::vector<double> waits;
    double eventAt = -1;
    double quitAt = 110;

  private:
    double now_ = 100;
};

// Writes down the game time at which each of a few invokes runs.
class Alarms : public engine::Component {
  public:
    std::vector<double> rang;

  protected:
    void Start() override {
        for (float at : {1.5f, 4.0f}) {
            Invoke(at, [this] { rang.push_back(engine().clock().time); });
        }
    }
};

TEST(RunRealtimeTest, AtRestTheLoopSleepsAndTimersStillFireOnTime) {
    engine::Debug::SetEchoToStderr(false);
    enginetest::TempDir dir;
    SleepingBackend backend;
    {
        engine::Engine e(backend, {dir.path() / "data", dir.path() / "content"});
        Alarms& alarms = GameObject::Create("Alarms").AddComponent<Alarms>();
        RunRealtime(e);
        // Each alarm rang in the first frame after its time, not a frame late.
        ASSERT_EQ(alarms.rang.size(), 2u);
        EXPECT_NEAR(alarms.rang[0], 1.5, 0.02);
        EXPECT_NEAR(alarms.rang[1], 4.0, 0.02);
        // Ten seconds took a handful of frames, not six hundred: the loop
        // slept until each alarm, then until an event that never came.
        EXPECT_LT(e.clock().frameCount, 12);
        ASSERT_FALSE(backend.waits.empty());
        EXPECT_TRUE(std::isinf(backend.waits.back()));
    }
    engine::Debug::SetEchoToStderr(true);
}

TEST(RunRealtimeTest, AnEventEndsTheSleepAndItsFrameIsDrawn) {
    engine::Debug::SetEchoToStderr(false);
    enginetest::TempDir dir;
    SleepingBackend backend;
    backend.eventAt = 103;
    backend.quitAt = 104;
    {
        engine::Engine e(backend, {dir.path() / "data", dir.path() / "content"});
        GameObject::Create("Still");
        RunRealtime(e);
        // The build, then the touch three seconds later; nothing in between,
        // and nothing after it until the window closed.
        EXPECT_EQ(e.framesDrawn(), 2);
        EXPECT_LT(e.clock().frameCount, 6);
    }
    engine::Debug::SetEchoToStderr(true);
}

}  // namespace
