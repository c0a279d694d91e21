#pragma once

#include "platform/engine/template.h"

namespace engine {
class SceneManager;
}

// The game scene ("GameScene"): its parts, placed on the upright canvas and
// moved for the canvas on its side by GameLayout, and its controller,
// GameController.
class GameScene {
  public:
    static void Register(engine::SceneManager& scenes, engine::Template managers);
    static void Build(const engine::Template& managers);

    // Cell pitch per difficulty, Easy to Pro.
    static constexpr int kCharSize[4] = {104, 76, 62, 54};
    // The centre of the grid area (Easy to Hard; Pro sits 15 higher).
    static constexpr float kGridY = -60;
    static constexpr float kPropsY = -500;
};
