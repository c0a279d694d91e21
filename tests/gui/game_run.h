#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace guitest {

// One run of the game binary in a window, driven by a script.
struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> dumps;  // the script's dump lines, in order

    // The object of the latest dump at that path, or none.
    std::optional<nlohmann::json> Object(const std::string& path) const;
    // The latest dump's objects whose path starts with prefix.
    std::vector<nlohmann::json> ObjectsUnder(const std::string& prefix) const;
};

// Runs `wordsearch ARGS --script FILE` (FILE holding script) with its data in
// dir, ending it after timeoutSeconds.
GameRun RunGame(const std::vector<std::string>& args, const std::string& script,
                const std::filesystem::path& dir, int timeoutSeconds = 60);

}  // namespace guitest
