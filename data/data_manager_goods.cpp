// DataManager: gold and prop stocks, prices, finish gold, gifts and theme chests.
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/prefs/pref_store.h"

// ---------------------------------------------------------------- goods and gold

int DataManager::GetGoodCount(GoodsType type) {
    // A stock never stored reads as 300 gold, or 2 of a prop; the default is returned without
    // being written.
    const int count = Prefs().GetInt(GoodCountKey(type), type == GoodsType::Coin ? 300 : 2);
    // Reading the gold also refreshes the mirror, which AddGoldNumber and MinusGoldNumber
    // calculate from.
    if (type == GoodsType::Coin) {
        m_currentGoldCount = count;
    }
    return count;
}

int DataManager::GetCurrentGoldCount() {
    GetGoodCount(GoodsType::Coin);
    return m_currentGoldCount;
}

void DataManager::SetGoodCount(GoodsType type, int count) {
    Prefs().SetInt(GoodCountKey(type), count);
}

// The stock is read first so that the starting default counts: 3 added to a prop never stored
// gives 5.
void DataManager::AddGoodNumber(GoodsType type, int num) {
    SetGoodCount(type, GetGoodCount(type) + num);
}

// Starts from the mirror, so that must be current. The new sum is stored before the notification,
// so a subscriber that reads the gold sees it: 300 plus 50 reads 350.
void DataManager::AddGoldNumber(int num) {
    m_currentGoldCount += num;
    SetGoodCount(GoodsType::Coin, m_currentGoldCount);
    if (onCurrentGoldChanged.HasSubscribers()) {
        onCurrentGoldChanged.Raise();
    }
}

// Has no floor of its own: the caller compares the gold with the price first, as MinusGoodNumber
// does.
void DataManager::MinusGoldNumber(int num) {
    m_currentGoldCount -= num;
    SetGoodCount(GoodsType::Coin, m_currentGoldCount);
    if (onCurrentGoldChanged.HasSubscribers()) {
        onCurrentGoldChanged.Raise();
    }
}

int DataManager::GetGoodMinusGold(GoodsType type) const {
    switch (type) {
        case GoodsType::Magic:
            return m_magicMinusGold;
        case GoodsType::Remind:
            return m_remindMinusGold;
        case GoodsType::Hint:
            return m_hintMinusGold;
        default:
            return 0;
    }
}

// Tests stock before gold, in the order MinusGoodNumber spends them. With no stock and a price of
// 50, 49 gold refuses and 50 allows.
bool DataManager::CanPropUse(GoodsType type) {
    if (GetGoodCount(type) >= 1) {
        return true;
    }
    return GetCurrentGoldCount() >= GetGoodMinusGold(type);
}

bool DataManager::MinusGoodNumber(GoodsType type, int num) {
    const int count = GetGoodCount(type);
    if (count >= 1) {
        SetGoodCount(type, count - num);
        return true;
    }
    const int price = GetGoodMinusGold(type);
    if (GetCurrentGoldCount() < price) {
        return false;
    }
    // The prop bought is used at once, so only the gold changes and the stock is not written.
    MinusGoldNumber(price);
    return true;
}

int DataManager::GetLevelFinishGoldCount(LevelDifficulty type, int themeId, int levelId) {
    const engine::Vector2& pair = m_levelFinishAward.at(static_cast<std::size_t>(type));
    const int drawn = m_random.Range(static_cast<int>(pair.x), static_cast<int>(pair.y));
    // Stored progress is the next level to play, so progress 4 makes level 3 a replay, which pays
    // 10 to 20 instead.
    if (m_modeType == ModeType::Theme && GetThemeProgress(type, themeId) > levelId) {
        return m_random.Range(10, 21);
    }
    return drawn;
}

// The result is the type's number, a comma and the count. Of the ten draws 0 to 9, two give gold,
// three Magic, three Hint and two Remind.
std::string DataManager::GetAwardGiftInfo() {
    const int gold = m_random.Range(m_giftGoldRange[0], m_giftGoldRange[1]);
    const int draw = m_random.Range(0, 10);
    const auto entry = [](GoodsType type, int count) {
        return std::to_string(static_cast<int>(type)) + "," + std::to_string(count);
    };
    if (draw <= 1) {
        return entry(GoodsType::Coin, gold);
    }
    if (draw <= 4) {
        return entry(GoodsType::Magic, m_giftMagicNumber);
    }
    if (draw <= 7) {
        return entry(GoodsType::Hint, m_giftHintNumber);
    }
    return entry(GoodsType::Remind, m_giftRemindNumber);
}

bool DataManager::GetLevelIsGetGiftLevel(int level) const {
    return Prefs().GetInt(GiftLevelKey(level), 0) != 0;
}

void DataManager::SetLevelIsGetGiftLevel(int level, bool isget) {
    Prefs().SetInt(GiftLevelKey(level), isget ? 1 : 0);
}

// Theme numbers start at 1, list positions at 0. 20 levels give {10, 20} and 25 give {8, 16, 25}:
// the last entry is the full count, whatever the division drops.
std::vector<int> DataManager::GetThemesTreasureInfo(LevelDifficulty difficulty, int themeId) const {
    const int n = GetThemeLevelCount(difficulty, themeId - 1);
    if (n <= 20) {
        return {n / 2, n};
    }
    return {n / 3, 2 * (n / 3), n};
}

bool DataManager::GetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index) const {
    return Prefs().GetInt(TreasureKey(difficulty, themeId, index), 0) != 0;
}

void DataManager::SetThemeIsGetTreasure(LevelDifficulty difficulty, int themeId, int index,
                                        bool isget) {
    Prefs().SetInt(TreasureKey(difficulty, themeId, index), isget ? 1 : 0);
}
