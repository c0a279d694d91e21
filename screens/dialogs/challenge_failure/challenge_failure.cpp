/*
 * Runs the choices offered when a challenge has failed. On start, the stored flag for the
 * challenge's difficulty decides between the full layout and a shorter one without the skip.
 * Trying again and giving up share m_chosen, so the first press shuts out the rest, and each loads
 * its scene from the callback handed to the interstitial. The skip opens a reward dialog as a
 * video offer and leaves the other choices live.
 */
#include "screens/dialogs/challenge_failure/challenge_failure.h"

#include "ads/ad_manager.h"
#include "ads/ad_placements.h"
#include "data/data_manager.h"
#include "data/goods_type.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"

namespace {

void LoadIfPresent(const char* name) {
    if (engine::Engine::Current().scenes().Has(name)) {
        engine::SceneManager::LoadScene(name);
    } else {
        engine::Debug::LogError(std::string("----no scene named ") + name + "----");
    }
}

void MoveToHeight(const engine::Ref<engine::GameObject>& object, float y) {
    if (engine::GameObject* o = object.get()) {
        engine::Vector3 p = o->transform().localPosition();
        p.y = y;
        o->transform().SetLocalPosition(p);
    }
}

}  // namespace

void ChallengeFailure::Awake() {
    m_data = DataManager::instance;
    m_ads = AdManager::instance;
    m_templates = TemplateManager::instance;
}

void ChallengeFailure::Start() {
    DataManager& data = *m_data;
    const LevelDifficulty d = data.GetChallengeLevelInfo().m_difficulty;
    if (data.GetChallengeDifficutyIsReward(d)) {
        if (engine::GameObject* skip = SkipLevelButton.get()) {
            skip->SetActive(false);
        }
        MoveToHeight(TryAgainButton, kTryAgainY);
        MoveToHeight(GiveUpButton, kGiveUpY);
        if (engine::GameObject* panel = Panel.get()) {
            const engine::Vector2 size = panel->transform().size();
            // The panel gives up the hidden button's row: a height of 700 becomes 600.
            panel->transform().SetSize({size.x, size.y - kRowPitch});
        }
    } else {
        // Set after the check, so this showing keeps the skip button while a later one that reads
        // the flag as true drops it.
        data.SetChallengeDifficutyIsReward(d, true);
    }
}

void ChallengeFailure::OnTryagainButtonClick() {
    if (m_chosen) {
        return;
    }
    // Set before the advert call, because the scene loads only in the callback and a second press
    // until then would ask for another interstitial.
    m_chosen = true;
    m_ads->ShowInterstitialFor(AdRule{}, [] { LoadIfPresent(SceneBase::kGameScene); });
}

void ChallengeFailure::OnGiveupButtonClick() {
    if (m_chosen) {
        return;
    }
    m_chosen = true;
    m_ads->ShowInterstitialFor(AdRule{}, [] { LoadIfPresent("HomeScene"); });
}

void ChallengeFailure::OnSkipLevelButtonClick() {
    if (m_chosen) {
        return;
    }
    RewardDialog* offer = m_templates->RewardDialogTemplate.Instantiate();
    if (offer == nullptr) {
        return;
    }
    engine::Ref<RewardDialog> self = offer;
    offer->SetVedioDialogShow(GoodsType::SkipLevel, 1, AdPlacements::kPass, [self] {
        if (RewardDialog* d = self.get()) {
            d->Hide();
        }
    });
}
