#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ad_rule.h"
#include "data/level_difficulty.h"
#include "data/mode_type.h"
#include "play/session/level.h"
#include "screens/dialogs/account/settlement_kind.h"

class DataManager;

// Where the player is, for the middle of the head bar: a main line and a smaller one under it
// (empty when there is none).
struct Whereabouts {
    std::string main;
    std::string detail;
    bool operator==(const Whereabouts&) const = default;
};

// A level asked for by its numbers (the --mode options); what is left unset takes the mode's
// defaults.
struct LevelRequest {
    std::optional<LevelDifficulty> difficulty;
    int theme = 0;  // 0: the first
    int level = 0;  // 0: the mode's own choice
};

// What one mode of play decides: which level the choice names and where its board comes from,
// the key its board is saved under, when adverts show, what its finish records, which
// settlement it opens and where the player goes from it. A level session holds the rules of
// its mode, chosen once; the scene asks them instead of asking which mode it is in.
class ModeRules {
  public:
    virtual ~ModeRules() = default;

    // The rules of a mode, from the mode table; Normal's for a mode it lacks.
    static std::unique_ptr<ModeRules> For(ModeType mode);

    virtual ModeType mode() const = 0;

    // --- the run's choice: the level the screens leave in DataManager for the game scene ---
    virtual LevelChoice CurrentChoice(const DataManager& data) const = 0;
    // Keeps `choice` as the mode's next level (the run's mode is set by the caller).
    virtual void Remember(const LevelChoice& choice, DataManager& data) const = 0;
    // Leaves the level `request` names, as the mode's screen does before the game scene.
    virtual void Enter(const LevelRequest& request, DataManager& data) const = 0;

    // --- the board ---
    // Fills `level` from the choice and the content, and says where its board comes from
    // when none was saved. It may move progress on (an Infinite level takes its number).
    virtual BoardSource Choose(const LevelChoice& choice, LevelStores& stores,
                               Level& level) const = 0;
    // The key the level's board is saved under while it is played; empty when the mode keeps
    // no board (the level is played from its start again).
    virtual std::string SaveKey(const Level& /*level*/) const { return {}; }
    // Boards come in the difficulties' sizes, and the size gives the level's difficulty.
    virtual bool SizedByDifficulty() const { return false; }

    // --- what the scene shows ---
    // The level collects a sentence: the sentence's title part, the book button, the found
    // words flying into the sentence and the book's finish.
    virtual bool CollectsSentence() const { return false; }
    // The title above the word list (the theme's and level's names, say).
    virtual std::string Title(const Level& level, const ContentCatalogue& content) const;
    // The seconds the level may take; 0 for a level without a clock.
    virtual float TimeLimit() const { return 0; }
    bool Timed() const { return TimeLimit() > 0; }
    // The head bar shows the level's number (the levels are played in order).
    virtual bool ShowsLevelNumber() const { return false; }
    // Where the player is, for the head bar, with `found` of the board's `words` found so far:
    // by default the running count over the mode and the difficulty.
    virtual Whereabouts Place(const Level& level, const ContentCatalogue& content, int found,
                              int words) const;
    // The running count of a board's words, "5 / 12 found".
    static std::string FoundCount(int found, int words);

    // --- adverts ---
    // When banners and interstitials show around this level.
    virtual AdRule Adverts(const Level& level, const PlayerProgress& progress) const = 0;

    // --- the finish ---
    // Recorded at the last word, before anything is shown.
    virtual void RecordAtLastWord(const Level& /*level*/, LevelStores& /*stores*/) const {}
    // Recorded once the finish has been shown; returns the settlement to open. `seconds` is the
    // time the level took, for a timed level.
    virtual SettlementEntry Settle(const Level& level, LevelStores& stores, int seconds) const = 0;

    // The level the game scene plays after this one, when the mode names it (the next level
    // of a theme); none when the progress names it or the same choice goes on.
    virtual std::optional<LevelChoice> NextChoice(const Level& /*level*/) const { return {}; }

    // --- ways out ---
    // Where the back button and a level without a board lead; empty for the home screen.
    virtual std::string BackScene() const { return {}; }
    // Where the game goes on after a level whose settlement could not open.
    virtual std::string NextScene() const;
    // A level that cannot be played is passed over when there is no home screen to go to.
    virtual void PassOver(const Level& /*level*/, LevelStores& /*stores*/) const {}

    // Without a home screen to go back to, the game goes on to the levels of this mode.
    static constexpr ModeType kWithoutHome = ModeType::Normal;

    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kHomeScene = "HomeScene";
    static constexpr const char* kThemeScene = "ThemeScene";
};
