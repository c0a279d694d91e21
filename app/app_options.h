#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "ads/house/house_ad_mode.h"
#include "platform/engine/local_clock.h"

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string script;  // a file, or "-" for standard input
    std::string scene;   // the first scene; empty: the first registered
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // The local date and time at start; the device's clock when absent.
    std::optional<engine::LocalDateTime> clock;
    // Which advertising service runs: the house adverts unless told otherwise.
    HouseAdMode ads = HouseAdMode::House;
    // How long videos run and how often they and interstitials may come.
    AdPacing adPacing;
    // A level to start on directly: the mode ("normal", "theme", "infinite",
    // "challenge"; empty: none), its difficulty, theme and level numbers
    // (0: the mode's default).
    std::string mode;
    std::string difficulty;
    int theme = 0;
    int level = 0;
    // How the window is drawn: "auto" (the default: the software renderer
    // where GL would be drawn in software, else the GPU's), "gpu" (SDL's
    // accelerated renderer) or "software" (SDL's own, no GL driver loaded).
    std::string renderer = "auto";
    // Start, draw the first frame and quit: for measuring the start-up.
    bool firstFrameOnly = false;
    bool help = false;
};

// Reads the arguments (without the program name). On a mistake returns false
// with `error` set.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& options, std::string& error);

// The usage text of the program.
std::string UsageText();
