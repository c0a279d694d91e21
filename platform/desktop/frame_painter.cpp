#include "platform/desktop/frame_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace desktop {

namespace {

constexpr const char* kSolid = "panel/solid";
constexpr const char* kBar = "line/bar";

SDL_Color ToSdl(engine::Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Fill FillOf(const engine::Image& image) {
    if (image.type() != engine::ImageType::Filled) {
        return Fill::Full;
    }
    switch (image.fillMethod()) {
        case engine::FillMethod::Horizontal:
            return Fill::Horizontal;
        case engine::FillMethod::Vertical:
            return Fill::Vertical;
        case engine::FillMethod::Radial360:
            return Fill::Radial360;
    }
    return Fill::Full;
}

// The sprite laid over the item's whole rectangle.
SpriteShape WholeRect(const engine::DrawItem& item, const SpriteTextures::Entry& sprite) {
    SpriteShape shape;
    shape.rectMin = item.rectMin;
    shape.size = item.size;
    shape.nativeSize = {sprite.recipe->width, sprite.recipe->height};
    shape.slice = sprite.recipe->slice;
    return shape;
}

}  // namespace

void FramePainter::Paint(const engine::DrawList& items, const PixelMap& map) {
    map_ = map;
    // The clip the caller set (the canvas) bounds every mask's clip.
    SDL_RenderGetClipRect(renderer_, &baseClip_);
    baseClipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    clipped_ = false;
    clipEmpty_ = false;
    for (const engine::DrawItem& item : items) {
        SetClip(item);
        if (clipEmpty_) {
            continue;  // wholly outside its mask
        }
        if (item.image) {
            PaintImage(item);
        }
        if (item.slider) {
            PaintSlider(item);
        }
        if (item.text) {
            PaintText(item);
        }
    }
    Flush();
    if (clipped_) {
        SDL_RenderSetClipRect(renderer_, baseClipped_ ? &baseClip_ : nullptr);
    }
    texts_.EndFrame();
}

void FramePainter::SetClip(const engine::DrawItem& item) {
    if (item.clipped == clipped_ &&
        (!item.clipped || (item.clipMin == clipMin_ && item.clipMax == clipMax_))) {
        return;
    }
    Flush();
    clipped_ = item.clipped;
    clipMin_ = item.clipMin;
    clipMax_ = item.clipMax;
    clipEmpty_ = false;
    if (!clipped_) {
        SDL_RenderSetClipRect(renderer_, baseClipped_ ? &baseClip_ : nullptr);
        return;
    }
    // Pixels run down: the box's top left is its minimum x and maximum y.
    const engine::Vector2 a = map_.ToPixels({clipMin_.x, clipMax_.y});
    const engine::Vector2 b = map_.ToPixels({clipMax_.x, clipMin_.y});
    SDL_Rect box{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                 static_cast<int>(std::lround(b.x - a.x)),
                 static_cast<int>(std::lround(b.y - a.y))};
    box.w = std::max(box.w, 0);
    box.h = std::max(box.h, 0);
    SDL_Rect inside = box;
    // An empty rectangle would turn clipping off in SDL: draw nothing instead.
    if (box.w == 0 || box.h == 0 ||
        (baseClipped_ && SDL_IntersectRect(&box, &baseClip_, &inside) == SDL_FALSE)) {
        clipEmpty_ = true;
        return;
    }
    SDL_RenderSetClipRect(renderer_, &inside);
}

void FramePainter::AddShape(const engine::DrawItem& item, const SpriteTextures::Entry& sprite,
                            const SpriteShape& shape, engine::Color colour) {
    shape_.clear();
    SpriteGeometry::Build(shape, shape_);
    // An opaque sprite at full alpha needs no blending, which saves reading
    // back every pixel it covers.
    bool blend = !(sprite.recipe->opaque && colour.a >= 1);
    Append(sprite.texture, item.localToWorld, colour, nullptr, blend);
}

void FramePainter::PaintImage(const engine::DrawItem& item) {
    const engine::Image& image = *item.image;
    engine::Color colour = image.color();
    if (colour.a <= 0) {
        return;
    }
    const SpriteTextures::Entry* sprite = nullptr;
    if (!image.sprite().empty()) {
        sprite = sprites_.Get(image.sprite().name);
    }
    // An image without a known sprite is a plain rectangle in its colour.
    if (!sprite) {
        sprite = sprites_.Get(kSolid);
    }
    if (!sprite) {
        return;
    }
    SpriteShape shape = WholeRect(item, *sprite);
    shape.fill = FillOf(image);
    shape.fillAmount = image.fillAmount();
    AddShape(item, *sprite, shape, colour);
}

void FramePainter::PaintSlider(const engine::DrawItem& item) {
    const SpriteTextures::Entry* bar = sprites_.Get(kBar);
    if (!bar) {
        return;
    }
    SpriteShape shape = WholeRect(item, *bar);
    AddShape(item, *bar, shape, item.slider->backColor());
    shape.fill = Fill::Horizontal;
    shape.fillAmount = item.slider->value();
    AddShape(item, *bar, shape, item.slider->fillColor());
}

void FramePainter::PaintText(const engine::DrawItem& item) {
    const engine::Text& text = *item.text;
    if (text.color().a <= 0 || text.text().empty()) {
        return;
    }
    float ppu = map_.PixelsPerUnit();
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * ppu)));
    const TextTextures::Entry* line = texts_.Get(text.text(), pixelSize);
    if (!line) {
        return;
    }
    // The line's size in the object's local units: rendered at the pixel size
    // nearest to the font size on screen, then scaled back to the font size.
    float unitsPerPixel = static_cast<float>(text.fontSize()) / static_cast<float>(pixelSize);
    float w = static_cast<float>(line->width) * unitsPerPixel;
    float h = static_cast<float>(line->height) * unitsPerPixel;
    float x = item.rectMin.x + (item.size.x - w) / 2;
    if (text.alignment() == engine::TextAlign::Left) {
        x = item.rectMin.x;
    } else if (text.alignment() == engine::TextAlign::Right) {
        x = item.rectMin.x + item.size.x - w;
    }
    float y = item.rectMin.y + (item.size.y - h) / 2;
    shape_.clear();
    SpriteShape shape;
    shape.rectMin = {x, y};
    shape.size = {w, h};
    SpriteGeometry::Build(shape, shape_);
    Append(line->texture, item.localToWorld, text.color(), &line->uv);
}

void FramePainter::Append(SDL_Texture* texture, const engine::Affine2& toWorld,
                          engine::Color colour, const SDL_FRect* uvRect, bool blend) {
    if (shape_.empty()) {
        return;
    }
    if (texture != batchTexture_ || blend != batchBlends_) {
        Flush();
        batchTexture_ = texture;
        batchBlends_ = blend;
    }
    SDL_Color c = ToSdl(colour);
    for (const GeoVertex& v : shape_) {
        engine::Vector2 p = map_.ToPixels(toWorld.Apply(v.pos));
        SDL_FPoint uv{v.uv.x, v.uv.y};
        if (uvRect) {
            uv = {uvRect->x + uv.x * uvRect->w, uvRect->y + uv.y * uvRect->h};
        }
        batch_.push_back(SDL_Vertex{{p.x, p.y}, c, uv});
    }
}

void FramePainter::Flush() {
    if (!batch_.empty()) {
        SDL_SetTextureBlendMode(batchTexture_,
                                batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                           nullptr, 0);
        batch_.clear();
    }
    batchTexture_ = nullptr;
}

}  // namespace desktop
