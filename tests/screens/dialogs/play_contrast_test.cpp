// Every text of the game scene, the level's settlement and the reward dialog
// reads on the face beneath it, checked by the same walk over the drawn
// pixels as the home screens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/art/sprite_cache.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/contrast_check.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

class PlayContrastTest : public PlayTest {
  protected:
    // The faults over every root now on screen, or over the one named, one
    // line each.
    std::string Faults(const std::string& only = {}, const kit::ContrastRule& rule = {}) {
        std::ostringstream out;
        for (const auto& root : engine->roots()) {
            if (!only.empty() && root->name() != only) {
                continue;
            }
            for (const kit::ContrastFault& f : kit::CheckTextContrast(*root, sprites_, rule)) {
                out << f.path << " \"" << f.text << "\" " << f.contrast << " < " << f.required
                    << "\n";
            }
        }
        return out.str();
    }
    art::SpriteCache sprites_;
};

TEST_F(PlayContrastTest, TheGameSceneAndTheSettlementRead) {
    Data().SetCurrentNormalLevel(3);
    Start();
    Wait(0.5f);
    EXPECT_EQ(Faults(), "") << "a level in play";
    FinishLevel();
    Wait(3.0f);
    ASSERT_NE(Find("AccountDialog"), nullptr);
    EXPECT_EQ(Faults("AccountDialog"), "") << "the settlement";
    EXPECT_NE(Faults("AccountDialog", {15.0, 15.0}), "")
        << "the walk reaches the settlement's texts";
}

TEST_F(PlayContrastTest, TheRewardDialogReads) {
    Data().SetCurrentNormalLevel(3);
    Start();
    engine::GameObject& root =
        engine::Instantiate(TemplateManager::instance->RewardDialogTemplate, Find("GameCanvas"));
    auto& dialog = *root.GetComponent<RewardDialog>();
    dialog.SetRewardDialogShow(
        "1001,37", [] {}, false, 0);
    Wait(0.5f);
    EXPECT_EQ(Faults(), "") << "gold";
    EXPECT_NE(Faults(root.name(), {15.0, 15.0}), "") << "the walk reaches the dialog's texts";
    dialog.SetRewardDialogShow(
        "1002,1|1001,50", [] {}, true, 0);
    Wait(0.5f);
    EXPECT_EQ(Faults(), "") << "a theme's prop and gold";
    dialog.SetVedioDialogShow(GoodsType::Hint, 1, 1, [] {});
    Wait(0.5f);
    EXPECT_EQ(Faults(), "") << "a prop's video offer";
}

}  // namespace
