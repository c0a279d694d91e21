/*
 * Shows a fixed privacy text in a kit dialog, with a close button, an OK button and, when an
 * address is given, a button that opens it in the browser. Open wraps each paragraph itself and
 * places one label per line, moving a running offset down the panel.
 */
#include "screens/dialogs/setting/privacy_note.h"

#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "screens/kit/kit.h"

using kit::Anchor;
using kit::Style;

namespace {

// The text is 520 wide in a panel of 620, which leaves 50 on each side when centred.
constexpr engine::Vector2 kPanelSize{620, 800};
constexpr float kTextWidth = 520;
constexpr float kTextTop = 110;

}  // namespace

const std::vector<std::string>& PrivacyNote::Paragraphs() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::string> paragraphs = {
        "Word Search keeps your game on this device only: the levels you have "
        "finished, your gold and props, the sentences in your book, your daily "
        "puzzles and the settings you chose.",
        "Nothing is sent anywhere. There is no account, no tracking and no "
        "upload; the game plays without a network.",
        "To erase it all, remove the game, or clear its storage in your phone's "
        "settings (in a browser, clear this site's data).",
    };
    return paragraphs;
}

void PrivacyNote::Open(const std::string& policyUrl) {
    kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
    engine::GameObject& panel = dialog.panel();
    kit::PictureView header =
        kit::Panel(panel, "Header", kit::PanelKind::Header, {420, 100}).At(Anchor::Top, {0, 44});
    kit::Label(header, "Text", "Privacy", Style::Heading).At({0, 4});
    engine::Ref<kit::Dialog> self = &dialog;
    const auto close = [self] {
        if (kit::Dialog* d = self.get()) {
            d->Close();
        }
    };
    kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
        .At(Anchor::TopRight, {8, 8})
        .OnClick(close);

    // Wrapping measures with the font size of the Body style, the style the labels use; change
    // both together or lines may overrun the width.
    const int fontSize = kit::StyleFor(Style::Body, kit::Surface::Light).fontSize;
    const float lineHeight = kit::LineHeight(Style::Body);
    float y = kTextTop;
    int n = 0;
    for (const std::string& paragraph : Paragraphs()) {
        // With line height h, a first paragraph of three lines sits at 110, 110 + h and 110 + 2h,
        // and the next starts at 110 + 3.5h. The line number runs on across paragraphs, so label
        // names stay unique.
        for (const std::string& line : kit::WrapLines(paragraph, fontSize, kTextWidth)) {
            kit::Label(panel, "Line" + std::to_string(n++), line, Style::Body)
                .Size({kTextWidth, lineHeight})
                .Align(engine::TextAlign::Left)
                .At(Anchor::Top, {0, -y});
            y += lineHeight;
        }
        y += lineHeight * 0.5f;
    }
    if (!policyUrl.empty()) {
        kit::Button(panel, "BtOnline", "Full policy online", kit::ButtonKind::Light, {400, 84})
            .At(Anchor::Bottom, {0, 150})
            .OnClick([policyUrl] {
                // The click holds its own copy of the address, as it comes after Open has
                // returned. A failure is only logged and the note stays open.
                if (!engine::Engine::Current().OpenUrl(policyUrl)) {
                    engine::Debug::LogWarning("----the privacy policy could not be opened----");
                }
            });
    }
    kit::Button(panel, "BtOk", "OK", kit::ButtonKind::Primary, {300, 84})
        .At(Anchor::Bottom, {0, 50})
        .OnClick(close);
}
