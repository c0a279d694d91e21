// The page's fonts (the main one and the fallback) keep only the characters
// the game shows; each of them, and runs of them, must measure as with the
// whole font, at the sizes the game uses.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Binary mode keeps the UTF-8 bytes as they are. A file that cannot be opened gives an empty text,
// which the count of characters in SetUp catches.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The UTF-8 pieces of one code point each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto b = static_cast<unsigned char>(text[i]);
        // The first byte tells the length of the piece. The bounds are tried from the highest
        // down, because a three-byte lead such as 0xE2 is also above 0xC0. The text must be valid
        // UTF-8, as the bytes that follow are not checked.
        if (b >= 0xF0) {
            n = 4;
        } else if (b >= 0xE0) {
            n = 3;
        } else if (b >= 0xC0) {
            n = 2;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Expects one piece from Characters and joins the payload bits of its bytes, six from each byte
// after the first. Ñ is C3 91: 0x03 shifted by 6 gives 0xC0, and 0x11 from the second byte makes
// it 0xD1.
std::uint32_t CodePoint(const std::string& c) {
    const auto b = [&](size_t i) {
        // Goes through unsigned char first: where char is signed, 0xC3 would otherwise widen to
        // 0xFFFFFFC3.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(c[i]));
    };
    switch (c.size()) {
        case 1:
            return b(0);
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
    }
}

struct FontPair {
    const char* whole;
    const char* subset;
};

class FontSubsetTest : public ::testing::TestWithParam<std::tuple<FontPair, int>> {
  protected:
    // A failed assertion here keeps the test body from running, so the tests use both fonts
    // without checking them again.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        const auto& [fonts, size] = GetParam();
        whole_ = TTF_OpenFont(fonts.whole, size);
        subset_ = TTF_OpenFont(fonts.subset, size);
        ASSERT_NE(whole_, nullptr) << fonts.whole;
        ASSERT_NE(subset_, nullptr) << fonts.subset;
        characters_ = Characters(ReadFile(WS_FONT_CHARACTERS));
        ASSERT_GT(characters_.size(), 95u);
    }
    void TearDown() override {
        TTF_CloseFont(whole_);
        TTF_CloseFont(subset_);
    }

    static int Width(TTF_Font* font, const std::string& text) {
        int w = 0;
        int h = 0;
        // No real width is -1, so a text that just one of the fonts can measure shows up as a
        // difference.
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : -1;
    }

    TTF_Font* whole_ = nullptr;
    TTF_Font* subset_ = nullptr;
    std::vector<std::string> characters_;
};

TEST_P(FontSubsetTest, EveryShownCharacterMeasuresAsWithTheWholeFont) {
    int provided = 0;
    for (const std::string& c : characters_) {
        // A character the whole font lacks is not asked of its subset. The count after the loop
        // keeps the test from passing with nothing compared.
        if (TTF_GlyphIsProvided32(whole_, CodePoint(c)) == 0) {
            continue;
        }
        ++provided;
        EXPECT_NE(TTF_GlyphIsProvided32(subset_, CodePoint(c)), 0) << c;
        EXPECT_EQ(Width(subset_, c), Width(whole_, c)) << c;
    }
    EXPECT_GT(provided, 0);
}

TEST_P(FontSubsetTest, RunsOfShownCharactersMeasureAsWithTheWholeFont) {
    std::string run;
    for (const std::string& c : characters_) {
        if (TTF_GlyphIsProvided32(whole_, CodePoint(c)) != 0) {
            run += c;
        }
        // Runs bring in the spacing between neighbours, such as kerning, which single characters
        // cannot show. size() counts bytes, so a run is measured at 24 to 27 of them, depending on
        // the length of its last character.
        if (run.size() >= 24) {
            EXPECT_EQ(Width(subset_, run), Width(whole_, run)) << run;
            run.clear();
        }
    }
    // Measures what is left over, less than 24 bytes.
    EXPECT_EQ(Width(subset_, run), Width(whole_, run)) << run;
}

// Two font pairs at four sizes run each test eight times.
INSTANTIATE_TEST_SUITE_P(
    GameSizes, FontSubsetTest,
    ::testing::Combine(::testing::Values(FontPair{WS_WHOLE_FONT, WS_SUBSET_FONT},
                                         FontPair{WS_WHOLE_MAIN_FONT, WS_SUBSET_MAIN_FONT}),
                       ::testing::Values(22, 30, 40, 64)));

}  // namespace
