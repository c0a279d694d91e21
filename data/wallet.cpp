/*
 * Holds the counts of gold and goods in the store, reading and writing them through StoredRange.
 * Gold changes meet in ChangeGold, which adds to the mirror currentGold_, stores the sum and then
 * tells the listener. The mirror starts at 0 and is filled by a read of the gold, so that read has
 * to come before the first change.
 */
#include "data/wallet.h"

#include <utility>

#include "data/progress_keys.h"
#include "data/stored_range.h"
#include "platform/prefs/key_value_store.h"

Wallet::Wallet(engine::KeyValueStore& store, const DataTuning& tuning,
               std::function<void()> goldChanged)
    : store_(store), tuning_(tuning), goldChanged_(std::move(goldChanged)) {}

int Wallet::GoodCount(GoodsType type) {
    const bool gold = type == GoodsType::Coin;
    const int count =
        StoredRange{}.Read(store_, ProgressKeys::GoodCount(type), gold ? kStartGold : kStartGoods);
    if (gold) {
        currentGold_ = count;
    }
    return count;
}

int Wallet::CurrentGold() {
    return GoodCount(GoodsType::Coin);
}

void Wallet::SetGoodCount(GoodsType type, int count) {
    store_.SetInt(ProgressKeys::GoodCount(type), StoredRange{}.Apply(count));
    store_.Save();
}

void Wallet::AddGoods(GoodsType type, int num) {
    SetGoodCount(type, StoredRange::SaturatingAdd(GoodCount(type), num));
}

void Wallet::AddGold(int num) {
    ChangeGold(num);
}

void Wallet::MinusGold(int num) {
    // Negated in 64 bits: the most negative int has no 32-bit opposite.
    ChangeGold(-static_cast<std::int64_t>(num));
}

void Wallet::ChangeGold(std::int64_t change) {
    currentGold_ = StoredRange::SaturatingAdd(currentGold_, change);
    SetGoodCount(GoodsType::Coin, currentGold_);
    // An empty std::function throws when called, so a wallet without a listener skips this.
    if (goldChanged_) {
        goldChanged_();
    }
}

int Wallet::OwedGold() const {
    return StoredRange{}.Read(store_, ProgressKeys::kOwedLevelGold, 0);
}

void Wallet::OweGold(int gold) {
    store_.SetInt(ProgressKeys::kOwedLevelGold, StoredRange{}.Apply(gold));
    store_.Save();
}

void Wallet::PayOwed(int amount) {
    // Declared first so that it outlives the saves made inside AddGold: the cleared debt and the
    // added gold reach the store together.
    engine::KeyValueStore::WriteBatch together(store_);
    store_.SetInt(ProgressKeys::kOwedLevelGold, 0);
    AddGold(amount);
}

void Wallet::RepairStoredValues() {
    engine::KeyValueStore::WriteBatch together(store_);
    for (GoodsType type : kAllGoods) {
        StoredRange{}.Repair(store_, ProgressKeys::GoodCount(type));
    }
    StoredRange{}.Repair(store_, ProgressKeys::kOwedLevelGold);
}

int Wallet::Price(GoodsType type) const {
    switch (type) {
        case GoodsType::Magic:
            return tuning_.m_magicMinusGold;
        case GoodsType::Remind:
            return tuning_.m_remindMinusGold;
        case GoodsType::Hint:
            return tuning_.m_hintMinusGold;
        default:
            return 0;
    }
}

// Looks at the stock first, as Spend does; with no stock and a price of 60, 60 gold is enough.
bool Wallet::CanUse(GoodsType type) {
    return GoodCount(type) >= 1 || CurrentGold() >= Price(type);
}

bool Wallet::Spend(GoodsType type, int num) {
    const int count = GoodCount(type);
    if (count >= 1) {
        SetGoodCount(type, count - num);
        return true;
    }
    const int price = Price(type);
    if (CurrentGold() < price) {
        return false;
    }
    // The CurrentGold call in the check above has just refreshed the mirror that MinusGold debits.
    MinusGold(price);
    return true;
}
