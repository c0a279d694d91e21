/*
 * Checks how gold and goods are counted, priced, spent and owed, and that their changes are on
 * disk before the call returns. The wallet keeps its counts in the store but also holds a copy of
 * the gold, the mirror; reading the gold refreshes it, and adding gold starts from it. Several
 * tests therefore read the gold first, or change the store behind the mirror, to show which of the
 * two a method uses. The callback given to the wallet counts its notices of gold changes. The last
 * test feeds in numbers at the ends of the int range to check reads, repair and arithmetic.
 */
#include "data/wallet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/stored_range.h"
#include "platform/engine/debug_log.h"
#include "platform/prefs/memory_store.h"
#include "tests/data/content_fixture.h"

namespace {

// A wallet over a store in memory, counting its notices of gold changes.
class WalletTest : public ::testing::Test {
  protected:
    engine::MemoryStore store;
    DataTuning tuning = TestTuning();  // Hint 25, Remind 50, Magic 75
    int goldChanges = 0;
    // Declared last because members are built in order: the store, the prices and the counter must
    // exist before the wallet that is given them.
    Wallet wallet{store, tuning, [this] { ++goldChanges; }};
};

// Whatever a change does to the gold and goods is saved before it returns: a kill the moment
// after finds it in the store.
TEST_F(WalletTest, EveryChangeIsSavedBeforeItReturns) {
    // Reads the starting 300 into the mirror, so that AddGold and MinusGold begin from the real
    // amount.
    wallet.CurrentGold();
    // With no Hint in stock, the case that spends one has to pay in gold. Saving this setup means
    // the cases start with nothing pending.
    store.SetInt("goodHintcount", 0);
    store.Save();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"AddGold", [this] { wallet.AddGold(25); }},
        {"MinusGold", [this] { wallet.MinusGold(10); }},
        {"SetGoodCount", [this] { wallet.SetGoodCount(GoodsType::Remind, 7); }},
        {"AddGoods", [this] { wallet.AddGoods(GoodsType::Magic, 3); }},
        {"Spend from stock", [this] { EXPECT_TRUE(wallet.Spend(GoodsType::Remind, 1)); }},
        {"Spend in gold", [this] { EXPECT_TRUE(wallet.Spend(GoodsType::Hint, 1)); }},
        {"OweGold", [this] { wallet.OweGold(40); }},
        {"PayOwed", [this] { wallet.PayOwed(80); }},
    };
    // The cases share one wallet and build on each other: Remind is set to 7 before one is spent,
    // and PayOwed pays what OweGold has just recorded.
    for (const auto& c : cases) {
        const auto before = store.values();
        c.change();
        EXPECT_NE(store.values(), before) << c.what << " changed nothing";
        EXPECT_EQ(store.saved(), store.values()) << c.what;
    }
}

TEST_F(WalletTest, OwedGoldIsPaidAndClearedInOneSave) {
    wallet.CurrentGold();
    EXPECT_EQ(wallet.OwedGold(), 0);
    wallet.OweGold(40);
    EXPECT_EQ(wallet.OwedGold(), 40);
    EXPECT_EQ(wallet.CurrentGold(), 300) << "owed is not paid";
    {
        // The outer batch holds the save back, which makes the moment between paying and saving
        // visible: the disk still shows 40 owed. A kill there loses the payment but not the debt,
        // so it can be paid later and not twice.
        engine::KeyValueStore::WriteBatch outer(store);
        wallet.PayOwed(80);  // a video doubled it
        EXPECT_EQ(std::get<std::int32_t>(store.saved().at("levelgoldowed")), 40);
    }
    EXPECT_EQ(std::get<std::int32_t>(store.saved().at("levelgoldowed")), 0);
    // 300 and the 80 paid. The amount given is what is added, and the debt is cleared as a whole
    // even though it was recorded as 40.
    EXPECT_EQ(std::get<std::int32_t>(store.saved().at("goodCoincount")), 380);
    // Owing gives no notice, since the gold has not changed yet; paying gives one.
    EXPECT_EQ(goldChanges, 1);
}

// The store is empty, so these counts are the defaults a read returns for goods without a key.
TEST_F(WalletTest, NewPlayerHolds300GoldAndTwoOfEveryOtherGood) {
    EXPECT_EQ(wallet.CurrentGold(), 300);
    for (GoodsType good :
         {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic, GoodsType::SkipLevel}) {
        EXPECT_EQ(wallet.GoodCount(good), 2) << ToString(good);
    }
}

// 300 + 25 is stored as 325; taking 400 from that would give -75 and ends at 0, still with a
// notice.
TEST_F(WalletTest, AddAndMinusStoreTheMirrorAndNotify) {
    EXPECT_EQ(wallet.CurrentGold(), 300);
    wallet.AddGold(25);
    EXPECT_EQ(goldChanges, 1);
    EXPECT_EQ(store.GetInt("goodCoincount"), 325);
    wallet.MinusGold(400);  // callers check first; the count stops at zero
    EXPECT_EQ(wallet.CurrentGold(), 0);
    EXPECT_EQ(goldChanges, 2);
}

// Setting a count outright is silent, unlike AddGold and MinusGold, so whatever shows the gold has
// to be refreshed by other means. The tests use this to prepare amounts without disturbing the
// notice counter.
TEST_F(WalletTest, SettingTheGoldCountGivesNoNotice) {
    wallet.SetGoodCount(GoodsType::Coin, 10);
    EXPECT_EQ(goldChanges, 0);
    EXPECT_EQ(wallet.CurrentGold(), 10);
}

TEST_F(WalletTest, GoldOperationsStartFromTheMirror) {
    wallet.CurrentGold();
    store.SetInt("goodCoincount", 1000);  // changed behind the mirror's back
    // Adds to the mirror's 300 and not to the stored 1000, and writes 305 over it. Code that
    // changes the key directly must read the gold before adding to it.
    wallet.AddGold(5);
    EXPECT_EQ(wallet.CurrentGold(), 305);
}

TEST_F(WalletTest, EveryReadOfTheGoldRefreshesTheMirror) {
    store.SetInt("goodCoincount", 80);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Coin), 80);
    // currentGoldCount() gives the mirror as it stands. Reading the coins through GoodCount
    // refreshed it to 80, and counting another good leaves it there.
    EXPECT_EQ(wallet.currentGoldCount(), 80);
    wallet.GoodCount(GoodsType::Hint);
    EXPECT_EQ(wallet.currentGoldCount(), 80);
}

// A negative amount takes goods away: 2 + 3 makes 5 and 2 - 1 makes 1, while the Hint count stays
// at its default.
TEST_F(WalletTest, GoodsCountByType) {
    wallet.AddGoods(GoodsType::Remind, 3);
    wallet.AddGoods(GoodsType::SkipLevel, -1);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Remind), 5);
    EXPECT_EQ(wallet.GoodCount(GoodsType::SkipLevel), 1);
    EXPECT_EQ(store.GetInt("goodRemindcount"), 5);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Hint), 2);
}

// A type that cannot be bought has the price 0, which the spending code treats as free, see
// TypesWithoutAPriceAreFree.
TEST_F(WalletTest, PricesByType) {
    EXPECT_EQ(wallet.Price(GoodsType::Hint), 25);
    EXPECT_EQ(wallet.Price(GoodsType::Remind), 50);
    EXPECT_EQ(wallet.Price(GoodsType::Magic), 75);
    EXPECT_EQ(wallet.Price(GoodsType::Coin), 0);
    EXPECT_EQ(wallet.Price(GoodsType::SkipLevel), 0);
}

struct PropCase {
    const char* name;
    int stock;
    int gold;
    // Expected from both CanUse and Spend, which have to agree: a prop offered as usable must then
    // be spendable.
    bool usable;
    int stockAfter;
    int goldAfter;
};

class WalletSpendTest : public WalletTest, public ::testing::WithParamInterface<PropCase> {};

TEST_P(WalletSpendTest, StockFirstThenGold) {
    const PropCase& c = GetParam();
    wallet.SetGoodCount(GoodsType::Hint, c.stock);
    wallet.SetGoodCount(GoodsType::Coin, c.gold);
    EXPECT_EQ(wallet.CanUse(GoodsType::Hint), c.usable);
    EXPECT_EQ(wallet.Spend(GoodsType::Hint, 1), c.usable);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Hint), c.stockAfter);
    EXPECT_EQ(wallet.CurrentGold(), c.goldAfter);
    // A notice is due just when gold was paid; spending from stock or being refused gives none.
    EXPECT_EQ(goldChanges, c.gold != c.goldAfter ? 1 : 0);
}

// At a price of 25, exactly 25 gold is enough, and 24 is refused with nothing taken. With one Hint
// in stock, 500 gold stays untouched.
INSTANTIATE_TEST_SUITE_P(Cases, WalletSpendTest,
                         ::testing::Values(PropCase{"FromStock", 2, 0, true, 1, 0},
                                           PropCase{"ExactPrice", 0, 25, true, 0, 0},
                                           PropCase{"OneGoldShort", 0, 24, false, 0, 24},
                                           PropCase{"StockEvenWithGold", 1, 500, true, 0, 500}),
                         [](const auto& param) { return std::string(param.param.name); });

// Unlike adding, spending goes by the stored gold. Trusting the mirror's 300 would sell a Hint for
// 25 to a player who has 10.
TEST_F(WalletTest, SpendingReadsTheGoldAfresh) {
    wallet.SetGoodCount(GoodsType::Hint, 0);
    wallet.CurrentGold();               // mirror 300
    store.SetInt("goodCoincount", 10);  // less than a Hint costs
    EXPECT_FALSE(wallet.CanUse(GoodsType::Hint));
    EXPECT_FALSE(wallet.Spend(GoodsType::Hint, 1));
    EXPECT_EQ(store.GetInt("goodCoincount"), 10);
}

// With no stock and no gold, a price of 0 can still be paid, so the use is allowed and the gold
// stays at 0.
TEST_F(WalletTest, TypesWithoutAPriceAreFree) {
    wallet.SetGoodCount(GoodsType::SkipLevel, 0);
    wallet.SetGoodCount(GoodsType::Coin, 0);
    EXPECT_TRUE(wallet.CanUse(GoodsType::SkipLevel));
    EXPECT_TRUE(wallet.Spend(GoodsType::SkipLevel, 1));
    EXPECT_EQ(wallet.CurrentGold(), 0);
}

}  // namespace

namespace {

constexpr int kCap = StoredRange::kMostCount;

// Gold and goods the store holds out of range read within 0 and the cap, and every change
// saturates there instead of overflowing.
TEST_F(WalletTest, StoredCountsOutOfRangeReadWithinZeroAndTheCapAndChangesSaturate) {
    const struct {
        const char* key;
        int stored;
        int expected;
    } cases[] = {
        {"goodCoincount", 2147483647, kCap},   {"goodCoincount", -1, 0},
        {"goodHintcount", -2147483647 - 1, 0}, {"goodMagiccount", 2000000000, kCap},
        {"levelgoldowed", 2147483647, kCap},   {"levelgoldowed", -40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        engine::MemoryStore fresh;
        // This wallet gets no callback; the reads and the repair below have to work without one.
        Wallet w(fresh, tuning, nullptr);
        fresh.SetInt(c.key, c.stored);
        // Picks the read that belongs to the key: owed gold, gold, or the count of one of the two
        // goods.
        const int read =
            std::string(c.key) == "levelgoldowed" ? w.OwedGold()
            : std::string(c.key) == "goodCoincount"
                ? w.CurrentGold()
                : w.GoodCount(std::string(c.key) == "goodHintcount" ? GoodsType::Hint
                                                                    : GoodsType::Magic);
        EXPECT_EQ(read, c.expected);
        engine::LogCapture log;
        w.RepairStoredValues();
        // Looks at the saved values, so the repaired number has to be on disk, and at() throws if
        // the key is not there.
        EXPECT_EQ(fresh.saved().at(c.key), engine::MemoryStore::Value(c.expected));
        EXPECT_EQ(log.lines().size(), 1u);
    }

    store.SetInt("goodCoincount", 2147483647);
    wallet.SetGoodCount(GoodsType::Hint, 2147483647);
    store.SetInt("levelgoldowed", 2147483647);
    // Gold and debt both read as the cap, so their sum lies above it and has to stop there.
    wallet.PayOwed(wallet.OwedGold());
    EXPECT_EQ(wallet.CurrentGold(), kCap);
    wallet.AddGold(2147483647);
    EXPECT_EQ(wallet.CurrentGold(), kCap);
    wallet.MinusGold(2147483647);
    EXPECT_EQ(wallet.CurrentGold(), 0);
    // Taking away a negative amount adds it: 0 minus -2147483648 is 2147483648, one more than an
    // int holds, so the result stops at the cap.
    wallet.MinusGold(-2147483647 - 1);  // a fuzz finding: its opposite has no int
    EXPECT_EQ(wallet.CurrentGold(), kCap);
    wallet.AddGoods(GoodsType::Hint, 2147483647);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Hint), kCap);
    // The same extreme for goods, from the other side: the cap plus the lowest int is negative and
    // ends at 0.
    wallet.AddGoods(GoodsType::Hint, -2147483647 - 1);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Hint), 0);
}

}  // namespace
