#include "platform/desktop/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/art/image.h"
#include "platform/art/recipe_book.h"

namespace desktop {

TexturePtr SpriteTextures::Upload(const art::Recipe& recipe, const art::Image& image) {
    const int width = image.Width();
    const int height = image.Height();
    // The rasteriser's pixels are R, G, B, A in memory order (ABGR8888 on
    // little-endian machines, RGBA8888 on big-endian ones, as SDL names the
    // packed order). The texture is ARGB8888, the order of window surfaces
    // and text lines, for which SDL's software blitters have their fast
    // paths; a GPU driver takes either alike.
    const Uint32 from =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGBA8888;
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        SDL_Log("sprite %s: no texture: %s", recipe.name.c_str(), SDL_GetError());
        return nullptr;
    }
    std::vector<Uint8> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_ConvertPixels(width, height, from, image.Data(), image.Pitch(), SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    SDL_UpdateTexture(texture.get(), nullptr, argb.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++created_;
    return texture;
}

void SpriteTextures::Rescale(float rasterScale) {
    sized_.clear();
    slots_.clear();
    bytes_ = 0;
    rasterScale_ = rasterScale;
}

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
    slot.texture = Upload(slot.recipe, image);
    if (!slot.texture) {
        return nullptr;
    }
    slot.entry = Entry{slot.texture.get(), &slot.recipe};
    bytes_ +=
        static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 4;
    return &slot.entry;
}

const SpriteTextures::Entry* SpriteTextures::GetSized(std::string_view name, int w, int h) {
    const Entry* base = Get(name);
    if (!base || w <= 0 || h <= 0) {
        return nullptr;
    }
    auto key = std::make_tuple(std::string(name), w, h);
    auto it = sized_.find(key);
    if (it == sized_.end()) {
        it = sized_.emplace(std::move(key), Sized{}).first;
        it->second.firstAsked = frame_;
    }
    Sized& sized = it->second;
    sized.lastUsed = frame_;
    if (sized.texture) {
        return &sized.entry;
    }
    if (sized.firstAsked == frame_ || sized.bytes != 0) {
        return nullptr;  // asked for the first time, or not makeable at this size
    }
    // Made only where the size keeps the sprite's proportions to within a
    // pixel (so that a squeezed sprite is not redrawn out of shape).
    const art::Recipe& recipe = *base->recipe;
    const float scale = static_cast<float>(w) / recipe.width;
    if (std::abs(recipe.height * scale - static_cast<float>(h)) > 1.0f) {
        sized.bytes = 1;  // marks the size as tried
        return nullptr;
    }
    const art::Image image = art::Rasteriser::Rasterise(recipe, w, h);
    if (image.Width() != w || image.Height() != h) {
        sized.bytes = 1;
        return nullptr;
    }
    TexturePtr texture = Upload(recipe, image);
    if (!texture) {
        sized.bytes = 1;
        return nullptr;
    }
    sized.texture = std::move(texture);
    sized.entry = Entry{sized.texture.get(), base->recipe};
    sized.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    bytes_ += sized.bytes;
    return &sized.entry;
}

void SpriteTextures::EndFrame(int keepFrames) {
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) {
                bytes_ -= it->second.bytes;
            }
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

std::size_t SpriteTextures::sizedCount() const {
    return static_cast<std::size_t>(std::count_if(
        sized_.begin(), sized_.end(), [](const auto& s) { return s.second.texture != nullptr; }));
}

}  // namespace desktop
