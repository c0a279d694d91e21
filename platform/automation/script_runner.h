#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "platform/engine/math.h"

namespace engine {

class Engine;

// Plays an automation script against a running engine: one command a line,
// '#' at the start of a word begins a comment, coordinates are canvas
// coordinates (720 x 1280, origin at the centre, y up). Frames are 1/60 s.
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
//   quit                        end the run
//
// Lines are read by ScriptParser, which bounds every count. Run returns the exit status: 0 when
// every expect held, 1 when one failed (the run ends there), 2 for a script error (unknown command,
// bad number, missing object), which names the line.
class ScriptRunner {
  public:
    ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err)
        : engine_(engine), out_(out), err_(err) {}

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
};

}  // namespace engine
