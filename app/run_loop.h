#pragma once

namespace engine {
class Engine;
}

// Steps the engine in real time, each frame as long as the wall clock says
// (at most 0.1 s, so a stall does not jump the game ahead), until it quits.
void RunRealtime(engine::Engine& engine);
