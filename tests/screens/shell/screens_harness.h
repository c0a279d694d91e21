#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/headless/headless_backend.h"
#include "screens/shell/scene_base.h"
#include "tests/platform/engine_fixture.h"

// One run of the game on the headless backend over a data folder, with the
// game's sprites and its built content: a second run over the same folder
// sees what the first one stored.
struct HeadlessRun {
    explicit HeadlessRun(const std::filesystem::path& dataDir)
        : engine(backend, engine::EngineOptions{dataDir, {}}) {
        art::EngineArt::RegisterSprites(engine.sprites());
        engine::Debug::SetEchoToStderr(false);
    }
    ~HeadlessRun() { engine::Debug::SetEchoToStderr(true); }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Step(dt);
        }
    }

    engine::HeadlessBackend backend;
    engine::Engine engine;
};

// A scene controller that only does what the base does.
class PlainController : public SceneBase {
  public:
    using SceneBase::SceneBase;
};

inline const char* CanvasOf(const std::string& scene) {
    return scene == SceneBase::kGameScene ? "GameCanvas" : "Canvas";
}

// Registers the three scenes of the game, each a canvas with one controller.
inline void RegisterScenes(engine::Engine& engine, const engine::Template& managers) {
    for (std::string name : {"HomeScene", "ThemeScene", "GameScene"}) {
        engine.scenes().Register(name, [name, managers] {
            engine::GameObject& canvas = engine::GameObject::Create(CanvasOf(name));
            engine::GameObject::Create("Controller", &canvas)
                .AddComponent<PlainController>(managers);
        });
    }
}

// How many live components of type T the whole tree holds, survivors included.
template <class T>
int CountComponents(const engine::Engine& engine) {
    std::vector<engine::GameObject*> roots;
    engine.RootsInDrawOrder(roots);
    int count = 0;
    std::vector<const engine::GameObject*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const engine::GameObject* object = open.back();
        open.pop_back();
        if (object->destroyPending()) {
            continue;
        }
        for (const auto& component : object->components()) {
            count += dynamic_cast<const T*>(component.get()) != nullptr ? 1 : 0;
        }
        for (const auto& child : object->children()) {
            open.push_back(child.get());
        }
    }
    return count;
}
