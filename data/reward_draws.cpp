/*
 * Draws the gold of a finished level and the contents of a gift from one shared random source, and
 * works out chest positions without it. With a fixed seed, a result therefore depends on the draws
 * made before it.
 */
#include "data/reward_draws.h"

#include "data/goods_type.h"

RewardDraws::RewardDraws(const DataTuning& tuning) : tuning_(tuning) {}

int RewardDraws::LevelFinishGold(LevelDifficulty difficulty, bool finishedBefore) {
    const engine::Vector2& pair =
        tuning_.m_levelFinishAward.at(static_cast<std::size_t>(difficulty));
    // The pair's draw is made in every case, so the sequence of draws does not
    // depend on whether the level was finished before.
    const int drawn = random_.Range(static_cast<int>(pair.x), static_cast<int>(pair.y));
    if (finishedBefore) {
        return random_.Range(10, 21);
    }
    return drawn;
}

std::string RewardDraws::AwardGiftInfo() {
    const int gold = random_.Range(tuning_.m_giftGoldRange[0], tuning_.m_giftGoldRange[1]);
    // The upper bound is exclusive, so this is 0 to 9: 0 and 1 give gold, 2 to 4 Magic, 5 to 7
    // Hint, 8 and 9 Remind.
    const int draw = random_.Range(0, 10);
    const auto entry = [](GoodsType type, int count) {
        return std::to_string(static_cast<int>(type)) + "," + std::to_string(count);
    };
    if (draw <= 1) {
        return entry(GoodsType::Coin, gold);
    }
    if (draw <= 4) {
        return entry(GoodsType::Magic, tuning_.m_giftMagicNumber);
    }
    if (draw <= 7) {
        return entry(GoodsType::Hint, tuning_.m_giftHintNumber);
    }
    return entry(GoodsType::Remind, tuning_.m_giftRemindNumber);
}

std::vector<int> RewardDraws::TreasureLevels(int levelCount) {
    const int n = levelCount;
    if (n <= 20) {
        return {n / 2, n};
    }
    // The third is rounded down before it is doubled: 50 levels give 16, 32 and 50, not 33.
    return {n / 3, 2 * (n / 3), n};
}
