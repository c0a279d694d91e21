/*
 * Builds a one-button dialog from the kit's parts and returns its object. The callback is moved
 * into the button's handler and runs there once the dialog has been told to close.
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
    // The handler keeps only a reference, checked at the click, because the dialog may already be
    // gone by then.
    engine::Ref<kit::Dialog> self = &dialog;
    kit::Button(panel, "BtNext", button, kit::ButtonKind::Primary, {360, 96})
        .At(kit::Anchor::Bottom, {0, 44})
        .OnClick([self, onClick = std::move(onClick)] {
            if (kit::Dialog* d = self.get()) {
                d->Close();
            }
            // Needs a real callable: an empty std::function throws when called.
            onClick();
        });
    return dialog.gameObject();
}
