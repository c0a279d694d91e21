#include "screens/kit/contrast_check.h"

#include <algorithm>
#include <cmath>

#include "platform/art/colour_vision.h"
#include "platform/art/palette.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kit {

using art::Colour;
using engine::GameObject;

namespace {

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// `top` with alpha drawn over the opaque `below`.
Colour Over(Colour top, Colour below) {
    return below.Mix(top.WithAlpha(255), static_cast<float>(top.a) / 255.0f).WithAlpha(255);
}

Colour Tinted(Colour pixel, engine::Color tint) {
    return {Channel(static_cast<float>(pixel.r) / 255.0f * tint.r),
            Channel(static_cast<float>(pixel.g) / 255.0f * tint.g),
            Channel(static_cast<float>(pixel.b) / 255.0f * tint.b),
            Channel(static_cast<float>(pixel.a) / 255.0f * tint.a)};
}

// The colours an image shows where a text lies: a grid of samples over the
// middle of the text's rectangle (where its letters are), mapped onto the
// sprite, each put over every colour already beneath. The image is taken as
// stretched, which is near enough for a text inside a sliced panel.
std::vector<Colour> DrawOver(const GameObject& object, const engine::Image& image,
                             const GameObject& text, art::SpriteCache& sprites,
                             const std::vector<Colour>& below) {
    const art::SpriteCache::Entry* entry = sprites.Get(image.sprite().name);
    if (entry == nullptr || entry->image.Width() == 0 || image.color().a <= 0.0f) {
        return below;
    }
    const art::Image& pixels = entry->image;
    const engine::Vector2 origin =
        object.transform().worldCenter() - object.transform().worldSize() * 0.5f;
    const engine::Vector2 size = object.transform().worldSize();
    const engine::Vector2 centre = text.transform().worldCenter();
    const engine::Vector2 reach = text.transform().worldSize() * 0.5f;
    std::vector<Colour> out;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            // The middle 60% across and 40% down of the text's box.
            const float px = centre.x + reach.x * (1.2f * static_cast<float>(i) / kSteps - 0.6f);
            const float py = centre.y + reach.y * (0.8f * static_cast<float>(j) / kSteps - 0.4f);
            const float fx = size.x > 0 ? (px - origin.x) / size.x : 0.5f;
            // World y grows upwards; the sprite's rows run top to bottom.
            const float fy = size.y > 0 ? 1.0f - (py - origin.y) / size.y : 0.5f;
            if (fx < 0 || fx > 1 || fy < 0 || fy > 1) {
                continue;
            }
            const int x = std::min(pixels.Width() - 1, static_cast<int>(fx * pixels.Width()));
            const int y = std::min(pixels.Height() - 1, static_cast<int>(fy * pixels.Height()));
            const Colour pixel = Tinted(pixels.At(x, y), image.color());
            for (const Colour& b : below) {
                const Colour c = Over(pixel, b);
                if (std::find(out.begin(), out.end(), c) == out.end()) {
                    out.push_back(c);
                }
            }
        }
    }
    return out.empty() ? below : out;
}

bool Covers(const GameObject& object, engine::Vector2 point) {
    const engine::Vector2 c = object.transform().worldCenter();
    const engine::Vector2 half = object.transform().worldSize() * 0.5f;
    return std::abs(point.x - c.x) <= half.x && std::abs(point.y - c.y) <= half.y;
}

// Puts the pictures of `object`'s subtree that cover the text's centre over
// `below`, in drawing order: a card drawn as an earlier sibling of a text
// lies under it.
void DrawSubtree(const GameObject& object, const GameObject& text, art::SpriteCache& sprites,
                 std::vector<Colour>& below) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const auto* image = object.GetComponent<engine::Image>();
    if (image != nullptr && Covers(object, text.transform().worldCenter())) {
        below = DrawOver(object, *image, text, sprites, below);
    }
    for (const auto& child : object.children()) {
        DrawSubtree(*child, text, sprites, below);
    }
}

// The colours under a text: each ancestor's picture, and the earlier
// siblings (with their subtrees) along the way that cover the text's centre.
std::vector<Colour> Beneath(const GameObject& text, art::SpriteCache& sprites) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &text; o != nullptr; o = o->parent()) {
        chain.insert(chain.begin(), o);
    }
    const engine::Vector2 point = text.transform().worldCenter();
    std::vector<Colour> below{art::Palette::kBackdropTop, art::Palette::kBackdropBottom};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) {
            for (const auto& sibling : chain[i - 1]->children()) {
                if (sibling.get() == chain[i]) {
                    break;
                }
                DrawSubtree(*sibling, text, sprites, below);
            }
        }
        const auto* image = chain[i]->GetComponent<engine::Image>();
        if (image != nullptr && Covers(*chain[i], point)) {
            below = DrawOver(*chain[i], *image, text, sprites, below);
        }
    }
    return below;
}

void Walk(const GameObject& object, art::SpriteCache& sprites, const ContrastRule& rule,
          std::vector<ContrastFault>& faults) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto* text = object.GetComponent<engine::Text>();
        text != nullptr && !text->text().empty() && text->color().a > 0.0f) {
        const engine::Color c = text->color();
        const Colour ink{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
        double worst = 21.0;
        for (const Colour& b : Beneath(object, sprites)) {
            worst = std::min(worst, art::ColourVision::Contrast(Over(ink, b), b));
        }
        const double required = rule.Required(text->fontSize());
        if (worst < required) {
            faults.push_back({object.Path(), text->text(), worst, required});
        }
    }
    for (const auto& child : object.children()) {
        Walk(*child, sprites, rule, faults);
    }
}

}  // namespace

std::vector<ContrastFault> CheckTextContrast(const GameObject& root, art::SpriteCache& sprites,
                                             const ContrastRule& rule) {
    std::vector<ContrastFault> faults;
    Walk(root, sprites, rule, faults);
    return faults;
}

}  // namespace kit
