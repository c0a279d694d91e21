/*
 * Starts the social SDK and ties game time to its visibility callback. Awake stops on an empty
 * application identifier, activates an SDK that already runs, or calls Init, whose first callback
 * leads to InitCallback and whose second leads to OnHideGame.
 */
#include "analytics/social_manager.h"

#include <utility>

#include "platform/engine/debug_log.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"

SocialManager::SocialManager(std::shared_ptr<SocialSdk> sdk, const ServiceSettings& settings)
    : m_sdk(std::move(sdk)), m_appId(settings.socialAppId) {}

void SocialManager::Awake() {
    if (m_appId.empty()) {
        engine::Debug::Log("----Social SDK not started: the socialAppId setting is empty----");
        return;
    }
    if (m_sdk->IsInitialized()) {
        m_sdk->ActivateApp();
        return;
    }
    // The SDK keeps the callbacks past this component's life: they reach it
    // through a weak handle and do nothing once it is gone.
    engine::Ref<SocialManager> self(this);
    m_sdk->Init(
        [self] {
            if (SocialManager* manager = self.get()) {
                manager->InitCallback();
            }
        },
        [self](bool isGameShown) {
            if (SocialManager* manager = self.get()) {
                manager->OnHideGame(isGameShown);
            }
        });
}

void SocialManager::InitCallback() {
    // InitFinished carries no result, so success is read from the SDK itself.
    if (m_sdk->IsInitialized()) {
        m_sdk->ActivateApp();
    } else {
        engine::Debug::Log("----Failed to initialise the social SDK----");
    }
}

void SocialManager::OnHideGame(bool isGameShown) {
    // The scale is set outright, so after the view closes it is 1 whatever it was before.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}
