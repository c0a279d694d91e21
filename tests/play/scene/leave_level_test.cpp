// Leaving a level part-way by the return button or key: a board the mode does
// not keep is not dropped without a word.
#include <string>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "play/game/game_controller.h"
#include "play/game/level_panels.h"
#include "play/head/head_node_view.h"
#include "screens/kit/dialog.h"
#include "tests/play/scene/play_fixture.h"

namespace {

// The return button's path in the scene. The helpers below look objects up by name, so a renamed
// object in the head bar breaks these tests at the press.
constexpr const char* kReturn = "GameCanvas/HeadNode/BtReturn";

// A test starts a scene in one mode, finds some words, asks to leave, then reads two things:
// whether the question is the dialog on top, and which scene is active. Together they tell asking,
// staying and leaving apart.
class LeaveLevel : public PlayTest {
  protected:
    // The head bar templates and HomeScene are set up before Start, since the scene needs its
    // return button and leaving needs a scene to go to. HomeScene is a bare canvas, as only its
    // name is checked. The closing assertion ends this helper alone, not the test that called it.
    void StartIn(ModeType mode) {
        AddTemplates(InstallHeadBarTemplates);
        engine->scenes().Register("HomeScene", [] { engine::GameObject::Create("Canvas"); });
        Data().SetCurrentModeType(mode);
        if (mode == ModeType::Challenge) {
            Data().SetChallengeLevelInfo(LevelDifficulty::Medium, 1);
            engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
        }
        Start();
        AwaitGeneratedBoard();
        ASSERT_TRUE(CharPart::instance->m_board);
    }
    // Looks only at the topmost dialog, so a question covered by another dialog counts as not
    // asked, as does no dialog at all.
    static bool Asking() {
        const kit::Dialog* top = kit::Dialog::TopMost();
        return top != nullptr && top->gameObject().name() == LevelPanels::kLeaveName;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
    static float Played() { return GameController::instance->session().clock().played; }
    // The first wait lets the question settle before the press, the second lets its outcome land,
    // so callers can check the scene straight away.
    void PressInQuestion(const char* button) {
        Wait(0.4f);
        Press(std::string(LevelPanels::kLeaveName) + "/Panel/" + button);
        Wait(0.4f);
    }
};

TEST_F(LeaveLevel, ABoardTheModeDoesNotKeepAsksBeforeItIsLeft) {
    struct Case {
        ModeType mode;
        int found;
        bool asks;
    };
    const Case cases[] = {
        {ModeType::Infinite, 1, true},
        {ModeType::Challenge, 1, true},
        // Nothing found yet: nothing to lose.
        {ModeType::Infinite, 0, false},
        {ModeType::Challenge, 0, false},
        // A Normal board is kept with its words: back it goes.
        {ModeType::Normal, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + " with " + std::to_string(c.found) + " found");
        // Each case starts afresh, because the one before it has ended in HomeScene.
        Restart();
        StartIn(c.mode);
        for (int i = 0; i < c.found; ++i) {
            Find(static_cast<std::size_t>(i));
        }
        Press(kReturn);
        Wait(0.4f);
        EXPECT_EQ(Asking(), c.asks);
        // Without a question the same press has already led home within the wait; with one the
        // game scene must still be there.
        EXPECT_EQ(Scene(), c.asks ? "GameScene" : "HomeScene");
        if (c.asks) {
            const std::string reason =
                engine::GameObject::Find(std::string(LevelPanels::kLeaveName) + "/Panel/Text")
                    ->GetComponent<engine::Text>()
                    ->text();
            EXPECT_EQ(reason, c.mode == ModeType::Challenge ? GameController::kLeaveChallengeReason
                                                            : GameController::kLeaveBoardReason);
            PressInQuestion("BtLeave");
            EXPECT_EQ(Scene(), "HomeScene");
        }
    }
}

TEST_F(LeaveLevel, StayKeepsTheBoardAndTheChallengeClockStandsStillWhileAsked) {
    StartIn(ModeType::Challenge);
    Find(0);
    Wait(2);
    Press(kReturn);
    Wait(0.4f);
    ASSERT_TRUE(Asking());
    // Read only once the question is up, so the time played before it is not counted in the
    // comparison after the ten seconds.
    const float asked = Played();
    Wait(10);
    EXPECT_FLOAT_EQ(Played(), asked) << "no time passes under the question";
    PressInQuestion("BtStay");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(CharPart::instance->m_board->foundedWords.Size(), 1u);
    Wait(1);
    EXPECT_GT(Played(), asked) << "and the clock runs on after Stay";
}

TEST_F(LeaveLevel, TheReturnKeyAsksAndASecondPressStays) {
    StartIn(ModeType::Infinite);
    Find(0);
    backend->RequestReturn();
    Wait(0.4f);
    ASSERT_TRUE(Asking()) << "the key asks as the button does";
    // The second request arrives while the question is open and answers it as Stay does: the
    // dialog goes and the scene does not change.
    backend->RequestReturn();
    Wait(0.4f);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Scene(), "GameScene");
}

}  // namespace
