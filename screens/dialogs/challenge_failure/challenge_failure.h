#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class AdManager;
class DataManager;
class TemplateManager;

// The dialog of a challenge whose time ran out: try again, give up, or, on
// the first failure of a difficulty in a day, skip the level by watching a
// video. The game scene places a copy of the template when the time is up.
class ChallengeFailure : public engine::Component {
  public:
    engine::Ref<engine::GameObject> TryAgainButton;
    engine::Ref<engine::GameObject> SkipLevelButton;
    engine::Ref<engine::GameObject> GiveUpButton;
    // The dialog's panel, a row shorter when the skip is hidden.
    engine::Ref<engine::GameObject> Panel;

    void OnTryagainButtonClick();
    void OnSkipLevelButtonClick();
    void OnGiveupButtonClick();

    // Where the two other buttons go when the skip is not offered.
    static constexpr float kTryAgainY = -100;
    static constexpr float kGiveUpY = -200;
    // The pitch of the button rows.
    static constexpr float kRowPitch = 100;

  protected:
    // Finds the managers it works with, once.
    void Awake() override;
    // Offers the skip once a day per difficulty: the first failure marks the
    // day's reward of the difficulty as used.
    void Start() override;

  private:
    engine::Ref<DataManager> m_data;
    engine::Ref<AdManager> m_ads;
    engine::Ref<TemplateManager> m_templates;
    // A choice was made: later presses (and the return key) do nothing.
    bool m_chosen = false;
};
