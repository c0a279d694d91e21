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
    chip.SetAmount(amount);
    return chip;
}

void GoldChip::SetAmount(int amount) {
    amount_ = amount;
    if (engine::Text* text = text_.get()) {
        text->SetText(std::to_string(amount));
    }
}

void GoldChip::Follow(Notification& changed, std::function<int()> read) {
    SetAmount(read());
    changed.Subscribe(*this, [this, read = std::move(read)] { SetAmount(read()); });
}

}  // namespace kit
