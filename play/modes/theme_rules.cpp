#include "play/modes/theme_rules.h"

#include <algorithm>

#include "board/text_codec.h"
#include "data/content_catalogue.h"
#include "data/data_manager.h"
#include "data/level_gold.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "platform/prefs/key_value_store.h"
#include "play/game/theme_words.h"
#include "play/session/board_saves.h"

BoardSource ThemeRules::Choose(const LevelChoice& choice, LevelStores& stores, Level& level) const {
    level.difficulty = choice.difficulty;
    level.themeId = choice.themeId;
    level.number = choice.level;
    const SearchConfig::LevelItem* item =
        stores.content.FindThemeLevel(level.difficulty, level.themeId, level.number);
    if (item == nullptr) {
        return BoardSource::Missing("no theme level " + ToString(level.difficulty) + " " +
                                        std::to_string(level.themeId) + "-" +
                                        std::to_string(level.number),
                                    true);
    }
    // Only an open theme is played, not even from a board saved before: a closed one is
    // bought or reached on the map first, whatever brought the player here.
    if (!stores.progress.IsThemeOpen(level.difficulty, level.themeId)) {
        BoardSource closed;
        closed.kind = BoardSource::Kind::Closed;
        closed.savedFirst = false;
        closed.what = "theme " + ToString(level.difficulty) + " " + std::to_string(level.themeId) +
                      " is closed: back to the map";
        return closed;
    }
    level.themeLevel = *item;
    const WordGame::DifficultyInfo& info =
        stores.content.tuning().m_difficultyInfoList.at(static_cast<std::size_t>(level.difficulty));
    BoardSource source;
    source.kind = BoardSource::Kind::Generate;
    source.what = "theme level " + ToString(level.difficulty) + " " +
                  std::to_string(level.themeId) + "-" + std::to_string(level.number);
    WordGame::BoardCreator::BoardConfig& config = source.config;
    config.rowCount = info.boardRowCount;
    config.colCount = info.boardColumnCount;
    const int cap = std::min(static_cast<int>(item->wordList.size()), kMostWords);
    config.wordList = ThemeWords::Select(item->wordList, cap, info.wordMaxLength);
    const DataTuning& tuning = stores.content.tuning();
    if (tuning.m_fillerLetters.empty()) {
        config.randomAllChars = WordGame::TextCodec::ToUpper(config.randomAllChars);
    } else {
        config.randomAllChars = tuning.m_fillerLetters;
        config.letterWeights = tuning.m_fillerWeights;
    }
    config.blockedWords = stores.content.blockList();
    return source;
}

std::string ThemeRules::SaveKey(const Level& level) const {
    return "Theme-Difficulty" + ToString(level.difficulty) + "-Theme" +
           std::to_string(level.themeId) + "-Level" + std::to_string(level.number);
}

std::string ThemeRules::Title(const Level& level, const ContentCatalogue& content) const {
    const auto* theme = content.FindTheme(level.difficulty, level.themeId);
    // A dot between the theme and the level, as the book writes them, so that the two names
    // do not read as one.
    return (theme != nullptr ? theme->themeName : std::string()) + " \u00B7 " +
           (level.themeLevel ? level.themeLevel->titleName : std::string());
}

Whereabouts ThemeRules::Place(const Level& level, const ContentCatalogue& content, int /*found*/,
                              int /*words*/) const {
    const auto* theme = content.FindTheme(level.difficulty, level.themeId);
    if (theme == nullptr || theme->LevelList.empty()) {
        return {"Level " + std::to_string(level.number), ""};
    }
    return {
        "Level " + std::to_string(level.number) + " of " + std::to_string(theme->LevelList.size()),
        theme->themeName};
}

AdRule ThemeRules::Adverts(const Level& level, const PlayerProgress& /*progress*/) const {
    return {level.number, kAdvertThreshold};
}

void ThemeRules::RecordAtLastWord(const Level& level, LevelStores& stores) const {
    PlayerProgress& progress = stores.progress;
    {
        // The sentence, the theme's progress and the level's gold, in one save, before the
        // saved board is deleted: a kill at any moment after keeps the level done.
        engine::KeyValueStore::WriteBatch together(stores.prefs);
        if (level.themeLevel && !progress.IsSentenceComplete(level.themeLevel->sentenceID)) {
            progress.SetSentenceComplete(level.themeLevel->sentenceID);
            if (const auto* theme = stores.content.FindTheme(level.difficulty, level.themeId)) {
                progress.SetCompleteSentenceCount(
                    theme->themeName, progress.CompleteSentenceCount(theme->themeName) + 1);
            }
        }
        // Read before the progress moves on: a level reached for the first time is paid as a
        // first finish, a replay of a level behind the progress as a replay.
        const bool finishedBefore =
            progress.ThemeProgress(level.difficulty, level.themeId) > level.number;
        progress.SetThemeProgress(level.difficulty, level.themeId, level.number + 1);
        stores.gold.Owe(level.difficulty, finishedBefore);
        stores.stats.RecordLevel(mode(), level.difficulty);
    }
    stores.saves.Drop(SaveKey(level));
}

SettlementEntry ThemeRules::Settle(const Level& level, LevelStores& /*stores*/,
                                   int /*seconds*/) const {
    return {SettlementKind::Themes, level.number};
}

std::optional<LevelChoice> ThemeRules::NextChoice(const Level& level) const {
    return LevelChoice{ModeType::Theme, level.difficulty, level.themeId, level.number + 1};
}

LevelChoice ThemeRules::CurrentChoice(const DataManager& data) const {
    LevelChoice choice{mode()};
    data.GetCurrentThemeLevel(choice.difficulty, choice.themeId, choice.level);
    return choice;
}

void ThemeRules::Remember(const LevelChoice& choice, DataManager& data) const {
    data.SetCurrentThemeLevel(choice.difficulty, choice.themeId, choice.level);
}

void ThemeRules::Enter(const LevelRequest& request, DataManager& data) const {
    data.SetCurrentThemeLevel(request.difficulty.value_or(LevelDifficulty::Easy),
                              request.theme > 0 ? request.theme : 1,
                              request.level > 0 ? request.level : 1);
}
