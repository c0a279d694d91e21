/*
 * Runs the settings dialog as a list of switches, each a pair of read and write functions, so the
 * dialog need not know what a switch controls. Start reads every switch into m_states and paints
 * it; a click flips the stored state, repaints the row and writes the new value. One row number
 * indexes the switches, states, faces and badges, so these lists must keep the same order.
 */
#include "screens/dialogs/setting/setting_dialog.h"

#include "analytics/service_settings.h"
#include "audio/audio_manager.h"
#include "platform/engine/engine.h"
#include "screens/dialogs/setting/privacy_note.h"
#include "screens/kit/comfort.h"
#include "screens/kit/dialog.h"
#include "screens/kit/texts.h"

// Music and sound come first, then vibration where the device has it, then the three comfort
// settings. The list has five or six rows, and LargerTextButton is row 2 or row 3, so a switch
// should be found by name and not by a fixed row.
std::vector<SettingDialog::Switch> SettingDialog::Switches(engine::Ref<AudioManager> audio) {
    // Each reads and writes through the audio manager found once, here.
    const auto read = [audio](bool (AudioManager::*get)() const) {
        // Without an audio manager a switch reads as off, and its write does nothing.
        return [audio, get] { return audio && (audio.get()->*get)(); };
    };
    const auto write = [audio](void (AudioManager::*set)(bool)) {
        return [audio, set](bool on) {
            if (AudioManager* manager = audio.get()) {
                (manager->*set)(on);
            }
        };
    };
    std::vector<Switch> list = {
        {"MusicButton", "icon/music", kit::Tr("settings.music"), read(&AudioManager::GetMusicState),
         write(&AudioManager::SetMusicState)},
        {"EffectButton", "icon/sound", kit::Tr("settings.sound"),
         read(&AudioManager::GetEffectState), write(&AudioManager::SetEffectState)},
    };
    // A switch that could change nothing is not offered.
    if (audio && audio->CanVibrate()) {
        list.push_back({"VibrationButton", "icon/vibrate", kit::Tr("settings.vibration"),
                        read(&AudioManager::GetVibrationState),
                        write(&AudioManager::SetVibrationState)});
    }
    // The comfort settings, kept and applied by the kit.
    const auto comfort = [](std::string name, std::string icon, std::string label,
                            kit::ComfortSetting setting) {
        // These go straight to the kit's settings and so work without an audio manager.
        return Switch{std::move(name), std::move(icon), std::move(label),
                      [setting] { return kit::Comfort::IsOn(setting); },
                      [setting](bool on) { kit::Comfort::Set(setting, on); }};
    };
    list.push_back(comfort("LargerTextButton", "icon/text", kit::Tr("settings.larger_text"),
                           kit::ComfortSetting::LargerText));
    list.push_back(comfort("ReducedMotionButton", "icon/motion", kit::Tr("settings.reduced_motion"),
                           kit::ComfortSetting::ReducedMotion));
    list.push_back(comfort("HighContrastButton", "icon/contrast", kit::Tr("settings.high_contrast"),
                           kit::ComfortSetting::HighContrast));
    return list;
}

void SettingDialog::Show(std::size_t row) {
    // Sprite 0 is the on picture and sprite 1 the off picture.
    const std::size_t picture = m_states[row] ? 0 : 1;
    if (row >= SwitchFaces.size() || picture >= SwitchSprites.size()) {
        return;
    }
    if (engine::Image* image = SwitchFaces[row].get()) {
        image->SetSprite(SwitchSprites[picture]);
    }
    // A badge is optional: a row without one has its face switched above and is then finished.
    engine::GameObject* badge = row < SwitchBadges.size() ? SwitchBadges[row].get() : nullptr;
    if (badge == nullptr) {
        return;
    }
    if (engine::GameObject* strike = badge->FindChild("Strike")) {
        strike->SetActive(!m_states[row]);
    }
    if (engine::GameObject* icon = badge->FindChild("Icon")) {
        if (auto* image = icon->GetComponent<engine::Image>()) {
            // Only the alpha changes, so the icon keeps its tint in both states.
            engine::Color c = image->color();
            c.a = m_states[row] ? 1.0f : kOffIconAlpha;
            image->SetColor(c);
        }
    }
}

void SettingDialog::Start() {
    m_states.clear();
    for (std::size_t row = 0; row < SwitchList.size(); ++row) {
        // The state is stored before Show, which reads it from m_states.
        m_states.push_back(SwitchList[row].read());
        Show(row);
    }
}

void SettingDialog::OnSwitchClick(std::size_t row) {
    // Until Start has filled m_states it is empty, so a click that comes earlier is ignored.
    if (row >= m_states.size()) {
        return;
    }
    // Flips the stored state without reading the setting again. If row 1 was on, it becomes false,
    // the off sprite is shown and false is written.
    m_states[row] = !m_states[row];
    Show(row);
    SwitchList[row].write(m_states[row]);
}

void SettingDialog::OnPrivacyButtonClick() {
    // A setting of the data folder, read when asked for, so that a changed
    // address needs no new build.
    const ServiceSettings settings = ServiceSettings::Load(engine().dataFolder());
    // An empty address still opens the note, just without its online button.
    PrivacyNote::Open(settings.privacyPolicyUrl);
}

void SettingDialog::OnCloseButtonClick() {
    // A kit dialog is closed through its own Close; an object without that component is destroyed
    // directly.
    if (auto* dialog = gameObject().GetComponent<kit::Dialog>()) {
        dialog->Close();
    } else {
        engine::Destroy(&gameObject());
    }
}
