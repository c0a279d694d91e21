#pragma once

#include <string>

#include "app/app_options.h"

namespace engine {
class Engine;
}

// Everything the game sets up on a new engine before its first scene: the
// clock asked for, the board poller, the sprites' native sizes, the scenes,
// the preference store, the services and a level chosen by the options.
// False, with `error` set, when the options name a scene that does not exist.
bool SetUpGame(engine::Engine& engine, const AppOptions& options, std::string& error);

// The scene the game opens on: the one asked for, else home, or the game
// scene when the options chose a mode.
std::string FirstScene(const AppOptions& options);
