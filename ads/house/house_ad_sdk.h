#pragma once

#include "ads/ad_sdk.h"
#include "ads/house/house_ad_mode.h"
#include "ads/house/house_ad_service.h"
#include "platform/engine/ref.h"

// The house-advert service behind the advertising interface. The service
// itself lives in the scene tree (it draws and keeps time); this owner hands
// every call on to it and takes it down when it goes.
class HouseAdSdk : public AdSdk {
  public:
    explicit HouseAdSdk(HouseAdMode mode = HouseAdMode::House, AdPacing pacing = {});
    ~HouseAdSdk() override;
    HouseAdSdk(const HouseAdSdk&) = delete;
    HouseAdSdk& operator=(const HouseAdSdk&) = delete;

    void Initialise(int zone) override;
    void SetInitFinishedHandler(InitHandler onFinished) override;
    void SetChildDirected(bool) override {}

    void SetBannerHandlers(EventHandler didShow, EventHandler didClick,
                           EventHandler didRemove) override;
    void SetRewardLoadHandlers(EventHandler success, EventHandler fail) override;
    void SetRewardHandlers(EventHandler willOpen, EventHandler didGiven,
                           EventHandler didClose) override;
    void SetInterstitialLoadHandlers(const std::string& placement, EventHandler success,
                                     EventHandler fail) override;
    void SetInterstitialHandlers(EventHandler didShow, EventHandler didClose) override;

    bool IsRewardVideoReady() override;
    std::optional<VideoWait> RewardVideoWait() override;
    void ShowRewardVideo(const std::string& placement) override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBannerAtBottom(const std::string& placement) override;
    void HideBannerAtBottom() override;
    void RemoveBanner(const std::string& placement) override;

    // The service, or null once its root is gone.
    HouseAdService* service() const { return m_service.get(); }

  private:
    engine::Ref<HouseAdService> m_service;
};
