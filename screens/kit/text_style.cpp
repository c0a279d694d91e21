#include "screens/kit/text_style.h"

#include "platform/art/palette.h"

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
    return 28;
}

}  // namespace

TextStyle StyleFor(Style style, Surface surface) {
    TextStyle out;
    out.fontSize = FontSize(style);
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
    return static_cast<float>(FontSize(style)) * 1.4f;
}

}  // namespace kit
