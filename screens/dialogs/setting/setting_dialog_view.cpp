/*
 * Builds the settings dialog anew each time the template is run, from the list of switches this
 * device offers. The length of that list decides the panel's height, and every position below the
 * ribbon follows from it. The rows' switches, faces and badges are stored in SettingDialog as
 * parallel vectors, so one row number finds all three. Clicks go to the component through a Ref
 * that is tested before use.
 */
#include "screens/dialogs/setting/setting_dialog_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "platform/engine/engine.h"
#include "screens/dialogs/setting/setting_dialog.h"
#include "screens/kit/kit.h"

using engine::GameObject;
using engine::Ref;
using kit::Anchor;
using kit::Style;

namespace {

constexpr float kPanelWidth = 600;
constexpr engine::Vector2 kSwitchSize{128, 72};
// The rows, from the panel's top edge: the first row's middle, the step from
// row to row, then the privacy button's middle under the last row and the
// room under it for the version line.
constexpr float kFirstRowBelowTop = 130;
constexpr float kRowPitch = 104;
constexpr float kPrivacyBelowLastRow = 120;
constexpr float kRoomBelowPrivacy = 140;
constexpr float kBadgeX = -220;
constexpr float kLabelLeft = -165;
// Room for the longest name in larger text.
constexpr float kLabelWidth = 300;
constexpr float kSwitchX = 200;

// The rows are unsigned, so there must be at least one: rows - 1 would wrap round at 0. Six rows
// give 130 + 104 * 5 = 650 for the last row's middle, and 650 + 120 + 140 = 910 in all.
float PanelHeight(std::size_t rows) {
    const float lastRow = kFirstRowBelowTop + kRowPitch * static_cast<float>(rows - 1);
    return lastRow + kPrivacyBelowLastRow + kRoomBelowPrivacy;
}

// One row of the column at height y: the icon in its badge (struck through
// while off), the name, and the switch.
engine::Image& SwitchRow(GameObject& panel, const SettingDialog::Switch& setting, float y,
                         std::function<void()> onClick) {
    // Make() finds this object again by the same name, the switch's name plus "Badge", so both
    // places must change together.
    GameObject& badge =
        kit::Picture(panel, setting.name + "Badge", "button/round", {80, 80}).At({kBadgeX, y});
    kit::Icon(badge, "Icon", setting.icon, 44).At({0, 2});
    // A row is built in its "on" look, with the strike hidden and the "switch/on" sprite;
    // SettingDialog::Start then brings in the stored value.
    kit::Picture(badge, "Strike", "icon/strike", {66, 66}).Active(false);
    // At() takes the label's middle, so half the width is added to keep its left edge at -165. Its
    // right edge falls at 135, just short of the switch, which starts at 200 - 64 = 136.
    kit::Label(panel, setting.name + "Text", setting.label, Style::Body)
        .Align(engine::TextAlign::Left)
        .Size({kLabelWidth, kit::LineHeight(Style::Body)})
        .At({kLabelLeft + kLabelWidth / 2, y});
    kit::PictureView face =
        kit::Picture(panel, setting.name, "switch/on", kSwitchSize).At({kSwitchX, y});
    face.object().AddComponent<engine::Button>().AddOnClick(std::move(onClick));
    return face.image();
}

}  // namespace

engine::Template SettingDialogView::Make() {
    return engine::Template(kName, [](GameObject* /*parent*/) -> GameObject& {
        // Asked for before the dialog opens, since the panel's size depends on how many there are.
        std::vector<SettingDialog::Switch> switches =
            SettingDialog::Switches(AudioManager::instance);
        const float height = PanelHeight(switches.size());
        kit::Dialog& dialog = kit::Dialog::Open(kName, {kPanelWidth, height});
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
        kit::Label(header, "Text", kit::Tr("settings.title"), Style::Heading).At({0, 4});
        kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
            .At(Anchor::TopRight, {8, 8})
            .OnClick(on(&SettingDialog::OnCloseButtonClick));

        // The height was taken above because the local list is emptied here; from now on the rows
        // read s.SwitchList.
        s.SwitchList = std::move(switches);
        s.SwitchSprites = {kit::NamedSprite("switch/on"), kit::NamedSprite("switch/off")};
        float y = height / 2 - kFirstRowBelowTop;
        for (std::size_t row = 0; row < s.SwitchList.size(); ++row, y -= kRowPitch) {
            // The row number is captured by value, so each switch keeps its own after the loop
            // moves on.
            s.SwitchFaces.emplace_back(&SwitchRow(panel, s.SwitchList[row], y, [self, row] {
                if (SettingDialog* target = self.get()) {
                    target->OnSwitchClick(row);
                }
            }));
            s.SwitchBadges.emplace_back(panel.FindChild(s.SwitchList[row].name + "Badge"));
        }
        // The loop leaves y one step below the last row, so a step is added back. With six rows y
        // ends at -299, the last row is at -195 and the button at -315, which is 140 above the
        // panel's bottom edge at -455.
        const float privacyY = y + kRowPitch - kPrivacyBelowLastRow;
        kit::Button(panel, "PrivacyObj", kit::Tr("settings.privacy"), kit::ButtonKind::Light,
                    {360, 84})
            .At({0, privacyY})
            .OnClick(on(&SettingDialog::OnPrivacyButtonClick));
        kit::Label(panel, "Version", kit::Tr("settings.version", {{"version", WS_GAME_VERSION}}),
                   Style::Caption)
            .At(Anchor::Bottom, {0, 34});
        dialog.OnReturn(on(&SettingDialog::OnCloseButtonClick));
        return root;
    });
}
