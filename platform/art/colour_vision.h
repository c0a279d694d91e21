#pragma once

#include "platform/art/colour.h"

namespace art {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };

// Simulated colour vision, used to check that the palette's colours stay apart
// for colour-blind players. The dichromacy models are the published
// full-severity matrices of Machado, Oliveira and Fernandes (2009), applied in
// linear RGB; distances are CIE76 in CIELAB under D65.
class ColourVision {
  public:
    struct Lab {
        double l = 0;
        double a = 0;
        double b = 0;
    };

    static Colour Simulate(Colour c, Deficiency kind);
    static Lab ToLab(Colour c);
    // Perceptual distance between two colours as seen with the given vision.
    static double Distance(Colour x, Colour y, Deficiency kind = Deficiency::None);
    // WCAG contrast ratio between two opaque colours, 1 to 21.
    static double Contrast(Colour x, Colour y);
};

}  // namespace art
