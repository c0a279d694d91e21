// The canvas turns with the window: a window wider than tall lays the scenes
// out on a 1280 x 720 canvas, at once, with what is anchored or stretched
// following and the pointers read against the new canvas.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Orientation;
using engine::PointerEvent;
using engine::Vector2;
using enginetest::EngineTest;
using enginetest::kFrame;

// Counts its layout calls and what the engine's canvas was at the last one.
class LayoutProbe : public engine::Component {
  public:
    int calls = 0;
    Vector2 canvasSeen{};

  protected:
    void OnLayout() override {
        ++calls;
        canvasSeen = engine().canvasSize();
    }
};

class CanvasTurnTest : public EngineTest {
  protected:
    CanvasTurnTest() {
        GameObject& root = Make("Canvas");
        root.transform().SetStretch({});
        // Hung from the top edge's middle, 100 below it.
        GameObject& bar = Make("Bar", &root);
        bar.transform().SetSize({200, 80});
        bar.transform().SetStretch({{0.5f, 1}, {0.5f, 1}, {-100, -180}, {100, -100}});
        probe = &root.AddComponent<LayoutProbe>();
        root_ = &root;
        bar_ = &bar;
        Frames(1);
    }
    void Turn(Vector2 window) {
        backend.SetWindowSize(window);
        Frames(1);
    }
    LayoutProbe* probe = nullptr;
    GameObject* root_ = nullptr;
    GameObject* bar_ = nullptr;
};

TEST_F(CanvasTurnTest, TheWindowsShapeTurnsTheCanvasAndStretchedObjectsFollow) {
    struct Case {
        Vector2 window;
        Orientation orientation;
        Vector2 canvas;
    };
    const Case cases[] = {
        {{844, 390}, Orientation::Landscape, {1280, 720}},
        {{390, 844}, Orientation::Portrait, {720, 1280}},
        {{1024, 768}, Orientation::Landscape, {1280, 720}},
        {{768, 768}, Orientation::Portrait, {720, 1280}},
        {{1280, 720}, Orientation::Landscape, {1280, 720}},
    };
    for (const Case& c : cases) {
        Turn(c.window);
        EXPECT_EQ(engine.orientation(), c.orientation) << c.window.x << " x " << c.window.y;
        EXPECT_EQ(engine.canvasSize(), c.canvas);
        EXPECT_EQ(root_->transform().size(), c.canvas);
        // The bar keeps its place against the top edge, whichever it is.
        EXPECT_EQ(bar_->transform().worldCenter(), (Vector2{0, c.canvas.y / 2 - 140}));
        EXPECT_EQ(probe->canvasSeen, c.canvas) << "laid out in the frame of the turn";
    }
}

TEST_F(CanvasTurnTest, OnlyATurnLaysOutAgain) {
    const int before = probe->calls;
    Turn({900, 1600});  // the same upright canvas, larger
    Frames(3);
    EXPECT_EQ(probe->calls, before);
    Turn({1600, 900});
    EXPECT_EQ(probe->calls, before + 1);
    EXPECT_TRUE(engine.lastFrameDrawn());
}

// A tap after the turn lands on what lies under it on the turned canvas.
TEST_F(CanvasTurnTest, PointersAreReadAgainstTheTurnedCanvas) {
    int clicks = 0;
    bar_->AddComponent<engine::TouchArea>();
    bar_->AddComponent<engine::Button>().AddOnClick([&clicks] { ++clicks; });
    Turn({844, 390});
    const Vector2 onBar{0, 360 - 140};
    backend.PushPointer(PointerEvent::Kind::Down, onBar);
    Frames(1);
    backend.PushPointer(PointerEvent::Kind::Up, onBar);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // Where the bar was on the upright canvas is now off the canvas's top.
    const Vector2 screen = engine.WorldToScreen({0, 640 - 140});
    EXPECT_GT(screen.y, backend.viewport().windowSize.y);
}

}  // namespace
