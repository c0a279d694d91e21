#include "screens/dialogs/setting/setting_dialog_view.h"

#include <string>

#include "platform/engine/engine.h"
#include "screens/dialogs/setting/setting_dialog.h"
#include "screens/kit/kit.h"

using engine::GameObject;
using engine::Ref;
using kit::Anchor;
using kit::Style;

namespace {

constexpr engine::Vector2 kPanelSize{560, 560};
constexpr engine::Vector2 kSwitchSize{128, 72};
constexpr float kColumnX = 120;

// One switch column: its icon, the switch and its name under it.
engine::Image& Switch(GameObject& panel, const char* name, const char* icon, const char* label,
                      float x, std::function<void()> onClick) {
    GameObject& badge = kit::Picture(panel, std::string(name) + "Badge", "button/round", {88, 88})
                            .At({x, SettingDialog::kSwitchY + 90});
    kit::Icon(badge, "Icon", icon, 48).At({0, 2});
    kit::PictureView face =
        kit::Picture(panel, name, "switch/on", kSwitchSize).At({x, SettingDialog::kSwitchY});
    face.object().AddComponent<engine::Button>().AddOnClick(std::move(onClick));
    kit::Label(panel, std::string(name) + "Text", label, Style::Body)
        .At({x, SettingDialog::kSwitchY - 64});
    return face.image();
}

}  // namespace

engine::Template SettingDialogView::Make() {
    return engine::Template(kName, [](GameObject* /*parent*/) -> GameObject& {
        kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
        GameObject& root = dialog.gameObject();
        GameObject& panel = dialog.panel();
        auto& s = root.AddComponent<SettingDialog>();
        Ref<SettingDialog> self = &s;
        const auto on = [self](void (SettingDialog::*handler)()) {
            return [self, handler] {
                if (SettingDialog* target = self.get()) {
                    (target->*handler)();
                }
            };
        };

        kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {420, 100})
                                      .At(Anchor::Top, {0, 44});
        kit::Label(header, "Text", "Settings", Style::Heading).At({0, 4});
        kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
            .At(Anchor::TopRight, {8, 8})
            .OnClick(on(&SettingDialog::OnCloseButtonClick));

        const std::vector<engine::Sprite> faces = {kit::NamedSprite("switch/on"),
                                                   kit::NamedSprite("switch/off")};
        s.MusicButton = &Switch(panel, "MusicButton", "icon/music", "Music", -kColumnX,
                                on(&SettingDialog::OnMusicButtonClick));
        s.EffectButton = &Switch(panel, "EffectButton", "icon/sound", "Sound", kColumnX,
                                 on(&SettingDialog::OnEffectButtonClick));
        s.MusicSprites = faces;
        s.EffectSprites = faces;

        s.PrivacyObj =
            &kit::Button(panel, "PrivacyObj", "Privacy Policy", kit::ButtonKind::Light, {360, 84})
                 .At({SettingDialog::kPrivacyAt.x, SettingDialog::kPrivacyAt.y})
                 .OnClick(on(&SettingDialog::OnPrivacyButtonClick))
                 .object();
        kit::Label(panel, "Version", "Word Search " WS_GAME_VERSION, Style::Caption)
            .At(Anchor::Bottom, {0, 34});
        dialog.OnReturn(on(&SettingDialog::OnCloseButtonClick));
        return root;
    });
}
