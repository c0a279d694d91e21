/*
 * Decides how much gold a finished level pays and records it in the wallet as owed. An amount
 * still owed is returned before anything new is drawn, so asking again before it is paid neither
 * changes nor doubles it.
 */
#include "data/level_gold.h"

#include "data/player_progress.h"
#include "data/reward_draws.h"
#include "data/wallet.h"
#include "platform/prefs/key_value_store.h"

LevelGold::LevelGold(engine::KeyValueStore& store, Wallet& wallet, PlayerProgress& progress,
                     RewardDraws& draws)
    : store_(store), wallet_(wallet), progress_(progress), draws_(draws) {}

int LevelGold::Draw(LevelDifficulty difficulty, bool finishedBefore) {
    return draws_.LevelFinishGold(difficulty, finishedBefore);
}

int LevelGold::Owe(LevelDifficulty difficulty, bool finishedBefore) {
    if (const int owed = wallet_.OwedGold(); owed > 0) {
        return owed;
    }
    const int gold = Draw(difficulty, finishedBefore);
    wallet_.OweGold(gold);
    return gold;
}

std::optional<int> LevelGold::OweChallenge(LevelDifficulty difficulty) {
    // Looked at before the used mark: a repeated call finds the mark already set, yet still has to
    // return the unpaid gold.
    if (const int owed = wallet_.OwedGold(); owed > 0) {
        return owed;
    }
    if (progress_.IsChallengeRewardUsed(difficulty)) {
        return std::nullopt;
    }
    engine::KeyValueStore::WriteBatch together(store_);
    const int gold = Owe(difficulty, false);
    progress_.SetChallengeRewardUsed(difficulty, true);
    return gold;
}

// Records no debt in the wallet, unlike OweChallenge.
int LevelGold::SkipChallenge(LevelDifficulty difficulty) {
    progress_.SetChallengeRewardUsed(difficulty, true);
    return Draw(difficulty, false);
}
