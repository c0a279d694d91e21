/*
 * Builds the banner strip as a rounded panel that is itself the button, with an icon badge and one
 * line of text on the left and an "Ad" tag on the right.
 */
#include "ads/house/house_banner.h"

#include "ads/ad_sdk.h"
#include "platform/art/palette.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "screens/kit/kit.h"

using art::Palette;
using engine::GameObject;

GameObject& HouseBanner::Build(GameObject& parent, const HouseAdCopy& copy,
                               std::function<void()> onClick) {
    GameObject& strip = kit::Panel(parent, kName, kit::PanelKind::Rounded, {0, 0});
    kit::FillWidth(strip, kit::Anchor::Bottom, AdSdk::kBannerHeight, 0);
    // On a canvas on its side, under the right half only: the game's grid
    // fills the left half's height.
    engine::Stretch side = *strip.transform().stretch();
    // Only the left anchor moves, to the middle; the rest of the stretch is kept from the
    // full-width layout.
    side.anchorMin.x = 0.5f;
    kit::StretchSideways(strip, side);
    strip.AddComponent<engine::Button>().AddOnClick(std::move(onClick));

    // Sizes follow the banner's height: at a height of 100 the badge is 84 wide. The text offset,
    // icon + 30, is 14 more than the badge's own offset and width.
    const float icon = AdSdk::kBannerHeight - 16;
    GameObject& badge = kit::Picture(strip, "Badge", "button/round-blue", {icon, icon})
                            .At(kit::Anchor::Left, {16, 0});
    kit::Icon(badge, "Icon", copy.icon, icon * 0.55f).At({0, 2});
    kit::Label(strip, "Text", copy.banner, kit::Style::Caption)
        .At(kit::Anchor::Left, {icon + 30, 0})
        .Align(engine::TextAlign::Left);

    GameObject& tag = kit::Picture(strip, "AdTag", "panel/rounded", {54, 30})
                          .At(kit::Anchor::Right, {-16, 0})
                          .Tint(Palette::kInkMuted);
    kit::Label(tag, "Text", "Ad", kit::Style::Caption).Tint(Palette::kLetterFound).FontSize(18);
    return strip;
}
