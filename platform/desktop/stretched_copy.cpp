/*
 * Predicts which texels the renderer would pick for a quad cut by a narrower clip, and grows the
 * clip where that pick would be wrong. The two axes are independent, so Across and Down hand each
 * one to the same Span code, and the results are combined into a rectangle.
 */
#include "platform/desktop/stretched_copy.h"

#include <algorithm>
#include <cmath>

namespace desktop {

bool StretchedCopy::Span::CutExactly(int from, int to) const {
    const int lo = std::max(from, c0);
    const int hi = std::min(to, c1);
    const int cutLo = std::max(lo, p0);
    const int cutHi = std::min(hi, p1);
    if (cutLo >= cutHi) {
        return true;  // none of it drawn
    }
    if (cutLo == std::max(p0, c0) && cutHi == std::min(p1, c1)) {
        return true;  // cut as in its own clip
    }
    // The texels of the part left, worked out as the renderer does.
    const double perTexel = static_cast<double>(p1 - p0) / (t1 - t0);
    double first = t0;
    double last = t1;
    if (p0 < lo) {
        first += (lo - p0) / perTexel;
    }
    if (p1 > hi) {
        last -= (p1 - hi) / perTexel;
    }
    const int texel = static_cast<int>(std::round(first));
    const int count = static_cast<int>(std::round(last - first));
    // With 40 pixels showing texels 0 to 2, the first 8 pixels cover 0.4 texel, which rounds to
    // none and fails; the first 12 cover 0.6 and pass. The last 10 start at 1.5, which rounds to
    // texel 2, past the end, and fail.
    return count >= 1 && texel >= t0 && texel + count <= t1;
}

void StretchedCopy::Span::Widen(int& from, int& to) const {
    if (CutExactly(from, to)) {
        return;
    }
    // Taking in all of it that its clip shows always cuts it exactly.
    const int lo = std::max(p0, c0);
    const int hi = std::min(p1, c1);
    // Grows one side at a time, a pixel further on each step, so the smallest one-sided growth
    // wins; on a tie the low side does.
    for (int step = 1; from - step >= lo || to + step <= hi; ++step) {
        if (from - step >= lo && CutExactly(from - step, to)) {
            from -= step;
            return;
        }
        if (to + step <= hi && CutExactly(from, to + step)) {
            to += step;
            return;
        }
    }
    // No one-sided growth worked. Min and max keep the bound from shrinking where it already
    // reaches past the clip.
    from = std::min(from, lo);
    to = std::max(to, hi);
}

StretchedCopy::Span StretchedCopy::Across() const {
    return {pixels_.x, pixels_.x + pixels_.w, texels_.x, texels_.x + texels_.w,
            clip_.x,   clip_.x + clip_.w};
}

StretchedCopy::Span StretchedCopy::Down() const {
    return {pixels_.y, pixels_.y + pixels_.h, texels_.y, texels_.y + texels_.h,
            clip_.y,   clip_.y + clip_.h};
}

bool StretchedCopy::CutExactly(const SDL_Rect& bound) const {
    SDL_Rect shown;
    SDL_Rect drawn;
    // Both axes are checked for overlap first: a wrong cut along one does not matter if the other
    // leaves nothing to draw.
    if (SDL_IntersectRect(&pixels_, &clip_, &shown) == SDL_FALSE ||
        SDL_IntersectRect(&shown, &bound, &drawn) == SDL_FALSE) {
        return true;  // none of it drawn inside
    }
    return Across().CutExactly(bound.x, bound.x + bound.w) &&
           Down().CutExactly(bound.y, bound.y + bound.h);
}

SDL_Rect StretchedCopy::Widen(const SDL_Rect& bound) const {
    if (CutExactly(bound)) {
        return bound;
    }
    int x0 = bound.x;
    int x1 = bound.x + bound.w;
    int y0 = bound.y;
    int y1 = bound.y + bound.h;
    Across().Widen(x0, x1);
    Down().Widen(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace desktop
