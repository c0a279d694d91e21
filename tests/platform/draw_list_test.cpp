/*
 * Checks the order in which the engine lists objects for drawing, and the arithmetic that places
 * the canvas in a window. The first test builds a small tree in an engine and reads back the list;
 * the others work on Viewport values alone and need no engine. Canvas points are measured from the
 * canvas's centre and screen points from the window's lower-left corner, both with y upward. A
 * canvas point is therefore shifted by half the canvas, scaled, and moved by the offset, and the
 * way back undoes these steps in reverse.
 */
#include "platform/engine/draw_list.h"

#include <string>
#include <vector>

#include "platform/engine/backend.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using enginetest::EngineTest;

using DrawListTest = EngineTest;

// Back, Sibling and Front have neither image nor text and still get an item, while the inactive
// Hidden gets none. A parent comes before its children, so a child is drawn over it.
TEST_F(DrawListTest, WalksActiveObjectsParentsFirstWithTheirWorldMaps) {
    GameObject& back = Make("Back");
    GameObject& panel = Make("Panel", &back);
    panel.transform().SetLocalPosition({100, 0, 0});
    panel.transform().SetLocalScale(2);
    panel.AddComponent<engine::Image>();
    GameObject& label = Make("Label", &panel);
    label.transform().SetLocalPosition({10, 5, 0});
    label.transform().SetSize({40, 20});
    label.AddComponent<engine::Text>().SetText("hi");
    Make("Hidden", &panel).SetActive(false);
    Make("Sibling", &back);
    GameObject& front = Make("Front");
    front.SetSortingOrder(-1);  // drawn first despite coming later

    engine::DrawList list;
    engine.BuildDrawList(list);
    std::vector<std::string> order;
    for (const auto& item : list) {
        order.push_back(item.object->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Front", "Back", "Panel", "Label", "Sibling"}));

    // Positions 3 and 2 are Label and Panel in the order just checked; an object added to the tree
    // above may shift them.
    const auto& labelItem = list[3];
    EXPECT_NE(labelItem.text, nullptr);
    EXPECT_EQ(labelItem.image, nullptr);
    EXPECT_NE(list[2].image, nullptr);
    // The label's lower-left corner (-20, -10) lands at 100 + 2 * (10 - 20), 2 * (5 - 10).
    const Vector2 corner = labelItem.localToWorld.Apply(labelItem.rectMin);
    EXPECT_FLOAT_EQ(corner.x, 80);
    EXPECT_FLOAT_EQ(corner.y, -10);
    // The size stays the label's own 40 by 20, not the 80 by 40 it covers under the panel's scale
    // of 2; that scale is carried by localToWorld alone.
    EXPECT_EQ(labelItem.size, (Vector2{40, 20}));
}

TEST(ViewportTest, MapsCanvasAndScreenBothWays) {
    struct Case {
        engine::Viewport viewport;
        Vector2 canvas;
        Vector2 screen;
    };
    // A 450 x 800 window letterboxed (scale 0.625), a wide window with bars at the sides
    // round the upright canvas, and the same window filled by the canvas on its side.
    const Vector2 up{720, 1280};
    const Vector2 side{1280, 720};
    // Each viewport is window, canvas, scale and offset. In the fourth case the canvas is 720 *
    // 0.703125 = 506.25 wide, leaving (1600 - 506.25) / 2 = 546.875 at each side, and its centre
    // lands at 546.875 + 360 * 0.703125 = 800.
    const Case cases[] = {
        {{{720, 1280}, up, 1, {0, 0}}, {0, 0}, {360, 640}},
        {{{720, 1280}, up, 1, {0, 0}}, {-360, -640}, {0, 0}},
        {{{450, 800}, up, 0.625f, {0, 0}}, {360, 640}, {450, 800}},
        {{{1600, 900}, up, 0.703125f, {546.875f, 0}}, {0, 0}, {800, 450}},
        {{{1600, 900}, side, 1.25f, {0, 0}}, {640, 360}, {1600, 900}},
        {{{1600, 900}, side, 1.25f, {0, 0}}, {-640, 0}, {0, 450}},
    };
    for (const Case& c : cases) {
        const Vector2 s = c.viewport.CanvasToScreen(c.canvas);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        // Starts from the table's screen point and not from the one just computed, so errors in
        // the two directions cannot cancel out.
        const Vector2 back = c.viewport.ScreenToCanvas(c.screen);
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3);
    }
}

// The window is the input; the other three are what Fit must derive from it.
struct FitCase {
    Vector2 window;
    Vector2 canvas;
    float scale;
    Vector2 offset;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

// The window's shape picks the canvas: upright unless wider than tall.
TEST_P(CanvasFit, TurnsWithTheWindowScalesToFitAndCentres) {
    const FitCase& c = GetParam();
    engine::Viewport v = engine::Viewport::Fit(c.window);
    EXPECT_EQ(v.canvasSize, c.canvas);
    EXPECT_EQ(v.orientation(), engine::OrientationFor(c.window));
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(v.offset.y, c.offset.y);
    // The canvas corners land inside the window, on its edges on one axis.
    Vector2 lowerLeft = v.CanvasToScreen(c.canvas * -0.5f);
    // One corner is checked in x and the opposite one in y, which shows that the margins are equal
    // on both sides.
    Vector2 upperRight = v.CanvasToScreen(c.canvas * 0.5f);
    EXPECT_FLOAT_EQ(lowerLeft.x, c.offset.x);
    EXPECT_FLOAT_EQ(upperRight.y, c.window.y - c.offset.y);
    EXPECT_EQ(v.ScreenToCanvas(v.CanvasToScreen({100, -200})), (Vector2{100, -200}));
}

constexpr Vector2 kUp = engine::kPortraitCanvas;
constexpr Vector2 kSide = engine::kLandscapeCanvas;

// The scale is the smaller of the width and height ratios, and the leftover space is halved. For
// 450 x 1000 these are 0.625 and 0.78125, so the canvas is 800 high and 100 stays free above and
// below. One pixel past the square, 801 x 800 turns the canvas: 801 / 1280 gives a height of
// 450.5625 and margins of 174.71875.
INSTANTIATE_TEST_SUITE_P(
    Viewport, CanvasFit,
    ::testing::Values(FitCase{{450, 800}, kUp, 0.625f, {0, 0}},
                      FitCase{{720, 1280}, kUp, 1, {0, 0}},
                      FitCase{{450, 1000}, kUp, 0.625f, {0, 100}},  // bars above and below
                      FitCase{{1440, 2560}, kUp, 2, {0, 0}},        // high-DPI size
                      FitCase{{800, 800}, kUp, 0.625f, {175, 0}},   // a square stays upright
                      FitCase{{801, 800}, kSide, 0.6257813f, {0, 174.71875f}},
                      FitCase{{900, 800}, kSide, 0.703125f, {0, 146.875f}},
                      FitCase{{1280, 720}, kSide, 1, {0, 0}},
                      FitCase{
                          {844, 390}, kSide, 390.0f / 720, {844.0f / 2 - 640 * 390.0f / 720, 0}},
                      FitCase{{1024, 768}, kSide, 0.8f, {0, 96}}));  // a tablet on its side

}  // namespace
