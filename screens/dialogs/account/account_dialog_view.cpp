#include "screens/dialogs/account/account_dialog_view.h"

#include <string>

#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/kit/kit.h"
#include "screens/shell/video_offer_gate.h"

using art::Palette;
using engine::GameObject;
using engine::Ref;
using kit::Anchor;
using kit::Style;

namespace {

constexpr engine::Vector2 kPanelSize{620, 820};
// The panel sits a little low, so that the ribbon over its top edge stays
// clear of the head bar; the stars land in the card, under the ribbon.
constexpr float kPanelY = -90;
constexpr float kTopEdge = kPanelY + kPanelSize.y / 2;

// Rows of a mode panel, from the top of the panel down.
constexpr float kLevelY = 152;
constexpr float kGoldY = 60;
constexpr float kMiddleY = -56;
constexpr float kVideoY = -186;
constexpr float kNextY = -302;
// Where the double-gold button's coin sits, right of its middle.
constexpr float kVideoCoinX = 62;

using Handler = void (AccountDialog::*)();

std::function<void()> On(const Ref<AccountDialog>& self, Handler handler) {
    return [self, handler] {
        if (AccountDialog* d = self.get()) {
            (d->*handler)();
        }
    };
}

// The parts every settlement panel has: its level line, the gold card, the double gold video
// and the way on.
SettlementPanel ModePanel(GameObject& dialogPart, const char* name, const Ref<AccountDialog>& self,
                          Handler next, const char* nextName) {
    SettlementPanel out;
    GameObject& panel = kit::Node(dialogPart, name).Stretch();
    out.root = &panel;
    out.level = &kit::Label(panel, "LevelText", "Level 1", Style::Title).At({0, kLevelY}).text();

    kit::PictureView card = kit::Panel(panel, "GoldCard", kit::PanelKind::Rounded, {300, 96})
                                .At({0, kGoldY})
                                .Tint(Palette::kCell);
    kit::Icon(card, "Coin", "icon/coin", 72).At(Anchor::Left, {22, 0});
    out.gold = &kit::Label(card, "GoldText", "+ 0", Style::Number).At({36, 0}).text();

    kit::ButtonView video =
        kit::Button(panel, "BtVideo", "+ 0", kit::ButtonKind::Warm, {420, 92}, "icon/video")
            .At({0, kVideoY})
            .OnClick(On(self, &AccountDialog::OnVideoButtonClick));
    // The doubled gold reads with its coin, the two in the button's middle:
    // the amount ends just left of the coin.
    kit::Icon(video, "Coin", "icon/coin", 48).At({kVideoCoinX, 2});
    out.video = video.label();
    VideoOfferGate::Attach(video.object(), kit::ButtonKind::Warm);
    if (engine::Text* amount = out.video.get()) {
        constexpr float kWidth = 246;
        amount->SetAlignment(engine::TextAlign::Right);
        amount->transform().SetSize({kWidth, amount->transform().size().y});
        kit::Place(amount->gameObject(), Anchor::Centre, {kVideoCoinX - 32 - kWidth / 2, 3});
    }

    kit::ButtonView go = kit::Button(panel, nextName, "Continue", kit::ButtonKind::Primary)
                             .At({0, kNextY})
                             .OnClick(On(self, next));
    out.next = go.label();
    return out;
}

// The gift bar: a track, its filled part ("Slider"), the count on it and
// the gift at its end.
void BuildGiftBar(SettlementPanel& panel, const char* caption) {
    GameObject& row = kit::Node(*panel.root, "GiftBar", {520, 110}).At({0, kMiddleY});
    kit::Label(row, "Caption", caption, Style::Caption).At(Anchor::Left, {10, 42});
    kit::Picture(row, "Track", "bar/track", {400, 40}).At({-50, -4}).Tint(Palette::kInk);
    panel.giftSlider = &kit::Picture(row, "Slider", "bar/fill", {400, 40})
                            .At({-50, -4})
                            .Filled(engine::FillMethod::Horizontal, 0)
                            .image();
    panel.giftText = &kit::Label(row, "Text", "0/10", Style::Body)
                          .Tint(Palette::kPrimaryDark)
                          .At({120, 42})
                          .text();
    panel.giftImage = &kit::Picture(row, "GiftImage", "box/light", {104, 104}).At({205, 6}).image();
}

void BuildFrame(AccountDialog& d, GameObject& root, GameObject& dialogPart) {
    // Behind the stars, shown when the ribbon has popped.
    d.TopLight = &kit::Picture(root, "TopLight", "effect/light", {260, 260})
                      .At({0, AccountDialog::kTopImagesEnd + 12})
                      .Tint(Palette::kGold)
                      .object();
    GameObject& stars =
        kit::Node(root, "TopImages", {360, 140}).At({0, AccountDialog::kTopImagesEnd});
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const float size = middle ? 132.0f : 100.0f;
        GameObject& star = kit::Icon(stars, "Star_" + std::to_string(i), "star/gold", size)
                               .At({static_cast<float>(i - 1) * 124, middle ? 18.0f : -6.0f})
                               .Turn(static_cast<float>(1 - i) * 12)
                               .object();
        // The glint each star pops with.
        kit::Picture(star, "Sparkle", "effect/sparkle", {size * 1.2f, size * 1.2f})
            .Tint(Palette::kGold)
            .Active(false);
        d.Stars.emplace_back(&star);
    }
    d.TopImages = &stars;

    GameObject& horns =
        kit::Node(root, "HornPart", {520, 120}).At({0, AccountDialog::kTopImagesEnd});
    for (const float x : {-225.0f, 225.0f}) {
        kit::Picture(horns, x < 0 ? "SparkleLeft" : "SparkleRight", "effect/sparkle", {56, 56})
            .At({x, 0})
            .Tint(Palette::kGold);
    }
    d.HornPart = &horns;

    kit::PictureView ribbon =
        kit::Panel(root, "TopPart", kit::PanelKind::Header, {480, 104}).At({0, kTopEdge});
    // A size at which the longest title ("Sentence Collected") keeps clear of
    // the ribbon's rounded ends.
    d.TitleText = &kit::Label(ribbon, "Text", "Level Complete", Style::Heading)
                       .FontSize(40)
                       .At({0, 6})
                       .text();
    d.TopPart = &ribbon.object();
    d.DialogPart = &dialogPart;
}

}  // namespace

engine::Template AccountDialogView::Make() {
    return engine::Template(kName, [](GameObject* /*parent*/) -> GameObject& {
        kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
        // The settlement scales its panel by its own steps.
        dialog.LeavePanelScale();
        GameObject& root = dialog.gameObject();
        GameObject& dialogPart = dialog.panel();
        dialogPart.SetName("DialogPart");
        kit::Place(dialogPart, Anchor::Centre, {0, kPanelY});
        auto& d = root.AddComponent<AccountDialog>();
        Ref<AccountDialog> self = &d;
        BuildFrame(d, root, dialogPart);
        // The ribbon and the panel shrink together on a low canvas (the stars
        // fly in from above it).
        dialog.FitWholeDialog({d.TopPart});

        d.LevelFinish =
            ModePanel(dialogPart, "LevelFinish", self, &AccountDialog::OnNextButtonClick, "BtNext");
        BuildGiftBar(d.LevelFinish, "Next gift");

        d.ThemesFinish = ModePanel(dialogPart, "ThemesFinish", self,
                                   &AccountDialog::OnNextButtonClick, "BtNext");
        BuildGiftBar(d.ThemesFinish, "Theme chest");
        d.TOpenGiftSprite = kit::NamedSprite("box/open");

        d.InfiniteFinish = ModePanel(dialogPart, "InfiniteFinish", self,
                                     &AccountDialog::OnNextButtonClick, "BtNext");
        GameObject& endless =
            kit::Panel(*d.InfiniteFinish.root, "Endless", kit::PanelKind::Rounded, {440, 90})
                .At({0, kMiddleY})
                .Tint(Palette::kCell);
        kit::Icon(endless, "Icon", "icon/play", 44)
            .At(kit::Anchor::Left, {30, 0})
            .Tint(Palette::kPrimary);
        kit::Label(endless, "Text", "Another puzzle is ready", Style::Body).At({24, 0});

        d.ChallengeFinish = ModePanel(dialogPart, "ChallengeFinish", self,
                                      &AccountDialog::OnChallengeContinueClick, "BtContinue");
        // The challenge's heading stays; its time shows where the others show the gift bar.
        if (engine::Text* level = d.ChallengeFinish.level.get()) {
            level->SetText("Daily Challenge");
        }
        d.ChallengeFinish.level = nullptr;
        GameObject& time =
            kit::Panel(*d.ChallengeFinish.root, "Time", kit::PanelKind::Rounded, {300, 90})
                .At({0, kMiddleY})
                .Tint(Palette::kCell);
        kit::Icon(time, "Timer", "icon/timer", 56)
            .At(Anchor::Left, {28, 0})
            .Tint(Palette::kInkMuted);
        d.CTimeText = &kit::Label(time, "CTimeText", "00:00", Style::Number).At({30, 0}).text();
        // Between the time and the video button.
        kit::LabelView note = kit::Label(*d.ChallengeFinish.root, "GoldNote",
                                         AccountDialog::kUsedChallengeNote, Style::Caption)
                                  .Size({540, 34})
                                  .At({0, (kMiddleY - 45 + kVideoY + 46) / 2});
        note.object().SetActive(false);
        d.ChallengeGoldNote = &note.object();

        for (const SettlementPanel* panel :
             {&d.LevelFinish, &d.ThemesFinish, &d.InfiniteFinish, &d.ChallengeFinish}) {
            panel->root->SetActive(false);
        }
        // The return key moves on, as the panel's main button does.
        dialog.OnReturn([self] {
            if (AccountDialog* a = self.get()) {
                a->OnNextButtonClick();
            }
        });
        return root;
    });
}
