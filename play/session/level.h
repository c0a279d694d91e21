#pragma once

#include <optional>
#include <string>

#include "board/board_creator.h"
#include "data/level_choice.h"
#include "data/level_difficulty.h"
#include "data/mode_type.h"
#include "data/search_config.h"

namespace engine {
class KeyValueStore;
}
class BoardSaves;
class ContentCatalogue;
class LevelGold;
class PlayStatistics;
class PlayerProgress;
class Wallet;

// The level being played: its place and the content records it came from.
struct Level {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int themeId = 1;
    int number = 1;
    // A theme level's words and sentence.
    std::optional<SearchConfig::LevelItem> themeLevel;
    // A Normal or Infinite level's board.
    std::optional<SearchConfig::DataItem> dataItem;
    std::optional<SearchConfig::ChallengeItem> challenge;
};

// What a level session works over: the content, the player's progress and wallet in the
// preference store, the saved boards and the statistics.
struct LevelStores {
    engine::KeyValueStore& prefs;
    const ContentCatalogue& content;
    PlayerProgress& progress;
    Wallet& wallet;
    LevelGold& gold;
    BoardSaves& saves;
    PlayStatistics& stats;
};

// Where a level's board comes from, as its mode's rules decide.
struct BoardSource {
    enum class Kind {
        Document,  // a board document's text (content)
        Generate,  // the generator, with `config`
        Missing,   // none: `what` says why
        Closed,    // a theme that is not open: back to the map
        Ready,     // the level session holds the board (read from the document or the save)
    };
    Kind kind = Kind::Missing;
    // A board saved while the level was played before comes first (a Missing level whose
    // board was saved is still played from it).
    bool savedFirst = true;
    std::string text;
    // Names the level in messages, or says why there is no board.
    std::string what;
    WordGame::BoardCreator::BoardConfig config;
    // Something worth a line in the log on the way (a damaged saved board dropped, say).
    std::string warning;

    static BoardSource Document(std::string text, std::string what) {
        BoardSource s;
        s.kind = Kind::Document;
        s.text = std::move(text);
        s.what = std::move(what);
        return s;
    }
    static BoardSource Missing(std::string why, bool savedFirst) {
        BoardSource s;
        s.what = std::move(why);
        s.savedFirst = savedFirst;
        return s;
    }
};
