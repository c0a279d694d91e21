#pragma once

#include "platform/art/engine_art.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "tests/platform/engine_fixture.h"

namespace kittest {

using engine::GameObject;
using engine::PointerEvent;
using engine::Vector2;

// A headless engine with the game's sprites, and the player's gestures.
class KitTest : public enginetest::EngineTest {
  protected:
    KitTest() { art::EngineArt::RegisterSprites(engine.sprites()); }

    GameObject& Canvas() {
        GameObject& canvas = Make("Canvas");
        canvas.transform().SetSize({720, 1280});
        return canvas;
    }
    void Tap(Vector2 at) {
        backend.PushPointer(PointerEvent::Kind::Down, at);
        Frames(1);
        backend.PushPointer(PointerEvent::Kind::Up, at);
        Frames(1);
    }
    void Return() {
        backend.RequestReturn();
        Frames(1);
    }
    // Long enough for any dialog animation to end.
    void Settle() { Frames(30); }
};

}  // namespace kittest
