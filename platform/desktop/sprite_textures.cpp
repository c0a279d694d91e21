#include "platform/desktop/sprite_textures.h"

namespace desktop {

const SpriteTextures::Entry* SpriteTextures::Get(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end()) {
        return it->second.texture ? &it->second.entry : nullptr;
    }
    Slot slot;
    if (const art::SpriteCache::Entry* art = cache_.Get(name)) {
        const art::Image& image = art->image;
        // ABGR8888 is R, G, B, A in memory order on little-endian machines and
        // RGBA8888 on big-endian ones; SDL names the packed order.
        Uint32 format =
            SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
        slot.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height()));
        if (slot.texture) {
            SDL_UpdateTexture(slot.texture.get(), nullptr, image.Data(), image.Pitch());
            SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
            slot.entry = Entry{slot.texture.get(), &art->recipe};
            ++created_;
        } else {
            SDL_Log("sprite %s: no texture: %s", art->recipe.name.c_str(), SDL_GetError());
        }
    }
    auto [it, inserted] = slots_.emplace(std::string(name), std::move(slot));
    return it->second.texture ? &it->second.entry : nullptr;
}

}  // namespace desktop
