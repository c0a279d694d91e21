// Drawing of draw lists on a software renderer: no window or display needed.
#include "platform/desktop/frame_painter.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/engine_art.h"
#include "platform/art/recipe_book.h"
#include "platform/text/font_metrics.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

struct Rgb {
    int r, g, b;
};

class FramePainterTest : public enginetest::EngineTest {
  protected:
    FramePainterTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(renderer_, fonts_, 1.0f) {
        art::EngineArt::RegisterSprites(engine.sprites());
    }
    ~FramePainterTest() override { SDL_DestroyRenderer(renderer_); }

    // Draws the scene on black.
    void Draw() {
        engine::DrawList list;
        engine.BuildDrawList(list);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        painter_.Build(list, PixelMap{engine::Viewport::Fit({720, 1280}), 1, 1280},
                       SDL_Rect{0, 0, 720, 1280});
        painter_.Draw(SDL_Rect{0, 0, 720, 1280});
        painter_.EndFrame();
        SDL_RenderFlush(renderer_);
    }

    // The pixel at a canvas point.
    Rgb At(float x, float y) const {
        int px = static_cast<int>(x + 360);
        int py = static_cast<int>(640 - y);
        Uint32 v = static_cast<const Uint32*>(surface_->pixels)[py * (surface_->pitch / 4) + px];
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>(v & 0xFF)};
    }

    // How many pixels of a canvas rectangle are brighter than `level`.
    int Lit(Vector2 min, Vector2 max, int level = 128) const {
        int n = 0;
        for (float y = min.y; y < max.y; ++y) {
            for (float x = min.x; x < max.x; ++x) {
                Rgb c = At(x, y);
                n += (c.r + c.g + c.b) / 3 > level ? 1 : 0;
            }
        }
        return n;
    }

    // Destroys every object drawn so far.
    void ClearScene() {
        std::vector<GameObject*> roots;
        engine.RootsInDrawOrder(roots);
        for (GameObject* root : roots) {
            engine::Destroy(root);
        }
        Frames(1);
    }

    engine::Image& Picture(const std::string& sprite, Vector2 size, Color colour = Color::White()) {
        GameObject& o = Make("Picture");
        o.transform().SetSize(size);
        auto& image = o.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        image.SetColor(colour);
        return image;
    }

    engine::Text& Label(const std::string& text, int size, Vector2 box) {
        GameObject& o = Make("Label");
        o.transform().SetSize(box);
        auto& label = o.AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(size);
        return label;
    }

    engine::FontMetrics fonts_;
    SurfacePtr surface_;
    SDL_Renderer* renderer_;
    FramePainter painter_;
};

TEST_F(FramePainterTest, ImageTakesItsColourAndAlpha) {
    Picture("panel/solid", {200, 200}, {1, 0, 0, 1});
    GameObject& half = Picture("panel/solid", {100, 100}, {0, 0, 1, 0.5f}).gameObject();
    half.transform().SetLocalPosition({300, 0, 0});
    Draw();
    Rgb red = At(0, 0);
    EXPECT_GT(red.r, 250);
    EXPECT_LT(red.g + red.b, 10);
    Rgb blue = At(300, 0);
    EXPECT_NEAR(blue.b, 128, 3);
    Rgb outside = At(0, 150);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

// The backdrop is drawn without blending at full alpha, and blends again
// when faded.
TEST_F(FramePainterTest, OpaqueSpritesStillFade) {
    Picture("bg/backdrop", {720, 1280});
    Draw();
    Rgb full = At(0, 0);
    EXPECT_GT(full.b, 40);
    ClearScene();
    Picture("bg/backdrop", {720, 1280}, {1, 1, 1, 0.5f});
    Draw();
    Rgb half = At(0, 0);
    EXPECT_NEAR(half.b, full.b / 2, 3);
}

TEST_F(FramePainterTest, RotationAndScaleComeFromTheTransform) {
    // A bar 200 long and 20 thick, turned to point up, then doubled in size.
    GameObject& bar = Picture("panel/solid", {200, 20}).gameObject();
    bar.transform().SetLocalEulerAngles({0, 0, 90});
    bar.transform().SetLocalScale(2);
    Draw();
    EXPECT_GT(At(0, 180).r, 250);
    EXPECT_GT(At(0, -180).r, 250);
    EXPECT_EQ(At(100, 0).r, 0);
    EXPECT_GT(At(15, 0).r, 250);  // 20 thick, doubled
    EXPECT_EQ(At(25, 0).r, 0);
}

TEST_F(FramePainterTest, FilledImagesShowOnlyTheirFill) {
    engine::Image& bar = Picture("panel/solid", {200, 100});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    engine::Image& ring = Picture("panel/solid", {200, 200});
    ring.gameObject().transform().SetLocalPosition({0, 300, 0});
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    ring.SetFillAmount(0.25f);
    Draw();
    EXPECT_GT(At(-80, 0).r, 250);
    EXPECT_EQ(At(-40, 0).r, 0);
    EXPECT_GT(At(50, 350).r, 250);  // top-right quarter
    EXPECT_EQ(At(-50, 350).r, 0);   // top-left: not yet
    EXPECT_EQ(At(50, 250).r, 0);    // bottom-right: not yet
}

// A stretched panel keeps round corners of native size: the corner pixel is
// empty while a point just inside the straight edge is solid.
TEST_F(FramePainterTest, NineSlicePanelKeepsItsCorners) {
    Picture("panel/rounded", {600, 300});
    Draw();
    EXPECT_EQ(At(-299, 149).r, 0);
    EXPECT_GT(At(0, 148).r, 250);
    EXPECT_GT(At(-298, 0).r, 250);
}

TEST_F(FramePainterTest, UnknownSpriteDrawsAPlainRectangle) {
    Picture("no/such/sprite", {100, 100}, {0, 1, 0, 1});
    Draw();
    EXPECT_GT(At(0, 0).g, 250);
}

TEST_F(FramePainterTest, SliderShowsItsValue) {
    GameObject& o = Make("Slider");
    o.transform().SetSize({400, 40});
    auto& slider = o.AddComponent<engine::Slider>();
    slider.SetBackColor({0, 0, 1, 1});
    slider.SetFillColor({1, 0, 0, 1});
    slider.SetValue(0.5f);
    Draw();
    EXPECT_GT(At(-100, 0).r, 250);
    EXPECT_GT(At(100, 0).b, 250);
    EXPECT_LT(At(100, 0).r, 5);
}

TEST_F(FramePainterTest, TextIsDrawnWhereItsAlignmentSays) {
    for (auto [align, left] :
         {std::pair{engine::TextAlign::Left, true}, std::pair{engine::TextAlign::Right, false}}) {
        engine::Text& label = Label("MW", 60, {600, 100});
        label.SetAlignment(align);
        Draw();
        int leftLit = Lit({-300, -50}, {0, 50});
        int rightLit = Lit({0, -50}, {300, 50});
        EXPECT_GT(left ? leftLit : rightLit, 300);
        EXPECT_EQ(left ? rightLit : leftLit, 0);
        engine::Destroy(&label.gameObject());
        Frames(1);
    }
}

TEST_F(FramePainterTest, TextColourTintsTheGlyphs) {
    engine::Text& label = Label("HHHH", 80, {600, 120});
    label.SetColor({0, 1, 0, 1});
    Draw();
    int green = 0;
    for (float x = -200; x < 200; ++x) {
        Rgb c = At(x, 0);
        if (c.g > 200) {
            ++green;
            EXPECT_LT(c.r, 40);
        }
    }
    EXPECT_GT(green, 20);
}

// The full-width question mark is not in the main font: it must come from the
// fallback face, drawn as wide as that face says, not as a missing-glyph box.
TEST_F(FramePainterTest, CharactersTheMainFontLacksComeFromTheFallback) {
    TTF_Font* main = fonts_.Face(64, false);
    TTF_Font* fallback = fonts_.Face(64, true);
    ASSERT_NE(fallback, nullptr) << "no fallback font installed";
    ASSERT_FALSE(TTF_GlyphIsProvided32(main, 0xFF1F));
    ASSERT_TRUE(TTF_GlyphIsProvided32(fallback, 0xFF1F));
    int expected = 0;
    TTF_SizeUTF8(fallback, "？", &expected, nullptr);
    TextTextures texts(renderer_, fonts_);
    const TextTextures::Entry* line = texts.Get("？", 64);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->width, expected);
    // Mixed text: the runs add up.
    int a = 0;
    TTF_SizeUTF8(main, "Go", &a, nullptr);
    const TextTextures::Entry* mixed = texts.Get("Go？", 64);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->width, a + expected);
}

TEST_F(FramePainterTest, SteadyFramesCreateNoTextures) {
    Picture("panel/card", {300, 300});
    Label("Steady", 40, {300, 60});
    Draw();
    int first = painter_.texturesCreated();
    EXPECT_GT(first, 0);
    for (int i = 0; i < 5; ++i) {
        Draw();
    }
    EXPECT_EQ(painter_.texturesCreated(), first);
}

// Letters of a grid share one atlas page, so that they draw as one batch; a
// page whose lines are all let go is freed.
TEST_F(FramePainterTest, TextLinesShareAtlasPages) {
    TextTextures texts(renderer_, fonts_);
    const TextTextures::Entry* a = texts.Get("A", 40);
    const TextTextures::Entry* b = texts.Get("B", 40);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(texts.createdCount(), 1);
    // The two lines do not overlap on the page.
    bool apart = a->uv.x + a->uv.w <= b->uv.x || b->uv.x + b->uv.w <= a->uv.x ||
                 a->uv.y + a->uv.h <= b->uv.y || b->uv.y + b->uv.h <= a->uv.y;
    EXPECT_TRUE(apart);
    // Enough lines to fill more than one page, then all let go but one.
    for (int i = 0; i < 600; ++i) {
        ASSERT_NE(texts.Get("line number " + std::to_string(i), 40), nullptr);
    }
    EXPECT_GT(texts.pageCount(), 1u);
    for (int i = 0; i < 4; ++i) {
        texts.Get("line number 599", 40);
        texts.EndFrame(2);
    }
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.pageCount(), 1u);
}

// A page starts small and grows as lines fill it: the lines already on it
// are drawn again in their places, so a word drawn before the growth looks
// the same after it.
TEST_F(FramePainterTest, AtlasPageGrowsAndKeepsItsLines) {
    Label("FIRST word", 40, {400, 60}).gameObject().transform().SetLocalPosition({0, 500, 0});
    Draw();
    const std::size_t small = painter_.texts().textureBytes();
    EXPECT_EQ(small, std::size_t{TextTextures::kPageSize} * TextTextures::kFirstPageHeight * 4);
    auto region = [this] {
        std::vector<Uint32> pixels;
        for (int y = 100; y < 180; ++y) {
            const auto* row =
                static_cast<const Uint32*>(surface_->pixels) + y * (surface_->pitch / 4);
            pixels.insert(pixels.end(), row + 100, row + 620);
        }
        return pixels;
    };
    const std::vector<Uint32> before = region();
    ASSERT_GT(Lit({-200, 470}, {200, 530}), 100);
    for (int i = 0; i < 40; ++i) {
        Label("line number " + std::to_string(i), 40, {400, 60})
            .gameObject()
            .transform()
            .SetLocalPosition({0, -600.0f + 25 * static_cast<float>(i % 40), 0});
    }
    Draw();
    EXPECT_GT(painter_.texts().textureBytes(), small);
    EXPECT_EQ(painter_.texts().pageCount(), 1u);
    Draw();
    EXPECT_EQ(region(), before);
}

// A line wider than a page gets a page of its own.
TEST_F(FramePainterTest, VeryLongLineGetsItsOwnPage) {
    TextTextures texts(renderer_, fonts_);
    std::string wide(200, 'W');
    const TextTextures::Entry* line = texts.Get(wide, 40);
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->width, TextTextures::kPageSize);
    EXPECT_GT(line->uv.w, 0.99f);
}

TEST_F(FramePainterTest, TextLinesNotDrawnForAWhileAreLetGo) {
    TextTextures texts(renderer_, fonts_);
    ASSERT_NE(texts.Get("gone", 30), nullptr);
    ASSERT_NE(texts.Get("kept", 30), nullptr);
    for (int i = 0; i < 10; ++i) {
        texts.Get("kept", 30);
        texts.EndFrame(5);
    }
    EXPECT_EQ(texts.size(), 1u);
    int made = texts.createdCount();
    texts.Get("kept", 30);
    EXPECT_EQ(texts.createdCount(), made);
    EXPECT_EQ(texts.Get("", 30), nullptr);
}

}  // namespace
}  // namespace desktop

namespace desktop {
namespace {

// Two painters over two images of the canvas: one draws every frame whole,
// the other, as in a window that keeps its pixels, only where the frame
// differs from the one before. After any change both must show the same.
class FrameDamage : public enginetest::EngineTest {
  protected:
    // A window's image of width x height pixels, the canvas fitted to it and
    // its sprites rasterised at that scale.
    struct Target {
        Target(engine::FontMetrics& fonts, int width, int height)
            : surface(
                  SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
              renderer(SDL_CreateSoftwareRenderer(surface.get())),
              map{engine::Viewport::Fit({static_cast<float>(width), static_cast<float>(height)}), 1,
                  height},
              painter(renderer, fonts, map.PixelsPerUnit(), true) {}
        ~Target() { SDL_DestroyRenderer(renderer); }
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        SDL_Rect canvas() const { return {0, 0, surface->w, surface->h}; }
        SurfacePtr surface;
        SDL_Renderer* renderer;
        PixelMap map;
        FramePainter painter;
    };

    FrameDamage() { art::EngineArt::RegisterSprites(engine.sprites()); }

    // Both images at another window's size (a phone's 720 x 1280 unless told).
    void UseWindow(int width, int height) {
        whole_ = std::make_unique<Target>(fonts_, width, height);
        part_ = std::make_unique<Target>(fonts_, width, height);
    }

    // Steps a frame and draws it on both; the damage the partial one drew.
    std::vector<SDL_Rect> Step() {
        Frames(1);
        engine::DrawList list;
        engine.BuildDrawList(list);
        const SDL_Rect canvas = whole_->canvas();
        whole_->painter.Build(list, whole_->map, canvas);
        Fill(*whole_, canvas);
        whole_->painter.Draw(canvas);
        whole_->painter.Remember();
        part_->painter.Build(list, part_->map, canvas);
        std::vector<SDL_Rect> damage = part_->painter.Damage();
        for (const SDL_Rect& box : damage) {
            Fill(*part_, box);
            part_->painter.Draw(box);
        }
        part_->painter.Remember();
        whole_->painter.EndFrame();
        part_->painter.EndFrame();
        SDL_RenderFlush(whole_->renderer);
        SDL_RenderFlush(part_->renderer);
        return damage;
    }
    static void Fill(Target& t, const SDL_Rect& box) {
        SDL_SetRenderDrawColor(t.renderer, 10, 20, 30, 255);
        SDL_RenderFillRect(t.renderer, &box);
    }
    // Pixels where the two images differ.
    int Differences() const {
        int n = 0;
        for (int y = 0; y < whole_->surface->h; ++y) {
            const auto* a = static_cast<const Uint32*>(whole_->surface->pixels) +
                            y * (whole_->surface->pitch / 4);
            const auto* b = static_cast<const Uint32*>(part_->surface->pixels) +
                            y * (part_->surface->pitch / 4);
            for (int x = 0; x < whole_->surface->w; ++x) {
                n += a[x] != b[x] ? 1 : 0;
            }
        }
        return n;
    }
    // Whether any damage rectangle reaches the canvas point.
    bool Covers(const std::vector<SDL_Rect>& damage, Vector2 canvas) const {
        const Vector2 at = part_->map.ToPixels(canvas);
        const SDL_Point p{static_cast<int>(at.x), static_cast<int>(at.y)};
        for (const SDL_Rect& box : damage) {
            if (SDL_PointInRect(&p, &box) == SDL_TRUE) {
                return true;
            }
        }
        return false;
    }

    engine::Image& Picture(const std::string& sprite, Vector2 size, Vector2 at) {
        GameObject& o = Make("Picture");
        o.transform().SetSize(size);
        o.transform().SetLocalPosition({at.x, at.y, 0});
        auto& image = o.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        return image;
    }

    engine::Text& Words(const std::string& words, int fontSize, Vector2 size, Vector2 at) {
        GameObject& o = Make("Words");
        o.transform().SetSize(size);
        o.transform().SetLocalPosition({at.x, at.y, 0});
        auto& text = o.AddComponent<engine::Text>();
        text.SetText(words);
        text.SetFontSize(fontSize);
        return text;
    }

    engine::FontMetrics fonts_;
    std::unique_ptr<Target> whole_ = std::make_unique<Target>(fonts_, 720, 1280);
    std::unique_ptr<Target> part_ = std::make_unique<Target>(fonts_, 720, 1280);
};

TEST_F(FrameDamage, AStillFrameDrawsNothingAndAMoveOnlyWhereThePictureWasAndIs) {
    engine::Image& moving = Picture("panel/rounded", {200, 120}, {-200, 300});
    Picture("panel/rounded", {200, 120}, {200, -400});
    ASSERT_EQ(Step().size(), 1u);  // the first frame: all of it
    EXPECT_TRUE(Step().empty());
    moving.gameObject().transform().SetLocalPosition({-150, 300, 0});
    const std::vector<SDL_Rect> damage = Step();
    EXPECT_TRUE(Covers(damage, {-290, 300}));  // where its left edge was
    EXPECT_TRUE(Covers(damage, {-55, 300}));   // where its right edge is
    EXPECT_FALSE(Covers(damage, {200, -400})) << "the still picture is drawn again";
    EXPECT_EQ(Differences(), 0);
}

// Each kind of change, drawn only where it is, gives the frame drawn whole:
// overlapping, blended and clipped neighbours included.
TEST_F(FrameDamage, EveryKindOfChangeLeavesThePixelsOfAWholeFrame) {
    Picture("bg/backdrop", {720, 1280}, {0, 0});
    engine::Image& card = Picture("panel/rounded", {400, 300}, {0, 100});
    engine::Image& tile = Picture("cell/letter", {80, 80}, {-40, 120});
    engine::Image& over = Picture("panel/rounded", {120, 120}, {20, 140});
    over.SetColor({1, 1, 1, 0.5f});
    engine::Image& ring = Picture("panel/solid", {100, 100}, {0, -300});
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    GameObject& label = Make("Label");
    label.transform().SetSize({300, 60});
    label.transform().SetLocalPosition({0, -100, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("WORD");
    text.SetFontSize(40);
    Step();
    Step();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"move",
         [&] {
             tile.gameObject().transform().SetLocalPosition({-10, 100, 0});
         }},
        {"recolour",
         [&] {
             tile.SetColor({0.2f, 0.6f, 1, 1});
         }},
        {"fade",
         [&] {
             over.SetColor({1, 1, 1, 0.2f});
         }},
        {"turn",
         [&] {
             over.gameObject().transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"scale", [&] { tile.gameObject().transform().SetLocalScale(1.3f); }},
        {"resize a nine-slice",
         [&] {
             card.gameObject().transform().SetSize({380, 340});
         }},
        {"fill", [&] { ring.SetFillAmount(0.4f); }},
        {"text", [&] { text.SetText("WORDS"); }},
        {"order", [&] { over.gameObject().SetSiblingIndex(1); }},
        {"hide", [&] { over.gameObject().SetActive(false); }},
        {"show", [&] { over.gameObject().SetActive(true); }},
    };
    for (const Change& change : changes) {
        change.make();
        Step();
        EXPECT_EQ(Differences(), 0) << change.what;
        Step();  // a sized copy may take over the next frame
        EXPECT_EQ(Differences(), 0) << change.what << ", a frame later";
    }
}

// A text page that grows draws its lines again on a new texture: in the
// frame after, every line drawn from the old one changes, alone, over what
// lies under it. Drawn only where those lines are, the frame is the whole
// one: a word's chip lower than its round ends (its borders shrunk, so
// resampled) is drawn again whole, and a card's bottom border, which
// begins on a texel the renderer would read a hair short of it (1 - 32 / 96
// of 96 texels), is copied texel for pixel where the line's box cuts it.
TEST_F(FrameDamage, LinesOfAGrowingTextPageAreDrawnAgainOverWhatTheyCross) {
    Picture(art::RecipeBook::WordBackgroundSprite(0), {200, 40}, {-150, 500});
    Words("OTTER", 30, {200, 40}, {-150, 500});
    Picture("panel/rounded", {300, 120}, {100, 300});
    // Its box begins inside the card's bottom border.
    Words("A LINE RUNNING PAST ITS CARD", 30, {520, 60}, {130, 245});
    Step();
    Step();
    const int grown = part_->painter.texts().grownCount();
    for (int i = 0; i < 40; ++i) {
        Words("line number " + std::to_string(i), 40, {400, 60},
              {0, -600.0f + 25 * static_cast<float>(i)});
    }
    Step();
    ASSERT_GT(part_->painter.texts().grownCount(), grown) << "no page grew";
    EXPECT_EQ(Differences(), 0) << "the frame it grew in";
    const std::vector<SDL_Rect> damage = Step();
    ASSERT_FALSE(damage.empty());
    EXPECT_FALSE(Covers(damage, {-300, -300})) << "drawn whole";
    EXPECT_EQ(Differences(), 0) << "the frame after";
}

// At a window's scale a nine-slice's borders fall on part of a texel (52 of
// the shadow's 128 units on 80 texels): they are drawn on whole texels and
// copied texel for pixel, so that a tile moving across a border redraws
// only where the tile was and is, and matches the whole draw there.
TEST_F(FrameDamage, BordersAtTheWindowsScaleAreCopiedTexelForPixel) {
    UseWindow(450, 800);
    Picture("panel/shadow", {600, 700}, {0, 0});
    engine::Image& tile = Picture("cell/letter", {120, 120}, {-280, 0});
    Step();
    Step();
    tile.gameObject().transform().SetLocalPosition({-250, 30, 0});
    const std::vector<SDL_Rect> damage = Step();
    EXPECT_TRUE(Covers(damage, {-250, 30}));
    EXPECT_FALSE(Covers(damage, {-290, 340})) << "the corner is drawn again";
    EXPECT_FALSE(Covers(damage, {0, 0})) << "the middle is drawn again";
    EXPECT_EQ(Differences(), 0);
}

// A nine-slice's middle stretched over many pixels a texel (the shadow's 24
// middle texels over 528 pixels, 22 a texel) cut by a redrawn rectangle to
// under half a texel comes out of the renderer as no texel at all, and the
// background shows. A small see-through tile recoloured over it, in each
// place a rectangle may cut it (half a texel in as well, where the renderer
// reaches a texel past the middle), redraws a strip a little wider that
// matches the whole draw, and not the whole middle.
TEST_F(FrameDamage, AStretchedMiddleCutToASliverIsDrawnAsAWholeDraw) {
    // The shadow spans pixels 44 to 676 across, its middle 96 to 624; 290 to
    // 990 down, its middle 342 to 938.
    Picture("panel/shadow", {632, 700}, {0, 0});
    struct Case {
        const char* what;
        SDL_Rect pixels;  // where the tile lands
    };
    const Case cases[] = {
        {"over the middle's left edge by 5 pixels", {40, 360, 61, 20}},
        {"over the middle's right edge by 3 pixels", {621, 400, 60, 20}},
        {"4 pixels wide inside the middle", {300, 440, 4, 20}},
        {"half a texel in from the middle's left", {107, 480, 580, 20}},
        {"over the middle's top by 6 pixels", {40, 300, 640, 48}},
        {"over the middle's bottom by 2 pixels", {40, 936, 640, 30}},
        {"2 pixels high inside the middle", {320, 600, 40, 2}},
    };
    std::vector<engine::Image*> tiles;
    for (const Case& c : cases) {
        const SDL_Rect& r = c.pixels;
        tiles.push_back(&Picture("panel/solid", {static_cast<float>(r.w), static_cast<float>(r.h)},
                                 {static_cast<float>(r.x) + r.w / 2.0f - 360,
                                  640 - (static_cast<float>(r.y) + r.h / 2.0f)}));
        tiles.back()->SetColor({1, 1, 1, 0.3f});  // the shadow shows through
    }
    Step();
    Step();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetColor({0.2f, 0.6f, 1, 0.3f});
        const std::vector<SDL_Rect> damage = Step();
        EXPECT_EQ(Differences(), 0) << cases[i].what;
        EXPECT_FALSE(Covers(damage, {-10, -150})) << cases[i].what << ": the middle drawn again";
        part_->painter.Forget();  // the next case starts from a whole draw
        Step();
    }
}

// The software renderer copies a texture fastest at its own size: a sprite
// drawn at another size gets a copy made at that size from its second frame
// on, while one whose size changes in every frame gets none.
TEST_F(FrameDamage, ASpriteDrawnAtAnotherSizeGetsACopyOfThatSize) {
    engine::Image& tile = Picture("cell/letter", {61, 61}, {0, 0});
    Step();
    EXPECT_EQ(part_->painter.sprites().sizedCount(), 0u);
    Step();
    EXPECT_EQ(part_->painter.sprites().sizedCount(), 1u);
    for (int i = 0; i < 10; ++i) {
        tile.gameObject().transform().SetSize({70.0f + 3 * i, 70.0f + 3 * i});
        Step();
    }
    EXPECT_EQ(part_->painter.sprites().sizedCount(), 1u);
    EXPECT_EQ(Differences(), 0);
}

}  // namespace
}  // namespace desktop
