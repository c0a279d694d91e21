#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "ads/ad_rule.h"
#include "ads/ad_sdk.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

// The advert policy, one of the long-lived managers: when banners and
// interstitials are shown, and what a watched rewarded video grants. It drives
// the advertising service through AdSdk and owns it.
//
// Every callback of the service is queued and handled in this manager's frame
// step, on the main thread, whichever thread the service called from.
class AdManager : public engine::Component {
  public:
    using Action = std::function<void()>;
    // Opens the reward dialog of a watched video: the reward text, the
    // placement index, and what to run after the dialog was hidden by its OK.
    using RewardDialogOpener =
        std::function<void(const std::string& rewardInfo, int index, Action afterHide)>;

    static inline engine::Ref<AdManager> instance;

    // Without a service the manager runs on NoAdSdk.
    explicit AdManager(std::unique_ptr<AdSdk> sdk = nullptr, AdPacing pacing = {});

    // The rewarded video now playing has granted its reward.
    bool IsGivenReward = false;
    // The interstitial cool-down runs.
    bool InterTimeCD = false;
    // Seconds counted in the cool-down.
    float TimeFram = 0;
    // The service reported a successful start.
    bool AdIsInit = false;
    // Placement index, GoodsType value and count of the last rewarded-video request.
    int adsType = 0;
    int goodsType = 0;
    int goodsCount = 0;
    // The last rewarded-video request was a theme unlock.
    bool isUnlockTheme = false;
    Action UnlockThemeEvent;
    Action DefaultCloseEvent;
    Action InterstitiaAdCloseEvent;

    // Starts the service and registers the handlers, unless it has started.
    void InitLoadAd();

    // The banner of a level, by its mode's rule, when the game scene starts.
    void ShowBannerFor(const AdRule& rule);
    void ShowBannerAds();
    // Hides the bottom banner (every scene but the game scene does this).
    void HideBannerAds();

    // The interstitial after a level, by its mode's rule: runs closeAction exactly once, at
    // once when no advert is shown, else when it closes.
    void ShowInterstitialFor(const AdRule& rule, Action closeAction);
    void ShowInterstitiaAd();

    // Rewarded videos. Without a ready video nothing is shown and the
    // continuation does not run; the caller's offer stays open.
    void ShowRewardAds(int index, int type, int count, Action closeAction);
    void ShowRewardUnlockThemeAd(Action unlockTheme);

    // How long until a rewarded video is ready, when the service can say;
    // the offers show it instead of a button that would do nothing.
    std::optional<VideoWait> RewardVideoWait() { return m_sdk->RewardVideoWait(); }
    const AdPacing& pacing() const { return m_pacing; }

    // A rewarded video or an interstitial covers the game: from the moment the
    // service is asked to show it (or reports it open) until it reports it
    // closed. Game clocks stand still meanwhile.
    bool IsAdShowing() const { return m_videoShowing || m_interstitialShowing; }

    // The switch "adsiscanshow": banners and interstitials are on.
    bool GetAdsIsCanShow() const;
    void SetAdsIsCanShow(bool show);

    // Handlers of the service's events.
    void actionForSdkInitFinish(bool result, const std::string& msg);
    void actionForSdkBannerDidShow(const std::string& id, const std::string& msg);
    void actionForSdkBannerDidClick(const std::string& id, const std::string& msg);
    void actionForSdkBannerDidRemove(const std::string& id, const std::string& msg);
    void actionForRewardLoadSuccess(const std::string& id, const std::string& msg);
    void actionForRewardLoadFail(const std::string& id, const std::string& msg);
    void actionForSdkRewardWillOpen(const std::string& id, const std::string& msg);
    void actionForSdkRewardDidGiven(const std::string& id, const std::string& msg);
    void actionForSdkRewardDidClose(const std::string& id, const std::string& msg);
    void actionForIntsLoadSuccess(const std::string& id, const std::string& msg);
    void actionForIntsLoadFail(const std::string& id, const std::string& msg);
    void actionForInterstitialWillShow(const std::string& id, const std::string& msg);
    void actionForInterstitialDidClose(const std::string& id, const std::string& msg);

    // The screens set how a reward dialog is opened; until then a watched
    // video's reward is logged and its continuation runs.
    void SetRewardDialogOpener(RewardDialogOpener opener) {
        m_openRewardDialog = std::move(opener);
    }
    // The screens set how the player is told that a video was asked for and
    // none is ready (else the press would seem to do nothing).
    void SetNoVideoNotice(Action notice) { m_noVideoNotice = std::move(notice); }

    AdSdk& sdk() { return *m_sdk; }

    static constexpr const char* kAdsIsCanShowKey = "adsiscanshow";

  protected:
    // Becomes instance and starts the service.
    void Awake() override;
    // Advances the cool-down, then handles the service's queued callbacks.
    void Update(float dt) override;

  private:
    using Handler = void (AdManager::*)(const std::string&, const std::string&);

    void RunInterstitialClose();
    void OpenRewardDialog();
    void NoVideoReady();
    // A handler for the service that queues the call for the frame step.
    AdSdk::EventHandler Queued(Handler handler);
    void Post(std::function<void(AdManager&)> call);
    void DrainQueue();

    std::unique_ptr<AdSdk> m_sdk;
    AdPacing m_pacing;
    // Set when the advert is put up, not when its queued open event is
    // handled, so that no frame of it counts.
    bool m_videoShowing = false;
    bool m_interstitialShowing = false;
    RewardDialogOpener m_openRewardDialog;
    Action m_noVideoNotice;
    std::mutex m_queueMutex;
    std::vector<std::function<void(AdManager&)>> m_queue;
};
