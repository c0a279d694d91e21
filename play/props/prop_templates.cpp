/*
 * Fills three template slots with recipes; an effect object is built only when a prop instantiates
 * one. CharPart skips an effect whose slot is not valid, so this has to run before the props are
 * used for their marks to appear.
 */
#include "play/props/prop_templates.h"

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "screens/kit/flourish.h"
#include "screens/shell/template_manager.h"

namespace {

// The builder runs after Mark has returned, so it captures by value. That copies only the pointers
// of name and sprite, which must outlive the template, as string literals do.
engine::Template Mark(const char* name, const char* sprite, art::Colour tint) {
    return engine::Template(name, [=](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& mark = engine::GameObject::Create(name, parent);
        auto& image = mark.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        image.SetColor(art::EngineArt::ToColor(tint));
        return mark;
    });
}

}  // namespace

void InstallPropTemplates(TemplateManager& templates) {
    templates.EffectHint10 = Mark("EffectHint10", "mark/hint", art::Palette::kLetterFound);
    templates.EffectRemind8_1 = Mark("EffectRemind8_1", "mark/remind", art::Palette::kLetterFound);
    // A warm glow that flares once along a reminded word; whoever places it
    // stretches it over the word.
    templates.EffectRemind8_2 =
        engine::Template("EffectRemind8_2", [](engine::GameObject* parent) -> engine::GameObject& {
            return kit::Flourish::Flare(*parent, "EffectRemind8_2", "bg/glow", {100, 100},
                                        art::Palette::kGold, 0.85f, 1.15f, kRemindFlareSeconds);
        });
}
