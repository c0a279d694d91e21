// Every text of the home scene, its dialogs, the theme map and the book reads
// on the face beneath it: the check walks the built scenes with the drawn
// pixels of each sprite under each text, so a face or an ink that changes is
// caught whichever screen uses it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/progress_keys.h"
#include "platform/art/sprite_cache.h"
#include "screens/kit/comfort.h"
#include "screens/kit/contrast_check.h"
#include "tests/screens/scene_fixture.h"

namespace {

class ScreensContrastTest : public scenetest::SceneTest {
  protected:
    void SetUp() override {
        SetClock({2027, 1, 1, 12, 0, 0});
        // Every mode and difficulty open, so locked and open faces both show.
        prefs().SetInt(ProgressKeys::kNormalTodoLevel, 200);
        Start("HomeScene");
    }
    // The faults over every root now on screen, one line each.
    std::string Faults(const kit::ContrastRule& rule = {}) {
        std::ostringstream out;
        for (const auto& root : engine_.roots()) {
            for (const kit::ContrastFault& f : kit::CheckTextContrast(*root, sprites_, rule)) {
                out << f.path << " \"" << f.text << "\" " << f.contrast << " < " << f.required
                    << "\n";
            }
        }
        return out.str();
    }
    art::SpriteCache sprites_;
};

TEST_F(ScreensContrastTest, EveryScreenAndDialogReads) {
    VisitScreens([this](const std::string& where) { EXPECT_EQ(Faults(), "") << where; });
}

// A fresh player: Hard and Pro are locked, their buttons grey with a tag.
TEST_F(ScreensContrastTest, LockedChallengeButtonsRead) {
    prefs().SetInt(ProgressKeys::kNormalTodoLevel, 1);
    Start("HomeScene");
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(Faults(), "");
}

// The rule is a threshold: a stricter one finds faults the default passes, so
// a high-contrast look can reuse the same walk.
TEST_F(ScreensContrastTest, AStricterRuleIsHeldToItsOwnThreshold) {
    EXPECT_EQ(Faults(), "");
    EXPECT_NE(Faults({15.0, 15.0}), "");
}

// High contrast holds every text to 7:1, large ones too.
constexpr kit::ContrastRule kHighContrast{7.0, 7.0};

TEST_F(ScreensContrastTest, InHighContrastEveryScreenAndDialogReadsAtSevenToOne) {
    // Switched on over home: home changes in place, every screen after it is
    // built in the look.
    kit::Comfort::Set(kit::ComfortSetting::HighContrast, true);
    Frames(1);
    VisitScreens(
        [this](const std::string& where) { EXPECT_EQ(Faults(kHighContrast), "") << where; });
}

// Switched on over an open screen, the screen changes in place: its texts
// take the strong inks, its buttons an outline, and back again when off.
TEST_F(ScreensContrastTest, HighContrastChangesTheOpenScreenAtOnce) {
    ASSERT_NE(Faults(kHighContrast), "") << "the plain look is held to the usual level only";
    engine::GameObject* canvas = Find("Canvas");
    kit::Comfort::Set(kit::ComfortSetting::HighContrast, true);
    Frames(1);
    EXPECT_EQ(Find("Canvas"), canvas) << "the scene was not built again";
    EXPECT_EQ(Faults(kHighContrast), "");
    engine::GameObject* outline =
        Find(std::string("Canvas/Modes/BtNormal/") + kit::FaceRole::kOutline);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->activeInHierarchy());

    kit::Comfort::Set(kit::ComfortSetting::HighContrast, false);
    Frames(1);
    EXPECT_FALSE(outline->activeInHierarchy());
    EXPECT_EQ(Faults(), "");
}

}  // namespace
