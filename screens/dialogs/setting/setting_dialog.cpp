#include "screens/dialogs/setting/setting_dialog.h"

#include "analytics/service_settings.h"
#include "audio/audio_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "screens/kit/dialog.h"

void SettingDialog::Show(const engine::Ref<engine::Image>& button,
                         const std::vector<engine::Sprite>& sprites, bool on) {
    const std::size_t picture = on ? 0 : 1;
    if (engine::Image* image = button.get(); image != nullptr && picture < sprites.size()) {
        image->SetSprite(sprites[picture]);
    }
}

void SettingDialog::Awake() {
    m_audio = AudioManager::instance;
}

void SettingDialog::Start() {
    AudioManager& audio = *m_audio;
    m_musicState = audio.GetMusicState();
    Show(MusicButton, MusicSprites, m_musicState);
    m_effectSate = audio.GetEffectState();
    Show(EffectButton, EffectSprites, m_effectSate);
    if (engine::GameObject* privacy = PrivacyObj.get()) {
        privacy->transform().SetLocalPosition({kPrivacyAt.x, kPrivacyAt.y, 0});
    }
    for (const auto& button : {MusicButton, EffectButton}) {
        if (engine::Image* image = button.get()) {
            engine::Vector3 p = image->gameObject().transform().localPosition();
            p.y = kSwitchY;
            image->gameObject().transform().SetLocalPosition(p);
        }
    }
}

void SettingDialog::OnMusicButtonClick() {
    m_musicState = !m_musicState;
    Show(MusicButton, MusicSprites, m_musicState);
    m_audio->SetMusicState(m_musicState);
}

void SettingDialog::OnEffectButtonClick() {
    m_effectSate = !m_effectSate;
    Show(EffectButton, EffectSprites, m_effectSate);
    m_audio->SetEffectState(m_effectSate);
}

void SettingDialog::OnPrivacyButtonClick() {
    // A setting of the data folder, read when asked for, so that a changed
    // address needs no new build.
    const ServiceSettings settings = ServiceSettings::Load(engine().dataFolder());
    if (!engine().OpenUrl(settings.privacyPolicyUrl)) {
        engine::Debug::LogWarning("----the privacy policy could not be opened----");
    }
}

void SettingDialog::OnCloseButtonClick() {
    if (auto* dialog = gameObject().GetComponent<kit::Dialog>()) {
        dialog->Close();
    } else {
        engine::Destroy(&gameObject());
    }
}
