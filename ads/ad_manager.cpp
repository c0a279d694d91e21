#include "ads/ad_manager.h"

#include "ads/no_ad_sdk.h"
#include "platform/engine/debug_log.h"

AdManager::AdManager(std::unique_ptr<AdSdk> sdk)
    : m_sdk(sdk ? std::move(sdk) : std::make_unique<NoAdSdk>()) {}

void AdManager::Awake() {
    instance = this;
    InitLoadAd();
}

void AdManager::InitLoadAd() {
    if (AdIsInit) {
        return;
    }
    // The service may call back after this manager is gone; a weak handle
    // turns such a late call into nothing.
    engine::Ref<AdManager> self = this;
    m_sdk->Initialise(kZone);
    m_sdk->SetInitFinishedHandler([self](bool result, const std::string& msg) {
        if (AdManager* manager = self.get()) {
            manager->actionForSdkInitFinish(result, msg);
        }
    });
    m_sdk->SetChildDirected(false);
}

void AdManager::HideBannerAds() {
    m_sdk->HideBannerAtBottom();
}

void AdManager::actionForSdkInitFinish(bool result, const std::string& msg) {
    engine::Debug::Log(std::string("----actionForSDKInitFinish-result-") +
                       (result ? "true" : "false") + "-msg-" + msg + "----");
    AdIsInit = result;
}
