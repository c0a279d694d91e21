/*
 * Builds two dialogs of the same shape: a header, a body text and one or two buttons along the
 * bottom. Both functions return the dialog's object at once; the player's choice comes later,
 * through the button's callback. The buttons hold the dialog by Ref and look it up when tapped.
 */
#include "play/game/level_panels.h"

#include "screens/kit/kit.h"

engine::GameObject& LevelPanels::ShowMessage(const std::string& headline, const std::string& text,
                                             const std::string& button,
                                             std::function<void()> onClick) {
    kit::Dialog& dialog = kit::Dialog::Open(kName, {600, 400});
    engine::GameObject& panel = dialog.panel();
    kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {470, 84})
                                  .At(kit::Anchor::Top, {0, 42});
    kit::Label(header, "Text", headline, kit::Style::Heading).At({0, 4});
    kit::Label(panel, "Text", text, kit::Style::Body).At({0, 30});
    engine::Ref<kit::Dialog> self = &dialog;
    // The dialog is told to close before onClick runs, and onClick runs even if the Ref gives
    // null. Pass a callable function: calling an empty std::function throws.
    kit::Button(panel, "BtNext", button, kit::ButtonKind::Primary, {360, 96})
        .At(kit::Anchor::Bottom, {0, 44})
        .OnClick([self, onClick = std::move(onClick)] {
            if (kit::Dialog* d = self.get()) {
                d->Close();
            }
            onClick();
        });
    return dialog.gameObject();
}

engine::GameObject& LevelPanels::AskToLeave(const std::string& reason,
                                            std::function<void()> onLeave) {
    kit::Dialog& dialog = kit::Dialog::Open(kLeaveName, {600, 420});
    engine::GameObject& panel = dialog.panel();
    kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {470, 84})
                                  .At(kit::Anchor::Top, {0, 42});
    kit::Label(header, "Text", kLeaveHeadline, kit::Style::Heading).At({0, 4});
    engine::Text& text =
        kit::Label(panel, "Text", reason, kit::Style::Body).Size({540, 60}).At({0, 40}).text();
    // The reason comes from the caller at any length, so its box is fixed at 540 of the panel's
    // 600.
    kit::ShrinkToFit(text, 20);
    engine::Ref<kit::Dialog> self = &dialog;
    // Each button is 250 wide and 135 off the middle, which leaves 20 between them and 40 to the
    // panel's sides.
    kit::Button(panel, "BtStay", "Stay", kit::ButtonKind::Primary, {250, 96})
        .At(kit::Anchor::Bottom, {-135, 44})
        .OnClick([self] {
            if (kit::Dialog* d = self.get()) {
                d->Close();
            }
        });
    kit::Button(panel, "BtLeave", "Leave", kit::ButtonKind::Secondary, {250, 96})
        .At(kit::Anchor::Bottom, {135, 44})
        .OnClick([self, onLeave = std::move(onLeave)] {
            if (kit::Dialog* d = self.get()) {
                d->Close();
            }
            onLeave();
        });
    return dialog.gameObject();
}
