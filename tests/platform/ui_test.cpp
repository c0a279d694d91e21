/*
 * Checks text measuring, the horizontal layout, images and the slider against a running engine.
 * Text gets its width from the backend, fitting copies that width to the object's size, and the
 * layout places children by those sizes. Fitting and layout take effect when a frame runs, so
 * tests step once before they read sizes or positions, while measured widths and clamped values
 * can be read at once.
 */
#include <string>

#include "platform/engine/sprite_registry.h"
#include "platform/text/font_metrics.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using enginetest::EngineTest;

using UiTest = EngineTest;

// Uses the metrics directly, without an engine. Most checks compare widths with each other instead
// of fixed numbers, so they do not hang on exact glyph sizes.
TEST(FontMetricsTest, MeasuresWithTheRealFont) {
    engine::FontMetrics fonts;
    EXPECT_EQ(fonts.mainFontFile().filename(), "DejaVuSans.ttf");
    EXPECT_EQ(fonts.MeasureWidth("", 32), 0);
    // Proportional glyphs: a wide letter is wider than a narrow one.
    EXPECT_GT(fonts.MeasureWidth("WWWW", 32), 2 * fonts.MeasureWidth("iiii", 32));
    // Width grows with the text and, nearly in proportion, with the size.
    const float one = fonts.MeasureWidth("WORD", 32);
    EXPECT_GT(fonts.MeasureWidth("WORDS", 32), one);
    EXPECT_NEAR(fonts.MeasureWidth("WORD", 64) / one, 2.0f, 0.1f);
    EXPECT_GT(fonts.LineHeight(32), 30);
}

// Skipped where no fallback font is found, since there is then nothing to measure with. The
// tolerance accepts widths from 32 to 48.
TEST(FontMetricsTest, CharactersTheMainFontLacksAreMeasuredWithTheFallback) {
    engine::FontMetrics fonts;
    if (fonts.fallbackFontFile().empty()) {
        GTEST_SKIP() << "no fallback font installed";
    }
    // A full-width question mark is about as wide as the font size.
    EXPECT_NEAR(fonts.MeasureWidth("\xEF\xBC\x9F", 40), 40, 8);
}

TEST_F(UiTest, TextWidthComesFromTheBackendAndFitsTheObject) {
    GameObject& word = Make("word");
    auto& text = word.AddComponent<engine::Text>();
    text.SetFontSize(40);
    text.SetText("SENTENCE");
    const float expected = backend.MeasureTextWidth("SENTENCE", 40);
    EXPECT_EQ(text.preferredWidth(), expected);
    text.SetFitWidth(true);
    // The object's size follows the text during a frame, so it is not read before one has run.
    Frames(1);
    EXPECT_EQ(word.transform().size().x, expected);
    // A new text or size is measured again.
    text.SetText("IN");
    // Read without a frame in between, so a width cached for the old text would show up here.
    EXPECT_EQ(text.preferredWidth(), backend.MeasureTextWidth("IN", 40));
    text.SetFontSize(20);
    Frames(1);
    EXPECT_EQ(word.transform().size().x, backend.MeasureTextWidth("IN", 20));
}

TEST_F(UiTest, LayoutRowPlacesChildrenLeftToRightWithSpacing) {
    GameObject& row = Make("row");
    row.transform().SetSize({600, 100});
    row.AddComponent<engine::HorizontalLayout>().SetSpacing(10);
    // Each child starts where the last one ended plus the spacing. The first fills -300..-200, the
    // second starts at -190 and ends at -140, and the third starts at -130, which puts its centre
    // at -30.
    const float widths[] = {100, 50, 200};
    for (int i = 0; i < 3; ++i) {
        Make("w" + std::to_string(i), &row).transform().SetSize({widths[i], 40});
    }
    GameObject& hidden = Make("hidden", &row);
    hidden.SetActive(false);
    Frames(1);
    // Row spans -300..300; centres at -250, -165 and -30.
    EXPECT_EQ(row.GetChild(0)->transform().localPosition().x, -250);
    EXPECT_EQ(row.GetChild(1)->transform().localPosition().x, -165);
    EXPECT_EQ(row.GetChild(2)->transform().localPosition().x, -30);
    EXPECT_EQ(row.GetChild(2)->transform().localPosition().y, 0);
}

TEST_F(UiTest, ALayoutRowUsesTheWidthsItsTextsFitted) {
    GameObject& row = Make("row");
    row.transform().SetSize({600, 100});
    row.AddComponent<engine::HorizontalLayout>();
    GameObject& a = Make("a", &row);
    auto& ta = a.AddComponent<engine::Text>();
    ta.SetText("LONG WORD");
    ta.SetFitWidth(true);
    GameObject& b = Make("b", &row);
    b.transform().SetSize({10, 10});
    // One frame has to be enough, so the text must be fitted before the row is laid out; otherwise
    // b would be placed by a's old width.
    Frames(1);
    const float wa = ta.preferredWidth();
    // The row's left edge, then a's width, then half of b's 10. No spacing was set, and none is
    // expected.
    EXPECT_NEAR(b.transform().localPosition().x, -300 + wa + 5, 1e-3);
}

TEST_F(UiTest, ACentredLayoutRowKeepsItsGroupInTheMiddle) {
    GameObject& row = Make("row");
    row.transform().SetSize({600, 100});
    auto& layout = row.AddComponent<engine::HorizontalLayout>();
    layout.SetSpacing(10);
    layout.SetCentred(true);
    GameObject& a = Make("a", &row);
    a.transform().SetSize({100, 40});
    GameObject& b = Make("b", &row);
    auto& tb = b.AddComponent<engine::Text>();
    tb.SetFitWidth(true);
    // If the inactive child took up width or spacing, the visible pair would sit left of the
    // middle.
    Make("hidden", &row).SetActive(false);
    // The second, longer text makes the group wider, so the row has to be centred anew and a must
    // move too.
    for (const char* text : {"7", "1250"}) {
        SCOPED_TRACE(text);
        tb.SetText(text);
        Frames(1);
        // The group spans from a's left edge to b's right edge, centred on 0.
        const float left = a.transform().localPosition().x - 50;
        const float right = b.transform().localPosition().x + tb.preferredWidth() / 2;
        // The two edges cancel out when the middle is at 0.
        EXPECT_NEAR(left + right, 0, 1e-3);
        EXPECT_NEAR(right - left, 100 + 10 + tb.preferredWidth(), 1e-3);
    }
}

TEST_F(UiTest, ImageTakesTheNativeSizeOfItsSprite) {
    // The registered size is what SetNativeSize is expected to copy to the object.
    engine.sprites().Add("chest_open", {128, 96});
    GameObject& chest = Make("chest");
    auto& image = chest.AddComponent<engine::Image>();
    image.SetSprite("chest_open");
    image.SetNativeSize();
    EXPECT_EQ(chest.transform().size(), (Vector2{128, 96}));

    // Opened before the unknown sprite is set, so that the message is caught. The name is kept
    // even though no such sprite is registered.
    engine::LogCapture log;
    image.SetSprite("no_such_sprite");
    EXPECT_EQ(image.sprite().name, "no_such_sprite");
    EXPECT_TRUE(log.Contains("no_such_sprite"));
}

// Values outside the range are pulled to the nearer end, -0.5 to 0 and 1.7 to 1, while those
// inside it, both ends included, are kept exactly.
TEST_F(UiTest, FillAmountAndSliderValueStayWithinZeroAndOne) {
    auto& image = Make("bar").AddComponent<engine::Image>();
    auto& slider = Make("slider").AddComponent<engine::Slider>();
    const float inputs[] = {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f};
    const float kept[] = {0.0f, 0.0f, 0.3f, 1.0f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        image.SetFillAmount(inputs[i]);
        slider.SetValue(inputs[i]);
        EXPECT_EQ(image.fillAmount(), kept[i]);
        EXPECT_EQ(slider.value(), kept[i]);
    }
}

}  // namespace
