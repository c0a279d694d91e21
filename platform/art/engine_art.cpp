/*
 * Looks recipes up in the recipe book and puts their names and native sizes into the engine's
 * registry; no picture is drawn, and an unknown name adds nothing.
 */
#include "platform/art/engine_art.h"

#include "platform/art/recipe_book.h"
#include "platform/engine/sprite_registry.h"

namespace art {

void EngineArt::RegisterSprites(engine::SpriteRegistry& registry) {
    for (const std::string& name : RecipeBook::Names()) {
        RegisterSprite(registry, name);
    }
}

bool EngineArt::RegisterSprite(engine::SpriteRegistry& registry, std::string_view name) {
    auto recipe = RecipeBook::Find(name);
    if (!recipe) {
        return false;
    }
    registry.Add(recipe->name, {recipe->width, recipe->height});
    return true;
}

}  // namespace art
