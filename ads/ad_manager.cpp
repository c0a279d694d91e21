/*
 * Decides when banners and interstitials appear and what a watched rewarded video leads to,
 * driving the advertising service through AdSdk. A request stores its continuation, checks
 * readiness and asks the service to show. The service's answers come back through Queued and Post
 * into a locked queue, which Update empties once a frame, so the handlers change the manager's
 * state there and not inside the service's call. For a video the order of events matters: open
 * clears the reward flag, given sets it, and close reads it to pick the unlock continuation or the
 * reward dialog. A stored preference switches banners and interstitials on for good.
 */
#include "ads/ad_manager.h"

#include "ads/ad_placements.h"
#include "ads/no_ad_sdk.h"
#include "audio/audio_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/pref_store.h"

namespace {

// The literal carries the event name up to "-id-", so each handler's log line differs only in its
// prefix, id and message.
void LogEvent(const char* literal, const std::string& id, const std::string& msg) {
    engine::Debug::Log(std::string(literal) + id + "-msg-" + msg + "----");
}

// Music off while an advert plays, back on when it closes.
void SetMusicVolume(int value) {
    // With no audio manager alive the call does nothing.
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->SetMusicVolumeValue(value);
    }
}

// Continuations are optional: calling an empty std::function would throw, so an empty one counts
// as nothing to do.
void Run(const AdManager::Action& action) {
    if (action) {
        action();
    }
}

}  // namespace

// A null service is replaced here, so m_sdk is never null and the rest of the class calls it
// unchecked.
AdManager::AdManager(std::unique_ptr<AdSdk> sdk, AdPacing pacing)
    : m_sdk(sdk ? std::move(sdk) : std::make_unique<NoAdSdk>()), m_pacing(pacing) {}

void AdManager::Awake() {
    instance = this;
    InitLoadAd();
}

void AdManager::Update(float dt) {
    // Time adds up only while the cool-down runs. With a cool-down of 5 and frames of 0.5, the
    // tenth frame reaches 5, clears the flag and zeroes the counter for the next round.
    if (InterTimeCD) {
        TimeFram += dt;
        if (TimeFram >= m_pacing.interstitialCooldownSeconds) {
            TimeFram = 0;
            InterTimeCD = false;
        }
    }
    // Runs after the timer step, so a cool-down started by a queued open event begins counting
    // with the next frame.
    DrainQueue();
}

void AdManager::Post(std::function<void(AdManager&)> call) {
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(call));
}

void AdManager::DrainQueue() {
    // A handler may make the service call back again (a video shown from a
    // reward dialog opened here); such calls wait for the next frame.
    std::vector<std::function<void(AdManager&)>> calls;
    {
        // The lock covers just the swap. A handler that led to Post while it was held would lock
        // the same non-recursive mutex twice, and a push during the loop could invalidate its
        // iterators.
        std::lock_guard lock(m_queueMutex);
        calls.swap(m_queue);
    }
    for (auto& call : calls) {
        call(*this);
    }
}

AdSdk::EventHandler AdManager::Queued(Handler handler) {
    // The service may call after this manager is gone; the weak handle turns
    // such a late call into nothing.
    engine::Ref<AdManager> self = this;
    // The id and message are captured by value, because the call runs in a later frame, when the
    // service's own strings may no longer exist.
    return [self, handler](const std::string& id, const std::string& msg) {
        if (AdManager* manager = self.get()) {
            manager->Post([handler, id, msg](AdManager& m) { (m.*handler)(id, msg); });
        }
    };
}

void AdManager::InitLoadAd() {
    // The flag is set by the queued start result, not by this method, so after a failed start
    // another call runs the whole set-up again.
    if (AdIsInit) {
        return;
    }
    engine::Ref<AdManager> self = this;
    m_sdk->Initialise(AdPlacements::kZone);
    m_sdk->SetInitFinishedHandler([self](bool result, const std::string& msg) {
        if (AdManager* manager = self.get()) {
            manager->Post([result, msg](AdManager& m) { m.actionForSdkInitFinish(result, msg); });
        }
    });
    m_sdk->SetChildDirected(false);
    m_sdk->SetBannerHandlers(Queued(&AdManager::actionForSdkBannerDidShow),
                             Queued(&AdManager::actionForSdkBannerDidClick),
                             Queued(&AdManager::actionForSdkBannerDidRemove));
    m_sdk->SetRewardLoadHandlers(Queued(&AdManager::actionForRewardLoadSuccess),
                                 Queued(&AdManager::actionForRewardLoadFail));
    m_sdk->SetRewardHandlers(Queued(&AdManager::actionForSdkRewardWillOpen),
                             Queued(&AdManager::actionForSdkRewardDidGiven),
                             Queued(&AdManager::actionForSdkRewardDidClose));
    m_sdk->SetInterstitialLoadHandlers(std::string(AdPlacements::kInterstitial),
                                       Queued(&AdManager::actionForIntsLoadSuccess),
                                       Queued(&AdManager::actionForIntsLoadFail));
    m_sdk->SetInterstitialHandlers(Queued(&AdManager::actionForInterstitialWillShow),
                                   Queued(&AdManager::actionForInterstitialDidClose));
}

// ------------------------------------------------------------------ switch

bool AdManager::GetAdsIsCanShow() const {
    // A missing key reads as 0, so adverts start switched off.
    return engine().prefs().GetInt(kAdsIsCanShowKey, 0) == 1;
}

void AdManager::SetAdsIsCanShow(bool show) {
    engine().prefs().SetInt(kAdsIsCanShowKey, show ? 1 : 0);
}

// ------------------------------------------------------------------ banner

void AdManager::ShowBannerFor(const AdRule& rule) {
    // With a threshold of 5, progress 4 shows nothing; progress 5 shows the banner and stores the
    // switch, after which even progress 0 shows it. A rule without a threshold shows it only once
    // the switch is on.
    if (GetAdsIsCanShow()) {
        ShowBannerAds();
    } else if (rule.ReachesThreshold()) {
        ShowBannerAds();
        SetAdsIsCanShow(true);
    }
}

void AdManager::ShowBannerAds() {
    m_sdk->ShowBannerAtBottom(std::string(AdPlacements::kBanner));
}

void AdManager::HideBannerAds() {
    m_sdk->HideBannerAtBottom();
}

// ------------------------------------------------------------ interstitial

void AdManager::ShowInterstitialFor(const AdRule& rule, Action closeAction) {
    // Stored before anything is shown, since ShowInterstitiaAd runs it at once during a cool-down
    // or when no advert is ready.
    InterstitiaAdCloseEvent = std::move(closeAction);
    if (GetAdsIsCanShow()) {
        ShowInterstitiaAd();
    } else if (rule.ReachesThreshold()) {
        ShowInterstitiaAd();
        // The switch goes on even if no advert could be shown this time.
        SetAdsIsCanShow(true);
    } else {
        RunInterstitialClose();
    }
}

void AdManager::ShowInterstitiaAd() {
    const std::string placement(AdPlacements::kInterstitial);
    if (InterTimeCD) {
        RunInterstitialClose();
    } else if (m_sdk->IsInterstitialReady(placement)) {
        engine::Debug::Log("----Show InterstitiaAD----");
        m_sdk->ShowInterstitial(placement);
        // Setting this after the call is sound even if the service reports the close from inside
        // it: that event waits in the queue and clears the flag later.
        m_interstitialShowing = true;
    } else {
        RunInterstitialClose();
        engine::Debug::Log("----InterstitiaAD no ready----");
    }
}

void AdManager::RunInterstitialClose() {
    // Taken out before it runs: each request's continuation runs once, even
    // if the service reports a close twice or the continuation asks again.
    Action close = std::move(InterstitiaAdCloseEvent);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // close then finds nothing to run.
    InterstitiaAdCloseEvent = nullptr;
    Run(close);
}

// --------------------------------------------------------- rewarded video

void AdManager::ShowRewardAds(int index, int type, int count, Action closeAction) {
    // The request is kept in members because the reward dialog is built from them only after the
    // video closes.
    adsType = index;
    goodsType = type;
    goodsCount = count;
    isUnlockTheme = false;
    DefaultCloseEvent = std::move(closeAction);
    if (!m_sdk->IsRewardVideoReady()) {
        NoVideoReady();
        return;
    }
    // Index 4, for one, has no placement and gives an empty view, so the service is never asked
    // for a video with an empty name.
    const std::string_view placement = AdPlacements::RewardPlacement(index);
    if (placement.empty()) {
        engine::Debug::Log("----RewardAD no placement for index " + std::to_string(index) + "----");
        return;
    }
    m_sdk->ShowRewardVideo(std::string(placement));
    m_videoShowing = true;
}

void AdManager::ShowRewardUnlockThemeAd(Action unlockTheme) {
    // Steers the close handler to UnlockThemeEvent instead of the reward dialog; ShowRewardAds
    // sets it back to false.
    isUnlockTheme = true;
    if (!m_sdk->IsRewardVideoReady()) {
        NoVideoReady();
        return;
    }
    UnlockThemeEvent = std::move(unlockTheme);
    m_sdk->ShowRewardVideo(std::string(AdPlacements::kUnlockTheme));
    m_videoShowing = true;
}

void AdManager::NoVideoReady() {
    engine::Debug::Log("----RewardAD no ready----");
    Run(m_noVideoNotice);
}

void AdManager::OpenRewardDialog() {
    // Type and count joined by a comma: type 2 with count 3 gives "2,3".
    const std::string rewardInfo = std::to_string(goodsType) + "," + std::to_string(goodsCount);
    // The continuation of this video, kept with its dialog: a request made
    // while the dialog is open must not change what its OK leads to.
    Action afterHide = [close = DefaultCloseEvent] { Run(close); };
    if (!m_openRewardDialog) {
        engine::Debug::LogWarning("----RewardAD no reward dialog for " + rewardInfo + "----");
        afterHide();
        return;
    }
    m_openRewardDialog(rewardInfo, adsType, std::move(afterHide));
}

// ---------------------------------------------------------------- handlers

void AdManager::actionForSdkInitFinish(bool result, const std::string& msg) {
    engine::Debug::Log(std::string("----actionForSDKInitFinish-result-") +
                       (result ? "true" : "false") + "-msg-" + msg + "----");
    // A failed start stores false, which keeps InitLoadAd open to another attempt.
    AdIsInit = result;
}

void AdManager::actionForSdkBannerDidShow(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkBannerDidShow-id-", id, msg);
}

void AdManager::actionForSdkBannerDidClick(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkBannerDidClick-id-", id, msg);
}

void AdManager::actionForSdkBannerDidRemove(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkBannerDidRemove-id-", id, msg);
    m_sdk->RemoveBanner(std::string(AdPlacements::kBanner));
}

void AdManager::actionForRewardLoadSuccess(const std::string& id, const std::string& msg) {
    LogEvent("----actionForRewardLoadSuccess-id-", id, msg);
}

void AdManager::actionForRewardLoadFail(const std::string& id, const std::string& msg) {
    LogEvent("----actionForRewardLoadFail-id-", id, msg);
}

void AdManager::actionForSdkRewardWillOpen(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkRewardWillOpen-id-", id, msg);
    // Cleared at each opening, so a video closed early cannot pay out on a flag left from before.
    IsGivenReward = false;
    m_videoShowing = true;
    SetMusicVolume(0);
}

void AdManager::actionForSdkRewardDidGiven(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkRewardDidGiven-id-", id, msg);
    // Only noted here; the reward is acted on when the video closes.
    IsGivenReward = true;
}

void AdManager::actionForSdkRewardDidClose(const std::string& id, const std::string& msg) {
    LogEvent("----actionForSdkRewardDidClose-id-", id, msg);
    // Cleared before the continuation or dialog runs: if that asks for another video, clearing it
    // afterwards would wipe the new video's flag.
    m_videoShowing = false;
    SetMusicVolume(1);
    // A video closed before its reward ends here, and its continuation does not run.
    if (!IsGivenReward) {
        return;
    }
    // One reward per video, even if the service reports a second close.
    IsGivenReward = false;
    if (isUnlockTheme) {
        Run(UnlockThemeEvent);
        return;
    }
    OpenRewardDialog();
}

void AdManager::actionForIntsLoadSuccess(const std::string& id, const std::string& msg) {
    LogEvent("----actionForIntsLoadSuccess-id-", id, msg);
}

void AdManager::actionForIntsLoadFail(const std::string& id, const std::string& msg) {
    LogEvent("----actionForIntsLoadFail-id-", id, msg);
}

void AdManager::actionForInterstitialWillShow(const std::string& id, const std::string& msg) {
    LogEvent("----actionForInterstitialWillShow-id-", id, msg);
    // The cool-down starts when the advert opens, not when it is requested, so a request that
    // shows nothing costs no waiting time.
    InterTimeCD = true;
    m_interstitialShowing = true;
    SetMusicVolume(0);
}

void AdManager::actionForInterstitialDidClose(const std::string& id, const std::string& msg) {
    LogEvent("----actionForInterstitialDidClose-id-", id, msg);
    // The flag and the music are restored first, so the continuation starts with no advert counted
    // as showing.
    m_interstitialShowing = false;
    SetMusicVolume(1);
    RunInterstitialClose();
}
