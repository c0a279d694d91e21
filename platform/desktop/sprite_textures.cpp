#include "platform/desktop/sprite_textures.h"

#include "platform/art/image.h"
#include "platform/art/recipe_book.h"

namespace desktop {

const SpriteTextures::Entry* SpriteTextures::Get(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end()) {
        return it->second.texture ? &it->second.entry : nullptr;
    }
    // An unknown name gets an empty slot, so it is looked up only once.
    Slot& slot = slots_.emplace(std::string(name), Slot{}).first->second;
    auto recipe = art::RecipeBook::Find(name);
    if (!recipe) {
        return nullptr;
    }
    slot.recipe = std::move(*recipe);
    // The pixels live only until they are on the texture: the texture is the
    // one copy the game keeps.
    const art::Image image = art::Rasteriser::Rasterise(slot.recipe, rasterScale_);
    // ABGR8888 is R, G, B, A in memory order on little-endian machines and
    // RGBA8888 on big-endian ones; SDL names the packed order.
    Uint32 format =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
    slot.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                         image.Height()));
    if (!slot.texture) {
        SDL_Log("sprite %s: no texture: %s", slot.recipe.name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(slot.texture.get(), nullptr, image.Data(), image.Pitch());
    SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
    slot.entry = Entry{slot.texture.get(), &slot.recipe};
    bytes_ +=
        static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 4;
    ++created_;
    return &slot.entry;
}

}  // namespace desktop
