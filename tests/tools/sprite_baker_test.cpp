// The baked sprites a build without a rasteriser reads must be the book's
// recipes and the rasteriser's pixels.
#include "tools/sprites/sprite_baker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/art/baked_sprites.h"
#include "platform/art/recipe_book.h"
#include "tests/platform/temp_dir.h"

namespace {

using art::BakedSprites;

// Bakes once for the suite, since its tests just read the result, and shares the folder, the error
// text and the outcome through static members. Both tests assert baked_ first, so a failed bake
// shows the baker's own errors and not a string of missing files.
class SpriteBakerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new enginetest::TempDir();
        std::ostringstream errors;
        baked_ = SpriteBaker::Bake(folder_->path(), errors);
        // Copied after Bake has returned, because the stream ends with this function while the
        // tests still need its text.
        errors_ = new std::string(errors.str());
    }
    static void TearDownTestSuite() {
        delete folder_;
        delete errors_;
    }
    static std::string IndexText() {
        std::ifstream in(BakedSprites::IndexPath(folder_->path()));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static inline enginetest::TempDir* folder_ = nullptr;
    static inline std::string* errors_ = nullptr;
    static inline bool baked_ = false;
};

TEST_F(SpriteBakerTest, TheIndexHoldsEveryRecipeWithItsSizeSlicesAndTint) {
    ASSERT_TRUE(baked_) << *errors_;
    auto recipes = BakedSprites::ParseIndex(IndexText());
    ASSERT_TRUE(recipes);
    const auto& names = art::RecipeBook::Names();
    // The loop below finds a recipe by the position of its name, so an index that is too short
    // must stop the test here. Comparing by position also makes the book's order part of what the
    // index has to keep.
    ASSERT_EQ(recipes->size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const art::Recipe drawn = *art::RecipeBook::Find(names[i]);
        const art::Recipe& read = (*recipes)[i];
        EXPECT_EQ(read.name, names[i]);
        EXPECT_EQ(read.width, drawn.width) << read.name;
        EXPECT_EQ(read.height, drawn.height) << read.name;
        EXPECT_EQ(read.slice.left, drawn.slice.left) << read.name;
        EXPECT_EQ(read.slice.top, drawn.slice.top) << read.name;
        EXPECT_EQ(read.slice.right, drawn.slice.right) << read.name;
        EXPECT_EQ(read.slice.bottom, drawn.slice.bottom) << read.name;
        EXPECT_EQ(read.tintable, drawn.tintable) << read.name;
        EXPECT_EQ(read.opaque, drawn.opaque) << read.name;
    }
}

TEST_F(SpriteBakerTest, EveryScaleReadsBackAsTheRasteriserDrewIt) {
    ASSERT_TRUE(baked_) << *errors_;
    // A sliced panel, a tinted icon, a transparent effect and an opaque backdrop.
    for (const char* name : {"panel/card", "icon/hint", "line/0", "bg/gradient"}) {
        const art::Recipe recipe = *art::RecipeBook::Find(name);
        for (float scale : BakedSprites::kScales) {
            // Drawn afresh as the reference. PNG loses nothing, so the pixels must come back byte
            // for byte, with no tolerance.
            const art::Image drawn = art::Rasteriser::Rasterise(recipe, scale);
            auto read =
                BakedSprites::ReadPng(BakedSprites::ImagePath(folder_->path(), scale, name));
            ASSERT_TRUE(read) << name << " at " << scale;
            ASSERT_EQ(read->Width(), drawn.Width()) << name << " at " << scale;
            ASSERT_EQ(read->Height(), drawn.Height()) << name << " at " << scale;
            // A row takes Pitch() bytes, which makes this the size of the drawn image. Width and
            // height are asserted first because std::equal reads this many bytes from the read
            // image too.
            const size_t bytes = static_cast<size_t>(drawn.Pitch() * drawn.Height());
            EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + bytes, read->Data()))
                << name << " at " << scale;
        }
    }
}

TEST(BakedIndexTest, TextThatIsNotAnIndexIsRefused) {
    // The five cases with a sprite hold one entry each. The first lacks fields; the others have
    // them all and are wrong in one place: a zero width, an empty name, a slice of two numbers
    // where four are needed, and a width given as a string.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        R"({"sprites": {}})",
        R"({"sprites": [{"name": "a", "width": 4}]})",
        R"({"sprites": [{"name": "a", "width": 0, "height": 4, "slice": [0,0,0,0], "tintable": false, "opaque": false}]})",
        R"({"sprites": [{"name": "", "width": 4, "height": 4, "slice": [0,0,0,0], "tintable": false, "opaque": false}]})",
        R"({"sprites": [{"name": "a", "width": 4, "height": 4, "slice": [0,0], "tintable": false, "opaque": false}]})",
        R"({"sprites": [{"name": "a", "width": "4", "height": 4, "slice": [0,0,0,0], "tintable": false, "opaque": false}]})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(BakedSprites::ParseIndex(text)) << text;
    }
}

TEST(BakedIndexTest, AMissingOrDamagedImageReadsAsNone) {
    enginetest::TempDir dir;
    EXPECT_FALSE(BakedSprites::ReadPng(dir.path() / "absent.png"));
    // The file begins with the PNG signature, so a look at the first bytes is not enough to refuse
    // it. The temporary stream closes at the end of the statement, so the text is written out
    // before ReadPng opens the file.
    std::ofstream(dir.path() / "damaged.png") << "\x89PNG\r\n\x1a\n not the rest";
    EXPECT_FALSE(BakedSprites::ReadPng(dir.path() / "damaged.png"));
}

}  // namespace

// The page's icons: each at its size; the ones a phone shapes itself (the
// maskable and the apple-touch icon) opaque to the edge with the whole grid
// inside the circle every mask keeps; the others with transparent corners.
TEST(IconBakerTest, IconsHaveTheirSizesAndKeepTheGridInsideTheMask) {
    enginetest::TempDir dir;
    std::ostringstream errors;
    ASSERT_TRUE(SpriteBaker::BakeIcons(dir.path(), errors)) << errors.str();
    struct Case {
        const char* file;
        int pixels;
        bool shaped;
    };
    for (const Case& c :
         {Case{"icon-192.png", 192, false}, Case{"icon-512.png", 512, false},
          Case{"icon-maskable-512.png", 512, true}, Case{"apple-touch-icon.png", 180, true},
          Case{"favicon-32.png", 32, false}}) {
        auto icon = BakedSprites::ReadPng(dir.path() / c.file);
        ASSERT_TRUE(icon) << c.file;
        ASSERT_EQ(icon->Width(), c.pixels) << c.file;
        ASSERT_EQ(icon->Height(), c.pixels) << c.file;
        EXPECT_EQ(icon->At(0, 0).a, c.shaped ? 255 : 0) << c.file << ": the corner";
        EXPECT_EQ(icon->At(c.pixels / 2, c.pixels / 2).a, 255) << c.file << ": the middle";
        if (!c.shaped) {
            continue;
        }
        // Outside the safe circle (two fifths of the width from the middle)
        // only the backdrop: a pixel differs little from its row's neighbour
        // at the edge.
        const float middle = static_cast<float>(c.pixels) / 2;
        const float safe = static_cast<float>(c.pixels) * 0.4f;
        int foreign = 0;
        for (int y = 0; y < c.pixels; ++y) {
            // Taken anew for each row, so a backdrop that changes from top to bottom does not
            // count as drawing. Column 0 is outside the circle on every row, as half the width is
            // more than two fifths of it.
            const art::Colour edge = icon->At(0, y);
            for (int x = 0; x < c.pixels; ++x) {
                // Measured from the pixel's centre, hence the half. In the 180-pixel icon the
                // radius is 72 around a middle at 90: on row 90, x = 17 is 72.5 across from the
                // middle and gets checked, while x = 18 is 71.5 across and is skipped.
                const float dx = static_cast<float>(x) + 0.5f - middle;
                const float dy = static_cast<float>(y) + 0.5f - middle;
                if (dx * dx + dy * dy <= safe * safe) {
                    continue;
                }
                const art::Colour p = icon->At(x, y);
                // The three differences are summed: 8 in each channel makes 24 and passes, one
                // more makes 25 and counts. The pixels are counted and reported once per icon, as
                // a failure for each could flood the output.
                if (std::abs(p.r - edge.r) + std::abs(p.g - edge.g) + std::abs(p.b - edge.b) > 24) {
                    ++foreign;
                }
            }
        }
        EXPECT_EQ(foreign, 0) << c.file << ": drawing outside the mask's safe circle";
    }
}
