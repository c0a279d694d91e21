#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "ads/ad_sdk.h"
#include "ads/house/house_ad_mode.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class HouseAdCard;

// The game's own advertising service: adverts about the game's modes, drawn
// by the game. It lives on a root of its own that survives scene changes and
// is drawn over every scene: a banner strip at the bottom of the canvas, and
// full-screen cards for interstitials and rewarded videos.
//
// It behaves as a networked service does: start-up and every load report
// through their handlers a moment after they were asked for, an advert is
// ready only once it has loaded, showing it uses it up, and the next one loads
// a moment after it closed. Its clock is the unscaled frame time, so a paused
// game does not hold an advert up.
//
// Videos are rationed as a network rations its fill: the next one loads no
// sooner than the pacing's gap after the last one began, and no more than the
// day's share are shown. When the last one began and how many the day has seen
// are kept in the preference store, so that a restart does not refill them.
class HouseAdService : public engine::Component {
  public:
    explicit HouseAdService(HouseAdMode mode, AdPacing pacing = {})
        : m_mode(mode), m_pacing(pacing) {}

    static constexpr const char* kRootName = "HouseAds";
    // Over every scene root and the loading overlay; its cards over dialogs.
    static constexpr int kSortingOrder = 2000;
    static constexpr int kCardSortingOrder = 2100;

    // How long start-up and a load take to report.
    static constexpr float kStartSeconds = 0.25f;
    static constexpr float kLoadSeconds = 1.0f;
    // An interstitial can be closed after this long.
    static constexpr float kInterstitialLockSeconds = 3.0f;

    // The store's keys: the local time from which the next video may load
    // ("YYYY-MM-DDTHH:MM:SS"), and the day number with the videos shown on it.
    static constexpr const char* kNextVideoKey = "housevideonext";
    static constexpr const char* kVideoDayKey = "housevideoday";
    static constexpr const char* kVideoCountKey = "housevideocount";

    static constexpr const char* kStartMessage = "house adverts started";
    static constexpr const char* kStartFailedMessage = "house adverts are switched off";
    static constexpr const char* kNoFillMessage = "no house advert to load";

    // Makes the service's root and the service on it.
    static HouseAdService& Create(HouseAdMode mode, AdPacing pacing = {});

    HouseAdMode mode() const { return m_mode; }
    const AdPacing& pacing() const { return m_pacing; }

    void Initialise();
    void SetInitFinishedHandler(AdSdk::InitHandler handler);
    void SetBannerHandlers(AdSdk::EventHandler didShow, AdSdk::EventHandler didClick,
                           AdSdk::EventHandler didRemove);
    void SetRewardLoadHandlers(AdSdk::EventHandler success, AdSdk::EventHandler fail);
    void SetRewardHandlers(AdSdk::EventHandler willOpen, AdSdk::EventHandler didGiven,
                           AdSdk::EventHandler didClose);
    void SetInterstitialLoadHandlers(const std::string& placement, AdSdk::EventHandler success,
                                     AdSdk::EventHandler fail);
    void SetInterstitialHandlers(AdSdk::EventHandler didShow, AdSdk::EventHandler didClose);

    bool IsRewardVideoReady() const { return m_videoReady && !Busy(); }
    // How long until the next video is ready; none while the service has no
    // video coming (not started, or nothing to load).
    std::optional<VideoWait> RewardVideoWait() const;
    void ShowRewardVideo(const std::string& placement);
    bool IsInterstitialReady(const std::string& placement) const;
    void ShowInterstitial(const std::string& placement);
    void ShowBannerAtBottom(const std::string& placement);
    void HideBannerAtBottom();
    void RemoveBanner(const std::string& placement);

    // The banner strip, or null while there is none.
    engine::GameObject* banner() const { return m_banner.get(); }
    // The card on screen, or null.
    HouseAdCard* card() const { return m_card.get(); }

  protected:
    void Update(float dt) override;

  private:
    struct Timer {
        float left;
        std::function<void()> fn;
    };

    void After(float seconds, std::function<void()> fn);
    // A card is on screen and not yet closing: no other advert shows.
    bool Busy() const;
    // Loads the next video once gapSeconds have passed and the day's share
    // allows it.
    void LoadVideo(float gapSeconds);
    // Videos shown on the local clock's day.
    int ShownToday() const;
    // Nothing while the day's share is not used up, else the time to midnight.
    VideoWait DayShareWait() const;
    // What is left of the stored gap, by the local clock; at most one gap.
    float StoredGapLeft() const;
    // Counts a video shown now against the gap and the day's share.
    void CountVideoShown();
    void LoadInterstitial();
    // The copy the next advert shows: the game's modes in turn.
    int NextCopy();

    HouseAdMode m_mode;
    AdPacing m_pacing;
    bool m_initialised = false;
    bool m_started = false;
    bool m_startReported = false;
    bool m_videoReady = false;
    // A video is on its way: ready once m_videoDue seconds have passed.
    bool m_videoLoading = false;
    float m_videoDue = 0;
    bool m_videoDueTomorrow = false;
    bool m_interstitialReady = false;
    std::string m_interstitialPlacement;
    int m_copy = 0;

    AdSdk::InitHandler m_onInit;
    AdSdk::EventHandler m_bannerDidShow, m_bannerDidClick, m_bannerDidRemove;
    AdSdk::EventHandler m_rewardLoadSuccess, m_rewardLoadFail;
    AdSdk::EventHandler m_rewardWillOpen, m_rewardDidGiven, m_rewardDidClose;
    AdSdk::EventHandler m_intsLoadSuccess, m_intsLoadFail;
    AdSdk::EventHandler m_intsDidShow, m_intsDidClose;

    std::vector<Timer> m_timers;
    engine::Ref<engine::GameObject> m_banner;
    std::string m_bannerPlacement;
    // A banner asked for before the start reported.
    std::optional<std::string> m_bannerWanted;
    engine::Ref<HouseAdCard> m_card;
};
