#pragma once

#include <SDL.h>

namespace desktop {

// An upright quad that SDL's software renderer copies as a rectangle of
// texels stretched onto a rectangle of pixels (a nine-slice's middle or
// edge), drawn inside a clip. Cut by a narrower clip, the renderer works out
// which texels the part left covers and rounds them to whole ones: a part
// under half a texel keeps none and draws nothing, and one cut half a texel
// in takes in a texel past the quad's own. Those texels being alike along
// the stretch, any other cut draws what the whole quad draws there.
class StretchedCopy {
  public:
    StretchedCopy(const SDL_Rect& pixels, const SDL_Rect& texels, const SDL_Rect& clip)
        : pixels_(pixels), texels_(texels), clip_(clip) {}

    // Whether drawing it only inside `bound` gives the pixels a draw inside
    // its own clip gives there.
    bool CutExactly(const SDL_Rect& bound) const;
    // `bound` grown, as little as will do along each direction it cuts the
    // quad wrongly, until it cuts it exactly.
    SDL_Rect Widen(const SDL_Rect& bound) const;

  private:
    // One direction of the quad: pixels [p0, p1) showing texels [t0, t1),
    // drawn inside [c0, c1).
    struct Span {
        int p0, p1, t0, t1, c0, c1;
        bool CutExactly(int from, int to) const;
        void Widen(int& from, int& to) const;
    };
    Span Across() const;
    Span Down() const;

    SDL_Rect pixels_;
    SDL_Rect texels_;
    SDL_Rect clip_;
};

}  // namespace desktop
