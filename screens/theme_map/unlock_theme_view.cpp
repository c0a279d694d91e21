/*
 * Builds the unlock dialog and wires it to its UnlockTheme component, and fills the theme map's
 * template slots. A template is only a recipe: its objects appear when the lambda runs. The dialog
 * starts with an empty question and a price of x0, which InitUnlockThemeShow replaces for each
 * offer. The two light effects are built under the parent they are given, while the dialog ignores
 * its parent.
 */
#include "screens/theme_map/unlock_theme_view.h"

#include "platform/art/palette.h"
#include "platform/engine/game_object.h"
#include "screens/kit/flourish.h"
#include "screens/kit/kit.h"
#include "screens/kit/pulse.h"
#include "screens/shell/template_manager.h"
#include "screens/shell/video_offer_gate.h"
#include "screens/theme_map/theme_scene.h"
#include "screens/theme_map/unlock_theme.h"

using art::Palette;
using engine::GameObject;

engine::Template UnlockThemeView::Template() {
    return {
        kName, [](GameObject* /*canvas*/) -> GameObject& {
            // A dialog is a root of its own over the scene it belongs to.
            kit::Dialog& frame = kit::Dialog::Open(kName, {620, 560});
            // The same dialog object serves one offer after another, which is why
            // InitUnlockThemeShow overwrites every stored value and then calls Reopen.
            frame.SetKeepOnClose(true);
            GameObject& panel = frame.panel();
            auto& dialog = frame.gameObject().AddComponent<UnlockTheme>();
            dialog.m_dialog = &frame;
            // The click handlers outlive this function, so they capture this Ref by value and not
            // the local reference.
            engine::Ref<UnlockTheme> self = &dialog;

            kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {420, 96})
                                          .At(kit::Anchor::Top, {0, 46});
            kit::Label(header, "Text", "Unlock Theme", kit::Style::Heading).FontSize(38).At({0, 6});
            // The theme's own badge, with a lock on its shoulder.
            kit::PictureView badge =
                kit::Picture(panel, "Badge", "theme/0", {124, 124}).At(kit::Anchor::Top, {0, -74});
            // The picture theme/0 is only a start; InitUnlockThemeShow sets the sprite of the
            // theme on offer through this image.
            dialog.BadgeImage = &badge.image();
            kit::Picture(badge, "Lock", "node/locked", {52, 52}).At({44, -42});
            // Narrower than the panel by a margin a side, which a long name's
            // line keeps as it shrinks to fit.
            dialog.TipsText = &kit::Label(panel, "TipsText", "", kit::Style::Body)
                                   .Size({530, 48})
                                   .At(kit::Anchor::Top, {0, -214})
                                   .text();
            kit::ButtonView buy =
                kit::Button(panel, "BtBuy", "x0", kit::ButtonKind::Warm, {420, 96}, "icon/coin")
                    .At(kit::Anchor::Top, {0, -282})
                    .OnClick([self] { self->OnBuyButtonClick(); });
            // Kept so that the price can be written later: a price of 50 turns the x0 above into
            // x50.
            dialog.GoldButtonText = buy.label();
            // The tint for too little gold goes on the image of the button's own object, not on
            // its label or coin icon.
            dialog.GoldButtonImage = buy.object().GetComponent<engine::Image>();
            kit::LabelView note =
                kit::Label(panel, "ShortNote", "Not enough gold", kit::Style::Caption)
                    .Tint(Palette::kDanger)
                    .At(kit::Anchor::Top, {0, -384});
            // Hidden until an offer finds the gold short. The note has a fixed place of its own,
            // at -384 between the buttons at -282 and -422, so showing it moves nothing else.
            note.object().SetActive(false);
            dialog.ShortNote = &note.object();
            GameObject& video = kit::Button(panel, "BtVideo", "Watch a video",
                                            kit::ButtonKind::Primary, {420, 96}, "icon/video")
                                    .At(kit::Anchor::Top, {0, -422})
                                    .OnClick([self] { self->OnVideoButtonClick(); })
                                    .object();
            // The kind given here is the one the video button was built with; change the two
            // together.
            VideoOfferGate::Attach(video, kit::ButtonKind::Primary);
            kit::IconButton(panel, "BtClose", "icon/close", kit::RoundKind::Close, 76)
                .At(kit::Anchor::TopRight, {22, 22})
                .OnClick([self] { self->OnCloseButtonClose(); });
            // The root is returned, not the panel. UnlockTheme sits on this same object, so
            // whoever makes the dialog can get the component from it.
            return frame.gameObject();
        }};
}

// Assigns the slots without building anything; code that makes objects from these slots needs this
// call first.
void InstallThemeMapTemplates(TemplateManager& templates) {
    templates.UnlockThemeTemplate = UnlockThemeView::Template();
    // A warm light that opens once behind the chosen theme's picture when its
    // ring has filled.
    templates.EffectChooseTheme6 = engine::Template(
        "EffectChooseTheme6", [](engine::GameObject* parent) -> engine::GameObject& {
            // The flare's length comes from ThemeScene, so a change of timing belongs there and
            // not here.
            return kit::Flourish::Flare(*parent, "EffectChooseTheme6", "effect/light", {260, 260},
                                        art::Palette::kGold, 0.6f, 1.3f,
                                        ThemeScene::kChooseFlareSeconds);
        });
    // A soft glow that breathes a few times behind the current level's number,
    // then stays lit.
    templates.EffectBtThemeLevel7 = engine::Template(
        "EffectBtThemeLevel7", [](engine::GameObject* parent) -> engine::GameObject& {
            // Twice the slot's size, so that a centred glow reaches half a slot past each edge: a
            // slot of 100 would get a glow of 200, with 50 to spare on every side.
            kit::PictureView glow =
                kit::Picture(*parent, "EffectBtThemeLevel7", "effect/light",
                             {ThemeScene::kSlotSize * 2, ThemeScene::kSlotSize * 2})
                    .Tint(Palette::kGold);
            // The number of breaths is limited by ThemeScene::kGlowBreaths, so the pulse does not
            // go on for as long as the level is current.
            glow.object().AddComponent<kit::Pulse>().Configure(1.6f, 0.85f, 1.05f, 0.45f, 1.0f,
                                                               ThemeScene::kGlowBreaths);
            return glow.object();
        });
}
