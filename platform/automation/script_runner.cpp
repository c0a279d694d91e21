/*
 * Plays a script by reading it line by line, having each line parsed, and turning the command into
 * injected input, frames or checks on the engine. Run maps the outcome of RunLine to the exit
 * status. Input is injected first and takes its frames afterwards through Frames, the one place
 * here that steps the engine. Frames also waits for the barrier and records a stall in stalled_,
 * which Run looks at after every line.
 */
#include "platform/automation/script_runner.h"

#include "platform/automation/scene_dump.h"
#include "platform/automation/script_parser.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace engine {

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const Outcome outcome = RunLine(line, number);
        // Looked at before the outcome, because Frames returns nothing and a command that stalled
        // halfway still reports Next.
        if (!stalled_.empty()) {
            err_ << "script line " << number << ": " << stalled_ << "\n";
            return 1;
        }
        switch (outcome) {
            case Outcome::Next:
                break;
            case Outcome::Quit:
                return 0;
            case Outcome::ExpectFailed:
                return 1;
            case Outcome::Error:
                return 2;
        }
        // The game itself may ask to quit during a frame. The remaining lines are then not played,
        // and the run counts as a success.
        if (engine_.quitRequested()) {
            return 0;
        }
    }
    return 0;
}

ScriptRunner::Outcome ScriptRunner::Fail(int number, const std::string& message) {
    err_ << "script line " << number << ": " << message << "\n";
    return Outcome::Error;
}

void ScriptRunner::Frames(long count) {
    // Both conditions are tested before each frame, so a long wait ends early on a quit. Once a
    // stall is recorded, every later call runs no frame at all.
    for (long i = 0; i < count && !engine_.quitRequested() && stalled_.empty(); ++i) {
        if (barrier_) {
            // Called before the step, so the work beside the frames is finished when the frame
            // runs. On a stall that frame is not stepped.
            stalled_ = barrier_();
            if (!stalled_.empty()) {
                return;
            }
        }
        engine_.Step(kFrame);
    }
}

void ScriptRunner::Pointer(int kind, Vector2 canvas) {
    // Scripts speak in canvas points and the engine is given screen points. The conversion is made
    // at each call, so it follows a window resized earlier in the script.
    engine_.InjectPointer(
        {static_cast<PointerEvent::Kind>(kind), kMouse, engine_.WorldToScreen(canvas)});
}

void ScriptRunner::Tap(Vector2 canvas) {
    Pointer(static_cast<int>(PointerEvent::Kind::Down), canvas);
    // Lets the engine run a frame with the pointer down before the release is injected.
    Frames(1);
    Pointer(static_cast<int>(PointerEvent::Kind::Up), canvas);
    Frames(1);
}

ScriptRunner::Outcome ScriptRunner::RunLine(const std::string& line, int number) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
    std::string error;
    if (!ScriptParser::ParseLine(line, command, error)) {
        return Fail(number, error);
    }
    constexpr int kDown = static_cast<int>(PointerEvent::Kind::Down);
    constexpr int kMove = static_cast<int>(PointerEvent::Kind::Move);
    constexpr int kUp = static_cast<int>(PointerEvent::Kind::Up);
    // Filled for every command, but it is a position only for the pointer commands; for Window the
    // same two numbers are a size.
    const Vector2 point{command.xy[0], command.xy[1]};

    switch (command.kind) {
        case Kind::None:
            return Outcome::Next;
        case Kind::Wait:
        case Kind::Frames:
            Frames(command.frames);
            return Outcome::Next;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            Pointer(command.kind == Kind::Down   ? kDown
                    : command.kind == Kind::Move ? kMove
                                                 : kUp,
                    point);
            Frames(1);
            return Outcome::Next;
        case Kind::Tap:
            Tap(point);
            return Outcome::Next;
        case Kind::Drag: {
            const Vector2 end{command.xy[2], command.xy[3]};
            Pointer(kDown, point);
            Frames(1);
            // Starts at 1, as the down event already stands at the start point, and ends with t at
            // exactly 1. "drag 0 0 80 0" with the default 8 steps moves to 10, 20 and so on up to
            // 80, then releases there: 10 frames with those of the down and the up.
            for (long i = 1; i <= command.frames; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(command.frames);
                Pointer(kMove, point + (end - point) * t);
                Frames(1);
            }
            Pointer(kUp, end);
            Frames(1);
            return Outcome::Next;
        }
        case Kind::Press: {
            GameObject* o = FindByPath(engine_, command.target);
            if (o == nullptr) {
                return Fail(number, "no object at " + command.target);
            }
            // The centre is read once, before the tap; if the object moves during the frame in
            // between, the release still lands on the old point.
            Tap(o->transform().worldCenter());
            return Outcome::Next;
        }
        case Kind::Back:
            engine_.InjectReturn();
            Frames(1);
            return Outcome::Next;
        case Kind::Key:
            engine_.InjectKey({command.target, command.shift});
            Frames(1);
            return Outcome::Next;
        case Kind::Dump:
            // Steps no frame. The flush lets a program reading the output see the line while the
            // script goes on.
            out_ << DumpScene(engine_) << "\n" << std::flush;
            return Outcome::Next;
        case Kind::ExpectActive:
        case Kind::ExpectInactive: {
            GameObject* o = FindByPath(engine_, command.target);
            if (o == nullptr) {
                return Fail(number, "no object at " + command.target);
            }
            const bool want = command.kind == Kind::ExpectActive;
            if (o->activeInHierarchy() != want) {
                err_ << "script line " << number << ": expected " << command.target << " to be "
                     << (want ? "active" : "inactive") << ", but it is "
                     << (want ? "inactive" : "active") << "\n";
                // A wrong state ends the run with status 1, whereas a missing object is a script
                // error with status 2.
                return Outcome::ExpectFailed;
            }
            return Outcome::Next;
        }
        case Kind::ExpectText: {
            GameObject* o = FindByPath(engine_, command.target);
            if (o == nullptr) {
                return Fail(number, "no object at " + command.target);
            }
            // The search takes in the object's children, so the path need not name the very object
            // that carries the text.
            const Text* t = o->GetComponentInChildren<Text>(true);
            if (t == nullptr) {
                return Fail(number, command.target + " has no text");
            }
            // An exact comparison. The parser strips spaces at both ends of the wanted text, so a
            // shown text that begins or ends with a space cannot match.
            if (t->text() != command.text) {
                err_ << "script line " << number << ": expected the text of " << command.target
                     << " to be \"" << command.text << "\", but it is \"" << t->text() << "\"\n";
                return Outcome::ExpectFailed;
            }
            return Outcome::Next;
        }
        case Kind::Screenshot:
            // A failure is only a warning, so the same script also plays through on a backend that
            // cannot save an image; the exit status is not affected.
            if (!engine_.backend().SaveScreenshot(command.target)) {
                err_ << "warning: script line " << number
                     << ": this backend draws nothing; no screenshot " << command.target << "\n";
            }
            return Outcome::Next;
        case Kind::Window:
            // The two frames below run even when the window could not be sized, so the frame count
            // is the same on every backend.
            if (!engine_.backend().SetWindowSize({command.xy[0], command.xy[1]})) {
                err_ << "warning: script line " << number
                     << ": this backend's window cannot be sized\n";
            }
            // One frame to lay out on the canvas of the new shape, one to draw it settled.
            Frames(2);
            return Outcome::Next;
        case Kind::Quit:
            engine_.Quit();
            return Outcome::Quit;
    }
    // Every kind above returns from its own case; this serves only a value outside the
    // enumeration.
    return Outcome::Next;
}

}  // namespace engine
