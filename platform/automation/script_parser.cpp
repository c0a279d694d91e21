/*
 * Turns one line of script text into a checked command, without touching the engine. ParseLine
 * splits the line into words, picks the branch of the first word, checks the number of words and
 * then their values, and fills in the fields that command uses. Arguments that may hold spaces are
 * cut from the raw line by RestAfter instead of being taken from the words. No state is kept
 * between lines.
 */
#include "platform/automation/script_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/engine/from_chars_compat.h"

namespace engine {

namespace {

// The words of a line up to a comment: a '#' that starts a word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    // Only a leading '#' ends the words: "tap 10 20 # go" gives three words, while "a#b" stays
    // one. A successful read never yields an empty word, so front() is valid.
    while (in >> w && w.front() != '#') {
        words.push_back(w);
    }
    return words;
}

// The rest of the line after its first n words, as written, without a
// trailing comment or spaces.
std::string RestAfter(const std::string& line, int n) {
    // With n = 3, "expect Box text Level  3 # note" gives "Level  3": the spacing inside is kept,
    // which joining the split words would lose.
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
    // At the end of the line i equals its size, for which substr returns an empty string and does
    // not throw.
    std::string rest = line.substr(i);
    if (rest.starts_with("#")) {
        return {};
    }
    // A '#' at the front has been dealt with above, so h is at least 1 and h - 1 is a valid index.
    // A '#' inside a word, as in "C#", is kept.
    for (size_t h = rest.find('#'); h != std::string::npos; h = rest.find('#', h + 1)) {
        if (rest[h - 1] == ' ' || rest[h - 1] == '\t') {
            rest.resize(h);
            break;
        }
    }
    // The '\r' is what a script with Windows line endings leaves behind after the line is read.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
        rest.pop_back();
    }
    return rest;
}

// A number read in double precision and checked against its range before it is narrowed.
bool ParseNumber(const std::string& s, double lowest, double highest, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = engine::FromCharsDouble(s.data(), end, out);
    // Requiring p == end refuses a number with something after it, such as "12px". The range test
    // comes before any caller narrows the value.
    return ec == std::errc() && p == end && std::isfinite(out) && out >= lowest && out <= highest;
}

bool ParseCoordinate(const std::string& s, float& out) {
    double value = 0;
    if (!ParseNumber(s, -ScriptParser::kMaxCoordinate, ScriptParser::kMaxCoordinate, value)) {
        return false;
    }
    // Written only on success, so a refused word leaves the caller's value as it was.
    out = static_cast<float>(value);
    return true;
}

// The upper bound is kMaxFrames for every count; the caller chooses only the lowest. "1.5" is
// refused because reading stops at the point, and a number too large for a long is reported
// through ec.
bool ParseCount(const std::string& s, long lowest, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && out >= lowest && out <= ScriptParser::kMaxFrames;
}

}  // namespace

bool ScriptParser::ParseLine(const std::string& line, ScriptCommand& command, std::string& error) {
    using Kind = ScriptCommand::Kind;
    // Clears whatever the caller's object held from an earlier line; a blank or comment line then
    // returns as Kind::None.
    command = ScriptCommand();
    const auto words = Words(line);
    if (words.empty()) {
        return true;
    }
    const std::string& cmd = words[0];
    // The command itself is words[0], so argc(2) means three words in all.
    const auto argc = [&](size_t n) { return words.size() == n + 1; };
    // Reads words[1] to words[n] without checking that they exist, so argc must be tested first;
    // the branches below rely on the short circuit for this. n may be 4 at most, the size of xy.
    const auto points = [&](size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (!ParseCoordinate(words[1 + i], command.xy[i])) {
                return false;
            }
        }
        return true;
    };
    const auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    // Written out by hand, so it has to be changed together with kMaxCoordinate. The limits in the
    // wait and window messages are literals too, while the frame limit comes from its constant.
    const std::string range = " from -100000 to 100000";
    const std::string frameLimit = std::to_string(kMaxFrames);

    if (cmd == "wait") {
        double seconds = 0;
        if (!argc(1) || !ParseNumber(words[1], 0.0, kMaxSeconds, seconds)) {
            return fail("wait takes a number of seconds from 0 to 3600");
        }
        command.kind = Kind::Wait;
        // Part of a frame counts as a whole one: 0.01 s is 0.6 frames and becomes 1. The small
        // subtraction stops rounding noise just above a whole number from adding a frame: 0.5 s
        // gives 29.999999 and so 30. The longest wait, 3600 s, comes to exactly kMaxFrames.
        command.frames = static_cast<long>(std::ceil(seconds * 60.0 - 1e-6));
        return true;
    }
    if (cmd == "frames") {
        if (!argc(1) || !ParseCount(words[1], 0, command.frames)) {
            return fail("frames takes a whole number of frames from 0 to " + frameLimit);
        }
        command.kind = Kind::Frames;
        return true;
    }
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        if (!argc(2) || !points(2)) {
            return fail(cmd + " takes X Y" + range);
        }
        command.kind = cmd == "down"   ? Kind::Down
                       : cmd == "move" ? Kind::Move
                       : cmd == "up"   ? Kind::Up
                                       : Kind::Tap;
        return true;
    }
    if (cmd == "drag") {
        // The default number of steps, replaced only when a fifth argument is given. That argument
        // must be at least 1, as the runner divides by the count.
        command.frames = 8;
        if ((!argc(4) && !argc(5)) || !points(4) ||
            (argc(5) && !ParseCount(words[5], 1, command.frames))) {
            return fail("drag takes X0 Y0 X1 Y1" + range +
                        " and an optional number of steps from 1 to " + frameLimit);
        }
        command.kind = Kind::Drag;
        return true;
    }
    if (cmd == "press") {
        if (!argc(1)) {
            return fail("press takes the path of an object");
        }
        command.kind = Kind::Press;
        command.target = words[1];
        return true;
    }
    if (cmd == "key") {
        // The rest of the line, as some key names have a space ("Keypad Enter").
        std::string name = RestAfter(line, 1);
        // The size is tested first, so that begin() + 6 stays inside the name. "shift+Tab" sets
        // the flag and leaves "Tab"; a bare "Shift+" leaves nothing and is refused below.
        command.shift = name.size() >= 6 &&
                        std::equal(name.begin(), name.begin() + 6, "Shift+", [](char a, char b) {
                            // tolower is undefined for negative values, which a plain char may
                            // hold.
                            return std::tolower(static_cast<unsigned char>(a)) ==
                                   std::tolower(static_cast<unsigned char>(b));
                        });
        if (command.shift) {
            name.erase(0, 6);
        }
        if (name.empty() || name.size() > kMaxKeyName) {
            return fail("key takes the name of a key, such as Up, Return, space, Tab or Shift+Tab");
        }
        command.kind = Kind::Key;
        command.target = std::move(name);
        return true;
    }
    if (cmd == "dump" || cmd == "quit" || cmd == "back") {
        if (!argc(0)) {
            return fail(cmd + " takes nothing");
        }
        command.kind = cmd == "dump" ? Kind::Dump : cmd == "quit" ? Kind::Quit : Kind::Back;
        return true;
    }
    if (cmd == "expect") {
        const std::string usage = "expect takes PATH active, PATH inactive or PATH text TEXT";
        if (words.size() < 3) {
            return fail(usage);
        }
        command.target = words[1];
        const std::string& what = words[2];
        // Anything after the state, as in "expect Box active now", fails argc(2) and falls through
        // to the usage error.
        if ((what == "active" || what == "inactive") && argc(2)) {
            command.kind = what == "active" ? Kind::ExpectActive : Kind::ExpectInactive;
            return true;
        }
        if (what == "text") {
            command.kind = Kind::ExpectText;
            // Skips "expect", the path and "text". With nothing after them the wanted text is
            // empty, which is allowed and expects an empty text.
            command.text = RestAfter(line, 3);
            return true;
        }
        return fail(usage);
    }
    if (cmd == "window") {
        const auto side = [&](const std::string& word, float& out) {
            double v = 0;
            if (!ParseNumber(word, kMinWindowSide, kMaxWindowSide, v)) {
                return false;
            }
            out = static_cast<float>(v);
            return true;
        };
        // The count is tested before words[1] and words[2] are read.
        if (!argc(2) || !side(words[1], command.xy[0]) || !side(words[2], command.xy[1])) {
            return fail("window takes a width and a height from 100 to 8000");
        }
        command.kind = Kind::Window;
        return true;
    }
    if (cmd == "screenshot") {
        if (!argc(1)) {
            return fail("screenshot takes a file name");
        }
        command.kind = Kind::Screenshot;
        command.target = words[1];
        return true;
    }
    return fail("unknown command \"" + cmd + "\"");
}

}  // namespace engine
