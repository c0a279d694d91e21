#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The scenes of the game, registered by name with a builder that creates the
// scene's root objects. One scene is active at a time.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers (or replaces) a scene. The first registered is the default
    // first scene.
    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    const std::vector<std::string>& names() const { return order_; }

    // Static face backed by the current engine: asks for a scene change at the
    // end of the current frame (the last request of a frame wins). The old
    // scene's objects, except survivors, get OnDestroy and go; then the new
    // scene is built. An unknown name is an error (std::invalid_argument).
    static void LoadScene(std::string_view name);
    // The name of the active scene ("" before the first one).
    static const std::string& GetActiveSceneName();

    // The engine-bound forms of the two above.
    void RequestLoad(std::string_view name);
    const std::string& activeScene() const { return active_; }
    const std::optional<std::string>& pendingLoad() const { return pending_; }

  private:
    friend class Engine;
    const Builder* Find(std::string_view name) const;

    Engine& engine_;
    std::vector<std::string> order_;
    std::vector<std::pair<std::string, Builder>> scenes_;
    std::string active_;
    std::optional<std::string> pending_;
};

}  // namespace engine
