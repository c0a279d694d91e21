// Every text of the home scene, its dialogs, the theme map and the book sits
// in its box, in the plain look and with larger text: the check walks the
// built scenes, so a label that runs out of its button or a text left at
// its old size is caught whichever screen builds it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/progress_keys.h"
#include "screens/kit/comfort.h"
#include "screens/kit/text_fit_check.h"
#include "tests/screens/scene_fixture.h"

namespace {

class ScreensTextFitTest : public scenetest::SceneTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        SetClock({2027, 1, 1, 12, 0, 0});
        prefs().SetInt(ProgressKeys::kNormalTodoLevel, 200);
        prefs().SetInt(kit::Comfort::kLargerTextKey, GetParam() ? 1 : 0);
        Start("HomeScene");
    }
    // The faults over every root now on screen, one line each.
    std::string Faults() {
        const kit::Look look = kit::Comfort::CurrentLook();
        std::ostringstream out;
        for (const auto& root : engine_.roots()) {
            for (const kit::TextFitFault& f : kit::CheckTextFit(*root, look)) {
                out << f.path << " \"" << f.text << "\" " << f.why << "\n";
            }
        }
        return out.str();
    }
};

TEST_P(ScreensTextFitTest, EveryScreenAndDialogHoldsItsTexts) {
    VisitScreens([this](const std::string& where) { EXPECT_EQ(Faults(), "") << where; });
}

INSTANTIATE_TEST_SUITE_P(LargerText, ScreensTextFitTest, ::testing::Bool());

}  // namespace
