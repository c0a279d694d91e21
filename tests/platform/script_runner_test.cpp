// The script runner's frame barrier: what a run waits for before each frame,
// so that work on another thread lands on the same frame of every run.
#include "platform/automation/script_runner.h"

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "tests/platform/engine_fixture.h"

namespace {

// Counts the frames it is updated in.
class FrameCounter : public engine::Component {
  public:
    int frames = 0;

  protected:
    void Update(float) override { ++frames; }
};

class ScriptBarrierTest : public enginetest::EngineTest {
  protected:
    ScriptBarrierTest() : counter(Make("Counter").AddComponent<FrameCounter>()) {}

    int Run(const std::string& script) {
        std::istringstream in(script);
        return runner.Run(in);
    }

    FrameCounter& counter;
    std::ostringstream out;
    std::ostringstream err;
    engine::ScriptRunner runner{engine, out, err};
};

TEST_F(ScriptBarrierTest, EveryFrameOfEveryCommandWaitsForTheBarrierFirst) {
    std::vector<int> framesSeen;
    runner.SetFrameBarrier([&] {
        framesSeen.push_back(counter.frames);
        return std::string();
    });
    EXPECT_EQ(Run("frames 3\ntap 0 0\ndrag 0 0 10 10 2\nwait 0.05\n"), 0) << err.str();
    // 3 frames, a tap's 2, a drag's 4 (down, two moves, up), 3 more: each
    // barrier call comes before its frame, never two in a row.
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(framesSeen, expected);
}

TEST_F(ScriptBarrierTest, ABarrierThatRunsOutEndsTheRunAtItsLineWithNoFurtherFrame) {
    int calls = 0;
    runner.SetFrameBarrier(
        [&] { return ++calls == 3 ? std::string("the worker did not finish") : std::string(); });
    EXPECT_EQ(Run("frames 1\nframes 5\ndump\n"), 1);
    EXPECT_EQ(counter.frames, 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(err.str(), "script line 2: the worker did not finish\n");
    EXPECT_EQ(out.str(), "") << "no line after the stalled one runs";
}

}  // namespace
