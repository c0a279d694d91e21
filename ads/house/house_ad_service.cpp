/*
 * Runs adverts from start-up to closing on unscaled frame time. Initialise sets a timer that
 * reports the start, begins the loads and shows a banner asked for earlier; Update counts down the
 * timers and, separately, the next video, whose wait also depends on the day's share in the
 * preference store. Showing a video or an interstitial clears its ready flag and opens a card. The
 * next video starts counting at once, the next interstitial when its card closes. Handlers are
 * called directly, so the load and show steps update their state first, which lets a handler call
 * back into the service.
 */
#include "ads/house/house_ad_service.h"

#include <algorithm>
#include <cmath>

#include "ads/house/house_ad_card.h"
#include "ads/house/house_ad_copy.h"
#include "ads/house/house_banner.h"
#include "platform/engine/engine.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/pref_store.h"
#include "screens/kit/anchor.h"

namespace {

// Handlers are optional, and calling an empty std::function is an error, hence the test.
void Call(const AdSdk::EventHandler& handler, const std::string& id, const std::string& msg) {
    if (handler) {
        handler(id, msg);
    }
}

// The unit the service's videos load under; a video is shown under any
// placement once loaded.
constexpr const char* kVideoUnit = "house_video";

}  // namespace

// The root is stretched over the canvas because the banner strip is anchored to its bottom edge.
// The scene tree owns the result; callers only refer to it.
HouseAdService& HouseAdService::Create(HouseAdMode mode, AdPacing pacing) {
    engine::GameObject& root = engine::GameObject::Create(kRootName);
    root.DontDestroyOnLoad();
    root.SetSortingOrder(kSortingOrder);
    kit::Fill(root);
    return root.AddComponent<HouseAdService>(mode, pacing);
}

void HouseAdService::Update(float /*dt*/) {
    const float step = engine().clock().unscaledDeltaTime;
    // Timers due this frame run after the walk: one may add another.
    std::vector<std::function<void()>> due;
    for (Timer& timer : m_timers) {
        timer.left -= step;
        if (timer.left <= 0) {
            due.push_back(std::move(timer.fn));
        }
    }
    // Uses the same test as the loop above, so exactly the timers whose function was moved out are
    // dropped. It must come before the functions run, as they may append new timers.
    std::erase_if(m_timers, [](const Timer& timer) { return timer.left <= 0; });
    for (auto& fn : due) {
        fn();
    }
    // This follows the timers, so a video load begun by the start-up timer already loses this
    // frame's step: with a step of 0.02 its 1.0 becomes 0.98.
    if (m_videoLoading) {
        m_videoDue -= step;
        if (m_videoDue <= 0) {
            // The gap counts frame time; only the day's share reads the local clock,
            // whose new day may come a moment later than the frames say.
            const VideoWait share = DayShareWait();
            if (share.untilTomorrow) {
                // The share is still used up, so the countdown starts again towards midnight. The
                // floor of one second keeps it from falling due on every frame.
                m_videoDue = std::max(share.seconds, 1.0f);
            } else {
                // Both flags change before the handler runs. A handler that shows the video at
                // once then finds it ready, and the new countdown it starts is not overwritten
                // here.
                m_videoLoading = false;
                m_videoReady = true;
                Call(m_rewardLoadSuccess, kVideoUnit, "loaded");
            }
        }
        if (m_videoLoading) {
            engine().RequestFrameWithin(m_videoDue);
        }
    }
    // The timers count real time: the next one due needs a frame then, even
    // on a screen where nothing else moves.
    for (const Timer& timer : m_timers) {
        engine().RequestFrameWithin(timer.left);
    }
}

// The delay starts to run with the next Update when this is called from a timer's function, since
// the countdown loop is already over by then.
void HouseAdService::After(float seconds, std::function<void()> fn) {
    m_timers.push_back(Timer{seconds, std::move(fn)});
}

// Videos, interstitials and new banner strips share this one rotation. With three copies the
// indices run 0, 1, 2, 0. The list must not be empty, or the remainder would divide by zero.
int HouseAdService::NextCopy() {
    const int copy = m_copy;
    m_copy = (m_copy + 1) % static_cast<int>(HouseAdCopy::All().size());
    return copy;
}

// ---------------------------------------------------------------- start-up

void HouseAdService::Initialise() {
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    After(kStartSeconds, [this] {
        // NeverReady counts as started; only its loads fail. The flags are set before the handler
        // runs, so a banner it asks for is handled at once and not put aside.
        m_started = m_mode != HouseAdMode::StartFails;
        m_startReported = true;
        if (m_onInit) {
            m_onInit(m_started, m_started ? kStartMessage : kStartFailedMessage);
        }
        if (m_started) {
            // What is left of the gap of a video shown before this run.
            LoadVideo(StoredGapLeft());
            LoadInterstitial();
        }
        if (m_bannerWanted) {
            // Copied before the reset, which destroys the stored string, while ShowBannerAtBottom
            // takes its argument by reference.
            const std::string placement = *m_bannerWanted;
            m_bannerWanted.reset();
            ShowBannerAtBottom(placement);
        }
    });
}

void HouseAdService::SetInitFinishedHandler(AdSdk::InitHandler handler) {
    m_onInit = std::move(handler);
    // A handler set after the start was reported still hears of it.
    if (m_startReported && m_onInit) {
        m_onInit(m_started, m_started ? kStartMessage : kStartFailedMessage);
    }
}

void HouseAdService::SetBannerHandlers(AdSdk::EventHandler didShow, AdSdk::EventHandler didClick,
                                       AdSdk::EventHandler didRemove) {
    m_bannerDidShow = std::move(didShow);
    m_bannerDidClick = std::move(didClick);
    m_bannerDidRemove = std::move(didRemove);
}

void HouseAdService::SetRewardLoadHandlers(AdSdk::EventHandler success, AdSdk::EventHandler fail) {
    m_rewardLoadSuccess = std::move(success);
    m_rewardLoadFail = std::move(fail);
}

void HouseAdService::SetRewardHandlers(AdSdk::EventHandler willOpen, AdSdk::EventHandler didGiven,
                                       AdSdk::EventHandler didClose) {
    m_rewardWillOpen = std::move(willOpen);
    m_rewardDidGiven = std::move(didGiven);
    m_rewardDidClose = std::move(didClose);
}

void HouseAdService::SetInterstitialLoadHandlers(const std::string& placement,
                                                 AdSdk::EventHandler success,
                                                 AdSdk::EventHandler fail) {
    // One placement is kept at a time, and a later call replaces it. A load in progress reports
    // under the placement that is set when it finishes.
    m_interstitialPlacement = placement;
    m_intsLoadSuccess = std::move(success);
    m_intsLoadFail = std::move(fail);
}

void HouseAdService::SetInterstitialHandlers(AdSdk::EventHandler didShow,
                                             AdSdk::EventHandler didClose) {
    m_intsDidShow = std::move(didShow);
    m_intsDidClose = std::move(didClose);
}

// ---------------------------------------------------------------- loading

void HouseAdService::LoadVideo(float gapSeconds) {
    // A failed load is reported once and not tried again. m_videoLoading stays false, so
    // RewardVideoWait gives no value.
    if (m_mode != HouseAdMode::House) {
        After(kLoadSeconds, [this] { Call(m_rewardLoadFail, kVideoUnit, kNoFillMessage); });
        return;
    }
    const VideoWait share = DayShareWait();
    m_videoLoading = true;
    // The two waits overlap, so the longer one counts, plus the load time. A gap of 30 with 7200
    // seconds to midnight and the share used up gives 7201; with neither wait it is 1.
    m_videoDue = std::max(gapSeconds, share.seconds) + kLoadSeconds;
    m_videoDueTomorrow = share.untilTomorrow;
}

// A count stored under another day reads as zero, so nothing has to reset it at midnight.
int HouseAdService::ShownToday() const {
    const engine::PrefStore& prefs = engine().prefs();
    const long long today = engine().localClock().Now().DayNumber();
    return prefs.GetInt(kVideoDayKey, -1) == today ? prefs.GetInt(kVideoCountKey, 0) : 0;
}

// At 23:59:30 with the share used up this gives 30 seconds. A share of zero is used up from the
// start, so the wait then always runs to midnight.
VideoWait HouseAdService::DayShareWait() const {
    if (ShownToday() < m_pacing.videosPerDay) {
        return {};
    }
    const engine::LocalDateTime now = engine().localClock().Now();
    const long long midnight = engine::LocalDateTime::FromDayNumber(now.DayNumber() + 1).Seconds();
    return {static_cast<float>(midnight - now.Seconds()), true};
}

float HouseAdService::StoredGapLeft() const {
    const auto next = engine::LocalDateTime::Parse(engine().prefs().GetString(kNextVideoKey));
    // A missing or unreadable time means no gap is left.
    if (!next) {
        return 0;
    }
    // A clock set back must not hold the videos up for longer than one gap.
    const auto gap = static_cast<long long>(std::ceil(m_pacing.videoGapSeconds));
    // With a gap of 90 and a stored time of 10:01:30, 10:00:30 leaves 60 and 10:05:00 leaves 0. At
    // 09:00:30 the difference is 3660, which is cut to 90.
    const long long left = next->Seconds() - engine().localClock().Now().Seconds();
    return static_cast<float>(std::clamp(left, 0LL, gap));
}

void HouseAdService::CountVideoShown() {
    const engine::LocalDateTime now = engine().localClock().Now();
    engine::PrefStore& prefs = engine().prefs();
    const long long today = now.DayNumber();
    // Read before the new day is written below; afterwards yesterday's count would pass for
    // today's. If yesterday ended at 4, this video is stored as 1.
    const int shown = prefs.GetInt(kVideoDayKey, -1) == today ? prefs.GetInt(kVideoCountKey, 0) : 0;
    // Rounded up because the gap is added in whole seconds: 2.5 becomes 3, so the stored gap is
    // never shorter than the pacing asks.
    const auto gap = static_cast<long long>(std::ceil(m_pacing.videoGapSeconds));
    {
        engine::KeyValueStore::WriteBatch batch(prefs);
        prefs.SetString(kNextVideoKey, now.PlusSeconds(gap).ToString());
        prefs.SetInt(kVideoDayKey, static_cast<int>(now.DayNumber()));
        prefs.SetInt(kVideoCountKey, shown + 1);
    }
    prefs.Save();
}

// No value means that no video is coming, while a wait of zero means that one is ready. Callers
// must keep the two apart.
std::optional<VideoWait> HouseAdService::RewardVideoWait() const {
    if (!m_started || m_mode != HouseAdMode::House) {
        return std::nullopt;
    }
    if (m_videoReady) {
        // One shows at once unless a card is up, which covers every offer.
        return VideoWait{};
    }
    if (!m_videoLoading) {
        return std::nullopt;
    }
    return VideoWait{std::max(0.0f, m_videoDue), m_videoDueTomorrow};
}

void HouseAdService::LoadInterstitial() {
    After(kLoadSeconds, [this] {
        if (m_mode == HouseAdMode::House) {
            m_interstitialReady = true;
            Call(m_intsLoadSuccess, m_interstitialPlacement, "loaded");
        } else {
            Call(m_intsLoadFail, m_interstitialPlacement, kNoFillMessage);
        }
    });
}

// ---------------------------------------------------------------- adverts

bool HouseAdService::Busy() const {
    const HouseAdCard* card = m_card.get();
    // A closing card no longer counts, so the next advert may open while the last one is still
    // going away.
    return card != nullptr && !card->closing();
}

bool HouseAdService::IsInterstitialReady(const std::string& placement) const {
    return m_interstitialReady && placement == m_interstitialPlacement && !Busy();
}

void HouseAdService::ShowRewardVideo(const std::string& placement) {
    // One advert at a time, and only a loaded one.
    if (!IsRewardVideoReady()) {
        return;
    }
    m_videoReady = false;
    // The gap runs from the start of this one, while it plays.
    CountVideoShown();
    // Must follow CountVideoShown, because LoadVideo reads the day's share. With a share of 5, the
    // fifth video has to be counted already for the wait to run to midnight and not just to the
    // end of the gap.
    LoadVideo(m_pacing.videoGapSeconds);
    // The card's callbacks hold a reference that can read null, not a bare pointer, so they do
    // nothing if the service goes first.
    engine::Ref<HouseAdService> self = this;
    HouseAdCard& card = HouseAdCard::Open(
        HouseAdCard::Kind::Video, HouseAdCopy::All()[static_cast<std::size_t>(NextCopy())],
        m_pacing.videoSeconds,
        [self, placement] {
            if (HouseAdService* service = self.get()) {
                Call(service->m_rewardDidGiven, placement, "reward earned");
            }
        },
        [self, placement](bool finished) {
            if (HouseAdService* service = self.get()) {
                Call(service->m_rewardDidClose, placement,
                     finished ? "closed after the reward" : "closed early");
            }
        });
    // Set before the handler runs, so Busy already holds and a second advert asked for from it is
    // refused.
    m_card = &card;
    Call(m_rewardWillOpen, placement, "opening");
}

void HouseAdService::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialReady(placement)) {
        return;
    }
    m_interstitialReady = false;
    engine::Ref<HouseAdService> self = this;
    HouseAdCard& card = HouseAdCard::Open(
        HouseAdCard::Kind::Interstitial, HouseAdCopy::All()[static_cast<std::size_t>(NextCopy())],
        kInterstitialLockSeconds, nullptr, [self, placement](bool) {
            if (HouseAdService* service = self.get()) {
                Call(service->m_intsDidClose, placement, "closed");
                // The next load starts only after the card has reported its close, so no
                // interstitial is ready until kLoadSeconds later.
                service->LoadInterstitial();
            }
        });
    m_card = &card;
    Call(m_intsDidShow, placement, "shown");
}

void HouseAdService::ShowBannerAtBottom(const std::string& placement) {
    // Asked for before the start: it shows once the service has started.
    if (!m_startReported) {
        m_bannerWanted = placement;
        return;
    }
    // A banner needs a started service with something to show.
    if (!m_started || m_mode != HouseAdMode::House) {
        return;
    }
    // The strip is built once and reused after hiding, so its copy stays the same and the rotation
    // moves on only when a new strip is built.
    if (!m_banner) {
        engine::Ref<HouseAdService> self = this;
        engine::GameObject& strip = HouseBanner::Build(
            gameObject(), HouseAdCopy::All()[static_cast<std::size_t>(NextCopy())], [self] {
                if (HouseAdService* service = self.get()) {
                    // The placement is read at the time of the click, as a reused strip may since
                    // have been shown under another one.
                    Call(service->m_bannerDidClick, service->m_bannerPlacement, "clicked");
                }
            });
        m_banner = &strip;
    } else if (m_banner->activeSelf()) {
        // Already visible: the placement stays as it was and didShow is not called again.
        return;
    }
    m_bannerPlacement = placement;
    m_banner->SetActive(true);
    Call(m_bannerDidShow, placement, "shown");
}

void HouseAdService::HideBannerAtBottom() {
    // Also drops a banner still waiting for the start, which would otherwise appear after it was
    // hidden.
    m_bannerWanted.reset();
    if (engine::GameObject* strip = m_banner.get()) {
        strip->SetActive(false);
    }
}

void HouseAdService::RemoveBanner(const std::string& placement) {
    engine::GameObject* strip = m_banner.get();
    if (strip == nullptr || placement != m_bannerPlacement) {
        return;
    }
    engine::Destroy(strip);
    // Clearing the reference makes the next ShowBannerAtBottom build a new strip with the next
    // copy.
    m_banner = nullptr;
}
