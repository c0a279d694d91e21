/*
 * Checks what the player owns and earns: gold, prop counts and prices, level rewards, gifts and
 * chests. Counts and taken flags live in the engine's prefs, so several tests read the stored keys
 * directly or restart the run on the same data folder. Gold also has a mirror in the manager,
 * which gold operations start from and which a read of the count refreshes. Random rewards are
 * drawn many times from a generator the fixture seeds with a fixed number, and their limits and
 * shares are compared with TestTuning.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/data_manager.h"
#include "tests/data/data_fixture.h"

namespace {

using L = LevelDifficulty;

// Subscribes to the gold notification for the length of a test.
class GoldWatcher {
  public:
    // The handler captures this and the notification is static, so the subscription must end with
    // the watcher. The counter is declared before the id and is therefore zero before the handler
    // can run.
    GoldWatcher() : id_(DataManager::onCurrentGoldChanged.Subscribe([this] { ++raised; })) {}
    ~GoldWatcher() { DataManager::onCurrentGoldChanged.Unsubscribe(id_); }
    int raised = 0;

  private:
    Notification::Id id_;
};

// A new store starts with 300 gold. AddGoldNumber and MinusGoldNumber raise the notification once
// per call, whereas SetGoodCount on Coin changes the count without raising it.
TEST(DataManagerGoldTest, AddAndMinusStoreTheMirrorAndNotify) {
    DataTest t;
    DataManager& dm = *t.dm;
    GoldWatcher watcher;
    EXPECT_EQ(dm.GetCurrentGoldCount(), 300);
    dm.AddGoldNumber(25);
    EXPECT_EQ(watcher.raised, 1);
    EXPECT_EQ(t.run->engine.prefs().GetInt("goodCoincount"), 325);
    dm.MinusGoldNumber(400);  // callers check first; the count may go below zero
    EXPECT_EQ(dm.GetCurrentGoldCount(), -75);
    EXPECT_EQ(watcher.raised, 2);
    dm.SetGoodCount(GoodsType::Coin, 10);
    EXPECT_EQ(watcher.raised, 2);
    EXPECT_EQ(dm.GetCurrentGoldCount(), 10);
}

// The first read fills the mirror with 300. The 1000 written straight to the store is then ignored
// and overwritten, giving 300 + 5 = 305.
TEST(DataManagerGoldTest, GoldOperationsStartFromTheMirror) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.GetCurrentGoldCount();
    t.run->engine.prefs().SetInt("goodCoincount", 1000);  // changed behind the mirror's back
    dm.AddGoldNumber(5);
    EXPECT_EQ(dm.GetCurrentGoldCount(), 305);
}

// With no earlier read, the addition has to fetch the stored count itself: 300 + 40 = 340 is saved
// at the restart, then 340 + 10 = 350. Starting from an empty mirror would lose the saved gold.
TEST(DataManagerGoldTest, GoldAddedBeforeAnyReadAddsToTheStoredCount) {
    DataTest t;
    t.dm->AddGoldNumber(40);
    DataManager& again = t.Restart();
    again.AddGoldNumber(10);
    EXPECT_EQ(again.GetCurrentGoldCount(), 350);
}

// Remind and SkipLevel start at 2, so the results are 2 + 3 = 5 and 2 - 1 = 1; a negative amount
// is accepted. Hint shows that other types are untouched.
TEST(DataManagerGoldTest, GoodsCountByType) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.AddGoodNumber(GoodsType::Remind, 3);
    dm.AddGoodNumber(GoodsType::SkipLevel, -1);
    EXPECT_EQ(dm.GetGoodCount(GoodsType::Remind), 5);
    EXPECT_EQ(dm.GetGoodCount(GoodsType::SkipLevel), 1);
    EXPECT_EQ(t.run->engine.prefs().GetInt("goodRemindcount"), 5);
    EXPECT_EQ(dm.GetGoodCount(GoodsType::Hint), 2);
}

TEST(DataManagerPropTest, PricesByType) {
    DataTest t;
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::Hint), 25);
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::Remind), 50);
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::Magic), 75);
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::Coin), 0);
    EXPECT_EQ(t.dm->GetGoodMinusGold(GoodsType::SkipLevel), 0);
}

// Stock and gold before and after one use of a hint, which costs 25 gold; usable is the expected
// answer of both CanPropUse and MinusGoodNumber.
struct PropCase {
    const char* name;
    int stock;
    int gold;
    bool usable;
    int stockAfter;
    int goldAfter;
};

class DataManagerPropUseTest : public ::testing::TestWithParam<PropCase> {};

// A prop is taken from stock while there is some, and only an empty stock turns to gold. A refused
// use changes neither.
TEST_P(DataManagerPropUseTest, StockFirstThenGold) {
    const PropCase& c = GetParam();
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetGoodCount(GoodsType::Hint, c.stock);
    dm.SetGoodCount(GoodsType::Coin, c.gold);
    // Gold operations start from the mirror, so this read makes sure it holds the case's amount
    // before the prop is used.
    dm.GetCurrentGoldCount();
    GoldWatcher watcher;
    EXPECT_EQ(dm.CanPropUse(GoodsType::Hint), c.usable);
    EXPECT_EQ(dm.MinusGoodNumber(GoodsType::Hint, 1), c.usable);
    EXPECT_EQ(dm.GetGoodCount(GoodsType::Hint), c.stockAfter);
    EXPECT_EQ(dm.GetCurrentGoldCount(), c.goldAfter);
    // The notification is expected only when gold was really spent, not for a use from stock or a
    // refusal.
    EXPECT_EQ(watcher.raised, c.gold != c.goldAfter ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataManagerPropUseTest,
                         ::testing::Values(PropCase{"FromStock", 2, 0, true, 1, 0},
                                           PropCase{"ExactPrice", 0, 25, true, 0, 0},
                                           PropCase{"OneGoldShort", 0, 24, false, 0, 24},
                                           PropCase{"StockEvenWithGold", 1, 500, true, 0, 500}),
                         [](const auto& param) { return std::string(param.param.name); });

// A price of 0 is always covered, so the prop can be used with neither stock nor gold, and the
// gold stays at 0.
TEST(DataManagerPropTest, TypesWithoutAPriceAreFree) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetGoodCount(GoodsType::SkipLevel, 0);
    dm.SetGoodCount(GoodsType::Coin, 0);
    EXPECT_TRUE(dm.CanPropUse(GoodsType::SkipLevel));
    EXPECT_TRUE(dm.MinusGoodNumber(GoodsType::SkipLevel, 1));
    EXPECT_EQ(dm.GetCurrentGoldCount(), 0);
}

// The pair becomes 20 and 30 and the upper end is excluded, which leaves the ten values 20 to 29.
// Difficulty 4 lies past the four award pairs and throws.
TEST(DataManagerRewardTest, FinishGoldIsDrawnFromTheTruncatedPair) {
    DataTest t;  // Easy pair (20.9, 30.2)
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        ++seen[t.dm->GetLevelFinishGoldCount(L::Easy, 0, 0)];
    }
    EXPECT_EQ(seen.begin()->first, 20);
    EXPECT_EQ(seen.rbegin()->first, 29);
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_THROW(t.dm->GetLevelFinishGoldCount(static_cast<L>(4), 0, 0), std::out_of_range);
}

// With progress at 6, level 3 counts as a replay and pays 10 to 20, both ends included. Level 6 is
// still new and pays the Medium pair (30, 40), so 30 to 39. Outside theme mode the progress plays
// no part.
TEST(DataManagerRewardTest, ReplayedThemeLevelPaysTenToTwenty) {
    DataTest t;
    DataManager& dm = *t.dm;
    dm.SetThemeProgress(L::Medium, 1, 6);
    const auto range = [&](int level) {
        std::map<int, int> seen;
        for (int i = 0; i < 1000; ++i) {
            ++seen[dm.GetLevelFinishGoldCount(L::Medium, 1, level)];
        }
        return std::pair{seen.begin()->first, seen.rbegin()->first};
    };
    dm.SetCurrentModeType(ModeType::Theme);
    EXPECT_EQ(range(3), (std::pair{10, 20}));
    EXPECT_EQ(range(6), (std::pair{30, 39}));
    dm.SetCurrentModeType(ModeType::Normal);
    EXPECT_EQ(range(3), (std::pair{30, 39}));
}

// A gift is a type and a count joined by a comma. Over 20000 draws the standard deviation of a
// share is at most about 0.0033, so the tolerance of 0.015 leaves ample room. Gold ranges from 60
// to 120 because the upper bound 121 is excluded.
TEST(DataManagerRewardTest, GiftDrawsFollowTheirShares) {
    DataTest t;
    std::map<std::string, int> kinds;
    std::map<int, int> gold;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string gift = t.dm->GetAwardGiftInfo();
        const std::size_t comma = gift.find(',');
        ASSERT_NE(comma, std::string::npos) << gift;
        const std::string type = gift.substr(0, comma);
        const int count = std::stoi(gift.substr(comma + 1));
        ++kinds[type];
        if (type == "1001") {
            ++gold[count];
        } else {
            // These are the tuning's magic, remind and hint numbers; as they all differ, a count
            // paired with the wrong type fails.
            const std::map<std::string, int> counts = {{"1002", 1}, {"1003", 2}, {"1004", 3}};
            EXPECT_EQ(count, counts.at(type)) << gift;
        }
    }
    // This has to come before the loop below, where kinds[type] would quietly add an entry for a
    // type that was never drawn.
    ASSERT_EQ(kinds.size(), 4u);
    const std::map<std::string, double> share = {
        {"1001", 0.2}, {"1002", 0.3}, {"1004", 0.3}, {"1003", 0.2}};
    for (const auto& [type, expected] : share) {
        EXPECT_NEAR(static_cast<double>(kinds[type]) / kDraws, expected, 0.015) << type;
    }
    EXPECT_EQ(gold.begin()->first, 60);
    EXPECT_EQ(gold.rbegin()->first, 120);
}

TEST(DataManagerRewardTest, GiftLevelsAreTakenOnce) {
    DataTest t;
    t.dm->SetLevelIsGetGiftLevel(10, true);
    EXPECT_TRUE(t.dm->GetLevelIsGetGiftLevel(10));
    EXPECT_FALSE(t.dm->GetLevelIsGetGiftLevel(20));
    EXPECT_EQ(t.run->engine.prefs().GetInt("levelgetgiftlevel10"), 1);
    t.dm->SetLevelIsGetGiftLevel(10, false);
    EXPECT_FALSE(t.dm->GetLevelIsGetGiftLevel(10));
}

// Up to 20 levels there are two chests, at half the length rounded down and at the end: 15 gives 7
// and 15. The themes of 21 and 24 levels have three, one after each third.
TEST(DataManagerRewardTest, ChestLevelsByThemeLength) {
    DataTest t;  // easy themes of 2, 2, 15, 20, 21 and 24 levels
    struct Case {
        int theme;
        std::vector<int> chests;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{3, {7, 15}}, Case{4, {10, 20}},
                          Case{5, {7, 14, 21}}, Case{6, {8, 16, 24}}}) {
        EXPECT_EQ(t.dm->GetThemesTreasureInfo(L::Easy, c.theme), c.chests) << c.theme;
    }
}

// The key combines difficulty, theme and chest index, so changing one of them reaches a different
// flag. Hard has no themes in this content set, which shows that the flag is kept without
// consulting the theme lists.
TEST(DataManagerRewardTest, ChestsAreTakenPerThemeAndIndex) {
    DataTest t;
    t.dm->SetThemeIsGetTreasure(L::Hard, 3, 1, true);
    EXPECT_TRUE(t.dm->GetThemeIsGetTreasure(L::Hard, 3, 1));
    EXPECT_FALSE(t.dm->GetThemeIsGetTreasure(L::Hard, 3, 0));
    EXPECT_FALSE(t.dm->GetThemeIsGetTreasure(L::Pro, 3, 1));
    EXPECT_EQ(t.run->engine.prefs().GetInt("themeHardtheme3treasurechest1isget"), 1);
}

}  // namespace
