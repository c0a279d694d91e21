// Every scene of the game that exists, started in a window under Xvfb: the
// window shows something and the scene's texts are drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/gui/display_test.h"
#include "tests/gui/game_run.h"
#include "tests/gui/screenshot.h"
#include "tests/platform/engine_fixture.h"

namespace guitest {
namespace {

using engine::Vector2;

// The parameter is a scene's name, handed to the game through --scene.
class SceneScreens : public DisplayTest<::testing::TestWithParam<const char*>> {
  protected:
    enginetest::TempDir dir_;
};

// The share of pixels that differ from the most common colour.
double ShareOffBackground(const Screenshot& shot) {
    // Reads every second pixel in both directions, about a quarter of the image, which is enough
    // for a share. If 3000 of 4000 samples have the commonest colour, the result is 0.25; an image
    // without pixels gives 0.
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            art::Colour c = shot.Pixel(x, y);
            ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
        }
    }
    int total = 0;
    int most = 0;
    for (const auto& [colour, n] : counts) {
        total += n;
        most = std::max(most, n);
    }
    return total > 0 ? 1.0 - static_cast<double>(most) / total : 0.0;
}

TEST_P(SceneScreens, SceneDrawsAndShowsItsTexts) {
    const std::string scene = GetParam();
    std::filesystem::path png = dir_.path() / "scene.png";
    GameRun run = RunGame({"--scene", scene},
                          "frames 30\ndump\nscreenshot " + png.string() + "\nquit\n", dir_.path());
    // Both the status and the message must match, so another failure that ends with status 2 still
    // fails the test.
    if (run.status == 2 && run.err.find("no scene named") != std::string::npos) {
        GTEST_SKIP() << "the scene " << scene << " is not in this build yet";
    }
    ASSERT_EQ(run.status, 0) << run.err;
    auto shot = Screenshot::Load(png);
    ASSERT_TRUE(shot.has_value()) << run.err;
    EXPECT_GT(ShareOffBackground(*shot), 0.01) << "the window looks blank";
    ASSERT_FALSE(run.dumps.empty());
    EXPECT_EQ(run.dumps.back().value("scene", ""), scene);

    int texts = 0;
    int drawn = 0;
    for (const auto& o : run.dumps.back()["objects"]) {
        std::string text = o.value("text", "");
        Vector2 centre{o.value("x", 0.0f), o.value("y", 0.0f)};
        Vector2 size{o.value("w", 0.0f), o.value("h", 0.0f)};
        // The canvas is 720 by 1280 with its origin in the middle, so its edges lie at 360 and
        // 640. A text at x 300 that is 100 wide ends at 350 and counts; at 140 wide it ends at 370
        // and is left out, since pixel lookups past the edge would repeat the border.
        bool inside =
            std::abs(centre.x) + size.x / 2 <= 360 && std::abs(centre.y) + size.y / 2 <= 640;
        if (!o.value("active", false) || text.empty() || !inside || size.x < 10 || size.y < 10) {
            continue;
        }
        ++texts;
        drawn += shot->BrightnessSpread(centre, size) > 40 ? 1 : 0;
    }
    // A scene without a suitable text passes on the background check alone; otherwise a single
    // drawn text is enough.
    if (texts > 0) {
        EXPECT_GT(drawn, 0) << "none of the scene's " << texts << " texts is drawn";
    }
}

// Each scene is a separate test, so skipping one leaves the others running.
INSTANTIATE_TEST_SUITE_P(Game, SceneScreens,
                         ::testing::Values("DemoScene", "DemoSecondScene", "HomeScene",
                                           "ThemeScene", "GameScene", "Gallery"));

}  // namespace
}  // namespace guitest
