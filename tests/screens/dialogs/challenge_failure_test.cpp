// A challenge whose two minutes run out, played through the engine's input:
// the failure dialog's skip offered on the first time-out of a difficulty in
// a day only, the buttons closing the gap without it, trying again, giving up
// and the skip watched to its reward.
#include "screens/dialogs/challenge_failure/challenge_failure.h"

#include <string>
#include <vector>

#include "data/progress_keys.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "play/game/game_controller.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/dialog.h"
#include "tests/play/scene/play_fixture.h"

namespace {

constexpr const char* kButtons = "ChallengeFailure/Panel/Buttons/";

class TimeOut : public PlayTest {
  protected:
    void StartChallenge(LevelDifficulty difficulty) {
        engine->scenes().Register("HomeScene", [] { engine::GameObject::Create("Canvas"); });
        Data().SetCurrentModeType(ModeType::Challenge);
        Data().SetChallengeLevelInfo(difficulty, 1);
        engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
        Start();
    }
    // Lets the countdown run out and the failure dialog settle.
    ChallengeFailure& RunOut() {
        Wait(120.5f);
        engine::GameObject* root = Find("ChallengeFailure");
        if (root == nullptr) {
            throw std::runtime_error("no failure dialog");
        }
        Wait(0.4f);
        return *root->GetComponent<ChallengeFailure>();
    }
    static float Height(const engine::Ref<engine::GameObject>& object) {
        return object->transform().localPosition().y;
    }
    // The front-most open reward dialog.
    static RewardDialog* OpenReward() {
        RewardDialog* front = nullptr;
        for (kit::Dialog* dialog : kit::Dialog::OpenDialogs()) {
            if (auto* reward = dialog->gameObject().GetComponent<RewardDialog>()) {
                front = reward;
            }
        }
        return front;
    }
    static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
};

TEST_F(TimeOut, TheSkipIsOfferedOnTheFirstTimeOutOfTheDayOnlyAndTheButtonsCloseTheGap) {
    StartChallenge(LevelDifficulty::Medium);
    ChallengeFailure& first = RunOut();
    EXPECT_TRUE(first.SkipLevelButton->activeSelf());
    EXPECT_TRUE(Data().GetChallengeDifficutyIsReward(LevelDifficulty::Medium));
    EXPECT_FALSE(Data().GetChallengeDifficutyIsReward(LevelDifficulty::Hard));
    const float panelHeight = first.Panel->transform().size().y;
    const float skipHeight = Height(first.SkipLevelButton);
    EXPECT_LT(Height(first.SkipLevelButton), Height(first.TryAgainButton) + 150);
    EXPECT_NE(Height(first.TryAgainButton), ChallengeFailure::kTryAgainY);
    EXPECT_NE(Height(first.GiveUpButton), ChallengeFailure::kGiveUpY);

    // Try again plays the same puzzle from the start.
    Press(std::string(kButtons) + "BtTryAgain");
    Frames(3);
    EXPECT_EQ(Scene(), "GameScene");
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->session().rules().mode(), ModeType::Challenge);
    EXPECT_EQ(Find("ChallengeFailure"), nullptr);

    ChallengeFailure& second = RunOut();
    EXPECT_FALSE(second.SkipLevelButton->activeSelf());
    EXPECT_FLOAT_EQ(Height(second.TryAgainButton), -100);
    EXPECT_FLOAT_EQ(Height(second.GiveUpButton), -200);
    EXPECT_FLOAT_EQ(second.Panel->transform().size().y, panelHeight - ChallengeFailure::kRowPitch);
    // The gap is closed: Try again now stands where the skip stood.
    EXPECT_FLOAT_EQ(Height(second.TryAgainButton), skipHeight);

    // Give up leads home and pays nothing.
    const int gold = Data().GetCurrentGoldCount();
    Press(std::string(kButtons) + "BtGiveUp");
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScene");
    EXPECT_EQ(Data().GetCurrentGoldCount(), gold);
}

TEST_F(TimeOut, TheSkipWatchedToItsRewardPaysTheFinishGoldOnceAndLeadsHome) {
    ads.videoReady = true;
    StartChallenge(LevelDifficulty::Hard);
    const int before = Data().GetCurrentGoldCount();
    const int skips = Data().GetGoodCount(GoodsType::SkipLevel);
    RunOut();
    Press(std::string(kButtons) + "BtSkipLevel");
    Wait(0.4f);
    RewardDialog* offer = OpenReward();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->showsReward());
    Press(offer->gameObject().name() + "/Panel/BtVideo");
    ASSERT_FALSE(ads.shown.empty());
    EXPECT_EQ(ads.shown.back(), "video:search_pass");
    PlayVideo(true);
    Wait(0.4f);
    RewardDialog* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->showsReward());
    EXPECT_TRUE(reward->SkipLevelPart->activeInHierarchy());
    int gold = 0;
    for (const auto& [type, count] : reward->m_goodsDic) {
        gold += type == GoodsType::Coin ? count : 0;
    }
    EXPECT_GT(gold, 0);
    Press(reward->gameObject().name() + "/Panel/BtOK");
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScene");
    Restart();
    EXPECT_EQ(engine->prefs().GetInt(ProgressKeys::GoodCount(GoodsType::Coin), -1), before + gold);
    EXPECT_EQ(engine->prefs().GetInt(ProgressKeys::GoodCount(GoodsType::SkipLevel), -1), skips + 1);
}

// A prop's offer covers the grid, so the time cannot run out behind it; once it is closed the
// time runs out as before, with nothing left open behind the failure dialog.
TEST_F(TimeOut, AnOfferHoldsTheClockAndTheTimeRunsOutAfterIt) {
    Data().SetGoodCount(GoodsType::Hint, 0);
    Data().AddGoldNumber(-Data().GetCurrentGoldCount());
    StartChallenge(LevelDifficulty::Medium);
    Press("GameCanvas/Props/BtHint");
    Wait(0.5f);
    ASSERT_NE(OpenReward(), nullptr) << "no offer for a hint without stock or gold";
    Wait(130);
    EXPECT_NE(OpenReward(), nullptr);
    EXPECT_EQ(Find("ChallengeFailure"), nullptr);
    backend->RequestReturn();
    Wait(0.5f);
    ASSERT_EQ(OpenReward(), nullptr);
    RunOut();
    const std::vector<kit::Dialog*> open = kit::Dialog::OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(open[0]->gameObject().GetComponent<ChallengeFailure>(), nullptr);
}

TEST_F(TimeOut, TheReturnKeyGivesUp) {
    StartChallenge(LevelDifficulty::Medium);
    RunOut();
    backend->RequestReturn();
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScene");
}

}  // namespace
