#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"

class AudioManager;

// The settings: a column of on/off switches (music, sound effects, the found
// word's vibration where the device has one, larger text, reduced motion and
// high contrast), each written at once where it is kept and applied at once,
// and the privacy note shown in the game. The head
// bar's setting button places a copy of the template.
class SettingDialog : public engine::Component {
  public:
    // One switch of the column: its object's name ("MusicButton"), its icon
    // and label, and how its value is read and stored.
    struct Switch {
        std::string name;
        std::string icon;
        std::string label;
        std::function<bool()> read;
        std::function<void(bool)> write;
    };

    // The switches this device offers, top to bottom, over the game's audio
    // manager; a new setting is one more entry here.
    static std::vector<Switch> Switches(engine::Ref<AudioManager> audio);

    // The switches shown, in the order of their rows, and the object showing
    // each (entry 0 of SwitchSprites when on, entry 1 when off).
    std::vector<Switch> SwitchList;
    std::vector<engine::Ref<engine::Image>> SwitchFaces;
    // The badge over each switch's icon: the icon dimmed and struck through
    // ("Strike") while the switch is off.
    std::vector<engine::Ref<engine::GameObject>> SwitchBadges;
    std::vector<engine::Sprite> SwitchSprites;

    void OnSwitchClick(std::size_t row);
    // How bright a switched-off icon stays.
    static constexpr float kOffIconAlpha = 0.45f;

    void OnPrivacyButtonClick();
    void OnCloseButtonClick();

  protected:
    // Shows the stored value of every switch.
    void Start() override;

  private:
    void Show(std::size_t row);

    std::vector<bool> m_states;
};
