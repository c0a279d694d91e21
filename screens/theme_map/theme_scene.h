#pragma once

#include "platform/engine/template.h"

namespace engine {
class SceneManager;
}

// The theme map scene ("ThemeScene"): the parts of three themes in a
// scrolling column, the level panel that opens under the chosen part, the
// four difficulty buttons and the book, with ThemeController.
class ThemeScene {
  public:
    static void Register(engine::SceneManager& scenes, engine::Template managers);
    static void Build(const engine::Template& managers);

    // The scrolling window onto the parts: a column as wide as the upright
    // canvas, between the head bar and the difficulty bar (its gaps to the
    // canvas's top and bottom edges), as tall as the canvas leaves.
    static constexpr float kMapWidth = 720;
    static constexpr float kMapTopGap = 110;
    static constexpr float kMapBottomGap = 170;
    // One slot of the level row: a level button or a chest, and the gap.
    static constexpr float kSlotSize = 68;
    static constexpr float kSlotGap = 12;
    // How long the flare over a chosen theme lasts.
    static constexpr float kChooseFlareSeconds = 0.7f;
    // Breaths of the current level's glow (1.6 s each) before it holds still.
    static constexpr int kGlowBreaths = 3;
};
