#pragma once

#include "ads/ad_sdk.h"

// An advertising service that never has an advert: start-up succeeds, no video
// or interstitial is ever ready, and banners are accepted but never drawn. The
// game runs with it wherever no real service is linked in.
class NoAdSdk : public AdSdk {
  public:
    void Initialise(int zone) override;
    // Reports the start-up at once when Initialise has already been called,
    // otherwise as soon as it is.
    void SetInitFinishedHandler(InitHandler onFinished) override;
    void SetChildDirected(bool) override {}

    void SetBannerHandlers(EventHandler, EventHandler, EventHandler) override {}
    void SetRewardLoadHandlers(EventHandler, EventHandler) override {}
    void SetRewardHandlers(EventHandler, EventHandler, EventHandler) override {}
    void SetInterstitialLoadHandlers(const std::string&, EventHandler, EventHandler) override {}
    void SetInterstitialHandlers(EventHandler, EventHandler) override {}

    bool IsRewardVideoReady() override { return false; }
    void ShowRewardVideo(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void ShowBannerAtBottom(const std::string&) override {}
    void HideBannerAtBottom() override {}
    void RemoveBanner(const std::string&) override {}

    static constexpr const char* kInitMessage = "no advertising service in this build";

  private:
    void ReportIfReady();

    InitHandler m_onInit;
    bool m_initialised = false;
    bool m_reported = false;
};
