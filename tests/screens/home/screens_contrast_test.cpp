// Every text of the home scene, its dialogs, the theme map and the book reads
// on the face beneath it: the check walks the built scenes with the drawn
// pixels of each sprite under each text, so a face or an ink that changes is
// caught whichever screen uses it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/progress_keys.h"
#include "platform/art/sprite_cache.h"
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

TEST_F(ScreensContrastTest, HomeAndItsDifficultyDialogsRead) {
    EXPECT_EQ(Faults(), "") << "home";
    Press("Canvas/Modes/BtInfinite");
    Settle();
    EXPECT_EQ(Faults(), "") << "endless boards";
    Press("DifficultyDialog/Panel/BtClose");
    Settle();
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(Faults(), "") << "challenge";
}

// A fresh player: Hard and Pro are locked, their buttons grey with a tag.
TEST_F(ScreensContrastTest, LockedChallengeButtonsRead) {
    prefs().SetInt(ProgressKeys::kNormalTodoLevel, 1);
    Start("HomeScene");
    Press("Canvas/Modes/BtChallenge");
    Settle();
    EXPECT_EQ(Faults(), "");
}

TEST_F(ScreensContrastTest, TheThemeMapItsTabsAndTheBookRead) {
    Press("Canvas/Modes/BtTheme");
    Settle();
    EXPECT_EQ(Faults(), "") << "theme map, first tab";
    Press("Canvas/DifficultyBar/BtMedium");
    Settle();
    EXPECT_EQ(Faults(), "") << "theme map, second tab";
    Press("Canvas/DifficultyBar/BtBook");
    Settle();
    EXPECT_EQ(Faults(), "") << "book";
}

// The rule is a threshold: a stricter one finds faults the default passes, so
// a high-contrast look can reuse the same walk.
TEST_F(ScreensContrastTest, AStricterRuleIsHeldToItsOwnThreshold) {
    EXPECT_EQ(Faults(), "");
    EXPECT_NE(Faults({15.0, 15.0}), "");
}

}  // namespace
