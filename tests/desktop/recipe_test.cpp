/*
 * Looks up drawing recipes by name, rasterises them and judges the result by the alpha and colour
 * of its pixels. Find turns a name into an optional recipe, and Rasterise turns that recipe and a
 * scale into an image measured in pixels. Some tests walk the book's own list of names, while
 * others ask for fixed names, so a renamed sprite fails here too. The last test goes through
 * SpriteCache, which takes the scale once and hands out an entry holding both image and recipe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/art/recipe_book.h"
#include "platform/art/sprite_cache.h"

namespace art {
namespace {

// Counts a pixel with any alpha above 0, however faint, so a result of 0 means that nothing at all
// was drawn.
int VisiblePixels(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            n += image.At(x, y).a > 0 ? 1 : 0;
        }
    }
    return n;
}

TEST(RecipeBook, EveryNamedRecipeIsWellFormedAndDrawsSomething) {
    const auto& names = RecipeBook::Names();
    ASSERT_FALSE(names.empty());
    std::set<std::string> seen;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
        auto recipe = RecipeBook::Find(name);
        // ASSERT leaves the test on failure, so the recipe is not dereferenced below when the
        // lookup finds nothing.
        ASSERT_TRUE(recipe.has_value());
        EXPECT_EQ(recipe->name, name);
        EXPECT_GT(recipe->width, 0);
        EXPECT_GT(recipe->height, 0);
        // Opposite borders may meet but not overlap: left 32 and right 32 fit a width of 64 and
        // leave an empty middle.
        EXPECT_LE(recipe->slice.left + recipe->slice.right, recipe->width);
        EXPECT_LE(recipe->slice.top + recipe->slice.bottom, recipe->height);
        Image image = Rasteriser::Rasterise(*recipe, 1.0f);
        EXPECT_EQ(image.Width(), std::lround(recipe->width));
        EXPECT_EQ(image.Height(), std::lround(recipe->height));
        EXPECT_GT(VisiblePixels(image), 0) << "draws nothing";
    }
}

// A tintable sprite is multiplied by its widget's colour, so it must hold no
// colour of its own.
TEST(RecipeBook, TintableRecipesAreGrey) {
    for (const std::string& name : RecipeBook::Names()) {
        auto recipe = RecipeBook::Find(name);
        if (!recipe->tintable) {
            continue;
        }
        Image image = Rasteriser::Rasterise(*recipe, 1.0f);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Colour c = image.At(x, y);
                if (c.a > 0) {
                    // Each step between neighbouring channels may be off by 1 for rounding: (200,
                    // 201, 202) passes and (200, 202, 202) fails. ASSERT stops at the first bad
                    // pixel instead of reporting each one. Fully transparent pixels are skipped,
                    // whatever colour they hold.
                    ASSERT_TRUE(std::abs(c.r - c.g) <= 1 && std::abs(c.g - c.b) <= 1)
                        << name << " has colour at " << x << "," << y;
                }
            }
        }
    }
}

TEST(RecipeBook, GamePartsFindTheirSprites) {
    for (const char* name : {"panel/rounded", "panel/dialog", "panel/card", "line/cap", "line/bar",
                             "line/hint", "cell/letter", "icon/hint", "icon/remind", "icon/magic",
                             "icon/coin", "mark/hint", "mark/remind", "box/gray", "box/light",
                             "box/open", "button/gray", "button/light", "bar/fill"}) {
        EXPECT_TRUE(RecipeBook::Find(name).has_value()) << name;
    }
    // Ten indexes run past the eighth, where LineSprite begins again with its first name, so
    // wrapped indexes must give names that can be found as well.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(RecipeBook::Find(RecipeBook::LineSprite(i)).has_value()) << i;
        EXPECT_TRUE(RecipeBook::Find(RecipeBook::WordBackgroundSprite(i)).has_value()) << i;
    }
    EXPECT_EQ(RecipeBook::LineSprite(8), RecipeBook::LineSprite(0));
    for (std::size_t i = 0; i < RecipeBook::ThemeGlyphs().size(); ++i) {
        EXPECT_TRUE(RecipeBook::Find("theme/" + std::to_string(i)).has_value()) << i;
    }
}

struct GlyphCase {
    const char* name;
    bool valid;
};

class GlyphNames : public ::testing::TestWithParam<GlyphCase> {};

// Validity is compared first, so a rejected name ends there with no recipe to draw. An accepted
// one must cover more than 100 pixels, which a blank image or a stray dot would not.
TEST_P(GlyphNames, AreParsedAsCodePoints) {
    auto recipe = RecipeBook::Find(GetParam().name);
    ASSERT_EQ(recipe.has_value(), GetParam().valid);
    if (recipe) {
        EXPECT_TRUE(recipe->tintable);
        EXPECT_GT(VisiblePixels(Rasteriser::Rasterise(*recipe, 1.0f)), 100);
    }
}

// The digits are hexadecimal: 41 is 65 in decimal, the letter A. No digits, a non-hex letter or a
// trailing character each reject the whole name, and 110000 is one past 10FFFF, the last Unicode
// code point.
INSTANTIATE_TEST_SUITE_P(RecipeBook, GlyphNames,
                         ::testing::Values(GlyphCase{"glyph/2605", true},  // black star
                                           GlyphCase{"glyph/41", true},    // A
                                           GlyphCase{"glyph/", false}, GlyphCase{"glyph/zz", false},
                                           GlyphCase{"glyph/41x", false},
                                           GlyphCase{"glyph/D800", false},  // a surrogate
                                           GlyphCase{"glyph/110000", false},
                                           GlyphCase{"panel/nothing", false}));

// Shapes are anti-aliased: a rounded corner is transparent outside, opaque
// inside, and partly covered along the arc.
TEST(Rasteriser, RoundedPanelHasSoftCornersAndSolidBody) {
    Image image = Rasteriser::Rasterise(*RecipeBook::Find("panel/rounded"), 1.0f);
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(95, 95).a, 0);
    EXPECT_EQ(image.At(48, 48).a, 255);
    EXPECT_EQ(image.At(48, 0).a, 255);  // the middle of an edge is straight
    bool partial = false;
    // Walks the diagonal inwards from the corner and stops at the first partly covered pixel. A
    // hard-edged shape would jump from 0 straight to 255 and leave the flag false.
    for (int i = 0; i < 26 && !partial; ++i) {
        std::uint8_t a = image.At(i, i).a;
        partial = a > 0 && a < 255;
    }
    EXPECT_TRUE(partial) << "no anti-aliased pixel along the corner";
}

// Link lines end in round caps: at the middle of the short side the cap is
// solid, at its corners empty.
TEST(Rasteriser, LineBarHasRoundCaps) {
    Image image = Rasteriser::Rasterise(*RecipeBook::Find("line/bar"), 2.0f);
    // At scale 2 this means a recipe 64 units wide. The pixel positions below rest on that size,
    // so a mismatch ends the test here.
    ASSERT_EQ(image.Width(), 128);
    EXPECT_GT(image.At(1, 64).a, 200);
    // A cap of radius 64 centred on (64, 64) leaves this pixel about 88 away, well outside the
    // arc.
    EXPECT_EQ(image.At(2, 2).a, 0);
    EXPECT_EQ(image.At(125, 125).a, 0);
    EXPECT_EQ(image.At(64, 64).a, 255);
}

// Transparent pixels beside a white shape are white too, so that filtering
// when the sprite is scaled does not darken its rim.
TEST(Rasteriser, TransparentRimTakesTheShapeColour) {
    Image image = Rasteriser::Rasterise(*RecipeBook::Find("line/cap"), 1.0f);
    int checked = 0;
    for (int x = 0; x < image.Width(); ++x) {
        Colour c = image.At(x, 0);
        Colour below = image.At(x, 1);
        if (c.a == 0 && below.a > 0) {
            EXPECT_EQ(c.r, 255) << x;
            ++checked;
        }
    }
    // Without the count, an image with no transparent pixel directly above a visible one would
    // pass with nothing compared.
    EXPECT_GT(checked, 0);
}

TEST(Rasteriser, SoftShadowFadesOutwards) {
    Image image = Rasteriser::Rasterise(*RecipeBook::Find("panel/shadow"), 1.0f);
    // Along the middle row, alpha grows from the edge to the centre.
    int y = image.Height() / 2;
    EXPECT_EQ(image.At(0, y).a, 0);
    EXPECT_LT(image.At(12, y).a, image.At(24, y).a);
    EXPECT_LT(image.At(24, y).a, image.At(40, y).a);
    EXPECT_GT(image.At(64, y).a, 100);
}

TEST(SpriteCache, RasterisesEachNameOnceAndRemembersUnknownNames) {
    SpriteCache cache(2.0f);
    const SpriteCache::Entry* first = cache.Get("panel/rounded");
    ASSERT_NE(first, nullptr);
    // The image is in scaled pixels, 96 * 2 = 192, while the stored recipe keeps its unscaled
    // width of 96.
    EXPECT_EQ(first->image.Width(), 192);
    EXPECT_EQ(first->recipe.width, 96);
    // The pointers are compared, not the contents: a second request must return the very same
    // entry, and the count below must not grow.
    EXPECT_EQ(cache.Get("panel/rounded"), first);
    EXPECT_EQ(cache.RasterisedCount(), 1);
    EXPECT_EQ(cache.Get("no/such"), nullptr);
    EXPECT_EQ(cache.Get("no/such"), nullptr);
    EXPECT_EQ(cache.RasterisedCount(), 1);
    EXPECT_NE(cache.Get("line/3"), nullptr);
    EXPECT_EQ(cache.RasterisedCount(), 2);
}

}  // namespace
}  // namespace art
