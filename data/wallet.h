#pragma once

#include <cstdint>
#include <functional>

#include "data/data_tuning.h"
#include "data/goods_type.h"

namespace engine {
class KeyValueStore;
}

// The player's gold and goods, kept in a key-value store, and the prices of the
// props. A count read while absent is 300 for gold and 2 for every other good.
// Every count and the owed gold read from 0 to StoredRange::kMostCount, whatever
// the store holds, and the arithmetic on them saturates there.
//
// The gold operations start from a mirror of the stored gold that every read of
// the gold count refreshes, not from the store; `goldChanged` runs after each of
// them. Every change saves the store before it returns (inside a write batch of
// the store, at the batch's end).
//
// The gold a finished level earned is owed from the level's finish, recorded in
// the same save as the level's progress, until the settlement pays it; a run
// that ends in between has it paid at the next start.
class Wallet {
  public:
    Wallet(engine::KeyValueStore& store, const DataTuning& tuning,
           std::function<void()> goldChanged);

    // The stored count; for Coin it also refreshes the mirror.
    int GoodCount(GoodsType type);
    // The gold read afresh.
    int CurrentGold();
    // Stores a count as it is; no notice of a gold change.
    void SetGoodCount(GoodsType type, int count);
    void AddGoods(GoodsType type, int num);
    void AddGold(int num);
    // Callers check the gold first; a debit beyond it leaves 0.
    void MinusGold(int num);

    // Writes every count and the owed gold that the store holds outside its range back
    // into it, each with a line in the log, in one save.
    void RepairStoredValues();

    // The level gold not yet paid; 0 when none is owed.
    int OwedGold() const;
    void OweGold(int gold);
    // Pays `amount` (the owed gold, or what a video made of it) and clears the
    // debt, in one save.
    void PayOwed(int amount);

    // The gold price of one prop; 0 for a type that is not a prop.
    int Price(GoodsType type) const;
    // Whether the player holds the prop or enough gold for one.
    bool CanUse(GoodsType type);
    // Takes `num` of the prop from stock when there is any, else pays the price
    // of one in gold. False, with nothing changed, when neither is possible.
    bool Spend(GoodsType type, int num);

    // The mirror of the stored gold.
    int& currentGoldCount() { return currentGold_; }
    const int& currentGoldCount() const { return currentGold_; }

    static constexpr int kStartGold = 300;
    static constexpr int kStartGoods = 2;

  private:
    void ChangeGold(std::int64_t change);

    engine::KeyValueStore& store_;
    const DataTuning& tuning_;
    std::function<void()> goldChanged_;
    int currentGold_ = 0;
};
