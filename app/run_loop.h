#pragma once

namespace engine {
class Engine;
}

// Steps the engine in real time, each frame as long as the wall clock says
// (at most 0.1 s, so a stall does not jump the game ahead), until it quits.
// After a frame that drew nothing, because nothing drawn changed, the loop
// sleeps in the backend until an event arrives or the engine's next timer is
// due; the frame after such a sleep counts the whole time slept.
void RunRealtime(engine::Engine& engine);
