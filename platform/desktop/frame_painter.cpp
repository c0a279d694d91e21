#include "platform/desktop/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

// The nine-slice's borders moved onto whole texels of its texture (by less
// than half a texel each), so that they can be copied texel for pixel.
art::Insets OnWholeTexels(const SpriteShape& shape, SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    art::Insets in = shape.slice;
    auto fit = [](float& border, float nativeSize, int texels) {
        if (texels > 0 && nativeSize > 0) {
            const float perTexel = nativeSize / static_cast<float>(texels);
            border = std::round(border / perTexel) * perTexel;
        }
    };
    fit(in.left, shape.nativeSize.x, w);
    fit(in.right, shape.nativeSize.x, w);
    fit(in.top, shape.nativeSize.y, h);
    fit(in.bottom, shape.nativeSize.y, h);
    return in;
}

}  // namespace

void FramePainter::Build(const engine::DrawList& items, const PixelMap& map,
                         const SDL_Rect& canvas) {
    map_ = map;
    canvas_ = canvas;
    vertices_.clear();
    commands_.clear();
    prims_.clear();
    stretches_.clear();
    clipped_ = false;
    clipEmpty_ = false;
    clip_ = canvas;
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
}

void FramePainter::EndFrame() {
    texts_.EndFrame();
    sprites_.EndFrame();
}

void FramePainter::Draw(const SDL_Rect& bound) {
    SDL_Rect last{0, 0, -1, -1};
    for (const Command& command : commands_) {
        SDL_Rect clip;
        if (SDL_IntersectRect(&command.clip, &bound, &clip) == SDL_FALSE) {
            continue;
        }
        if (!SDL_RectEquals(&clip, &last)) {
            SDL_RenderSetClipRect(renderer_, &clip);
            last = clip;
        }
        SDL_SetTextureBlendMode(command.texture,
                                command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, command.texture, vertices_.data() + command.first,
                           static_cast<int>(command.count), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FramePainter::MergeOverlaps(std::vector<SDL_Rect>& boxes) {
    // Merging can make rectangles overlap that did not: merge until none do,
    // so no pixel is drawn twice in one frame (a blended one would darken).
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (SDL_HasIntersection(&boxes[i], &boxes[j]) == SDL_TRUE) {
                    SDL_UnionRect(&boxes[i], &boxes[j], &boxes[i]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

std::vector<SDL_Rect> FramePainter::Damage() const {
    // A shape added or taken away shifts every later one: all is drawn again.
    if (forgotten_ || prims_.size() != lastPrims_.size()) {
        return {canvas_};
    }
    std::vector<SDL_Rect> damage;
    auto add = [&damage](SDL_Rect box) {
        if (box.w <= 0 || box.h <= 0) {
            return;
        }
        // Merged into the first rectangle it touches, or kept apart (up to
        // a few, then merged into the last).
        for (SDL_Rect& d : damage) {
            if (SDL_HasIntersection(&d, &box) == SDL_TRUE) {
                SDL_UnionRect(&d, &box, &d);
                return;
            }
        }
        if (damage.size() < kMaxDamage) {
            damage.push_back(box);
        } else {
            SDL_UnionRect(&damage.back(), &box, &damage.back());
        }
    };
    for (std::size_t i = 0; i < prims_.size(); ++i) {
        if (prims_[i].hash != lastPrims_[i].hash) {
            add(prims_[i].box);
            add(lastPrims_[i].box);
        }
    }
    MergeOverlaps(damage);
    // A resampled shape cut by a rectangle would sample its texture from
    // another origin there than where it is not cut: a rectangle that cuts
    // one takes it in whole. One copied as is but stretched may be cut only
    // where the part left keeps whole texels of its own: a rectangle that
    // cuts it elsewhere grows until it does.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Prim& prim : prims_) {
            if (prim.box.w <= 0 || prim.box.h <= 0) {
                continue;
            }
            for (SDL_Rect& d : damage) {
                SDL_Rect both;
                if (SDL_IntersectRect(&d, &prim.box, &both) == SDL_FALSE ||
                    SDL_RectEquals(&both, &prim.box)) {
                    continue;
                }
                if (!prim.asIs) {
                    SDL_UnionRect(&d, &prim.box, &d);
                    grown = true;
                    continue;
                }
                for (std::size_t s = 0; s < prim.stretchCount; ++s) {
                    const SDL_Rect wider = stretches_[prim.firstStretch + s].Widen(d);
                    if (!SDL_RectEquals(&wider, &d)) {
                        d = wider;
                        grown = true;
                    }
                }
            }
        }
        if (grown) {
            MergeOverlaps(damage);
        }
    }
    for (SDL_Rect& d : damage) {
        SDL_IntersectRect(&d, &canvas_, &d);
    }
    return damage;
}

void FramePainter::Remember() {
    lastPrims_.swap(prims_);
    forgotten_ = false;
}

void FramePainter::Forget() {
    forgotten_ = true;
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
        clip_ = canvas_;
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
    if (box.w == 0 || box.h == 0 || SDL_IntersectRect(&box, &canvas_, &clip_) == SDL_FALSE) {
        clipEmpty_ = true;
    }
}

void FramePainter::AddShape(const engine::DrawItem& item, const SpriteTextures::Entry& sprite,
                            const SpriteShape& given, engine::Color colour) {
    SpriteShape shape = given;
    if (snap_ && !shape.slice.Empty()) {
        // A border spanning part of a texel is resampled across, and a
        // rectangle of a partial redraw cutting it would sample it from
        // another origin than a whole draw.
        shape.slice = OnWholeTexels(shape, sprite.texture);
    }
    shape_.clear();
    SpriteGeometry::Build(shape, shape_);
    // An opaque sprite at full alpha needs no blending, which saves reading
    // back every pixel it covers.
    bool blend = !(sprite.recipe->opaque && colour.a >= 1);
    SDL_Texture* texture = sprite.texture;
    if (const SpriteTextures::Entry* sized = SizedCopy(item, sprite, shape)) {
        texture = sized->texture;
    }
    Append(texture, item.localToWorld, colour, nullptr, blend, CopiedAsIs(item, shape, texture));
}

bool FramePainter::CopiedAsIs(const engine::DrawItem& item, const SpriteShape& shape,
                              SDL_Texture* texture) const {
    const engine::Affine2& m = item.localToWorld;
    if (m.b != 0 || m.c != 0) {
        return true;  // turned: drawn as triangles, sampled alike however cut
    }
    int textureW = 0;
    int textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    // Pixels a span of local units covers along x or y once its ends are
    // snapped.
    auto pixelsX = [&](float from, float to) {
        const float a = map_.ToPixels(m.Apply({from, 0})).x;
        const float b = map_.ToPixels(m.Apply({to, 0})).x;
        return static_cast<int>(std::abs(std::round(b) - std::round(a)));
    };
    auto pixelsY = [&](float from, float to) {
        const float a = map_.ToPixels(m.Apply({0, from})).y;
        const float b = map_.ToPixels(m.Apply({0, to})).y;
        return static_cast<int>(std::abs(std::round(b) - std::round(a)));
    };
    if (!shape.slice.Empty()) {
        // Edges and middle stretched only along the directions a nine-slice
        // keeps uniform; each border, corners included, copied texel for
        // pixel: a whole number of texels landing on as many pixels. Borders
        // shrunk to fit a rectangle smaller than they are (a word's chip
        // lower than its round ends), or spanning part of a texel, are
        // resampled across, and a cut there samples them from elsewhere.
        if (SpriteGeometry::CornerScale(shape) < 1) {
            return false;
        }
        const art::Insets& in = shape.slice;
        auto exact = [](float native, float nativeSize, int textureSize, int pixels) {
            const float texels = native / nativeSize * static_cast<float>(textureSize);
            return std::abs(texels - std::round(texels)) < 1e-3f &&
                   static_cast<int>(std::round(texels)) == pixels;
        };
        const float x0 = shape.rectMin.x;
        const float x1 = x0 + shape.size.x;
        const float y0 = shape.rectMin.y;
        const float y1 = y0 + shape.size.y;
        return exact(in.left, shape.nativeSize.x, textureW, pixelsX(x0, x0 + in.left)) &&
               exact(in.right, shape.nativeSize.x, textureW, pixelsX(x1 - in.right, x1)) &&
               exact(in.top, shape.nativeSize.y, textureH, pixelsY(y1 - in.top, y1)) &&
               exact(in.bottom, shape.nativeSize.y, textureH, pixelsY(y0, y0 + in.bottom));
    }
    return pixelsX(shape.rectMin.x, shape.rectMin.x + shape.size.x) == textureW &&
           pixelsY(shape.rectMin.y, shape.rectMin.y + shape.size.y) == textureH;
}

const SpriteTextures::Entry* FramePainter::SizedCopy(const engine::DrawItem& item,
                                                     const SpriteTextures::Entry& sprite,
                                                     const SpriteShape& shape) {
    // Only where the whole sprite lands on an upright rectangle of whole
    // pixels: one quad, its corners snapped.
    const engine::Affine2& m = item.localToWorld;
    if (!snap_ || shape.fill != Fill::Full || !shape.slice.Empty() || m.b != 0 || m.c != 0) {
        return nullptr;
    }
    const engine::Vector2 a = map_.ToPixels(m.Apply(shape.rectMin));
    const engine::Vector2 b = map_.ToPixels(m.Apply(shape.rectMin + shape.size));
    const int w = static_cast<int>(std::abs(std::round(b.x) - std::round(a.x)));
    const int h = static_cast<int>(std::abs(std::round(b.y) - std::round(a.y)));
    int textureW = 0;
    int textureH = 0;
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &textureW, &textureH);
    if (w <= 0 || h <= 0 || (w == textureW && h == textureH)) {
        return nullptr;
    }
    return sprites_.GetSized(sprite.recipe->name, w, h);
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
    const engine::Affine2& m = item.localToWorld;
    const bool asIs =
        m.b == 0 && m.c == 0 && std::abs(m.a - 1) < 1e-4f && std::abs(m.d - 1) < 1e-4f;
    if (snap_ && asIs) {
        // Upright and unscaled: exactly the line's pixels, which the
        // software renderer copies fastest and without resampling.
        w = static_cast<float>(line->width) / ppu;
        h = static_cast<float>(line->height) / ppu;
    }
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
    Append(line->texture, item.localToWorld, text.color(), &line->uv, true,
           asIs || m.b != 0 || m.c != 0);
}

void FramePainter::Append(SDL_Texture* texture, const engine::Affine2& toWorld,
                          engine::Color colour, const SDL_FRect* uvRect, bool blend, bool asIs) {
    if (shape_.empty()) {
        return;
    }
    if (texture != batchTexture_ || blend != batchBlends_) {
        Flush();
        batchTexture_ = texture;
        batchBlends_ = blend;
    }
    bool split = false;
    if (snap_) {
        FitQuadsToTexels(texture);
        // A quad turned half round or mirrored SDL's software renderer would
        // copy as a rectangle the wrong way round: as four triangles about
        // its centre it is drawn as triangles, which map their texture right.
        const engine::Affine2& m = toWorld;
        if ((m.a < 0 || m.d < 0) && std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f) {
            SplitQuads();
            split = true;
        }
    }
    SDL_Color c = ToSdl(colour);
    const std::size_t first = vertices_.size();
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const GeoVertex& v : shape_) {
        engine::Vector2 p = map_.ToPixels(toWorld.Apply(v.pos));
        if (snap_) {
            p = {std::round(p.x), std::round(p.y)};
        }
        SDL_FPoint uv{v.uv.x, v.uv.y};
        if (uvRect) {
            uv = {uvRect->x + uv.x * uvRect->w, uvRect->y + uv.y * uvRect->h};
        }
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, uv});
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // What the shape looks like (texture, blending, clip and every corner)
    // and where it lands, to tell the next frame what changed.
    Prim prim;
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h = (h ^ bytes[i]) * 1099511628211ull;
        }
    };
    mix(&texture, sizeof texture);
    mix(&blend, sizeof blend);
    mix(&clip_, sizeof clip_);
    mix(vertices_.data() + first, (vertices_.size() - first) * sizeof(SDL_Vertex));
    prim.hash = h;
    prim.asIs = asIs;
    prim.firstStretch = stretches_.size();
    if (snap_ && asIs && !split) {
        NoteStretches(texture, first);
    }
    prim.stretchCount = stretches_.size() - prim.firstStretch;
    // Corners on whole pixels (snapped) cover [min, max); unsnapped ones may
    // touch a pixel more on each side.
    const int margin = snap_ ? 0 : 1;
    const int x0 = static_cast<int>(std::floor(minX)) - margin;
    const int y0 = static_cast<int>(std::floor(minY)) - margin;
    const SDL_Rect box{x0, y0, static_cast<int>(std::ceil(maxX)) + margin - x0,
                       static_cast<int>(std::ceil(maxY)) + margin - y0};
    if (SDL_IntersectRect(&box, &clip_, &prim.box) == SDL_FALSE) {
        prim.box = {0, 0, 0, 0};
    }
    prims_.push_back(prim);
}

void FramePainter::FitQuadsToTexels(SDL_Texture* texture) {
    // SDL's software renderer copies an upright quad as a rectangle of
    // texels, and a rectangle of none (the middle of a nine-slice whose
    // borders meet, as a line's pill) as something else entirely; a GPU
    // samples the one column or row. One texel wide, it copies that.
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (w <= 0 || h <= 0 || shape_.size() % 6 != 0) {
        return;
    }
    auto widen = [](float& lo, float& hi, int texels) {
        if (std::abs(hi - lo) * static_cast<float>(texels) >= 1) {
            return;
        }
        const float mid = (lo + hi) / 2;
        const float half = 0.5f / static_cast<float>(texels) * (hi < lo ? -1.0f : 1.0f);
        lo = mid - half;
        hi = mid + half;
    };
    // It finds the rectangle's texels by cutting the fraction off u times
    // the width: an edge on a texel's boundary that comes out a hair short
    // of it (1 - 32 / 96 of 60 texels is 39.99996) takes in the texel before,
    // and a copy meant texel for pixel is stretched by one. A quarter of a
    // texel on keeps the edge on its own texel however it rounds.
    auto onTexel = [](float& u, int texels) {
        const float t = u * static_cast<float>(texels);
        const float whole = std::round(t);
        if (whole > 0 && whole < static_cast<float>(texels) && std::abs(t - whole) < 1e-3f) {
            u = (whole + 0.25f) / static_cast<float>(texels);
        }
    };
    for (std::size_t q = 0; q < shape_.size(); q += 6) {
        // As the geometry lays a quad out: top left, top right, bottom
        // right, top left, bottom right, bottom left.
        GeoVertex* v = &shape_[q];
        if (!(v[0].pos == v[3].pos && v[2].pos == v[4].pos && v[0].pos.y == v[1].pos.y &&
              v[1].pos.x == v[2].pos.x && v[5].pos.x == v[0].pos.x && v[5].pos.y == v[2].pos.y)) {
            continue;
        }
        float u0 = v[0].uv.x;
        float u1 = v[1].uv.x;
        float v0 = v[0].uv.y;
        float v1 = v[5].uv.y;
        widen(u0, u1, w);
        widen(v0, v1, h);
        onTexel(u0, w);
        onTexel(u1, w);
        onTexel(v0, h);
        onTexel(v1, h);
        v[0].uv = v[3].uv = {u0, v0};
        v[1].uv = {u1, v0};
        v[2].uv = v[4].uv = {u1, v1};
        v[5].uv = {u0, v1};
    }
}

void FramePainter::NoteStretches(SDL_Texture* texture, std::size_t first) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if ((vertices_.size() - first) % 6 != 0) {
        return;
    }
    for (std::size_t q = first; q < vertices_.size(); q += 6) {
        // The renderer copies two triangles as a rectangle when they share
        // a diagonal and square corners, from the texels under its top left
        // and bottom right corners.
        const SDL_Vertex* v = &vertices_[q];
        const SDL_Vertex* topLeft = v;
        const SDL_Vertex* bottomRight = v;
        for (int i = 1; i < 6; ++i) {
            if (v[i].position.x <= topLeft->position.x && v[i].position.y <= topLeft->position.y) {
                topLeft = &v[i];
            }
            if (v[i].position.x >= bottomRight->position.x &&
                v[i].position.y >= bottomRight->position.y) {
                bottomRight = &v[i];
            }
        }
        const SDL_FPoint a = topLeft->position;
        const SDL_FPoint b = bottomRight->position;
        bool square = true;
        for (int i = 0; i < 6; ++i) {
            square = square && (v[i].position.x == a.x || v[i].position.x == b.x) &&
                     (v[i].position.y == a.y || v[i].position.y == b.y);
        }
        if (!square) {
            continue;
        }
        SDL_Rect texels;
        texels.x = static_cast<int>(topLeft->tex_coord.x * static_cast<float>(w));
        texels.y = static_cast<int>(topLeft->tex_coord.y * static_cast<float>(h));
        texels.w = static_cast<int>(bottomRight->tex_coord.x * static_cast<float>(w) -
                                    static_cast<float>(texels.x));
        texels.h = static_cast<int>(bottomRight->tex_coord.y * static_cast<float>(h) -
                                    static_cast<float>(texels.y));
        const SDL_Rect pixels{static_cast<int>(a.x), static_cast<int>(a.y),
                              static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
        // Copied texel for pixel, it is cut exactly anywhere.
        if (texels.w <= 0 || texels.h <= 0 || pixels.w <= 0 || pixels.h <= 0 ||
            (texels.w == pixels.w && texels.h == pixels.h)) {
            continue;
        }
        stretches_.emplace_back(pixels, texels, clip_);
    }
}

void FramePainter::SplitQuads() {
    if (shape_.size() % 6 != 0) {
        return;
    }
    std::vector<GeoVertex> split;
    split.reserve(shape_.size() * 2);
    for (std::size_t q = 0; q < shape_.size(); q += 6) {
        const GeoVertex* v = &shape_[q];
        // Top left, top right, bottom right, bottom left, as the geometry
        // lays a quad out.
        const GeoVertex corners[4] = {v[0], v[1], v[2], v[5]};
        const GeoVertex centre{(v[0].pos + v[2].pos) * 0.5f, (v[0].uv + v[2].uv) * 0.5f};
        for (int i = 0; i < 4; ++i) {
            split.insert(split.end(), {corners[i], corners[(i + 1) % 4], centre});
        }
    }
    shape_.swap(split);
}

void FramePainter::Flush() {
    if (batchTexture_ && vertices_.size() > batchStart_) {
        commands_.push_back(
            {batchTexture_, batchBlends_, clip_, batchStart_, vertices_.size() - batchStart_});
    }
    batchStart_ = vertices_.size();
    batchTexture_ = nullptr;
}

}  // namespace desktop
