#pragma once

#include <cstdint>

namespace art {

// An 8-bit colour with straight (not premultiplied) alpha.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // From 0xRRGGBB, opaque.
    static constexpr Colour Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
                alpha};
    }

    constexpr Colour WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    // Linear blend in sRGB space: 0 gives this colour, 1 gives other.
    constexpr Colour Mix(Colour other, float t) const {
        auto lerp = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(
                static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
        };
        return {lerp(r, other.r), lerp(g, other.g), lerp(b, other.b), lerp(a, other.a)};
    }

    constexpr bool operator==(const Colour&) const = default;
};

}  // namespace art
