/*
 * Turns a text's role, surface and look into a font size, a colour and a line height. The
 * overloads without a look fetch the current one from Comfort and forward to those that take it,
 * so both give the same answer for the same look. Sizes start in one table and pass through
 * Look::Scaled before use.
 */
#include "screens/kit/text_style.h"

#include <cmath>

#include "platform/art/palette.h"
#include "screens/kit/comfort.h"

namespace kit {

using art::Palette;

namespace {

int FontSize(Style style) {
    switch (style) {
        case Style::Heading:
            return 44;
        case Style::Body:
            return 28;
        case Style::Button:
            return 34;
        case Style::Caption:
            return 24;
        case Style::Number:
            return 46;
        case Style::Title:
            return 34;
        case Style::Letter:
            return 56;
    }
    // Reached only by a value outside the enumerators, which gets the Body size.
    return 28;
}

}  // namespace

int Look::Scaled(int fontSize) const {
    // Rounded, not cut off: 46 at 1.3 is 59.8 and becomes 60.
    return static_cast<int>(std::lround(static_cast<float>(fontSize) * textScale));
}

TextStyle StyleFor(Style style, Surface surface) {
    return StyleFor(style, surface, Comfort::CurrentLook());
}

TextStyle StyleFor(Style style, Surface surface, const Look& look) {
    TextStyle out;
    out.fontSize = look.Scaled(FontSize(style));
    // Decided first, so that role and muted colours below never apply in high contrast.
    if (look.highContrast) {
        const bool dark = surface == Surface::Dark || surface == Surface::Accent;
        out.colour = dark ? Palette::kTextStrong : Palette::kInkStrong;
        return out;
    }
    // On a coloured face every role takes the one ink: a quieter grey would
    // not read on orange or green.
    if (surface == Surface::Accent) {
        out.colour = Palette::kLetterFound;
        return out;
    }
    if (surface == Surface::Bright) {
        out.colour = Palette::kInk;
        return out;
    }
    // Only Light and Dark get this far; Letter has a colour of its own on Light alone.
    const bool quiet = style == Style::Caption;
    if (surface == Surface::Light) {
        out.colour = style == Style::Letter ? Palette::kLetter
                     : quiet                ? Palette::kInkMuted
                                            : Palette::kInk;
    } else {
        out.colour = quiet ? Palette::kTextMuted : Palette::kText;
    }
    return out;
}

float LineHeight(Style style) {
    return LineHeight(style, Comfort::CurrentLook());
}

float LineHeight(Style style, const Look& look) {
    // The size is scaled and rounded before the line factor: Body at 1.3 is 36, so the line is
    // 50.4 high.
    return LineHeightOf(look.Scaled(FontSize(style)));
}

float LineHeightOf(int fontSize) {
    return static_cast<float>(fontSize) * 1.4f;
}

}  // namespace kit
