#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The object "StartUp", made once at app start: it carries the analytics,
// attribution and social managers on the built-in local services, with the
// settings of the engine's data folder, and survives scene changes.
class StartUpServices {
  public:
    static engine::GameObject& Create(engine::Engine& engine);

    static constexpr const char* kObjectName = "StartUp";
};
