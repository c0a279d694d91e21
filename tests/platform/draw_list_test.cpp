/*
 * Checks the list of items the engine builds for drawing, its order and each item's map to the
 * world, and the viewport's conversion between canvas and screen points. The first test builds a
 * small tree and reads the list without stepping a frame; the second needs no engine.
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
    // Roots go by sorting order, so -1 puts Front ahead; below a root, parents come before
    // children and siblings keep their order. Hidden is left out, while Back, with neither image
    // nor text, still gets an item.
    EXPECT_EQ(order, (std::vector<std::string>{"Front", "Back", "Panel", "Label", "Sibling"}));

    const auto& labelItem = list[3];
    EXPECT_NE(labelItem.text, nullptr);
    EXPECT_EQ(labelItem.image, nullptr);
    EXPECT_NE(list[2].image, nullptr);
    // The label's lower-left corner (-20, -10) lands at 100 + 2 * (10 - 20), 2 * (5 - 10).
    const Vector2 corner = labelItem.localToWorld.Apply(labelItem.rectMin);
    EXPECT_FLOAT_EQ(corner.x, 80);
    EXPECT_FLOAT_EQ(corner.y, -10);
    EXPECT_EQ(labelItem.size, (Vector2{40, 20}));
}

TEST(ViewportTest, MapsCanvasAndScreenBothWays) {
    struct Case {
        engine::Viewport viewport;
        Vector2 canvas;
        Vector2 screen;
    };
    // A 450 x 800 window letterboxed (scale 0.625), and a wide window with bars at the sides.
    const Case cases[] = {
        {{{720, 1280}, 1, {0, 0}}, {0, 0}, {360, 640}},
        {{{720, 1280}, 1, {0, 0}}, {-360, -640}, {0, 0}},
        {{{450, 800}, 0.625f, {0, 0}}, {360, 640}, {450, 800}},
        {{{1600, 900}, 0.703125f, {546.875f, 0}}, {0, 0}, {800, 450}},
    };
    // Each row is checked in both directions, with a tolerance for float rounding. In the third, x
    // is (360 + 360) * 0.625 = 450. In the fourth, the 720 wide canvas takes 506.25 of 1600, which
    // leaves 546.875 on each side, and its centre lands at 546.875 + 253.125 = 800.
    for (const Case& c : cases) {
        const Vector2 s = c.viewport.CanvasToScreen(c.canvas);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        const Vector2 back = c.viewport.ScreenToCanvas(c.screen);
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3);
    }
}

}  // namespace
