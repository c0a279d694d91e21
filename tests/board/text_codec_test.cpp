/*
 * Checks conversion between UTF-8 bytes and UTF-16 text, and the raising of letters to capitals.
 * The tests share no state and call static functions on tables of literals. Valid text is compared
 * with a written-out result in each direction, because a bare round trip would miss two errors
 * that cancel out. Malformed input goes one way, since replacement loses the original units.
 */
#include "board/text_codec.h"

#include <gtest/gtest.h>

namespace WordGame {
namespace {

struct RoundTrip {
    const char* utf8;
    std::u16string utf16;
};

TEST(TextCodecTest, ConvertsBothWaysAcrossEncodedLengths) {
    const RoundTrip cases[] = {
        {"", u""},
        {"CAT", u"CAT"},
        {"caf\xC3\xA9", u"caf\u00E9"},                  // two-byte form
        {"\xCE\xB1\xCF\x89", u"\u03B1\u03C9"},          // Greek
        {"\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C"},  // three-byte form
        {"A\xF0\x9F\x98\x80Z", u"A\xD83D\xDE00Z"},      // four bytes become a surrogate pair
        {"\xEF\xBF\xBF", u"\uFFFF"},                    // last 16-bit value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(TextCodec::ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

// Each rejected byte gives its own U+FFFD and decoding resumes at the next byte: E6 97 followed by
// Z gives two replacements and keeps the Z. Literals such as "\x80" "B" are split because a hex
// escape would otherwise absorb the B as another digit.
TEST(TextCodecTest, MalformedUtf8BecomesReplacementCharacters) {
    const struct {
        const char* name;
        std::string bytes;
        std::u16string expected;
    } cases[] = {
        {"truncated two-byte form at the end", "A\xC3", u"A\uFFFD"},
        {"truncated three-byte form", "\xE6\x97Z", u"\uFFFD\uFFFDZ"},
        {"lone continuation byte",
         "\x80"
         "B",
         u"\uFFFDB"},
        {"overlong form of a slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead byte",
         "\xFF"
         "C",
         u"\uFFFDC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::FromUtf8(c.bytes), c.expected) << c.name;
    }
}

// EF BF BD is U+FFFD in UTF-8. A surrogate without its partner must not swallow the neighbouring
// letter.
TEST(TextCodecTest, UnpairedSurrogatesEncodeAsReplacement) {
    EXPECT_EQ(TextCodec::ToUtf8(std::u16string(u"A") + char16_t(0xD800)), "A\xEF\xBF\xBD");
    EXPECT_EQ(TextCodec::ToUtf8(std::u16string(1, char16_t(0xDC00)) + u"B"),
              "\xEF\xBF\xBD"
              "B");
    EXPECT_EQ(TextCodec::ToUtf8(char16_t(0xE9)), "\xC3\xA9");
}

// The mapping is one character to one character, so text keeps its length and U+00DF, whose full
// capital form is two letters, stays as it is.
TEST(TextCodecTest, UpperCasesTheSupportedAlphabets) {
    const struct {
        char16_t small;
        char16_t capital;
    } cases[] = {
        {u'a', u'A'},   {u'z', u'Z'},   {u'A', u'A'},   {u'5', u'5'},     {u'{', u'{'},
        {u'`', u'`'},   {0xE9, 0xC9},   {0xFE, 0xDE},   {0xF7, 0xF7},     {0xFF, 0x178},
        {0xDF, 0xDF},   {0x101, 0x100}, {0x100, 0x100}, {0x131, 0x131},   {0x13A, 0x139},
        {0x14B, 0x14A}, {0x17E, 0x17D}, {0x17F, u'S'},  {0x3B1, 0x391},   {0x3C9, 0x3A9},
        {0x3C2, 0x3A3}, {0x3AC, 0x386}, {0x3AD, 0x388}, {0x3CC, 0x38C},   {0x3CE, 0x38F},
        {0x430, 0x410}, {0x44F, 0x42F}, {0x451, 0x401}, {0x4E00, 0x4E00},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::ToUpper(c.small), c.capital) << std::hex << int(c.small);
    }
    EXPECT_EQ(TextCodec::ToUpper(u"stra\u00DFe caf\u00E9"), u"STRA\u00DFE CAF\u00C9");
}

}  // namespace
}  // namespace WordGame
