#pragma once

#include "platform/engine/template.h"

namespace engine {
class SceneManager;
}

// The home scene ("HomeScene"): the game's name, the theme progress and the
// four mode buttons on the 720 x 1280 canvas, with HomeController.
class HomeScene {
  public:
    static void Register(engine::SceneManager& scenes, engine::Template managers);
    static void Build(const engine::Template& managers);
};
