/*
 * Keeps the named scene builders and records which scene is wanted next. The static calls forward
 * to the current engine's manager; a load request only stores the name and builds nothing here.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    for (auto& [n, b] : scenes_) {
        if (n == name) {
            // A replaced scene keeps its place in order_, so the default first scene stays the
            // same.
            b = std::move(builder);
            return;
        }
    }
    order_.push_back(name);
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneManager::Builder* SceneManager::Find(std::string_view name) const {
    for (const auto& [n, b] : scenes_) {
        if (n == name) {
            // Points into scenes_, so it holds only until Register adds another scene.
            return &b;
        }
    }
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().scenes().RequestLoad(name);
}

const std::string& SceneManager::GetActiveSceneName() {
    return Engine::Current().scenes().activeScene();
}

void SceneManager::RequestLoad(std::string_view name) {
    // Checked before pending_ changes, so a bad name leaves an earlier request standing.
    if (!Has(name)) {
        throw std::invalid_argument("LoadScene: no scene named \"" + std::string(name) + "\"");
    }
    pending_ = std::string(name);
}

}  // namespace engine
