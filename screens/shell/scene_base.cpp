/*
 * Awake has to run before Start: it instantiates the managers template when no DataManager is
 * registered, and Start then relies on AdManager::instance to hide the banner outside the game
 * scene.
 */
#include "screens/shell/scene_base.h"

#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

engine::GameObject& SceneBase::SceneCanvas() const {
    return gameObject().Root();
}

void SceneBase::Awake() {
    if (!DataManager::instance) {
        engine::Instantiate(m_managersTemplate);
    }
}

void SceneBase::Start() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    engine::Debug::Log(scene);
    if (scene != kGameScene) {
        AdManager::instance->HideBannerAds();
    }
}
