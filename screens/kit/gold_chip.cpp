/*
 * Builds the chip from kit widgets and keeps its number current: Create lays out coin and label,
 * and both it and Follow hand amounts to SetAmount, which stores them and rewrites the label
 * through Format.
 */
#include "screens/kit/gold_chip.h"

#include "platform/art/palette.h"
#include "screens/kit/widgets.h"

namespace kit {

GoldChip& GoldChip::Create(engine::GameObject& parent, std::string name, int amount) {
    PictureView pill = Panel(parent, std::move(name), PanelKind::Glass, {kWidth, kHeight});
    engine::GameObject& node = pill.object();
    Icon(node, "Coin", "icon/coin", kHeight - 12).At(Anchor::Left, {6, 0});
    auto& chip = node.AddComponent<GoldChip>();
    chip.text_ = &Label(node, "Text", "", Style::Number)
                      .FontSize(static_cast<int>(kHeight * 0.55f))
                      .Size({kWidth - kHeight - 12, kHeight})
                      .At(Anchor::Right, {-12, 0})
                      .Align(engine::TextAlign::Right)
                      .Tint(art::Palette::kGold)
                      .text();
    // Needs text_ set above; without it the label would stay empty.
    chip.SetAmount(amount);
    return chip;
}

std::string GoldChip::Format(int amount) {
    // Widened before negating, because the lowest int has no positive int counterpart.
    const std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount)
                                                         : static_cast<long long>(amount));
    std::string out = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // With "1250", three digits remain at i = 1, giving "1,250"; i > 0 keeps "250" from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

void GoldChip::SetAmount(int amount) {
    amount_ = amount;
    if (engine::Text* text = text_.get()) {
        text->SetText(Format(amount));
    }
}

void GoldChip::Follow(engine::Notification& changed, std::function<int()> read) {
    // Shows the present value at once, and must run before read is moved into the handler.
    SetAmount(read());
    changed.Subscribe(*this, [this, read = std::move(read)] { SetAmount(read()); });
}

}  // namespace kit
