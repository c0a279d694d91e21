#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_rule.h"
#include "board/board.h"
#include "board/random_source.h"
#include "data/goods_type.h"
#include "play/modes/mode_rules.h"
#include "play/selection/cell_key.h"
#include "play/selection/word_judge.h"
#include "play/session/level.h"
#include "play/session/level_clock.h"

// One level being played, with no scene: its board, its mode's rules, the key its board is
// saved under, the prices of the props, the clock of a timed level and the finish. The game
// scene's components forward the player's input to it (a selection, a prop press, a time
// step) and show what it returns. Every change
// that must survive a kill is saved before the call returns: a found word or a prop's effect
// with the board, a price after the board that shows what it bought, the finish's progress
// and gold in one save.
class LevelSession {
  public:
    // What a finished selection did.
    struct Selection {
        WordJudge::Verdict verdict = WordJudge::Verdict::False;
        // For Right: the word as the list writes it.
        std::u16string word;
        // The word was the level's last.
        bool levelDone = false;
    };

    // What a prop press did.
    struct Prop {
        enum class Kind {
            Ignored,     // no board to act on
            OfferVideo,  // none in stock and too little gold: the video offer instead
            Nothing,     // nothing left for the prop to do; nothing taken
            Done,
        };
        Kind kind = Kind::Ignored;
        GoodsType type = GoodsType::Hint;
        // Hint and Remind: the word revealed further.
        std::u16string word;
        // Magic: the cells removed, in the order drawn.
        std::vector<CellKey> removed;
        // One was taken from stock or its price paid.
        bool paid = false;
        // OfferVideo: the prop's price and the gold the player has, which fell short.
        int price = 0;
        int gold = 0;
    };

    LevelSession(LevelStores stores, std::unique_ptr<ModeRules> rules);

    // --- the board ---
    // Picks the level the choice names and its board: a board saved before comes first (a
    // damaged one is dropped, with a warning), else the mode's source. A board document is
    // read here, so the source is Ready, Generate (the caller runs the generator and hands
    // its board to Begin), Missing or Closed.
    BoardSource Open(const LevelChoice& choice);
    // The generator's board; false, with nothing changed, when none came.
    bool Begin(std::shared_ptr<WordGame::Board> board);
    // A board document's text read and checked; null with the reason when it cannot be
    // played. A board `sized` by difficulty has to have one of the difficulties' sizes.
    static std::shared_ptr<WordGame::Board> ReadBoard(const std::string& text, bool sized,
                                                      std::string& why);

    // --- play ---
    Selection Select(const std::u16string& linked);
    Prop Press(GoodsType prop);
    bool AllFound() const;
    // The letters Magic may still remove: cells of no word, not removed yet, row by row.
    const std::vector<CellKey>& StrayCells() const { return stray_; }
    void SeedMagic(std::uint64_t seed) { magicRandom_.Seed(seed); }
    // Saves the board under the level's key (a mode that keeps none saves nothing).
    void SaveBoard();
    // Counts `dt` seconds of play on a timed level's clock, which runs from the board's start
    // to the last word or the end of its time; the caller steps it only while the player can
    // reach the grid. The reading says what is left and, once, that the time ran out.
    ClockReading Step(float dt) { return clock_.Step(dt); }
    ClockReading clock() const { return clock_.Reading(); }

    // --- the finish ---
    // At the last word: records what the mode records at once. Runs once; false after.
    bool BeginFinish();
    bool finishing() const { return finishing_; }
    // Leaving now would lose what was found: the board is not kept (Infinite,
    // Challenge), a word was found and the level is not finished.
    bool LeavingLosesProgress() const {
        return board_ && SaveKey().empty() && !board_->foundedWords.Empty() && !finishing_ &&
               !AllFound();
    }
    // Once the finish has been shown: records the rest (a timed level's whole seconds
    // played) and names the settlement to open.
    SettlementEntry EndFinish();
    // The level the scene plays next, when the mode names it.
    std::optional<LevelChoice> NextChoice() const { return rules_->NextChoice(level_); }

    // --- what the views show ---
    const Level& level() const { return level_; }
    const ModeRules& rules() const { return *rules_; }
    const std::shared_ptr<WordGame::Board>& board() const { return board_; }
    std::string SaveKey() const { return rules_->SaveKey(level_); }
    std::string Title() const;
    // Where the player is, for the head bar: the mode's place with the board's running count.
    Whereabouts Place() const;
    std::string Sentence() const;
    AdRule Adverts() const { return rules_->Adverts(level_, stores_.progress); }
    int Price(GoodsType prop) const;
    int Stock(GoodsType prop);
    LevelStores& stores() { return stores_; }

    // Magic removes at most this many letters a press.
    static constexpr int kMostRemoved = 5;

  private:
    bool Pay(GoodsType prop);
    void FindStrayCells();

    LevelStores stores_;
    std::unique_ptr<ModeRules> rules_;
    Level level_;
    std::shared_ptr<WordGame::Board> board_;
    std::vector<CellKey> stray_;
    LevelClock clock_;
    WordGame::RandomSource magicRandom_ = WordGame::RandomSource::FromClock();
    bool finishing_ = false;
};
