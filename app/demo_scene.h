#pragma once

namespace engine {
class Engine;
}

// A small scene that exercises every engine feature the automation driver
// reaches: buttons, text, a slider filled by a routine, a tweened image, a
// drag pad, a dialog that blocks what lies under it, a scene change and a
// survivor. "DemoScene" comes first; "DemoSecondScene" leads back to it.
void RegisterDemoScenes(engine::Engine& engine);
