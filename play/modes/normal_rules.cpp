/*
 * Plays the Normal levels in number order, with the progress as the source of the current number:
 * Choose reads it, Settle moves it on by one and PassOver steps over a level that cannot be
 * played. The number also forms the key of the saved board, which Settle drops once the advance
 * has been recorded.
 */
#include "play/modes/normal_rules.h"

#include <exception>

#include "data/content_catalogue.h"
#include "data/data_manager.h"
#include "data/level_gold.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "platform/prefs/key_value_store.h"
#include "play/session/board_saves.h"

BoardSource NormalRules::Choose(const LevelChoice& /*choice*/, LevelStores& stores,
                                Level& level) const {
    // The number comes from the progress, not from the choice, and is set before the lookup
    // because PassOver counts on from it even when the item is missing.
    level.number = stores.progress.NormalLevelNumber();
    const std::string what = "Normal level " + std::to_string(level.number);
    try {
        level.dataItem = stores.content.NormalLevelItem(level.number);
    } catch (const std::exception& e) {
        return BoardSource::Missing(what + ": " + e.what(), false);
    }
    return BoardSource::Document(level.dataItem->sJson, what);
}

std::string NormalRules::SaveKey(const Level& level) const {
    return "Normal-Level" + std::to_string(level.number);
}

AdRule NormalRules::Adverts(const Level& level, const PlayerProgress& /*progress*/) const {
    return {level.number, kAdvertThreshold};
}

Whereabouts NormalRules::Place(const Level& level, const ContentCatalogue& /*content*/, int found,
                               int words) const {
    return {"Level " + std::to_string(level.number), words > 0 ? FoundCount(found, words) : ""};
}

SettlementEntry NormalRules::Settle(const Level& level, LevelStores& stores,
                                    int /*seconds*/) const {
    // Read before the advance, since the settlement is opened for the finished level: with 20 here
    // the progress moves to 21 and the entry carries 20.
    const int n = stores.progress.NormalLevelNumber();
    {
        // The next level and the gold the settlement pays, in one save, and only then the
        // saved board goes: until the level has advanced, a resumed board finishes it again.
        engine::KeyValueStore::WriteBatch together(stores.prefs);
        stores.progress.SetNormalLevel(n + 1);
        stores.progress.SetNormalTodoLevel(n + 1);
        stores.gold.Owe(level.difficulty, false);
        stores.stats.RecordLevel(mode(), level.difficulty);
    }
    stores.saves.Drop(SaveKey(level));
    return {SettlementKind::Level, n};
}

void NormalRules::PassOver(const Level& level, LevelStores& stores) const {
    // With level 7 unplayable the progress goes to 8, which the next Choose picks up; no gold is
    // owed and no statistics are recorded.
    stores.progress.SetNormalLevel(level.number + 1);
}

LevelChoice NormalRules::CurrentChoice(const DataManager& data) const {
    return {mode(), data.GetLevelDifficultyNormal(), 1, data.GetNormalLevelNumber()};
}

void NormalRules::Remember(const LevelChoice& choice, DataManager& data) const {
    data.SetCurrentNormalLevel(choice.level);
}

void NormalRules::Enter(const LevelRequest& request, DataManager& data) const {
    // Without a level asked for, the player's own level.
    if (request.level > 0) {
        data.SetCurrentNormalLevel(request.level);
    }
}
