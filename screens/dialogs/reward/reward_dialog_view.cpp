/*
 * Builds the object tree of the reward dialog and hands its pieces to a RewardDialog component,
 * which later fills and switches them. Make returns a template whose builder opens a kit dialog,
 * adds the component and runs the three Build helpers, each storing the pieces it creates in the
 * component's public fields. InstallRewardDialogTemplates stores that template and gives the
 * advert manager two callbacks. The one for a watched video hides the waiting offer, records the
 * reward as owed, shows the reward face and settles the debt when the dialog's continuation runs.
 */
#include "screens/dialogs/reward/reward_dialog_view.h"

#include <string>
#include <utility>

#include "ads/ad_manager.h"
#include "ads/ad_placements.h"
#include "data/data_manager.h"
#include "platform/art/palette.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "screens/kit/kit.h"
#include "screens/kit/toast.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"
#include "screens/shell/video_offer_gate.h"

using art::Palette;
using engine::GameObject;
using engine::Ref;

namespace {

constexpr engine::Vector2 kPanelSize{620, 660};

// A name the sprite store does not know still gives a sprite that carries the name, so a missing
// picture does not stop the dialog from being built.
engine::Sprite SpriteNamed(std::string_view name) {
    if (auto sprite = engine::Engine::Current().sprites().Get(name)) {
        return *sprite;
    }
    return engine::Sprite{std::string(name), {}};
}

// A prop or gold picture on its warm disc ("Badge"); the image is the
// returned picture, white for the prop icons.
engine::Image& BadgedPicture(GameObject& parent, std::string name, float badge, float icon) {
    // The disc and the icon share one group, so a caller places both by moving the parent of the
    // returned image. The icon sits 3% of the disc's size above its centre: 4.8 units on the
    // theme's 160 disc.
    GameObject& group = kit::Node(parent, std::move(name), {badge, badge});
    kit::Picture(group, "Badge", "button/round", {badge, badge});
    return kit::Icon(group, "Image", "icon/coin", icon).At({0, badge * 0.03f}).image();
}

void BuildTheme(RewardDialog& d, GameObject& panel) {
    GameObject& theme = kit::Node(panel, "ThemeReward", {560, 380}).At({0, 40});
    kit::Picture(theme, "Glow", "effect/light", {340, 340}).At({0, 30}).Tint(Palette::kGold);
    d.ThemeGoodsImage = &BadgedPicture(theme, "Goods", 160, 110);
    // The image's parent is the group made by BadgedPicture; moving the image itself would slide
    // the icon off its disc.
    d.ThemeGoodsImage->gameObject().parent()->transform().SetLocalPosition({0, 30, 0});
    d.ThemeGoodsText =
        &kit::Label(theme, "Text", kit::Tr("reward.count", {{"n", 1}}), kit::Style::Number)
             .At({0, -120})
             .text();
    // These are picked by position, and the order differs from that of GoodObjects, which runs
    // Magic, Remind, Hint. An index into one list does not fit the other.
    d.ThemeGoodsSprites = {SpriteNamed("icon/coin"), SpriteNamed("icon/hint"),
                           SpriteNamed("icon/remind"), SpriteNamed("icon/magic")};
    d.ThemeReward = &theme;
}

void BuildOrdinary(RewardDialog& d, GameObject& panel) {
    GameObject& other = kit::Node(panel, "OtherReward", {560, 380}).At({0, 40});
    d.OtherReward = &other;
    // A warm light behind what is handed out, as behind a theme's reward.
    kit::Picture(other, "Glow", "effect/light", {360, 360}).Tint(Palette::kGold);

    GameObject& skip = kit::Node(other, "SkipLevelPart", {420, 60}).At({0, 130});
    kit::Icon(skip, "Check", "icon/check", 48).At({-130, 0}).Tint(Palette::kPrimary);
    kit::Label(skip, "Text", kit::Tr("reward.skipped"), kit::Style::Body).At({24, 0});
    d.SkipLevelPart = &skip;

    // The coin and goods sections get no position here, because the component's LayOut centres
    // whichever of them are shown.
    GameObject& coinPart = kit::Node(other, "CoinPart", {320, 100});
    GameObject& coin =
        kit::Picture(coinPart, "Coin", "panel/rounded", {300, 96}).Tint(Palette::kCell);
    kit::Icon(coin, "Icon", "icon/coin", 72).At(kit::Anchor::Left, {22, 0});
    d.CoinCountText = {
        &kit::Label(coin, "Text", kit::Tr("reward.count", {{"n", 0}}), kit::Style::Number)
             .At({36, 0})
             .text()};
    d.CoinPart = &coinPart;
    d.CoinEntry = &coin;

    GameObject& goods = kit::Node(other, "GoodPart", {480, 170});
    d.GoodPart = &goods;
    // The table's order becomes the order of GoodObjects, so rows must not be swapped. Each row
    // points at the component's own text list, which lets one loop fill all three.
    const std::pair<const char*, RewardDialog::TextList*> entries[] = {
        {"Magic", &d.MagicCountText}, {"Remind", &d.RemindCountText}, {"Hint", &d.HintCountText}};
    for (const auto& [name, texts] : entries) {
        GameObject& entry = kit::Node(goods, name, {140, 200});
        GameObject& badge = kit::Picture(entry, "Badge", "button/round", {136, 136}).At({0, 26});
        // The first letter picks the icon: "Magic" gives icon/magic, "Remind" gives icon/remind,
        // and any other name falls through to icon/hint. A fourth entry would need a branch of its
        // own.
        const std::string icon = std::string("icon/") + (name[0] == 'M'   ? "magic"
                                                         : name[0] == 'R' ? "remind"
                                                                          : "hint");
        kit::Icon(badge, "Icon", icon, 78).At({0, 4});
        *texts = {&kit::Label(entry, "Text", kit::Tr("reward.count", {{"n", 0}}), kit::Style::Title)
                       .At({0, -72})
                       .text()};
        d.GoodObjects.emplace_back(&entry);
    }
}

void BuildOffer(RewardDialog& d, GameObject& panel) {
    GameObject& offer = kit::Node(panel, "VedioPart", {560, 420}).At({0, 40});
    d.VedioPart = &offer;
    d.TipsText = &kit::Label(offer, "TipsText", kit::Tr("reward.offer.tips"), kit::Style::Body)
                      .At({0, 170})
                      .text();
    // Starts empty and hidden, as an offer need not come from a lack of gold. It stands 42 units
    // above the tips line, so both can be read together.
    kit::LabelView shortOfGold = kit::Label(offer, "ShortOfGold", "", kit::Style::Body)
                                     .Tint(Palette::kDanger)
                                     .Size({500, 44})
                                     .At({0, 212});
    shortOfGold.object().SetActive(false);
    d.ShortOfGoldText = &shortOfGold.text();
    // One image serves all four goods; the sprites stored at the end of this function are what it
    // can be switched between.
    engine::Image& image = BadgedPicture(offer, "Goods", 170, 96);
    image.gameObject().parent()->transform().SetLocalPosition({0, 20, 0});
    d.GoodsImage = &image;
    // The count bubble hangs on the picture's group, not on the offer, so it keeps its place at
    // the disc's upper right when the group moves.
    GameObject& bubble =
        kit::Picture(*image.gameObject().parent(), "Count", "panel/rounded", {58, 58})
            .At({62, 62})
            .Tint(Palette::kDanger);
    d.GoodsText = &kit::Label(bubble, "Text", "1", kit::Style::Body)
                       .Tint(Palette::kLetterFound)
                       .At({0, 1})
                       .text();
    d.GoldSprite = SpriteNamed("icon/coin");
    d.HintSprite = SpriteNamed("icon/hint");
    d.RemindSprite = SpriteNamed("icon/remind");
    d.MagicSprite = SpriteNamed("icon/magic");
}

}  // namespace

engine::Template RewardDialogView::Make(RewardDialog::PropRefresh refresh) {
    // The builder runs anew for each dialog made from the template. It holds its own copy of
    // refresh, so the caller's need not outlive this call.
    return engine::Template(kName, [refresh](GameObject* /*parent*/) -> GameObject& {
        kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
        GameObject& root = dialog.gameObject();
        GameObject& panel = dialog.panel();
        // The component must exist before the Build helpers run, since they write into its fields.
        auto& d = root.AddComponent<RewardDialog>();
        d.m_refreshProp = refresh;
        Ref<RewardDialog> self = &d;
        // Turns a handler of the component into a click action. The action holds a Ref and asks it
        // at the press, so a press that arrives after the dialog is gone does nothing.
        const auto on = [self](void (RewardDialog::*handler)()) {
            return [self, handler] {
                if (RewardDialog* target = self.get()) {
                    (target->*handler)();
                }
            };
        };

        GameObject& header = kit::Panel(panel, "Header", kit::PanelKind::Header, {460, 100})
                                 .At(kit::Anchor::Top, {0, 44});
        d.TitleText = &kit::Label(header, "Text", kit::Tr("reward.title"), kit::Style::Heading)
                           .At({0, 4})
                           .text();

        GameObject& reward = kit::Node(panel, "RewardPanel").Stretch();
        d.RewardPanel = &reward;
        BuildTheme(d, reward);
        BuildOrdinary(d, reward);
        // The offer hangs on the panel beside RewardPanel, not inside it, so hiding one face
        // leaves the other alone.
        BuildOffer(d, panel);

        // BtOK and BtGiveUp take the same spot at the bottom, which works because a face's buttons
        // show only with that face. A button added here must also join one of the two lists.
        d.RewardButtons = {&kit::Button(panel, "BtOK", kit::Tr("reward.collect"))
                                .At(kit::Anchor::Bottom, {0, 40})
                                .OnClick(on(&RewardDialog::OnOKButtonClick))
                                .object()};
        GameObject& video = kit::Button(panel, "BtVideo", kit::Tr("reward.watch"),
                                        kit::ButtonKind::Warm, {420, 92}, "icon/video")
                                .At(kit::Anchor::Bottom, {0, 148})
                                .OnClick(on(&RewardDialog::OnVideoButtonClick))
                                .object();
        VideoOfferGate::Attach(video, kit::ButtonKind::Warm);
        d.OfferButtons = {
            &video,
            &kit::Button(panel, "BtGiveUp", kit::Tr("reward.no_thanks"), kit::ButtonKind::Secondary)
                 .At(kit::Anchor::Bottom, {0, 40})
                 .OnClick(on(&RewardDialog::OnGiveUpButtonClick))
                 .object(),
            &kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
                 .At(kit::Anchor::TopRight, {8, 8})
                 .OnClick(on(&RewardDialog::OnCloseButtonClick))
                 .object()};

        // The return key collects a reward (a reward is never lost to it) and
        // declines an offer.
        dialog.OnReturn([self] {
            // The face is asked for at the press, because it is chosen only after this builder has
            // returned.
            if (RewardDialog* target = self.get()) {
                if (target->showsReward()) {
                    target->OnOKButtonClick();
                } else {
                    target->OnCloseButtonClick();
                }
            }
        });
        return root;
    });
}

void InstallRewardDialogTemplates(TemplateManager& templates, RewardDialog::PropRefresh refresh) {
    // Set before the advert manager is looked for, so the dialog can still be opened by other
    // callers when there is none.
    templates.RewardDialogTemplate = RewardDialogView::Make(std::move(refresh));
    AdManager* ads = AdManager::instance.get();
    if (ads == nullptr) {
        return;
    }
    // A video asked for with none ready shows nothing; the player is told so.
    ads->SetNoVideoNotice([] { kit::Toast::Show(std::string(RewardDialogView::kNoVideoText)); });
    ads->SetRewardDialogOpener(
        [templates = Ref<TemplateManager>(&templates)](const std::string& rewardInfo, int index,
                                                       AdManager::Action afterHide) {
            // The opener may run long after this set-up, so the template manager is looked up
            // again at each call.
            TemplateManager* manager = templates.get();
            if (manager == nullptr || !manager->RewardDialogTemplate.valid()) {
                // Without a dialog the reward cannot be taken, but the offer
                // that asked for it still closes.
                engine::Debug::LogWarning("----RewardAD no reward dialog----");
                if (afterHide) {
                    afterHide();
                }
                return;
            }
            // An offer whose video this reward answers waits behind it for
            // Collect to close it; the reward stands alone meanwhile, with
            // nothing of the offer (its corner button) showing beside it.
            for (kit::Dialog* open : kit::Dialog::OpenDialogs()) {
                if (const auto* offer = open->gameObject().GetComponent<RewardDialog>();
                    offer != nullptr && !offer->showsReward()) {
                    open->Conceal();
                }
            }
            // Must come after the loop above: a new dialog counts as an offer until
            // SetRewardDialogShow runs, so an earlier one could be concealed along with the real
            // offer.
            RewardDialog* dialog = manager->RewardDialogTemplate.Instantiate();
            Ref<RewardDialog> self = dialog;
            // What the video earned is owed until collected, so a kill before Collect offers
            // it again at home; the double gold takes the place of the level's gold. A skip
            // belongs to the challenge being played and is not kept.
            const bool kept = index != AdPlacements::kPass;
            // The debt is recorded before the reward is shown, so no moment exists in which the
            // player sees goods that a kill would lose. For kDouble the second argument is true;
            // for kPass nothing is recorded.
            if (kept) {
                DataManager::instance->OweVideoReward(rewardInfo, index == AdPlacements::kDouble);
            }
            dialog->SetRewardDialogShow(
                rewardInfo,
                [self, kept, afterHide = std::move(afterHide)] {
                    // The dialog is hidden first, then the debt is settled, and afterHide runs
                    // last, so whatever it opens or closes finds the reward already dealt with.
                    if (RewardDialog* d = self.get()) {
                        d->Hide();
                    }
                    // In the save of Collect, with the goods.
                    if (kept) {
                        // Uses the same flag as the recording step, so collecting a skip does not
                        // settle a gift that is owed from elsewhere.
                        DataManager::instance->SettleOwedGift();
                    }
                    if (afterHide) {
                        afterHide();
                    }
                },
                false, index);
        });
}
