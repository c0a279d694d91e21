// The home screen, the difficulty dialog, the theme map, the unlock dialog
// and the book drawn in a real window under Xvfb: each screenshot checked
// against what the scene's dump says is there. With WS_KEEP_SCREENSHOTS
// naming a folder the pictures are kept there for a look.
#include <gtest/gtest.h>

#include <string>

#include "platform/art/palette.h"
#include "tests/gui/display_test.h"
#include "tests/gui/game_run.h"
#include "tests/gui/screenshot.h"
#include "tests/platform/engine_fixture.h"

namespace guitest {
namespace {

using art::Palette;
using engine::Vector2;

class ScreensLook : public DisplayTest<> {
  protected:
    // Plays the script to its end, dumps and takes a screenshot named `name`.
    GameRun Shoot(const std::string& script, const std::string& name,
                  std::optional<Screenshot>& shot) {
        const auto png = dir_.path() / (name + ".png");
        GameRun run =
            RunGame({"--clock", "2027-01-01T20:00:00"},
                    script + "dump\nscreenshot " + png.string() + "\nquit\n", dir_.path());
        EXPECT_EQ(run.status, 0) << run.err;
        Screenshot::Keep(png);
        shot = Screenshot::Load(png);
        return run;
    }
    static Vector2 Centre(const nlohmann::json& o) {
        return {o["x"].get<float>(), o["y"].get<float>()};
    }
    static Vector2 Size(const nlohmann::json& o) {
        return {o["w"].get<float>(), o["h"].get<float>()};
    }
    // The share of an object's box drawn within tolerance of a colour.
    static double Share(const Screenshot& shot, const nlohmann::json& o, art::Colour c) {
        const Vector2 size = Size(o);
        const double pixels = (size.x / shot.UnitsPerPixel()) * (size.y / shot.UnitsPerPixel());
        return pixels > 0 ? shot.CountNear(Centre(o), size, c, 60) / pixels : 0;
    }
    nlohmann::json Must(const GameRun& run, const std::string& path) {
        auto o = run.Object(path);
        if (!o) {
            ADD_FAILURE() << "no " << path << " in the dump";
            return nlohmann::json{{"x", 0}, {"y", 0}, {"w", 0}, {"h", 0}};
        }
        return *o;
    }

    enginetest::TempDir dir_;
};

TEST_F(ScreensLook, HomeShowsItsFourModesInTheirColours) {
    std::optional<Screenshot> shot;
    const GameRun run = Shoot("frames 30\n", "home", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    const struct {
        const char* button;
        art::Colour colour;
    } modes[] = {{"BtNormal", Palette::kPrimary},
                 {"BtTheme", Palette::kSecondary},
                 {"BtInfinite", Palette::kWarm},
                 {"BtChallenge", Palette::kDanger}};
    for (const auto& m : modes) {
        const auto o = Must(run, std::string("Canvas/Modes/") + m.button);
        EXPECT_GT(Share(*shot, o, m.colour), 0.3) << m.button;
        // The label is left-aligned in its box: look at the box's left end.
        const auto label = Must(run, std::string("Canvas/Modes/") + m.button + "/Text");
        const Vector2 left{Centre(label).x - Size(label).x / 2 + 70, Centre(label).y};
        EXPECT_GT(shot->BrightnessSpread(left, {120, 36}), 60) << m.button << " has no label drawn";
    }
    // The name of the game in letter tiles, and the theme progress.
    EXPECT_GT(Share(*shot, Must(run, "Canvas/Logo/Word/Char0"), Palette::kCell), 0.3);
    EXPECT_GT(shot->BrightnessSpread(Centre(Must(run, "Canvas/ThemeProgress/Text")), {120, 40}),
              60);
}

TEST_F(ScreensLook, TheDifficultyDialogShowsEachPart) {
    std::optional<Screenshot> shot;
    GameRun run = Shoot("frames 5\npress Canvas/Modes/BtChallenge\nframes 40\n", "challenge", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    const std::string part = "DifficultyDialog/Panel/ChallengePart/";
    EXPECT_GT(Share(*shot, Must(run, "DifficultyDialog/Panel"), Palette::kPanel), 0.4);
    EXPECT_GT(
        shot->BrightnessSpread(Centre(Must(run, part + "Timer/ChallengeTimeText")), {300, 36}), 60);
    EXPECT_GT(Share(*shot, Must(run, part + "RowMedium/BtMedium"), Palette::kPrimary), 0.3);
    // A new player has not reached Hard or Pro: both buttons gray.
    EXPECT_GT(Share(*shot, Must(run, part + "RowPro/BtPro"), Palette::kLocked), 0.3);

    run = Shoot("frames 5\npress Canvas/Modes/BtInfinite\nframes 40\n", "infinite", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    EXPECT_GT(
        Share(*shot, Must(run, "DifficultyDialog/Panel/InfinitePart/BtPro"), Palette::kDanger),
        0.3);
    EXPECT_GT(
        Share(*shot, Must(run, "DifficultyDialog/Panel/InfinitePart/BtEasy"), Palette::kPrimary),
        0.3);
}

TEST_F(ScreensLook, TheThemeMapOpensOnAPartWithItsLevelRow) {
    std::optional<Screenshot> shot;
    const GameRun run =
        Shoot("frames 5\npress Canvas/Modes/BtTheme\nframes 90\n", "theme_map", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    const std::string row =
        "Canvas/ThemeMap/ThemesContent/ThemesPart0/TableIamge/TableClothLevels/"
        "ClothBottom/RowWindow/LevelContent/";
    // The current level on its warm disc, the later ones numbered on the dark strip.
    EXPECT_GT(Share(*shot, Must(run, row + "Level1"), Palette::kWarm), 0.25);
    EXPECT_GT(shot->BrightnessSpread(Centre(Must(run, row + "Level3")), {50, 40}), 40);
    // The difficulty bar with the chosen difficulty warm.
    EXPECT_GT(Share(*shot, Must(run, "Canvas/DifficultyBar/BtEasy"), Palette::kWarm), 0.3);
}

TEST_F(ScreensLook, TheUnlockDialogAsksWithThePrice) {
    std::optional<Screenshot> shot;
    const GameRun run = Shoot(
        "frames 5\npress Canvas/Modes/BtTheme\nframes 40\n"
        "drag 0 -300 0 500 10\ndrag 0 -300 0 500 10\ndrag 0 -300 0 500 10\nframes 90\n"
        "tap 194 -71\nframes 40\n",
        "unlock", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    EXPECT_GT(shot->BrightnessSpread(Centre(Must(run, "UnlockTheme/Panel/TipsText")), {400, 40}),
              60);
    EXPECT_GT(Share(*shot, Must(run, "UnlockTheme/Panel/BtBuy"), Palette::kWarm), 0.3);
    EXPECT_GT(Share(*shot, Must(run, "UnlockTheme/Panel/BtVideo"), Palette::kPrimary), 0.3);
}

TEST_F(ScreensLook, TheBookShowsItsPageAndItsList) {
    std::optional<Screenshot> shot;
    GameRun run = Shoot(
        "frames 5\npress Canvas/Modes/BtTheme\nframes 40\n"
        "press Canvas/DifficultyBar/BtBook\nframes 40\n",
        "book_page", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    EXPECT_GT(Share(*shot, Must(run, "BookDialog/Panel"), Palette::kPanel), 0.3);
    EXPECT_GT(
        shot->BrightnessSpread(
            Centre(Must(run, "BookDialog/Panel/SentencePanel/BtToTheme/TextThemeName")), {200, 40}),
        60);
    run = Shoot(
        "frames 5\npress Canvas/Modes/BtTheme\nframes 40\n"
        "press Canvas/DifficultyBar/BtBook\nframes 40\n"
        "press BookDialog/Panel/SentencePanel/BtToTheme\nframes 40\n",
        "book_list", shot);
    ASSERT_TRUE(shot.has_value()) << run.err;
    const auto rows = run.ObjectsUnder(
        "BookDialog/Panel/ThemePanel/List/Content/ThemeItem/ThemeBg/TextThemeName");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_GT(shot->BrightnessSpread(Centre(rows[1]), {200, 36}), 60);
}

}  // namespace
}  // namespace guitest
