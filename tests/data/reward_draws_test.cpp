/*
 * These tests check random rewards by drawing many times and looking at the range or the shares of
 * the results. A fixed seed makes each run repeat the same draws, so a failure can be reproduced.
 * Chest levels involve no chance and are compared exactly, without the fixture.
 */
#include "data/reward_draws.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "tests/data/content_fixture.h"

namespace {

using L = LevelDifficulty;

class RewardDrawsTest : public ::testing::Test {
  protected:
    RewardDrawsTest() { draws.Seed(12345); }

    // The lowest and highest finish gold over many draws.
    std::pair<int, int> FinishGoldRange(L difficulty, bool finishedBefore) {
        // The map is sorted by key, so its first and last keys are the lowest and highest gold
        // drawn.
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            ++seen[draws.LevelFinishGold(difficulty, finishedBefore)];
        }
        return {seen.begin()->first, seen.rbegin()->first};
    }

    // Declared before draws, which is constructed from it.
    DataTuning tuning = TestTuning();  // Easy pair (20.9, 30.2), Medium (30, 40)
    RewardDraws draws{tuning};
};

TEST_F(RewardDrawsTest, FinishGoldIsDrawnFromTheTruncatedPair) {
    // Both ends are cut to whole numbers and the upper one is left out: (20.9, 30.2) becomes 20 to
    // 29.
    EXPECT_EQ(FinishGoldRange(L::Easy, false), (std::pair{20, 29}));
    EXPECT_EQ(FinishGoldRange(L::Medium, false), (std::pair{30, 39}));
}

TEST_F(RewardDrawsTest, LevelFinishedBeforePaysTenToTwenty) {
    // Here the Medium pair is not used, and 20 itself can be drawn.
    EXPECT_EQ(FinishGoldRange(L::Medium, true), (std::pair{10, 20}));
}

TEST_F(RewardDrawsTest, FinishGoldOfAnUnknownDifficultyFails) {
    EXPECT_THROW(draws.LevelFinishGold(static_cast<L>(4), false), std::out_of_range);
}

TEST_F(RewardDrawsTest, GiftDrawsFollowTheirShares) {
    std::map<std::string, int> kinds;
    std::map<int, int> gold;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string gift = draws.AwardGiftInfo();
        const std::size_t comma = gift.find(',');
        // Without a comma, comma + 1 would wrap to 0 and the whole text would be parsed as the
        // count.
        ASSERT_NE(comma, std::string::npos) << gift;
        const std::string type = gift.substr(0, comma);
        const int count = std::stoi(gift.substr(comma + 1));
        ++kinds[type];
        if (type == "1001") {
            ++gold[count];
        } else {
            const std::map<std::string, int> counts = {{"1002", 1}, {"1003", 2}, {"1004", 3}};
            EXPECT_EQ(count, counts.at(type)) << gift;
        }
    }
    ASSERT_EQ(kinds.size(), 4u);
    const std::map<std::string, double> share = {
        {"1001", 0.2}, {"1002", 0.3}, {"1004", 0.3}, {"1003", 0.2}};
    for (const auto& [type, expected] : share) {
        // With 20000 draws a share of 0.3 has a standard deviation of about 0.003, so 0.015 leaves
        // ample room.
        EXPECT_NEAR(static_cast<double>(kinds[type]) / kDraws, expected, 0.015) << type;
    }
    EXPECT_EQ(gold.begin()->first, 60);
    EXPECT_EQ(gold.rbegin()->first, 120);
}

TEST(RewardDrawsTreasureTest, ChestLevelsByThemeLength) {
    struct Case {
        int levels;
        std::vector<int> chests;
    };
    // Up to 20 levels there are two chests, at half (15 / 2 = 7) and at the end. From 21 there are
    // three, one per third.
    for (const Case& c : {Case{2, {1, 2}}, Case{15, {7, 15}}, Case{20, {10, 20}},
                          Case{21, {7, 14, 21}}, Case{24, {8, 16, 24}}}) {
        EXPECT_EQ(RewardDraws::TreasureLevels(c.levels), c.chests) << c.levels;
    }
}

}  // namespace
