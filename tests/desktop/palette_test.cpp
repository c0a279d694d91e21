#include "platform/art/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/art/colour_vision.h"

namespace art {
namespace {

struct VisionCase {
    Deficiency kind;
    const char* name;
    double minDistance;
};

class LineColoursUnderVision : public ::testing::TestWithParam<VisionCase> {};

// Every pair of line colours must stay apart as a colour-blind eye sees them,
// or two words' lines could be taken for one.
TEST_P(LineColoursUnderVision, EveryPairStaysApart) {
    const VisionCase& c = GetParam();
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        for (std::size_t j = i + 1; j < Palette::kLineColourCount; ++j) {
            double d =
                ColourVision::Distance(Palette::LineColour(i), Palette::LineColour(j), c.kind);
            EXPECT_GE(d, c.minDistance) << c.name << ": line colours " << i << " and " << j;
        }
    }
}

// Lines are drawn over the cream card: each must stand out from it for every
// kind of vision.
TEST_P(LineColoursUnderVision, EveryColourStandsOutFromTheBoard) {
    const VisionCase& c = GetParam();
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        EXPECT_GE(ColourVision::Distance(Palette::LineColour(i), Palette::kBoard, c.kind), 15.0)
            << c.name << ": line colour " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Palette, LineColoursUnderVision,
                         ::testing::Values(VisionCase{Deficiency::None, "normal", 20.0},
                                           VisionCase{Deficiency::Protanopia, "protanopia", 12.0},
                                           VisionCase{Deficiency::Deuteranopia, "deuteranopia",
                                                      12.0},
                                           VisionCase{Deficiency::Tritanopia, "tritanopia", 12.0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The simulation itself: greys keep their value for every dichromacy, and the
// classic confusion pairs collapse where they should, so a wrong matrix fails.
TEST(ColourVision, KeepsGreysAndMergesConfusionPairs) {
    for (Deficiency kind :
         {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
        Colour grey = Colour::Hex(0x808080);
        Colour seen = ColourVision::Simulate(grey, kind);
        EXPECT_NEAR(seen.r, 128, 2);
        EXPECT_NEAR(seen.g, 128, 2);
        EXPECT_NEAR(seen.b, 128, 2);
    }
    // Confusion pairs: red and an olive for a red-blind eye, red and a brown
    // for a green-blind eye.
    Colour red = Colour::Hex(0xE03C3C);
    Colour olive = Colour::Hex(0x6E6E50);
    EXPECT_LT(ColourVision::Distance(red, olive, Deficiency::Protanopia),
              ColourVision::Distance(red, olive) / 4);
    Colour brown = Colour::Hex(0x806A20);
    Colour red2 = Colour::Hex(0xD03030);
    EXPECT_LT(ColourVision::Distance(red2, brown, Deficiency::Deuteranopia),
              ColourVision::Distance(red2, brown) / 4);
    // Blue and green stay apart for a red-green eye.
    EXPECT_GT(ColourVision::Distance(Colour::Hex(0x2060C0), Colour::Hex(0x20A040),
                                     Deficiency::Deuteranopia),
              20.0);
}

TEST(ColourVision, ContrastMatchesKnownRatios) {
    EXPECT_NEAR(ColourVision::Contrast(Colour::Hex(0x000000), Colour::Hex(0xFFFFFF)), 21.0, 0.01);
    EXPECT_NEAR(ColourVision::Contrast(Colour::Hex(0x777777), Colour::Hex(0xFFFFFF)), 4.48, 0.02);
    EXPECT_DOUBLE_EQ(ColourVision::Contrast(Colour::Hex(0x336699), Colour::Hex(0x336699)), 1.0);
}

struct ContrastCase {
    const char* what;
    Colour foreground;
    Colour background;
    double minimum;
};

class TextContrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(TextContrast, IsReadable) {
    const ContrastCase& c = GetParam();
    EXPECT_GE(ColourVision::Contrast(c.foreground, c.background), c.minimum) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Palette, TextContrast,
    ::testing::Values(
        ContrastCase{"letters on the card", Palette::kLetter, Palette::kBoard, 7.0},
        ContrastCase{"letters on a cell", Palette::kLetter, Palette::kCell, 7.0},
        ContrastCase{"text on the backdrop top", Palette::kText, Palette::kBackdropTop, 7.0},
        ContrastCase{"text on the backdrop bottom", Palette::kText, Palette::kBackdropBottom, 7.0},
        ContrastCase{"muted text on the backdrop", Palette::kTextMuted, Palette::kBackdropTop, 4.5},
        ContrastCase{"ink on a dialog", Palette::kInk, Palette::kPanel, 7.0},
        ContrastCase{"muted ink on a dialog", Palette::kInkMuted, Palette::kPanel, 4.5},
        ContrastCase{"white on the main button", Palette::kLetterFound, Palette::kPrimaryDark,
                     4.5}));

double Hue(Colour c) {
    auto lab = ColourVision::ToLab(c);
    return std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
}

double HueGap(Colour x, Colour y) {
    double d = std::fabs(Hue(x) - Hue(y));
    return std::min(d, 360.0 - d);
}

// A word's background must read as its own line's colour (nearest in hue, and
// lighter) and keep dark text readable.
TEST(Palette, WordBackgroundsMatchTheirLinesAndCarryInk) {
    for (std::size_t i = 0; i < Palette::kLineColourCount; ++i) {
        Colour background = Palette::WordBackground(i);
        double own = HueGap(background, Palette::LineColour(i));
        EXPECT_LT(own, 8.0) << "word background " << i;
        for (std::size_t j = 0; j < Palette::kLineColourCount; ++j) {
            if (j != i) {
                EXPECT_LT(own, HueGap(background, Palette::LineColour(j)))
                    << "word background " << i << " is nearer line colour " << j;
            }
        }
        EXPECT_GT(ColourVision::ToLab(background).l, ColourVision::ToLab(Palette::LineColour(i)).l)
            << "word background " << i;
        EXPECT_GE(ColourVision::Contrast(Palette::kInk, background), 4.5)
            << "word background " << i;
    }
    EXPECT_EQ(Palette::LineColour(Palette::kLineColourCount), Palette::LineColour(0));
    EXPECT_EQ(Palette::WordBackground(Palette::kLineColourCount), Palette::WordBackground(0));
}

}  // namespace
}  // namespace art
