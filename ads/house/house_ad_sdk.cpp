/*
 * Forwards the advertising interface to a service component that lives in the scene tree. The
 * constructor builds that service, and every call then looks it up again through m_service,
 * because the engine can take the root down before this owner goes. Once the reference reads null,
 * commands do nothing and queries answer that no advert is ready and none is coming.
 */
#include "ads/house/house_ad_sdk.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

// The service and its root exist from here on, but nothing loads until Initialise, so handlers can
// be set in between.
HouseAdSdk::HouseAdSdk(HouseAdMode mode, AdPacing pacing)
    : m_service(&HouseAdService::Create(mode, pacing)) {}

HouseAdSdk::~HouseAdSdk() {
    // At the end of a run the engine takes the root down itself.
    if (HouseAdService* service = m_service.get(); service && engine::Engine::TryCurrent()) {
        // Destroys the whole root and not just the component, since the banner strip is built
        // under it.
        engine::Destroy(&service->gameObject());
    }
}

// The zone is ignored. A repeated call has no effect, because the service keeps its own
// started-once flag.
void HouseAdSdk::Initialise(int /*zone*/) {
    if (HouseAdService* s = m_service.get()) {
        s->Initialise();
    }
}

// If the start has already been reported, the handler runs inside this call, so whatever it uses
// must be ready beforehand.
void HouseAdSdk::SetInitFinishedHandler(InitHandler onFinished) {
    if (HouseAdService* s = m_service.get()) {
        s->SetInitFinishedHandler(std::move(onFinished));
    }
}

void HouseAdSdk::SetBannerHandlers(EventHandler didShow, EventHandler didClick,
                                   EventHandler didRemove) {
    if (HouseAdService* s = m_service.get()) {
        s->SetBannerHandlers(std::move(didShow), std::move(didClick), std::move(didRemove));
    }
}

void HouseAdSdk::SetRewardLoadHandlers(EventHandler success, EventHandler fail) {
    if (HouseAdService* s = m_service.get()) {
        s->SetRewardLoadHandlers(std::move(success), std::move(fail));
    }
}

void HouseAdSdk::SetRewardHandlers(EventHandler willOpen, EventHandler didGiven,
                                   EventHandler didClose) {
    if (HouseAdService* s = m_service.get()) {
        s->SetRewardHandlers(std::move(willOpen), std::move(didGiven), std::move(didClose));
    }
}

void HouseAdSdk::SetInterstitialLoadHandlers(const std::string& placement, EventHandler success,
                                             EventHandler fail) {
    if (HouseAdService* s = m_service.get()) {
        s->SetInterstitialLoadHandlers(placement, std::move(success), std::move(fail));
    }
}

void HouseAdSdk::SetInterstitialHandlers(EventHandler didShow, EventHandler didClose) {
    if (HouseAdService* s = m_service.get()) {
        s->SetInterstitialHandlers(std::move(didShow), std::move(didClose));
    }
}

bool HouseAdSdk::IsRewardVideoReady() {
    const HouseAdService* s = m_service.get();
    return s != nullptr && s->IsRewardVideoReady();
}

// No value can mean two things: the service is gone, or it has no video on its way.
std::optional<VideoWait> HouseAdSdk::RewardVideoWait() {
    const HouseAdService* s = m_service.get();
    return s != nullptr ? s->RewardVideoWait() : std::nullopt;
}

void HouseAdSdk::ShowRewardVideo(const std::string& placement) {
    if (HouseAdService* s = m_service.get()) {
        s->ShowRewardVideo(placement);
    }
}

bool HouseAdSdk::IsInterstitialReady(const std::string& placement) {
    const HouseAdService* s = m_service.get();
    return s != nullptr && s->IsInterstitialReady(placement);
}

void HouseAdSdk::ShowInterstitial(const std::string& placement) {
    if (HouseAdService* s = m_service.get()) {
        s->ShowInterstitial(placement);
    }
}

// A request made before the start is reported is remembered by the service and carried out then.
void HouseAdSdk::ShowBannerAtBottom(const std::string& placement) {
    if (HouseAdService* s = m_service.get()) {
        s->ShowBannerAtBottom(placement);
    }
}

void HouseAdSdk::HideBannerAtBottom() {
    if (HouseAdService* s = m_service.get()) {
        s->HideBannerAtBottom();
    }
}

// Only the placement the banner was last shown under removes it; for another one the strip stays.
void HouseAdSdk::RemoveBanner(const std::string& placement) {
    if (HouseAdService* s = m_service.get()) {
        s->RemoveBanner(placement);
    }
}
