// The level session over a store in memory, without a scene: where each mode's board comes
// from, what a selection and a prop press change and save, and what each mode's finish
// records, in which save.
#include "play/session/level_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/level_gold.h"
#include "data/play_statistics.h"
#include "data/player_progress.h"
#include "data/progress_keys.h"
#include "data/reward_draws.h"
#include "data/wallet.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/memory_store.h"
#include "play/session/board_saves.h"
#include "tests/data/content_fixture.h"
#include "tests/play/board_maker.h"

namespace {

using Board = WordGame::Board;
using Kind = BoardSource::Kind;
using L = LevelDifficulty;

// Saved boards in memory. Each store notes the gold the preference store had saved by then,
// so that a test can tell whether a price reached the disk before the board that shows what
// it bought.
class MemorySaves : public BoardSaves {
  public:
    // Holds a reference, so the preference store must outlive this object; the fixture declares
    // its store first.
    explicit MemorySaves(const engine::MemoryStore& prefs) : prefs_(prefs) {}

    // A key without a board loads as an empty string, which the selection test relies on before
    // its first found word.
    std::string Load(const std::string& key) const override {
        const auto it = boards.find(key);
        return it == boards.end() ? std::string() : it->second;
    }
    // Reads saved() rather than the current values, so a price that is set but not yet saved still
    // shows as the old gold. A coin count that was never saved is noted as -1.
    void Store(const std::string& key, const nlohmann::ordered_json& board) override {
        boards[key] = board.dump();
        const auto& saved = prefs_.saved();
        const auto gold = saved.find(ProgressKeys::GoodCount(GoodsType::Coin));
        goldSavedAtStore.push_back(gold == saved.end() ? -1 : std::get<std::int32_t>(gold->second));
    }
    // The key is noted even when nothing was stored under it, so the list tells which drops were
    // asked for, not which boards existed.
    void Drop(const std::string& key) override {
        boards.erase(key);
        dropped.push_back(key);
    }

    // Open to the tests, which plant saved boards here, damaged ones included, and look for what
    // is left.
    std::map<std::string, std::string> boards;
    // One entry for each Store call, in call order.
    std::vector<int> goldSavedAtStore;
    std::vector<std::string> dropped;

  private:
    const engine::MemoryStore& prefs_;
};

// CAT along the top row and DOG down the last column of an Easy board.
Board CatAndDog() {
    // CAT takes cells (0,0) to (0,2) and DOG takes (1,4) to (3,4). They share no cell, so 6 of the
    // 30 cells hold word letters and 24 are stray. The counts in the prop tests rest on these
    // numbers.
    return MakeBoard(6, 5, {{u"CAT", 0, 0, Board::Right}, {u"DOG", 1, 4, Board::Down}});
}

// Joins real progress, wallet, reward and statistics objects over one memory store. A test edits
// the content first, then makes a session and opens a choice. Making another session over the same
// stores plays the part of a restart.
class LevelSessionTest : public ::testing::Test {
  protected:
    LevelSessionTest() {
        // A fixed seed keeps the drawn gold the same from run to run.
        draws.Seed(7);
        store.SetInt(ProgressKeys::kChallengeIndex, 1);
        wallet.SetGoodCount(GoodsType::Coin, 300);
        // The list counts from 0 and levels from 1, so entry 2 is Normal level 3.
        content.normalData()->NormalList.at(2).sJson = CatAndDog().ToJson().dump();
    }

    // Replaces the session, so a reference returned by an earlier call is dangling after the next
    // one. The stores stay, and with them whatever the earlier session recorded.
    LevelSession& Make(ModeType mode) {
        session = std::make_unique<LevelSession>(
            LevelStores{store, content, progress, wallet, gold, saves, stats},
            ModeRules::For(mode));
        return *session;
    }
    // A Normal session of level 3, whose board is CatAndDog.
    LevelSession& NormalLevel3() {
        progress.SetNormalLevel(3);
        LevelSession& s = Make(ModeType::Normal);
        // EXPECT rather than ASSERT, because a googletest ASSERT returns without a value and
        // cannot stand in a function that returns one.
        EXPECT_EQ(s.Open({ModeType::Normal}).kind, Kind::Ready);
        return s;
    }
    // Looks at what has been saved, not at the current value, and gives -1 for a key that was
    // never saved. The key must hold an integer, or std::get throws.
    int Saved(const std::string& key) const {
        const auto it = store.saved().find(key);
        return it == store.saved().end() ? -1 : std::get<std::int32_t>(it->second);
    }
    int SavedGold() const { return Saved(ProgressKeys::GoodCount(GoodsType::Coin)); }

    // Members are built in this order and destroyed in reverse. The store and content must come
    // before the objects built from them, draws before gold, and the session last so that it goes
    // first.
    engine::MemoryStore store;
    ContentCatalogue content = LoadedCatalogue();
    Wallet wallet{store, content.tuning(), nullptr};
    PlayerProgress progress{store, content};
    RewardDraws draws{content.tuning()};
    LevelGold gold{store, wallet, progress, draws};
    MemorySaves saves{store};
    PlayStatistics stats{store};
    std::unique_ptr<LevelSession> session;
};

// ------------------------------------------------------------------ the board

TEST_F(LevelSessionTest, EachModeNamesItsLevelItsBoardSourceAndItsSaveKey) {
    // Entry 1 is the second Medium level. The sizes used here, 9 x 7 for Medium and 11 x 9 for
    // Hard, must be the difficulty's own, since a board of another size is refused.
    content.infiniteData()->MediumList.at(1).sJson =
        MakeBoard(9, 7, {{u"OWL", 2, 2, Board::Down}}).ToJson().dump();
    content.challengeData()->challengeList.at(0).sHard =
        MakeBoard(11, 9, {{u"BEE", 0, 0, Board::DownRight}}).ToJson().dump();
    progress.SetNormalLevel(3);
    progress.NextInfiniteNumber(L::Medium);  // the second Medium level comes next
    // An empty key marks a mode that keeps no saved board: Infinite and Challenge.
    const struct {
        LevelChoice choice;
        Kind kind;
        std::string key;
        L difficulty;
        std::string title;
    } cases[] = {
        {{ModeType::Normal}, Kind::Ready, "Normal-Level3", L::Easy, "Normal 3"},
        {{ModeType::Theme, L::Easy, 3, 2},
         Kind::Generate,
         "Theme-DifficultyEasy-Theme3-Level2",
         L::Easy,
         "Theme 0-3 \u00B7 Level 2"},
        {{ModeType::Infinite, L::Medium}, Kind::Ready, "", L::Medium, "Infinite 1-2"},
        {{ModeType::Challenge, L::Hard, 1, 4}, Kind::Ready, "", L::Hard, "Challenge 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.choice.mode));
        LevelSession& s = Make(c.choice.mode);
        const BoardSource source = s.Open(c.choice);
        EXPECT_EQ(source.kind, c.kind) << source.what;
        EXPECT_EQ(s.SaveKey(), c.key);
        EXPECT_EQ(s.level().difficulty, c.difficulty);
        EXPECT_EQ(s.Title(), c.title);
        // Only a Ready source gives the session its board at once. After Generate it has none
        // until Begin is called.
        EXPECT_EQ(s.board() != nullptr, c.kind == Kind::Ready);
    }
    // The setup took number 1 and Open took 2, which is the 2 in the title, so the count now
    // stands at 3.
    EXPECT_EQ(progress.InfinitePlayCount(L::Medium), 3) << "the Infinite number moved on";
}

TEST_F(LevelSessionTest, AThemeBoardIsGeneratedFromAtMostFiveOfItsWordsAtItsDifficultysSize) {
    auto& level = content.themeConfig()->MediumTheme.at(0).LevelList.at(0);
    // Seven words are listed and the tuning allows seven, so a result of five can come only from
    // the Theme mode's own limit.
    level.wordList = {"ONE", "TWO", "SIX", "TEN", "ZOO", "ANT", "BEE"};
    LevelSession& s = Make(ModeType::Theme);
    const BoardSource source = s.Open({ModeType::Theme, L::Medium, 1, 1});
    ASSERT_EQ(source.kind, Kind::Generate);
    EXPECT_EQ(source.config.rowCount, 9);
    EXPECT_EQ(source.config.colCount, 7);
    EXPECT_EQ(source.config.wordList.size(), 5u);
    EXPECT_EQ(source.config.randomAllChars, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(s.Sentence(), "A sentence.");
    // The limit of five has to be applied to a copy: written into the tuning, it would reach
    // whatever else reads the same object.
    EXPECT_EQ(content.tuning().m_difficultyInfoList[1].maxWordsNum, 7)
        << "the shared tuning is left as it is";
    // The generator's board arrives later; none at all leaves the session without one.
    EXPECT_FALSE(s.Begin(nullptr));
    EXPECT_TRUE(s.Begin(std::make_shared<Board>(MakeBoard(9, 7, {{u"ONE", 0, 0, Board::Right}}))));
    // The 63 cells of a 9 x 7 board less the 3 letters of ONE leave 60 stray.
    EXPECT_EQ(s.StrayCells().size(), 9u * 7u - 3u);
}

TEST_F(LevelSessionTest, AThemeBoardsFillerIsDrawnByTheTuningsLetterWeights) {
    // Letters and weights pair up by position: E has 5, A has 3 and Q has 1. Both lists must reach
    // the generator whole and in the same order.
    content.tuning().m_fillerLetters = u"EAQ";
    content.tuning().m_fillerWeights = {5, 3, 1};
    LevelSession& s = Make(ModeType::Theme);
    const BoardSource source = s.Open({ModeType::Theme, L::Medium, 1, 1});
    ASSERT_EQ(source.kind, Kind::Generate);
    EXPECT_EQ(source.config.randomAllChars, u"EAQ");
    EXPECT_EQ(source.config.letterWeights, (std::vector<int32_t>{5, 3, 1}));
}

TEST_F(LevelSessionTest, ALevelWithoutABoardOrAClosedThemeSaysWhy) {
    content.normalData()->NormalList.at(0).sJson = "";
    content.normalData()->NormalList.at(1).sJson = "{not json";
    // A 7 x 7 board parses well but matches none of the three sizes, 6 x 5, 9 x 7 and 11 x 9, so
    // the session cannot tell its difficulty and refuses it.
    content.normalData()->NormalList.at(3).sJson =
        MakeBoard(7, 7, {{u"CAT", 0, 0, Board::Right}}).ToJson().dump();
    // The text in `what` is looked for inside the message, so a row can leave out wording that
    // comes from elsewhere, as after "Infinite level 1: ". Closed is kept apart from Missing:
    // theme 6 is shut, while level 9 of theme 1 does not exist.
    const struct {
        int normalLevel;
        LevelChoice choice;
        Kind kind;
        std::string what;
    } cases[] = {
        {1, {ModeType::Normal}, Kind::Missing, "Normal level 1 has no board"},
        {2, {ModeType::Normal}, Kind::Missing, "Normal level 2: not JSON"},
        {4, {ModeType::Normal}, Kind::Missing, "has no difficulty's size"},
        {1, {ModeType::Theme, L::Easy, 1, 9}, Kind::Missing, "no theme level Easy 1-9"},
        {1, {ModeType::Theme, L::Easy, 6, 1}, Kind::Closed, "theme Easy 6 is closed"},
        {1, {ModeType::Infinite, L::Hard}, Kind::Missing, "Infinite level 1: "},
        {1, {ModeType::Challenge, L::Easy}, Kind::Missing, "has no board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        progress.SetNormalLevel(c.normalLevel);
        const BoardSource source = Make(c.choice.mode).Open(c.choice);
        EXPECT_EQ(source.kind, c.kind);
        EXPECT_NE(source.what.find(c.what), std::string::npos) << source.what;
        // A refused choice must leave no board behind, or the caller could start play on it.
        EXPECT_EQ(session->board(), nullptr);
    }
}

TEST_F(LevelSessionTest, ASavedBoardComesFirstAndADamagedOneIsDroppedForTheContents) {
    // The found word is the mark that tells the two sources apart: the saved board has CAT found,
    // the content's board has nothing found.
    Board found = CatAndDog();
    found.foundedWords.Add(u"CAT");
    saves.boards["Normal-Level3"] = found.ToJson().dump();
    LevelSession& s = NormalLevel3();
    EXPECT_TRUE(s.board()->foundedWords.Contains(u"CAT")) << "resumed from the save";

    // JSON cut off in the middle. Open must not fail on it: it drops the save, takes the content's
    // board and reports the loss as a warning beside a Ready result.
    saves.boards["Normal-Level3"] = "{\"rows\":";
    // This replaces the session that `s` refers to, so from here the test goes through `session`.
    // The progress still stands at level 3.
    const BoardSource source = Make(ModeType::Normal).Open({ModeType::Normal});
    EXPECT_EQ(source.kind, Kind::Ready);
    EXPECT_TRUE(session->board()->foundedWords.Empty()) << "started from the content";
    EXPECT_EQ(saves.dropped, std::vector<std::string>{"Normal-Level3"});
    EXPECT_NE(source.warning.find("saved board Normal-Level3 dropped"), std::string::npos);

    // A closed theme is not played even from a board saved before.
    saves.boards["Theme-DifficultyEasy-Theme6-Level1"] = found.ToJson().dump();
    // The planted board is valid JSON, so the refusal comes from the closed theme and not from a
    // damaged save.
    EXPECT_EQ(Make(ModeType::Theme).Open({ModeType::Theme, L::Easy, 6, 1}).kind, Kind::Closed);
}

// ----------------------------------------------------------------- selections

TEST_F(LevelSessionTest, ASelectionIsJudgedAndAFoundWordIsSavedBeforeItReturns) {
    LevelSession& s = NormalLevel3();
    // The order of the steps matters, as each is judged against the words found before it. TAC is
    // CAT selected backwards and counts as CAT; selecting CAT after that gives Exist. DOG is the
    // last word left and completes the level.
    const struct {
        std::u16string linked;
        WordJudge::Verdict verdict;
        std::u16string word;
        bool done;
    } steps[] = {
        {u"CAQ", WordJudge::Verdict::False, u"", false},
        {u"TAC", WordJudge::Verdict::Right, u"CAT", false},
        {u"CAT", WordJudge::Verdict::Exist, u"", false},
        {u"DOG", WordJudge::Verdict::Right, u"DOG", true},
    };
    for (const auto& step : steps) {
        const LevelSession::Selection outcome = s.Select(step.linked);
        EXPECT_EQ(outcome.verdict, step.verdict);
        EXPECT_EQ(outcome.word, step.word);
        EXPECT_EQ(outcome.levelDone, step.done);
        // What the board shows is what a kill now would leave (nothing saved before a word).
        const std::string text = saves.Load("Normal-Level3");
        // Before the first found word nothing has been saved, and this empty board then gives a
        // count of 0 to match the live one.
        Board saved;
        if (!text.empty()) {
            saved.FromJson(nlohmann::ordered_json::parse(text));
        }
        EXPECT_EQ(saved.foundedWords.Size(), s.board()->foundedWords.Size());
    }
    EXPECT_TRUE(s.AllFound());
}

// ---------------------------------------------------------------------- props

TEST_F(LevelSessionTest, APropWritesItsEffectIntoTheBoardAndSavesItBeforeThePrice) {
    LevelSession& s = NormalLevel3();
    // With no Hint in stock the press must pay in gold, which lets the test compare the saved gold
    // with the moment the board was stored.
    wallet.SetGoodCount(GoodsType::Hint, 0);
    const int before = wallet.CurrentGold();

    const LevelSession::Prop hint = s.Press(GoodsType::Hint);
    EXPECT_EQ(hint.kind, LevelSession::Prop::Kind::Done);
    EXPECT_TRUE(hint.paid);
    EXPECT_EQ(s.board()->hintList.at(0), 1) << "CAT shows one more letter";
    EXPECT_EQ(SavedGold(), before - 25) << "the price, bought with gold, is saved";
    ASSERT_EQ(saves.goldSavedAtStore.size(), 1u);
    // Had the price been saved first, this would read 275 instead of 300. With the board first, a
    // kill between the two saves leaves the player a hint not paid for, rather than a price paid
    // for nothing.
    EXPECT_EQ(saves.goldSavedAtStore[0], before) << "the board reached the disk first";

    // Remind goes to CAT because it is the first word with letters still hidden, and raises its
    // count from 1 to the full 3. The one letter already bought does not make the press skip the
    // word.
    const LevelSession::Prop remind = s.Press(GoodsType::Remind);
    EXPECT_EQ(remind.word, u"CAT");
    EXPECT_EQ(s.board()->hintList.at(0), 3) << "the whole word";
    // The test sets no Remind stock, so the 1 is the starting count less this press.
    EXPECT_EQ(Saved(ProgressKeys::GoodCount(GoodsType::Remind)), 1) << "taken from stock";

    // Which stray cells go is left open. The test asks only that five go, that their status is 0
    // and that no letter of a placed word is among them.
    const LevelSession::Prop magic = s.Press(GoodsType::Magic);
    EXPECT_EQ(magic.removed.size(), 5u);
    for (const CellKey cell : magic.removed) {
        EXPECT_EQ(s.board()->boardStatus.at(cell.Row()).at(cell.Col()), 0);
        EXPECT_FALSE(cell.Row() == 0 && cell.Col() < 3) << "a letter of CAT";
        EXPECT_FALSE(cell.Col() == 4 && cell.Row() >= 1 && cell.Row() <= 3) << "of DOG";
    }
    // 30 cells less 6 word letters less 5 removed leave 19.
    EXPECT_EQ(s.StrayCells().size(), 30u - 6u - 5u);
    // Reads the save back as a restart would: the removed cells and the shown letters must both be
    // in it.
    Board saved;
    saved.FromJson(nlohmann::ordered_json::parse(saves.boards.at("Normal-Level3")));
    EXPECT_EQ(saved.boardStatus, s.board()->boardStatus);
    EXPECT_EQ(saved.hintList, s.board()->hintList);
}

TEST_F(LevelSessionTest, APropWithNothingToDoOrNothingToPayWithTakesNothing) {
    LevelSession& s = NormalLevel3();
    // Every letter of both words shown: Hint and Remind have nothing left to do.
    s.Press(GoodsType::Remind);
    // Two presses are needed, as each shows one whole word: first CAT, then DOG.
    s.Press(GoodsType::Remind);
    const int remindsLeft = wallet.GoodCount(GoodsType::Remind);
    for (GoodsType prop : {GoodsType::Hint, GoodsType::Remind}) {
        // Comparing the whole store catches a change under a key the test does not name, not just
        // a lost coin or prop.
        const auto before = store.values();
        EXPECT_EQ(s.Press(prop).kind, LevelSession::Prop::Kind::Nothing) << ToString(prop);
        EXPECT_EQ(store.values(), before);
    }
    EXPECT_EQ(wallet.GoodCount(GoodsType::Remind), remindsLeft);

    // None in stock and too little gold: the video offer, and the board as it was.
    wallet.SetGoodCount(GoodsType::Magic, 0);
    // A press needs stock or enough gold. With neither, the answer is OfferVideo rather than
    // Nothing, because there are still stray letters to take.
    wallet.SetGoodCount(GoodsType::Coin, 74);
    const std::size_t stray = s.StrayCells().size();
    EXPECT_EQ(s.Press(GoodsType::Magic).kind, LevelSession::Prop::Kind::OfferVideo);
    EXPECT_EQ(s.StrayCells().size(), stray);

    // Magic takes what is left, then nothing.
    wallet.SetGoodCount(GoodsType::Magic, 9);
    // The 24 stray letters go in presses of 5, 5, 5, 5 and 4. The short last press is still Done
    // and still costs one Magic; the press after it finds nothing and takes nothing, so 4 of 9 are
    // left.
    while (!s.StrayCells().empty()) {
        EXPECT_EQ(s.Press(GoodsType::Magic).kind, LevelSession::Prop::Kind::Done);
    }
    EXPECT_EQ(s.Press(GoodsType::Magic).kind, LevelSession::Prop::Kind::Nothing);
    EXPECT_EQ(wallet.GoodCount(GoodsType::Magic), 9 - 5) << "24 letters, five a press";
}

// ----------------------------------------------------------------- the finish

TEST_F(LevelSessionTest, TheNormalFinishAdvancesTheLevelWithItsGoldThenDropsTheBoard) {
    LevelSession& s = NormalLevel3();
    s.Select(u"CAT");
    s.Select(u"DOG");
    EXPECT_TRUE(s.BeginFinish());
    // The second call must answer false, so that a caller asking again does not start the finish
    // twice.
    EXPECT_FALSE(s.BeginFinish()) << "once";
    // Normal does its recording in EndFinish, while the other three modes record in BeginFinish. A
    // kill during the pause therefore leaves the old level number together with its finished
    // board.
    EXPECT_EQ(progress.NormalLevelNumber(), 3) << "nothing recorded before the pause";
    EXPECT_TRUE(saves.boards.count("Normal-Level3")) << "the board stays until then";

    const SettlementEntry entry = s.EndFinish();
    EXPECT_EQ(entry.kind, SettlementKind::Level);
    // The entry names the level just finished, 3, although the saved progress has already moved on
    // to 4.
    EXPECT_EQ(entry.number, 3);
    EXPECT_EQ(Saved(ProgressKeys::kNormalCurrentLevel), 4);
    EXPECT_GT(Saved(ProgressKeys::kOwedLevelGold), 0) << "owed in the same save";
    EXPECT_FALSE(saves.boards.count("Normal-Level3"));
}

TEST_F(LevelSessionTest, TheThemeFinishRecordsTheSentenceProgressAndGoldInOneSaveFirst) {
    LevelSession& s = Make(ModeType::Theme);
    ASSERT_EQ(s.Open({ModeType::Theme, L::Easy, 3, 2}).kind, Kind::Generate);
    ASSERT_TRUE(s.Begin(std::make_shared<Board>(CatAndDog())));
    // Puts a board under the key, so that its removal by BeginFinish can be seen below.
    s.SaveBoard();
    const std::string key = s.SaveKey();
    ASSERT_TRUE(saves.boards.count(key));

    const std::size_t saved = store.saved().size();
    // No word has been selected on this board, yet the finish begins: BeginFinish does not check
    // that the words are found, so deciding when to call it is the caller's part.
    EXPECT_TRUE(s.BeginFinish());
    EXPECT_TRUE(progress.IsSentenceComplete(10302));
    EXPECT_EQ(progress.CompleteSentenceCount("Theme 0-3"), 1);
    // The progress holds the next level to play, so finishing level 2 leaves 3.
    EXPECT_EQ(progress.ThemeProgress(L::Easy, 3), 3);
    EXPECT_GT(wallet.OwedGold(), 0);
    EXPECT_GT(store.saved().size(), saved);
    // Equal maps mean that no value is still waiting for a save once BeginFinish has returned.
    EXPECT_EQ(store.saved(), store.values()) << "all of it saved";
    EXPECT_FALSE(saves.boards.count(key)) << "the board went after the record";

    // Asked for between BeginFinish and EndFinish, the next choice follows the level that was
    // opened: 2 gives 3.
    const std::optional<LevelChoice> next = s.NextChoice();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, 3);
    EXPECT_EQ(s.EndFinish().kind, SettlementKind::Themes);
}

TEST_F(LevelSessionTest, AThemeLevelsFirstFinishIsPaidAsAFirstFinishAndAReplayAsAReplay) {
    struct Case {
        int progressBefore;  // the theme's next level to play before the finish
        bool finishedBefore;
    };
    // Works out the expected price apart from the session: a fresh RewardDraws with the same seed
    // makes the same first draw.
    const auto drawn = [this](bool finishedBefore) {
        RewardDraws same{content.tuning()};
        same.Seed(11);
        return same.LevelFinishGold(L::Easy, finishedBefore);
    };
    // If both prices came out equal for this seed, the cases below would pass even with the wrong
    // one paid.
    ASSERT_NE(drawn(false), drawn(true)) << "the seed tells the two prices apart";
    // Level 2 of Easy theme 3: reached for the first time, then replayed from further on.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{5, true}}) {
        SCOPED_TRACE(c.progressBefore);
        store.SetInt(ProgressKeys::ThemeProgress(L::Easy, 3), c.progressBefore);
        // Clears what the round before left owed, so that the sum read below is this finish's
        // alone.
        wallet.OweGold(0);
        // Seeded before the session opens, so the expected sum matches only if nothing draws from
        // it before the finish does.
        draws.Seed(11);
        const int expected = drawn(c.finishedBefore);

        LevelSession& s = Make(ModeType::Theme);
        ASSERT_EQ(s.Open({ModeType::Theme, L::Easy, 3, 2}).kind, Kind::Generate);
        ASSERT_TRUE(s.Begin(std::make_shared<Board>(CatAndDog())));
        ASSERT_TRUE(s.BeginFinish());
        EXPECT_EQ(wallet.OwedGold(), expected);
        // A replay must not pull the progress back: 2 and 3 both end at 3, while 5 stays 5.
        EXPECT_EQ(progress.ThemeProgress(L::Easy, 3), std::max(c.progressBefore, 3));
    }
}

TEST_F(LevelSessionTest, InfiniteAndChallengeOweTheirGoldAtTheLastWord) {
    content.infiniteData()->EasyList.at(0).sJson = CatAndDog().ToJson().dump();
    content.challengeData()->challengeList.at(0).sMedium = CatAndDog().ToJson().dump();
    // The day's reward must start unused, or finding it used after the finish would prove nothing.
    progress.SetChallengeRewardUsed(L::Medium, false);

    LevelSession& infinite = Make(ModeType::Infinite);
    ASSERT_EQ(infinite.Open({ModeType::Infinite, L::Easy}).kind, Kind::Ready);
    EXPECT_TRUE(infinite.BeginFinish());
    EXPECT_GT(Saved(ProgressKeys::kOwedLevelGold), 0);
    EXPECT_EQ(infinite.EndFinish().kind, SettlementKind::Infinite);
    // Settles the Infinite gold first, as the Challenge check below could otherwise pass on what
    // was still owed.
    wallet.PayOwed(0);

    LevelSession& challenge = Make(ModeType::Challenge);
    ASSERT_EQ(challenge.Open({ModeType::Challenge, L::Medium, 1, 1}).kind, Kind::Ready);
    // The half second shows that the settlement cuts to whole seconds: 75.5 becomes 75, where
    // rounding would give 76.
    challenge.Step(75.5f);
    EXPECT_TRUE(challenge.BeginFinish());
    EXPECT_GT(Saved(ProgressKeys::kOwedLevelGold), 0);
    EXPECT_TRUE(progress.IsChallengeRewardUsed(L::Medium)) << "the day's reward is used";
    const SettlementEntry entry = challenge.EndFinish();
    EXPECT_EQ(entry.kind, SettlementKind::Challenge);
    EXPECT_EQ(entry.number, 75);
    EXPECT_TRUE(saves.boards.empty()) << "neither keeps a board";
}

// ------------------------------------------------------------------- the clock

// A challenge's clock counts the steps it is given from its board on; the last word stops it,
// and the settlement is told the whole seconds to it.
TEST_F(LevelSessionTest, AChallengesClockRunsFromItsBoardToItsLastWord) {
    content.challengeData()->challengeList.at(0).sMedium = CatAndDog().ToJson().dump();
    LevelSession& s = Make(ModeType::Challenge);
    // Time spent before the board is there must not count against the player, so these 5 seconds
    // are lost.
    EXPECT_FALSE(s.Step(5).running) << "no board, no time";
    EXPECT_FLOAT_EQ(s.clock().played, 0);
    ASSERT_EQ(s.Open({ModeType::Challenge, L::Medium, 1, 1}).kind, Kind::Ready);
    EXPECT_TRUE(s.clock().running);
    EXPECT_FLOAT_EQ(s.clock().limit, 120);

    // 120 less 30.75 leaves 89.25. Quarters of a second are exact in binary floating point, so the
    // sums in these clock tests carry no rounding error.
    ClockReading step = s.Step(30.75f);
    EXPECT_TRUE(step.running);
    EXPECT_FLOAT_EQ(step.left(), 89.25f);
    s.Select(u"CAT");
    EXPECT_TRUE(s.Step(10).running) << "a word before the last leaves it running";
    // The selection itself stops the clock, before BeginFinish is called.
    EXPECT_TRUE(s.Select(u"DOG").levelDone);
    EXPECT_FALSE(s.clock().running);
    // 30.75 and 10 make 40.75. These further 30 seconds would pass 70 if the clock still ran. The
    // settlement and the best time both take 40.
    step = s.Step(30);
    EXPECT_FALSE(step.timedOut);
    EXPECT_FLOAT_EQ(step.played, 40.75f) << "stopped at the last word";
    ASSERT_TRUE(s.BeginFinish());
    EXPECT_EQ(s.EndFinish().number, 40);
    EXPECT_EQ(stats.BestTime(L::Medium), 40);
}

TEST_F(LevelSessionTest, AChallengesTimeRunsOutOnceAtItsLimit) {
    content.challengeData()->challengeList.at(0).sMedium = CatAndDog().ToJson().dump();
    LevelSession& s = Make(ModeType::Challenge);
    ASSERT_EQ(s.Open({ModeType::Challenge, L::Medium, 1, 1}).kind, Kind::Ready);
    // 119 * 4 + 3 is 479 steps of a quarter second, or 119.75 seconds, which leaves one step
    // before the limit of 120.
    for (int i = 0; i < 119 * 4 + 3; ++i) {
        ASSERT_FALSE(s.Step(0.25f).timedOut) << i;
    }
    EXPECT_FLOAT_EQ(s.clock().left(), 0.25f);
    const ClockReading out = s.Step(0.25f);
    EXPECT_TRUE(out.timedOut);
    EXPECT_FALSE(out.running);
    EXPECT_FLOAT_EQ(out.left(), 0);
    // timedOut is true just for the step that reaches the limit, so a caller can act on it without
    // remembering that it did. Later steps add no time.
    const ClockReading after = s.Step(1);
    EXPECT_FALSE(after.timedOut) << "the time runs out once";
    EXPECT_FLOAT_EQ(after.played, 120);
    EXPECT_EQ(stats.LevelsFinished(ModeType::Challenge, L::Medium), 0) << "nothing recorded";
}

TEST_F(LevelSessionTest, OnlyTheChallengeRunsAClock) {
    content.infiniteData()->EasyList.at(0).sJson = CatAndDog().ToJson().dump();
    progress.SetNormalLevel(3);
    const LevelChoice choices[] = {
        {ModeType::Normal}, {ModeType::Theme, L::Easy, 3, 2}, {ModeType::Infinite, L::Easy}};
    for (const LevelChoice& choice : choices) {
        SCOPED_TRACE(ToString(choice.mode));
        LevelSession& s = Make(choice.mode);
        ASSERT_NE(s.Open(choice).kind, Kind::Missing);
        // The Theme choice has no board after Open, as its board is generated, so one is handed
        // over here. Without a board the clock would stand still for the wrong reason.
        if (!s.board()) {
            ASSERT_TRUE(s.Begin(std::make_shared<Board>(CatAndDog())));
        }
        // 500 seconds is far past the Challenge's 120, so a clock running by mistake would show
        // both as time played and as a timeout.
        const ClockReading step = s.Step(500);
        EXPECT_FALSE(step.timed());
        EXPECT_FALSE(step.running);
        EXPECT_FALSE(step.timedOut);
        EXPECT_FLOAT_EQ(step.played, 0);
    }
}

// ------------------------------------------------------------------ statistics

// A history of play, each step checked against what a kill right after it would leave: the
// statistics read from the saved store alone.
TEST_F(LevelSessionTest, TheStatisticsFollowAHistoryOfPlayAndSurviveAKillAfterEachStep) {
    // The history below rolls to several days, so each item gets the same board and it does not
    // matter which one a day brings.
    for (auto& item : content.challengeData()->challengeList) {
        item.sMedium = CatAndDog().ToJson().dump();
    }
    // Copies the saved values alone into a new store; what was set but not saved is lost, as in a
    // kill. It handles integers and strings, and std::get throws on another type.
    const auto afterKill = [this] {
        auto disk = std::make_shared<engine::MemoryStore>();
        for (const auto& [key, value] : store.saved()) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                disk->SetInt(key, *number);
            } else {
                disk->SetString(key, std::get<std::string>(value));
            }
        }
        return disk;
    };
    // The values are running totals over the whole history, not changes since the last step. They
    // stand in the order in which the rows below give them.
    struct Expect {
        int words, hints, normal, challenges, streak, longest, best;
    };
    const auto check = [&](const char* step, Expect e, const char* today) {
        // Kept in a local because PlayStatistics is built over the store and needs it for as long
        // as it is read.
        const auto disk = afterKill();
        const PlayStatistics saved(*disk);
        const engine::LocalDateTime day = *engine::LocalDateTime::Parse(today);
        EXPECT_EQ(saved.WordsFound(), e.words) << step;
        EXPECT_EQ(saved.PropsUsed(GoodsType::Hint), e.hints) << step;
        EXPECT_EQ(saved.LevelsFinished(ModeType::Normal, L::Easy), e.normal) << step;
        EXPECT_EQ(saved.LevelsFinished(ModeType::Challenge, L::Medium), e.challenges) << step;
        // The current streak is the one value that depends on the day it is asked for, which is
        // why each check brings its own date.
        EXPECT_EQ(saved.CurrentStreak(day), e.streak) << step;
        EXPECT_EQ(saved.LongestStreak(), e.longest) << step;
        EXPECT_EQ(saved.BestTime(L::Medium), e.best) << step;
    };
    const auto challenge = [&](const char* now, int seconds) {
        // The day has to be rolled before the session opens, since the finish is counted for the
        // day the progress stands at.
        progress.RollChallengeDay(*engine::LocalDateTime::Parse(now));
        LevelSession& c = Make(ModeType::Challenge);
        ASSERT_EQ(c.Open({ModeType::Challenge, L::Medium, 1, 1}).kind, Kind::Ready);
        c.Step(static_cast<float>(seconds) + 0.5f);
        c.Select(u"CAT");
        c.Select(u"DOG");
        ASSERT_TRUE(c.BeginFinish());
        // A value of 0 stands for a kill before the settlement: EndFinish is left out and just
        // what was recorded up to BeginFinish remains.
        if (seconds > 0) {
            c.EndFinish();
        }
    };
    const char* jan4 = "2027-01-04T10:00:00";

    LevelSession& normal = NormalLevel3();
    normal.Select(u"CAT");
    // A found word is counted when it is selected and does not wait for the level to be finished.
    check("a word found, then killed mid-level", {1, 0, 0, 0, 0, 0, 0}, jan4);
    wallet.SetGoodCount(GoodsType::Hint, 1);
    normal.Press(GoodsType::Hint);
    check("a hint used", {1, 1, 0, 0, 0, 0, 0}, jan4);
    // The kill: the level is played again from its saved board.
    LevelSession& resumed = Make(ModeType::Normal);
    ASSERT_EQ(resumed.Open({ModeType::Normal}).kind, Kind::Ready);
    // CAT comes back as found from the saved board, so selecting it again adds nothing. DOG alone
    // takes the count from 1 to 2.
    EXPECT_EQ(resumed.Select(u"CAT").verdict, WordJudge::Verdict::Exist);
    resumed.Select(u"DOG");
    resumed.BeginFinish();
    // The Normal level is not counted yet, as its finish is recorded in EndFinish; the next check
    // sees it go from 0 to 1.
    check("the last word, finish not shown", {2, 1, 0, 0, 0, 0, 0}, jan4);
    resumed.EndFinish();
    check("the Normal level settled", {2, 1, 1, 0, 0, 0, 0}, jan4);

    challenge(jan4, 80);
    check("a Challenge on the 4th", {4, 1, 1, 1, 1, 1, 80}, jan4);
    challenge("2027-01-05T08:00:00", 0);
    // The finish and the streak went up without a settlement, so they were recorded by the end of
    // BeginFinish. The best time stays 80, because the step that would settle this round did not
    // run.
    check("on the 5th, killed before its settlement", {6, 1, 1, 2, 2, 2, 80},
          "2027-01-05T09:00:00");
    challenge("2027-01-03T08:00:00", 50);
    // An earlier day still counts as a finish and can better the best time, 80 to 50, but the
    // streak that ended on the 5th neither grows nor breaks.
    check("the clock set back to the 3rd", {8, 1, 1, 3, 2, 2, 50}, "2027-01-05T09:00:00");
    // Nothing is played here. The same store read on the 7th gives a streak of 0, since the last
    // solved day is the 5th, while the longest stays 2.
    check("the 6th passed unsolved", {8, 1, 1, 3, 0, 2, 50}, "2027-01-07T09:00:00");
    challenge("2027-01-07T20:00:00", 70);
    // The gap on the 6th makes this a new streak of 1, below the longest of 2, and 70 seconds does
    // not beat 50.
    check("a day skipped", {10, 1, 1, 4, 1, 2, 50}, "2027-01-07T21:00:00");
}

// -------------------------------------------------------------- mode choices

TEST_F(LevelSessionTest, EachModesAdvertRuleAndWaysOut) {
    // One number is taken here and one by Open, so the Infinite count stands at 3, the progress
    // its row expects.
    progress.NextInfiniteNumber(L::Easy);
    const struct {
        ModeType mode;
        LevelChoice choice;
        AdRule adverts;
        std::string back;
        std::string next;
    } cases[] = {
        {ModeType::Normal, {ModeType::Normal}, {3, 21}, "", "GameScene"},
        {ModeType::Theme, {ModeType::Theme, L::Easy, 3, 2}, {2, 4}, "ThemeScene", "GameScene"},
        {ModeType::Infinite, {ModeType::Infinite, L::Easy}, {3, 4}, "", "GameScene"},
        {ModeType::Challenge, {ModeType::Challenge, L::Medium}, {0, std::nullopt}, "", "HomeScene"},
    };
    progress.SetNormalLevel(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        LevelSession& s = Make(c.mode);
        // The result is not checked. The Theme choice has no board at this point, and the advert
        // numbers are there without one.
        s.Open(c.choice);
        EXPECT_EQ(s.Adverts().progress, c.adverts.progress);
        EXPECT_EQ(s.Adverts().threshold, c.adverts.threshold);
        EXPECT_EQ(s.rules().BackScene(), c.back);
        EXPECT_EQ(s.rules().NextScene(), c.next);
        // Comparing with the mode tests both directions: Theme must collect sentences and the
        // other three must not, and likewise for the Challenge and its clock.
        EXPECT_EQ(s.rules().CollectsSentence(), c.mode == ModeType::Theme);
        EXPECT_EQ(s.rules().Timed(), c.mode == ModeType::Challenge);
    }
}

}  // namespace
