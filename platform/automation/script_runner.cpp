#include "platform/automation/script_runner.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/automation/scene_dump.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// The words of a line up to a comment: a '#' that starts a word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w && w.front() != '#') {
        words.push_back(w);
    }
    return words;
}

// The rest of the line after its first n words, as written, without a
// trailing comment or spaces.
std::string RestAfter(const std::string& line, int n) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
    };
    for (int k = 0; k < n; ++k) {
        skipSpace();
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
    }
    skipSpace();
    std::string rest = line.substr(i);
    if (rest.starts_with("#")) {
        return {};
    }
    for (size_t h = rest.find('#'); h != std::string::npos; h = rest.find('#', h + 1)) {
        if (rest[h - 1] == ' ' || rest[h - 1] == '\t') {
            rest.resize(h);
            break;
        }
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
        rest.pop_back();
    }
    return rest;
}

bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseCount(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && out >= 0;
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        switch (RunLine(line, number)) {
            case Outcome::Next:
                break;
            case Outcome::Quit:
                return 0;
            case Outcome::ExpectFailed:
                return 1;
            case Outcome::Error:
                return 2;
        }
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
    for (long i = 0; i < count && !engine_.quitRequested(); ++i) {
        engine_.Step(kFrame);
    }
}

void ScriptRunner::Pointer(int kind, Vector2 canvas) {
    engine_.InjectPointer(
        {static_cast<PointerEvent::Kind>(kind), kMouse, engine_.WorldToScreen(canvas)});
}

void ScriptRunner::Tap(Vector2 canvas) {
    Pointer(static_cast<int>(PointerEvent::Kind::Down), canvas);
    Frames(1);
    Pointer(static_cast<int>(PointerEvent::Kind::Up), canvas);
    Frames(1);
}

ScriptRunner::Outcome ScriptRunner::RunLine(const std::string& line, int number) {
    const auto words = Words(line);
    if (words.empty()) {
        return Outcome::Next;
    }
    const std::string& cmd = words[0];
    auto argc = [&](size_t n) { return words.size() == n + 1; };
    auto floats = [&](size_t from, size_t n, float* out) {
        for (size_t i = 0; i < n; ++i) {
            if (!ParseFloat(words[from + i], out[i])) {
                return false;
            }
        }
        return true;
    };
    constexpr int kDown = static_cast<int>(PointerEvent::Kind::Down);
    constexpr int kMove = static_cast<int>(PointerEvent::Kind::Move);
    constexpr int kUp = static_cast<int>(PointerEvent::Kind::Up);

    if (cmd == "wait") {
        float s = 0;
        if (!argc(1) || !ParseFloat(words[1], s) || s < 0) {
            return Fail(number, "wait takes a number of seconds, 0 or more");
        }
        Frames(static_cast<long>(std::ceil(static_cast<double>(s) * 60.0 - 1e-6)));
        return Outcome::Next;
    }
    if (cmd == "frames") {
        long n = 0;
        if (!argc(1) || !ParseCount(words[1], n)) {
            return Fail(number, "frames takes a whole number of frames, 0 or more");
        }
        Frames(n);
        return Outcome::Next;
    }
    if (cmd == "down" || cmd == "move" || cmd == "up") {
        float xy[2];
        if (!argc(2) || !floats(1, 2, xy)) {
            return Fail(number, cmd + " takes X Y");
        }
        Pointer(cmd == "down" ? kDown : cmd == "move" ? kMove : kUp, {xy[0], xy[1]});
        Frames(1);
        return Outcome::Next;
    }
    if (cmd == "tap") {
        float xy[2];
        if (!argc(2) || !floats(1, 2, xy)) {
            return Fail(number, "tap takes X Y");
        }
        Tap({xy[0], xy[1]});
        return Outcome::Next;
    }
    if (cmd == "drag") {
        float v[4];
        long steps = 8;
        if ((!argc(4) && !argc(5)) || !floats(1, 4, v) ||
            (argc(5) && (!ParseCount(words[5], steps) || steps < 1))) {
            return Fail(number,
                        "drag takes X0 Y0 X1 Y1 and an optional number of steps, 1 or more");
        }
        const Vector2 a{v[0], v[1]};
        const Vector2 b{v[2], v[3]};
        Pointer(kDown, a);
        Frames(1);
        for (long i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(kMove, a + (b - a) * t);
            Frames(1);
        }
        Pointer(kUp, b);
        Frames(1);
        return Outcome::Next;
    }
    if (cmd == "press") {
        if (!argc(1)) {
            return Fail(number, "press takes the path of an object");
        }
        GameObject* o = FindByPath(engine_, words[1]);
        if (o == nullptr) {
            return Fail(number, "no object at " + words[1]);
        }
        Tap(o->transform().worldCenter());
        return Outcome::Next;
    }
    if (cmd == "dump") {
        if (!argc(0)) {
            return Fail(number, "dump takes nothing");
        }
        out_ << DumpScene(engine_) << "\n" << std::flush;
        return Outcome::Next;
    }
    if (cmd == "expect") {
        if (words.size() < 3) {
            return Fail(number, "expect takes PATH active, PATH inactive or PATH text TEXT");
        }
        GameObject* o = FindByPath(engine_, words[1]);
        if (o == nullptr) {
            return Fail(number, "no object at " + words[1]);
        }
        const std::string& what = words[2];
        if ((what == "active" || what == "inactive") && argc(2)) {
            const bool want = what == "active";
            if (o->activeInHierarchy() != want) {
                err_ << "script line " << number << ": expected " << words[1] << " to be " << what
                     << ", but it is " << (want ? "inactive" : "active") << "\n";
                return Outcome::ExpectFailed;
            }
            return Outcome::Next;
        }
        if (what == "text") {
            const Text* t = o->GetComponentInChildren<Text>(true);
            if (t == nullptr) {
                return Fail(number, words[1] + " has no text");
            }
            const std::string text = RestAfter(line, 3);
            if (t->text() != text) {
                err_ << "script line " << number << ": expected the text of " << words[1]
                     << " to be \"" << text << "\", but it is \"" << t->text() << "\"\n";
                return Outcome::ExpectFailed;
            }
            return Outcome::Next;
        }
        return Fail(number, "expect takes PATH active, PATH inactive or PATH text TEXT");
    }
    if (cmd == "screenshot") {
        if (!argc(1)) {
            return Fail(number, "screenshot takes a file name");
        }
        if (!engine_.backend().SaveScreenshot(words[1])) {
            err_ << "warning: script line " << number
                 << ": this backend draws nothing; no screenshot " << words[1] << "\n";
        }
        return Outcome::Next;
    }
    if (cmd == "quit") {
        if (!argc(0)) {
            return Fail(number, "quit takes nothing");
        }
        engine_.Quit();
        return Outcome::Quit;
    }
    return Fail(number, "unknown command \"" + cmd + "\"");
}

}  // namespace engine
