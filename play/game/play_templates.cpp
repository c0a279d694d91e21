/*
 * Describes how the game scene's objects are built. Each function returns an engine::Template
 * around a lambda that takes the parent, so objects are created when a template is run, not when
 * it is made. The picture effects share Effect, while the cell, tile, line and button glow have
 * builders of their own. InstallPlayTemplates puts the line and the effects into the
 * TemplateManager's slots.
 */
#include "play/game/play_templates.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "play/grid/char_controller.h"
#include "play/link/link_line_ctrl.h"
#include "screens/kit/comfort.h"
#include "screens/shell/template_manager.h"

using art::EngineArt;
using art::Palette;
using engine::GameObject;

namespace {

// Adds a new Image on every call, so it is meant for an object that has none yet.
engine::Image& Picture(GameObject& object, std::string_view sprite, engine::Vector2 size,
                       engine::Color tint = engine::Color::White()) {
    object.transform().SetSize(size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(tint);
    return image;
}

// An effect that grows, fades and turns while it lives; whoever made it
// destroys it.
engine::Template Effect(const char* name, const char* sprite, engine::Vector2 size, float scale,
                        float fadeAfter, float fadeFor) {
    // Captures by value, since the lambda runs after Effect has returned. Only the pointers of
    // name and sprite are copied, so the strings must outlive the template; the callers pass
    // literals.
    return engine::Template(name, [=](GameObject* parent) -> GameObject& {
        GameObject& effect = GameObject::Create(name, parent);
        engine::Image& image = Picture(effect, sprite, size);
        effect.transform().SetLocalScale(scale);
        // A fadeFor of 0 starts no tween, and the picture keeps its alpha until its maker destroys
        // it. WordRight passes a delay of 0.1 and a length of 0.8, so its fade ends at 0.9.
        if (fadeFor > 0) {
            engine::DoFade(image, 0, fadeFor).SetDelay(fadeAfter);
        }
        return effect;
    });
}

}  // namespace

engine::Template PlayTemplates::Cell() {
    return engine::Template("CharNode", [](GameObject* parent) -> GameObject& {
        GameObject& cell = GameObject::Create("CharNode", parent);
        cell.SetTag(CharController::kTag);
        cell.transform().SetSize({100, 100});
        // Has to be the cell's first child: CharController::Awake takes child 0 as the letter. The
        // child is made before the controller is added, so it is there whenever Awake runs.
        GameObject& text = GameObject::Create("Text", &cell);
        text.transform().SetSize({100, 100});
        auto& label = text.AddComponent<engine::Text>();
        label.SetColor(EngineArt::ToColor(Palette::kLetter));
        cell.AddComponent<engine::TouchArea>();
        auto& controller = cell.AddComponent<CharController>();
        // The same colour as the label gets above. ResetColor goes back to this one, so if the two
        // differed a letter would change colour at its first reset.
        controller.YellowColor = EngineArt::ToColor(Palette::kLetter);
        controller.WrongColor = EngineArt::ToColor(Palette::kDanger);
        return cell;
    });
}

engine::Template PlayTemplates::Tile() {
    return engine::Template("Tile", [](GameObject* parent) -> GameObject& {
        GameObject& tile = GameObject::Create("Tile", parent);
        Picture(tile, "cell/letter", {100, 100}, EngineArt::ToColor(Palette::kCell));
        kit::MarkFace(tile, kit::FaceRole::Kind::Cell, true);
        return tile;
    });
}

engine::Template PlayTemplates::LinkLine() {
    return engine::Template("LinkLine", [](GameObject* parent) -> GameObject& {
        GameObject& line = GameObject::Create("LinkLine", parent);
        Picture(line, "line/0", {0, 0});
        // With the pivot at the middle of the left edge, the line grows and turns about its
        // starting point. Its size is zero until something sets it.
        line.transform().SetPivot({0, 0.5f});
        line.AddComponent<LinkLineCtrl>();
        return line;
    });
}

engine::Template PlayTemplates::WordRight() {
    // Grows to full size over its second of life, fading from the start.
    return Effect("EffectWordRight2", "effect/word-right", {100, 100}, 0.4f, 0.1f, 0.8f);
}

engine::Template PlayTemplates::FlyLight() {
    return Effect("EffectFlyLight12", "effect/light", {150, 150}, 1, 0, 0);
}

engine::Template PlayTemplates::OpenBook() {
    return Effect("EffectOpenBook13", "effect/book-open", {420, 320}, 1, 0, 0);
}

engine::Template PlayTemplates::CloseBook() {
    return Effect("EffectCloseBook14", "effect/book-close", {300, 320}, 1, 0, 0);
}

engine::Template PlayTemplates::BookLight() {
    return Effect("EffectBookLight15", "bg/glow", {560, 560}, 1, 0, 0);
}

engine::Template PlayTemplates::BookButtonGlow() {
    // A sparkle on the book button's shoulder, clear of its icon.
    return engine::Template("EffectBtBook9", [](GameObject* parent) -> GameObject& {
        GameObject& glow = GameObject::Create("EffectBtBook9", parent);
        Picture(glow, "effect/sparkle", {44, 44});
        // At 44 across and 34 off the parent's middle, the sparkle spans 12 to 56 on both axes,
        // just past the edge of the 104 wide book button at 52.
        glow.transform().SetLocalPosition({34, 34, 0});
        return glow;
    });
}

// The cell and the tile have no slot here, because GameScene::Build gives them straight to
// CharPart.
void InstallPlayTemplates(TemplateManager& templates) {
    templates.LinkLineTemplate = PlayTemplates::LinkLine();
    templates.EffectWordRight2 = PlayTemplates::WordRight();
    templates.EffectFlyLight12 = PlayTemplates::FlyLight();
    templates.EffectOpenBook13 = PlayTemplates::OpenBook();
    templates.EffectCloseBook14 = PlayTemplates::CloseBook();
    templates.EffectBookLight15 = PlayTemplates::BookLight();
    templates.EffectBtBook9 = PlayTemplates::BookButtonGlow();
}
