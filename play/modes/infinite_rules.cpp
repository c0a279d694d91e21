/*
 * Serves the Infinite mode: Choose takes the next number for the difficulty from the progress and
 * turns it into a board document, and the last word records the gold and the statistics. Settle
 * then only names the settlement to open, since nothing is left to store. Between levels the
 * choice is just a difficulty, which Enter and Remember put in DataManager and CurrentChoice reads
 * back.
 */
#include "play/modes/infinite_rules.h"

#include <exception>

#include "data/content_catalogue.h"
#include "data/data_manager.h"
#include "data/level_gold.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "platform/prefs/key_value_store.h"

BoardSource InfiniteRules::Choose(const LevelChoice& choice, LevelStores& stores,
                                  Level& level) const {
    level.difficulty = choice.difficulty;
    const std::string missing = "no Infinite level of " + ToString(level.difficulty);
    // The number moves on as the level starts: a level left unfinished is not played again.
    const int number = stores.progress.NextInfiniteNumber(level.difficulty);
    // The number is already taken here, so a difficulty without a list uses one up too.
    const auto* list = stores.content.InfiniteList(level.difficulty);
    if (list == nullptr) {
        return BoardSource::Missing(missing, false);
    }
    try {
        // Numbers count from 1 and the list from 0: number 1 reads entry 0. A number past the end
        // makes at() throw, and the level is reported missing with the reason as its warning.
        level.dataItem = list->at(static_cast<std::size_t>(number - 1));
    } catch (const std::exception& e) {
        BoardSource source = BoardSource::Missing(missing, false);
        source.warning = std::string("Infinite level: ") + e.what();
        return source;
    }
    return BoardSource::Document(level.dataItem->sJson,
                                 "Infinite level " + std::to_string(level.dataItem->nItemId));
}

AdRule InfiniteRules::Adverts(const Level& level, const PlayerProgress& progress) const {
    return {progress.InfinitePlayCount(level.difficulty), kAdvertThreshold};
}

void InfiniteRules::RecordAtLastWord(const Level& level, LevelStores& stores) const {
    // Nothing of the level is saved: its gold is owed from now on, not from the settlement a
    // second later.
    engine::KeyValueStore::WriteBatch together(stores.prefs);
    stores.gold.Owe(level.difficulty, false);
    stores.stats.RecordLevel(mode(), level.difficulty);
}

SettlementEntry InfiniteRules::Settle(const Level& /*level*/, LevelStores& /*stores*/,
                                      int /*seconds*/) const {
    return {SettlementKind::Infinite, 0};
}

LevelChoice InfiniteRules::CurrentChoice(const DataManager& data) const {
    // Theme and level keep their defaults, as Choose reads only the difficulty.
    return {mode(), data.GetInfiniteDifficulty()};
}

void InfiniteRules::Remember(const LevelChoice& choice, DataManager& data) const {
    data.SetInfiniteDifficulty(choice.difficulty);
}

void InfiniteRules::Enter(const LevelRequest& request, DataManager& data) const {
    data.SetInfiniteDifficulty(request.difficulty.value_or(LevelDifficulty::Easy));
}
