#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ad_pacing.h"

// The operations the game needs from an advertising service: start-up,
// readiness queries, showing a banner, an interstitial or a rewarded video
// under a placement name, and callbacks for what happened. An implementation
// delivers every callback on the main thread, since handlers touch scene
// objects.
class AdSdk {
  public:
    // An event about one placement: its id and the service's message.
    using EventHandler =
        std::function<void(const std::string& placementId, const std::string& msg)>;
    // The outcome of start-up.
    using InitHandler = std::function<void(bool result, const std::string& msg)>;

    virtual ~AdSdk() = default;

    // Canvas units the bottom banner takes: the game scene keeps its own
    // controls above this strip.
    static constexpr float kBannerHeight = 64;

    // Starts the service; the result arrives later through the init handler.
    virtual void Initialise(int zone) = 0;
    virtual void SetInitFinishedHandler(InitHandler onFinished) = 0;
    virtual void SetChildDirected(bool childDirected) = 0;

    virtual void SetBannerHandlers(EventHandler didShow, EventHandler didClick,
                                   EventHandler didRemove) = 0;
    virtual void SetRewardLoadHandlers(EventHandler success, EventHandler fail) = 0;
    // didGiven comes only when the reward was earned; didClose always ends a video.
    virtual void SetRewardHandlers(EventHandler willOpen, EventHandler didGiven,
                                   EventHandler didClose) = 0;
    virtual void SetInterstitialLoadHandlers(const std::string& placement, EventHandler success,
                                             EventHandler fail) = 0;
    virtual void SetInterstitialHandlers(EventHandler didShow, EventHandler didClose) = 0;

    virtual bool IsRewardVideoReady() = 0;
    // How long until a rewarded video is ready; none when the service cannot
    // say (a service that just answers whether one is ready now).
    virtual std::optional<VideoWait> RewardVideoWait() { return std::nullopt; }
    virtual void ShowRewardVideo(const std::string& placement) = 0;
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // The banner stays until it is hidden or removed.
    virtual void ShowBannerAtBottom(const std::string& placement) = 0;
    virtual void HideBannerAtBottom() = 0;
    virtual void RemoveBanner(const std::string& placement) = 0;
};
