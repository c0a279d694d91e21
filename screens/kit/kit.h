#pragma once

// The view kit every screen and dialog is built with.
//
// Texts take a role, not a size and a colour; the colour follows the surface
// below (dark backdrop, light panel, coloured button):
//
//     kit::PictureView card = kit::Panel(canvas, "Card", kit::PanelKind::Card, {600, 400});
//     kit::Label(card, "Title", "Daily Puzzle", kit::Style::Heading)
//         .At(kit::Anchor::Top, {0, -24});          // top edge 24 below the card's
//     kit::Label(card, "Count", "3 / 6", kit::Style::Caption)
//         .At(kit::Anchor::BottomRight, {-20, 16});
//
// Roles: Heading, Title, Body, Button, Caption, Number, Letter (kit::Style).
// The words come from the string table by key (screens/kit/texts.h):
// kit::Label(card, "Title", kit::Tr("challenge.title"), kit::Style::Heading).
// A face that is not a kit panel or button (a word background, a badge) tells
// the labels below it what it is: kit::Picture(...).Tone(kit::Surface::Light).
//
// Every builder returns a handle whose At, Size and Stretch place the object
// against its parent; the placement holds when the parent is resized, and a
// later SetSize keeps the anchored point (not the pivot) where it is.
// Sideways(offset, scale) gives a group its place while the canvas is on its
// side (1280 x 720), the upright placement kept for the turn back:
//
//     kit::Node(canvas, "Logo", {720, 260}).At({0, 372}).Sideways({-320, 110}, 0.85f); The
// handle converts to the object and to its widget (engine::Text&,
// engine::Image&, engine::Button&); keep an engine::Ref across frames.
//
// Buttons:
//
//     kit::Button(card, "BtPlay", "Play").At(kit::Anchor::Bottom, {0, 30})
//         .OnClick([] { engine::SceneManager::LoadScene("GameScene"); });
//     kit::Button(card, "BtDouble", "Double", kit::ButtonKind::Warm, {420, 92}, "icon/video");
//     kit::IconButton(canvas, "BtBack", "icon/back").At(kit::Anchor::TopLeft, {24, -24});
//
// Dialogs are roots of their own over the scene, with a dim layer that takes
// every touch; build the content under panel():
//
//     kit::Dialog& dialog = kit::Dialog::Open("QuitDialog", {560, 420});
//     kit::Label(dialog.panel(), "Text", "Leave the level?", kit::Style::Body);
//     engine::Ref<kit::Dialog> self = &dialog;
//     kit::Button(dialog.panel(), "BtYes", "Leave").At(kit::Anchor::Bottom, {0, 30})
//         .OnClick([self] { self->Close(); });
//
// The return key (Escape, a phone's back key) closes the front-most dialog
// (Dialog::OnReturn changes what it does) and reaches nothing else in that
// frame. A screen answers it only through kit::ReturnKey::Pressed(*this) in
// its Update, which is false while a dialog is open; a screen that reads the
// pointer by itself skips it while kit::Dialog::Covers(gameObject()).
//
// Lists that scroll (drag, fling, clamped ends; a tap still clicks a row):
//
//     kit::ScrollListView list = kit::ScrollList(canvas, "Themes", {680, 900}, 12);
//     for (...) kit::Button(list.content(), "Theme", name, kit::ButtonKind::Light);
//
// Gold: kit::GoldChip::Create(bar, "Gold", 0).Follow(DataManager::onCurrentGoldChanged,
// [] { return DataManager::instance->GetCurrentGoldCount(); });

#include "screens/kit/anchor.h"      // IWYU pragma: export
#include "screens/kit/comfort.h"     // IWYU pragma: export
#include "screens/kit/dialog.h"      // IWYU pragma: export
#include "screens/kit/gold_chip.h"   // IWYU pragma: export
#include "screens/kit/text_style.h"  // IWYU pragma: export
#include "screens/kit/texts.h"       // IWYU pragma: export
#include "screens/kit/view.h"        // IWYU pragma: export
#include "screens/kit/widgets.h"     // IWYU pragma: export
