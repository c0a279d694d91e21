#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "platform/engine/math.h"

namespace engine {

class Engine;

// Plays an automation script against a running engine: one command a line,
// '#' at the start of a word begins a comment, coordinates are canvas
// coordinates (origin at the centre, y up; 720 x 1280, or 1280 x 720 while the
// window is wider than tall). Frames are 1/60 s.
//
//   wait S                      advance S seconds of game time
//   frames N                    advance N frames
//   down X Y | move X Y | up X Y  a pointer event, then one frame
//   tap X Y                     down, one frame, up, one frame
//   drag X0 Y0 X1 Y1 [STEPS]    down, STEPS moves (8) a frame apart, up
//   press PATH                  a tap at the world centre of that object
//   back                        the return key (Escape, a back key), then one frame
//   dump                        one line of JSON on the output
//   expect PATH active|inactive|text TEXT
//   screenshot FILE             a PNG where the backend draws
//   window W H                  the window resized to W x H points (a phone turned), two frames
//   quit                        end the run
//
// Lines are read by ScriptParser, which bounds every count. Run returns the exit status: 0 when
// every expect held, 1 when one failed (the run ends there), 2 for a script error (unknown command,
// bad number, missing object), which names the line.
//
// Work the game hands to another thread (a board being generated) finishes at a wall-clock
// instant, not at a frame; a run that must come out the same on any machine sets a barrier,
// which every frame waits for first (see SetFrameBarrier).
class ScriptRunner {
  public:
    // Blocks until the work beside the frames has finished and returns an empty string, or
    // returns what did not finish within its bound; the run then ends with status 1.
    using FrameBarrier = std::function<std::string()>;

    ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err)
        : engine_(engine), out_(out), err_(err) {}

    void SetFrameBarrier(FrameBarrier barrier) { barrier_ = std::move(barrier); }

    int Run(std::istream& script);

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    enum class Outcome { Next, Quit, ExpectFailed, Error };

    Outcome RunLine(const std::string& line, int number);
    void Frames(long count);
    void Pointer(int kind, Vector2 canvas);
    // Down, one frame, up, one frame, at a canvas point.
    void Tap(Vector2 canvas);
    Outcome Fail(int number, const std::string& message);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    FrameBarrier barrier_;
    std::string stalled_;  // what the barrier last reported; no frame runs after it
};

}  // namespace engine
