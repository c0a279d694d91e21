/*
 * Converts between UTF-8 bytes and UTF-16 units one character at a time, and upper-cases single
 * units by code-point arithmetic. FromUtf8 and FindMalformedUtf8 both walk the text through
 * DecodeOne, so they agree on what is malformed. ToUtf8 goes the other way through AppendUtf8,
 * joining surrogate pairs first. Input that cannot be converted becomes U+FFFD instead of raising
 * an error.
 */
#include "board/text_codec.h"

#include <cstdint>

namespace WordGame {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at text[pos]; advances pos past it, or by one byte when malformed.
char32_t DecodeOne(std::string_view text, size_t& pos) {
    // The caller must pass pos < text.size(). The cast keeps bytes from 0x80 up positive where
    // char is signed, which the comparison with 0x80 needs.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t extra = 0;
    char32_t code = 0;
    // The smallest code point that needs this sequence length; anything below it is an overlong
    // form, such as C0 80 for U+0000.
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        // A stray continuation byte, or F8 and above, cannot start a character.
        ++pos;
        return kReplacement;
    }
    // The last byte needed is at pos + extra, so it has to lie inside the text before the loop
    // reads it. E2 82 at the end of the text is cut short and gives two replacements, one per
    // byte.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogate code points and values past U+10FFFF are not characters.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return code;
}

// Does no checking of its own: ToUtf8 passes it only joined pairs, U+FFFD or units outside the
// surrogate range.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string TextCodec::FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t code = DecodeOne(text, pos);
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // The 20-bit offset splits into two halves of ten bits: U+1F600 gives offset 0xF600,
            // so the units D83D and DE00.
            const char32_t offset = code - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::string TextCodec::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t code =
                0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, code);
            // The low half is consumed here; otherwise the next pass would see it as unpaired.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

size_t TextCodec::FindMalformedUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        // A malformed sequence decodes to the replacement character and advances one byte; a
        // replacement character written as such advances three.
        if (DecodeOne(text, pos) == kReplacement && pos == start + 1) {
            return start;
        }
    }
    return std::string_view::npos;
}

bool TextCodec::IsSixteenBit(std::u16string_view text) {
    for (const char16_t unit : text) {
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            return false;
        }
    }
    return true;
}

std::string TextCodec::ToUtf8(char16_t letter) {
    // The view covers just this one unit, so half a surrogate pair comes out as U+FFFD.
    return ToUtf8(std::u16string_view(&letter, 1));
}

char16_t TextCodec::ToUpper(char16_t c) {
    const auto shifted = [c](int by) { return static_cast<char16_t>(c - by); };
    if (c < 0x80) {
        return (c >= u'a' && c <= u'z') ? shifted(0x20) : c;
    }
    // Latin-1: à..þ except the division sign; ÿ has its capital in Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return shifted(0x20);
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A pairs capitals and small letters; the odd member is the small one in
    // 0100..0137 and 014A..0177, the even one in 0139..0148 and 0179..017E. The dotless i
    // (0131) and kra (0138) have no single-character capital here.
    if ((c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177)) {
        return (c & 1) ? shifted(1) : c;
    }
    // Parity is reversed here: 0x13A drops to 0x139, while 0x139 is already a capital. 0x149 falls
    // in neither range and stays as it is.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? c : shifted(1);
    }
    if (c == 0x17F) {
        return u'S';
    }
    // Greek: accented small vowels, then α..ω with the final sigma.
    if (c == 0x3AC) {
        return 0x386;
    }
    if (c >= 0x3AD && c <= 0x3AF) {
        return shifted(0x25);
    }
    // The final sigma shares its capital with 0x3C3; shifting it by 0x20 would give 0x3A2, which
    // is unassigned.
    if (c == 0x3C2) {
        return 0x3A3;
    }
    if (c >= 0x3B1 && c <= 0x3CB) {
        return shifted(0x20);
    }
    if (c == 0x3CC) {
        return 0x38C;
    }
    if (c == 0x3CD || c == 0x3CE) {
        return shifted(0x3F);
    }
    // Cyrillic: а..я, then ѐ..џ.
    if (c >= 0x430 && c <= 0x44F) {
        return shifted(0x20);
    }
    if (c >= 0x450 && c <= 0x45F) {
        return shifted(0x50);
    }
    return c;
}

// Maps unit by unit, so length and letter positions stay the same, and surrogate halves pass
// through unchanged.
std::u16string TextCodec::ToUpper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        c = ToUpper(c);
    }
    return out;
}

}  // namespace WordGame
