/*
 * Simulates how a colour looks with a colour vision deficiency and measures how far apart two
 * colours are. Channels are first turned from 8-bit sRGB into linear light, where the matrices and
 * luminance weights apply. Distance sends both colours through Simulate and then ToLab, while
 * Contrast compares luminance alone. Alpha passes through Simulate unchanged and plays no part in
 * the measurements.
 */
#include "platform/art/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Rows give the output red, green and blue. Each row sums to 1 within rounding, here and in the
// two matrices below, so greys stay grey.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

const Matrix& MatrixFor(Deficiency kind) {
    switch (kind) {
        case Deficiency::Protanopia:
            return kProtanopia;
        case Deficiency::Deuteranopia:
            return kDeuteranopia;
        case Deficiency::Tritanopia:
            return kTritanopia;
        case Deficiency::None:
            break;
    }
    // None ends up here, so callers need no special case for normal vision.
    return kIdentity;
}

double ToLinear(std::uint8_t v) {
    double c = v / 255.0;
    // The sRGB curve is a straight line near black and a power above it: 10 / 255 is about 0.039
    // and takes the line, 11 / 255 is about 0.043 and takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double c) {
    // Negative matrix entries can push a channel out of range: pure red under Protanopia gives
    // blue -0.003882. Unclamped, that would wrap to a bright value in the 8-bit cast.
    c = std::clamp(c, 0.0, 1.0);
    double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255.0));
}

std::array<double, 3> Linear(Colour c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

double Luminance(Colour c) {
    auto lin = Linear(c);
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
}

}  // namespace

Colour ColourVision::Simulate(Colour c, Deficiency kind) {
    const Matrix& m = MatrixFor(kind);
    auto lin = Linear(c);
    std::array<std::uint8_t, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = FromLinear(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]);
    }
    return {out[0], out[1], out[2], c.a};
}

ColourVision::Lab ColourVision::ToLab(Colour c) {
    auto lin = Linear(c);
    double x = 0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2];
    double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    double z = 0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2];
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    // Dividing by the D65 white point, whose y is 1, puts white at l = 100 with a and b close to
    // 0.
    double fx = f(x / 0.95047);
    double fy = f(y);
    double fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ColourVision::Distance(Colour x, Colour y, Deficiency kind) {
    Lab p = ToLab(Simulate(x, kind));
    Lab q = ToLab(Simulate(y, kind));
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

double ColourVision::Contrast(Colour x, Colour y) {
    double lx = Luminance(x);
    double ly = Luminance(y);
    // Larger over smaller makes the argument order irrelevant, and 0.05 keeps the divisor above
    // zero: white on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

}  // namespace art
