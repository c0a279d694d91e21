#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine {

// One line of an automation script, read and checked but not yet run.
struct ScriptCommand {
    enum class Kind {
        None,  // a blank or comment line
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Press,
        Back,
        Key,
        Dump,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        Screenshot,
        Window,
        Quit,
    };
    Kind kind = Kind::None;
    long frames = 0;            // frames of Wait and Frames, the moves of Drag
    std::array<float, 4> xy{};  // canvas points: (x, y), and the end (x, y) of Drag;
                                // the width and height of Window
    std::string target;         // the object of Press and Expect, the file of Screenshot,
                                // the key's name of Key
    bool shift = false;         // Key: with Shift held
    std::string text;           // the text an ExpectText wants
};

// Reads script lines (see ScriptRunner for the commands). Every count is bounded, so that no
// line can run the game for longer than an hour of frames, and every number must fit what it
// becomes: a line that asks for more is a script error, not a silent clamp.
class ScriptParser {
  public:
    static constexpr long kMaxFrames = 60L * 60 * 60;  // an hour of game time
    static constexpr float kMaxSeconds = 3600.0f;
    // Far outside the canvas, yet well inside what a pixel position can hold.
    static constexpr float kMaxCoordinate = 100000.0f;
    // The window sizes a script may ask for, in window points.
    static constexpr float kMinWindowSide = 100;
    static constexpr float kMaxWindowSide = 8000;
    // Longer than any key's name ("Keypad MemSubtract").
    static constexpr std::size_t kMaxKeyName = 32;

    // True with `command` filled, or false with `error` saying what the line should have been.
    static bool ParseLine(const std::string& line, ScriptCommand& command, std::string& error);
};

}  // namespace engine
