// Every screen of the home side and its dialogs lies on the canvas whole, on
// an upright phone, on a phone held sideways and on a tablet on its side; a
// turn with a dialog open keeps it open and on the canvas.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/on_canvas.h"
#include "tests/screens/scene_fixture.h"

namespace {

using engine::Vector2;

struct Window {
    const char* name;
    Vector2 size;
};

class LandscapeScreens : public scenetest::SceneTest, public ::testing::WithParamInterface<Window> {
  protected:
    void SetUp() override {
        SetClock({2027, 1, 1, 12, 0, 0});
        backend.SetWindowSize(GetParam().size);
    }
    // What of the screen now showing is drawn off the canvas, after the
    // screen's and its dialogs' animations. The logo's glow fades out past
    // the canvas's edge on purpose.
    std::string OffScreen() {
        Settle();
        return enginetest::OffCanvas(
            engine_, [](const engine::GameObject& o) { return o.Path() == "Canvas/Glow"; });
    }
};

TEST_P(LandscapeScreens, TheHomeScreenAndItsDialogsLieOnTheCanvas) {
    Start("HomeScene");
    EXPECT_EQ(OffScreen(), "") << "home";
    for (const char* mode : {"Canvas/Modes/BtInfinite", "Canvas/Modes/BtChallenge"}) {
        Press(mode);
        EXPECT_EQ(OffScreen(), "") << mode;
        Press("DifficultyDialog/Panel/BtClose");
        Settle();
    }
}

TEST_P(LandscapeScreens, TheThemeMapAndTheBookLieOnTheCanvas) {
    Start("HomeScene");
    Press("Canvas/Modes/BtTheme");
    EXPECT_EQ(OffScreen(), "") << "theme map";
    Press("Canvas/DifficultyBar/BtBook");
    EXPECT_EQ(OffScreen(), "") << "book";
    // Shorter rather than shrunk: its texts keep their size.
    EXPECT_FLOAT_EQ(Object("BookDialog/Panel").transform().lossyScale().x, 1);
}

// A turn with the book open: it stays open, on the canvas of the new shape.
TEST_P(LandscapeScreens, TheBookStaysOpenAndOnTheCanvasThroughATurn) {
    Start("HomeScene");
    Press("Canvas/Modes/BtTheme");
    Settle();
    Press("Canvas/DifficultyBar/BtBook");
    Settle();
    const engine::GameObject* book = Find("BookDialog");
    ASSERT_NE(book, nullptr);
    const Vector2 turned{GetParam().size.y, GetParam().size.x};
    for (const Vector2 window : {turned, GetParam().size}) {
        backend.SetWindowSize(window);
        EXPECT_EQ(OffScreen(), "") << window.x << " x " << window.y;
        EXPECT_EQ(Find("BookDialog"), book);
        EXPECT_TRUE(Active("BookDialog/Panel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeScreens,
                         ::testing::Values(Window{"PhoneUpright", {390, 844}},
                                           Window{"PhoneSideways", {844, 390}},
                                           Window{"TabletSideways", {1024, 768}}),
                         [](const ::testing::TestParamInfo<Window>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
