/*
 * Checks how LevelGold draws the gold of a finished level, keeps it as a debt in the store, and
 * draws again only after the wallet has paid that debt. Challenges add a daily limit on top, which
 * a skip uses up as well.
 */
#include "data/level_gold.h"

#include <gtest/gtest.h>

#include "data/player_progress.h"
#include "data/progress_keys.h"
#include "data/reward_draws.h"
#include "data/wallet.h"
#include "platform/prefs/memory_store.h"
#include "tests/data/content_fixture.h"

namespace {

using L = LevelDifficulty;

// The finish gold over a store in memory; Easy levels pay 20 to 29, Hard ones 40 to 49.
class LevelGoldTest : public ::testing::Test {
  protected:
    LevelGoldTest() { draws.Seed(3); }

    // Members are initialised in this order and the later ones are built from those above, so the
    // store and content have to come first.
    engine::MemoryStore store;
    ContentCatalogue content = LoadedCatalogue();
    Wallet wallet{store, content.tuning(), nullptr};
    PlayerProgress progress{store, content};
    RewardDraws draws{content.tuning()};
    LevelGold gold{store, wallet, progress, draws};
};

TEST_F(LevelGoldTest, TheFinishsDrawIsOwedUntilPaidAndNotDrawnAgain) {
    const int owed = gold.Owe(L::Easy, false);
    EXPECT_GE(owed, 20);
    EXPECT_LT(owed, 30);
    // The debt is looked up among the saved values, so Owe must have saved it already.
    EXPECT_EQ(std::get<std::int32_t>(store.saved().at(ProgressKeys::kOwedLevelGold)), owed);
    EXPECT_EQ(gold.Owe(L::Hard, false), owed) << "the settlement reads the finish's draw";
    wallet.PayOwed(owed);
    const int again = gold.Owe(L::Hard, true);
    EXPECT_GE(again, 10) << "a level finished before pays 10 to 20";
    EXPECT_LE(again, 20);
}

TEST_F(LevelGoldTest, AChallengePaysOnceADayAndASkipUsesTheDaysReward) {
    const std::optional<int> first = gold.OweChallenge(L::Hard);
    ASSERT_TRUE(first);
    // Equal maps mean that no change is still waiting for a save.
    EXPECT_EQ(store.saved(), store.values()) << "the gold and the used reward in one save";
    EXPECT_TRUE(progress.IsChallengeRewardUsed(L::Hard));
    wallet.PayOwed(*first);
    EXPECT_EQ(gold.OweChallenge(L::Hard), std::nullopt) << "used today";

    const int skip = gold.SkipChallenge(L::Pro);
    EXPECT_GE(skip, 50);
    EXPECT_LT(skip, 60);
    EXPECT_EQ(wallet.OwedGold(), 0) << "the reward dialog pays the skip, nothing is owed";
    EXPECT_EQ(gold.OweChallenge(L::Pro), std::nullopt);
}

}  // namespace
