#pragma once

#include <memory>
#include <string>

#include "ads/ad_sdk.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

// The advert policy, one of the long-lived managers. It drives the advertising
// service through AdSdk and owns it.
class AdManager : public engine::Component {
  public:
    static inline engine::Ref<AdManager> instance;

    // Without a service the manager runs on NoAdSdk.
    explicit AdManager(std::unique_ptr<AdSdk> sdk = nullptr);

    // The service reported a successful start.
    bool AdIsInit = false;

    // Starts the service and registers the handlers, unless it has started.
    void InitLoadAd();
    // Hides the bottom banner (every scene but the game scene does this).
    void HideBannerAds();

    void actionForSdkInitFinish(bool result, const std::string& msg);

    AdSdk& sdk() { return *m_sdk; }

    static constexpr const char* kBannerPlacement = "search_banner";
    static constexpr int kZone = 0;

  protected:
    // Becomes instance and starts the service.
    void Awake() override;

  private:
    std::unique_ptr<AdSdk> m_sdk;
};
