/*
 * Turns the command line into an AppOptions and holds the usage text that describes it. The parser
 * makes one pass over the arguments, checking each value as it is read, and then tests the
 * combinations, which can only be judged once everything is known. The first mistake ends the
 * parse with a message that names the option at fault. Mode and difficulty are checked here but
 * kept as text, to be looked up again when the level is entered.
 */
#include "app/app_options.h"

#include <charconv>

#include "data/level_difficulty.h"
#include "data/mode_type.h"
#include "play/modes/mode_table.h"

// Fields are written as their arguments are read, so after a false return the options may be
// partly filled and should not be used. A help flag does not stop the parse: a mistake after it is
// still reported.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options,
                     std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        // This reference stays on the option's name when value() moves i forward, so the messages
        // below quote the option and not its value.
        const std::string& a = args[i];
        // Takes the next argument and steps i onto it, so that the loop's own increment lands on
        // the next option. With --theme 3 --level 2, i goes from 0 to 1 here and the loop moves it
        // to 2, which is --level. A missing or empty value is a mistake, and i then stays where it
        // is.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--first-frame-only") {
            options.firstFrameOnly = true;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--script") {
            if (!value(options.script)) {
                return false;
            }
        } else if (a == "--scene") {
            if (!value(options.scene)) {
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) {
                return false;
            }
            options.dataDir = v;
        } else if (a == "--content-dir") {
            if (!value(v)) {
                return false;
            }
            options.contentDir = v;
        } else if (a == "--clock") {
            if (!value(v)) {
                return false;
            }
            options.clock = engine::LocalDateTime::Parse(v);
            if (!options.clock) {
                error = "--clock needs a date and time as 2027-01-01T23:59:30, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--ads") {
            if (!value(v)) {
                return false;
            }
            const auto mode = HouseAdModeFromName(v);
            if (!mode) {
                error = "--ads needs house, never-ready or none, not \"" + v + "\"";
                return false;
            }
            options.ads = *mode;
        } else if (a == "--ad-pacing") {
            if (!value(v)) {
                return false;
            }
            if (!AdPacing::FromName(v, options.adPacing)) {
                error = "--ad-pacing is standard or short, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--renderer") {
            if (!value(options.renderer)) {
                return false;
            }
            // The value already stands in the options when it is checked; a new renderer name has
            // to be added to this test, the message and the usage text.
            if (options.renderer != "auto" && options.renderer != "gpu" &&
                options.renderer != "software") {
                error = "--renderer is auto, gpu or software, not \"" + options.renderer + "\"";
                return false;
            }
        } else if (a == "--mode") {
            if (!value(options.mode)) {
                return false;
            }
            // ModeEntry::Apply uses the same lookup, so a name accepted here is one it can find
            // later.
            if (ModeTable::FindOption(options.mode) == nullptr) {
                error = "--mode is one of " + ModeTable::OptionList() + ", not \"" + options.mode +
                        "\"";
                return false;
            }
        } else if (a == "--difficulty") {
            if (!value(options.difficulty)) {
                return false;
            }
            // Only tested here: the text itself is kept, and ModeEntry::Apply parses it again.
            if (!ParseDifficulty(options.difficulty)) {
                error = "--difficulty is one of easy, medium, hard, pro, not \"" +
                        options.difficulty + "\"";
                return false;
            }
        } else if (a == "--theme" || a == "--level") {
            if (!value(v)) {
                return false;
            }
            int number = 0;
            // from_chars neither throws nor skips spaces, and it stops at the first character that
            // is no digit. For "3x" it reads 3 but leaves end at the x, so the comparison with the
            // end of the text refuses it. A number too large for int sets ec. Zero is refused
            // because in AppOptions it stands for the mode's default.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
            if (ec != std::errc() || end != v.data() + v.size() || number < 1) {
                error = a + " needs a number from 1, not \"" + v + "\"";
                return false;
            }
            (a == "--theme" ? options.theme : options.level) = number;
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // Tested after the loop, so --theme 2 may come before --mode. A theme or level other than 0
    // can only have come from an argument, since the parser accepts numbers from 1.
    if (options.mode.empty() &&
        (!options.difficulty.empty() || options.theme != 0 || options.level != 0)) {
        error = "--difficulty, --theme and --level go with --mode";
        return false;
    }
    // Naming GameScene along with a mode is allowed, as both ask for the same scene.
    if (!options.mode.empty() && !options.scene.empty() && options.scene != "GameScene") {
        error = "--mode starts the game scene; it cannot go with --scene " + options.scene;
        return false;
    }
    // Help and the first-frame run end by themselves, so they need no script to finish.
    if (options.headless && options.script.empty() && !options.help && !options.firstFrameOnly) {
        error = "--headless needs --script FILE (there is no window to play in)";
        return false;
    }
    return true;
}

// Printed after a mistake as well as for --help. The defaults and accepted values are spelled out
// by hand, so a change to the parser above needs the same change here.
std::string UsageText() {
    return "usage: wordsearch [--headless] [--script FILE] [--scene NAME]\n"
           "                  [--data-dir DIR] [--content-dir DIR] [--clock TIME]\n"
           "                  [--ads house|never-ready|none] [--ad-pacing P]\n"
           "                  [--renderer R]\n"
           "                  [--mode MODE [--difficulty D] [--theme N] [--level N]]\n"
           "\n"
           "  --headless         run without a window; frames advance only as the\n"
           "                     script says (needs --script)\n"
           "  --script FILE      play the automation script FILE (\"-\": standard input)\n"
           "                     and exit: 0 when every expect held, 1 when one\n"
           "                     failed, 2 for a script error\n"
           "  --scene NAME       start on the scene NAME instead of the game scene\n"
           "  --data-dir DIR     keep preferences and saved boards in DIR\n"
           "                     (default: the per-user data folder)\n"
           "  --content-dir DIR  read the game's content from DIR\n"
           "                     (default: the content built with the program)\n"
           "  --clock TIME       start the local clock at TIME, as 2027-01-01T23:59:30;\n"
           "                     it then runs with the game's frames\n"
           "  --ads SERVICE      the advertising service: house (the game's own adverts,\n"
           "                     the default), never-ready (starts, never has an\n"
           "                     advert) or none (its start-up fails)\n"
           "  --ad-pacing P      standard (the default: a video runs 15 s, the next is\n"
           "                     ready 2 minutes after the last began, 30 a day; one\n"
           "                     interstitial a minute) or short (2 s, 3 s, 30, 5 s:\n"
           "                     for tests that watch videos)\n"
           "  --renderer R       how the window is drawn: gpu (through the graphics\n"
           "                     driver), software (by SDL alone, no GL driver loaded,\n"
           "                     only what changed drawn again) or auto (the default:\n"
           "                     software where the display has no direct rendering,\n"
           "                     as under Xvfb, or LIBGL_ALWAYS_SOFTWARE is set)\n"
           "  --mode MODE        start a level of MODE directly: normal (the current\n"
           "                     level, or --level N), theme (--difficulty, --theme N,\n"
           "                     --level N; easy 1-1 by default), infinite (--difficulty)\n"
           "                     or challenge (--difficulty, medium by default; --level N\n"
           "                     picks the day's puzzle)\n"
           "  --first-frame-only start, draw the first frame and quit (to time the start)\n"
           "  --help             show this text\n";
}
