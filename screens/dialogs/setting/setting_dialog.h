#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"

class AudioManager;

// The settings: the music and sound-effect switches, written through the
// audio manager at once, and the privacy policy opened in the system
// browser. The head bar's setting button places a copy of the template.
class SettingDialog : public engine::Component {
  public:
    // The two switches, each showing entry 0 of its pictures when on and
    // entry 1 when off.
    engine::Ref<engine::Image> MusicButton;
    engine::Ref<engine::Image> EffectButton;
    std::vector<engine::Sprite> MusicSprites;
    std::vector<engine::Sprite> EffectSprites;
    engine::Ref<engine::GameObject> PrivacyObj;

    bool m_musicState = true;
    bool m_effectSate = true;

    void OnMusicButtonClick();
    void OnEffectButtonClick();
    void OnPrivacyButtonClick();
    void OnCloseButtonClick();

    static constexpr float kSwitchY = 80;
    static constexpr engine::Vector2 kPrivacyAt{0, -120};

  protected:
    // Finds the audio manager, once.
    void Awake() override;
    // Shows the stored switches and lays the controls out.
    void Start() override;

  private:
    engine::Ref<AudioManager> m_audio;
    static void Show(const engine::Ref<engine::Image>& button,
                     const std::vector<engine::Sprite>& sprites, bool on);
};
