#pragma once

#include "platform/engine/scene_manager.h"

namespace gallery {

// The "Gallery" scene: every look of the game on a few pages, so that the
// look can be judged before the game's scenes are built on it. Its root is
// "Canvas"; the pages are "Canvas/Pages/<name>" (Easy, Medium, Hard, Pro,
// Dialog, Themes, Book, Colours, Sprites) and "Canvas/Nav/BtPrev", "Canvas/Nav/BtNext"
// step through them.
class GalleryScene {
  public:
    static constexpr const char* kName = "Gallery";

    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current engine.
    static void Build();
};

}  // namespace gallery
