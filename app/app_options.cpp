#include "app/app_options.h"

bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options,
                     std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    if (options.headless && options.script.empty() && !options.help) {
        error = "--headless needs --script FILE (there is no window to play in)";
        return false;
    }
    return true;
}

std::string UsageText() {
    return "usage: wordsearch [--headless] [--script FILE] [--scene NAME]\n"
           "                  [--data-dir DIR] [--content-dir DIR] [--clock TIME]\n"
           "                  [--ads house|never-ready|none]\n"
           "\n"
           "  --headless         run without a window; frames advance only as the\n"
           "                     script says (needs --script)\n"
           "  --script FILE      play the automation script FILE (\"-\": standard input)\n"
           "                     and exit: 0 when every expect held, 1 when one\n"
           "                     failed, 2 for a script error\n"
           "  --scene NAME       start on the scene NAME instead of the first one\n"
           "  --data-dir DIR     keep preferences and saved boards in DIR\n"
           "                     (default: the per-user data folder)\n"
           "  --content-dir DIR  read the game's content from DIR\n"
           "                     (default: the content built with the program)\n"
           "  --clock TIME       start the local clock at TIME, as 2027-01-01T23:59:30;\n"
           "                     it then runs with the game's frames\n"
           "  --ads SERVICE      the advertising service: house (the game's own adverts,\n"
           "                     the default), never-ready (starts, never has an\n"
           "                     advert) or none (its start-up fails)\n"
           "  --help             show this text\n";
}
