#include "play/modes/challenge_rules.h"

#include <exception>

#include "data/content_catalogue.h"
#include "data/data_manager.h"
#include "data/level_gold.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/key_value_store.h"

BoardSource ChallengeRules::Choose(const LevelChoice& choice, LevelStores& stores,
                                   Level& level) const {
    level.difficulty = choice.difficulty;
    level.number = choice.level;
    const SearchConfig::ChallengeItem* item = nullptr;
    std::string warning;
    try {
        item = stores.content.FindChallenge(stores.progress.ChallengeIndex());
    } catch (const std::exception& e) {
        warning = std::string("challenge: ") + e.what();
    }
    if (item == nullptr) {
        BoardSource source = BoardSource::Missing("no challenge puzzle today", false);
        source.warning = warning;
        return source;
    }
    level.challenge = *item;
    std::string text;
    switch (level.difficulty) {
        case LevelDifficulty::Medium:
            text = item->sMedium;
            break;
        case LevelDifficulty::Hard:
            text = item->sHard;
            break;
        case LevelDifficulty::Pro:
            text = item->sPro;
            break;
        case LevelDifficulty::Easy:
            break;
    }
    return BoardSource::Document(
        text, "challenge " + std::to_string(item->nItemId) + " " + ToString(level.difficulty));
}

std::string ChallengeRules::Title(const Level& level, const ContentCatalogue& /*content*/) const {
    return level.challenge ? level.challenge->sThemeName : std::string();
}

AdRule ChallengeRules::Adverts(const Level& /*level*/, const PlayerProgress& /*progress*/) const {
    return {0, std::nullopt};
}

void ChallengeRules::RecordAtLastWord(const Level& level, LevelStores& stores) const {
    // The day counted is the puzzle's, which the day change moves on and a clock set back
    // never moves back.
    engine::KeyValueStore::WriteBatch together(stores.prefs);
    stores.gold.OweChallenge(level.difficulty);
    stores.stats.RecordLevel(mode(), level.difficulty);
    if (auto day = engine::LocalDateTime::Parse(stores.progress.ChallengePlayDay())) {
        stores.stats.RecordChallengeDay(*day);
    }
}

SettlementEntry ChallengeRules::Settle(const Level& level, LevelStores& stores, int seconds) const {
    stores.stats.RecordChallengeTime(level.difficulty, seconds);
    return {SettlementKind::Challenge, seconds};
}

LevelChoice ChallengeRules::CurrentChoice(const DataManager& data) const {
    const LevelInfo& info = data.GetChallengeLevelInfo();
    return {mode(), info.m_difficulty, 1, info.m_levelId};
}

void ChallengeRules::Remember(const LevelChoice& choice, DataManager& data) const {
    data.SetChallengeLevelInfo(choice.difficulty, choice.level);
}

void ChallengeRules::Enter(const LevelRequest& request, DataManager& data) const {
    data.SetChallengeLevelInfo(request.difficulty.value_or(LevelDifficulty::Medium),
                               request.level > 0 ? request.level : 0);
    // The day's puzzle as the home screen offers it: the day rolls over first, as it does
    // whenever the home scene starts, so both agree (and the home screen does not roll the
    // same day over again). A puzzle asked for becomes that day's puzzle.
    data.RollChallengeDay(engine::LocalClock::CurrentNow());
    if (request.level > 0) {
        data.progress().SetChallengeIndex(request.level);
    }
}
