#pragma once

#include <cstdint>
#include <vector>

#include "platform/art/colour.h"

namespace art {

// Borders of a nine-slice sprite in native units: the corners keep their size
// when the sprite is stretched, the edges stretch along one axis, the middle
// along both.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    static constexpr Insets All(float v) { return {v, v, v, v}; }
};

// An RGBA image, 8 bits a channel, straight alpha, rows top to bottom.
class Image {
  public:
    Image() = default;
    Image(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 4) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return width_ * 4; }
    const std::uint8_t* Data() const { return pixels_.data(); }
    std::uint8_t* Data() { return pixels_.data(); }

    Colour At(int x, int y) const {
        const std::uint8_t* p = &pixels_[static_cast<std::size_t>(y * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace art
