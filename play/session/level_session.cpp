/*
 * Runs one level from choosing its board to its settlement, without touching the scene. Open asks
 * the mode's rules for a source and prefers a saved board; Begin then takes the board, lists the
 * letters that belong to no word and starts the clock. Select and Press change that board, save it
 * and report an outcome for the caller to show. BeginFinish and EndFinish close the level in that
 * order. What differs between modes is left to the rules, which work on the same level record and
 * stores.
 */
#include "play/session/level_session.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "board/board_check.h"
#include "data/content_catalogue.h"
#include "data/data_tuning.h"
#include "data/play_statistics.h"
#include "data/wallet.h"
#include "platform/json/bounded_json.h"
#include "platform/prefs/key_value_store.h"
#include "play/session/board_saves.h"

namespace {

int IndexOf(const WordGame::Board& board, const std::u16string& word) {
    const auto it = std::find(board.wordList.begin(), board.wordList.end(), word);
    return it == board.wordList.end() ? -1 : static_cast<int>(it - board.wordList.begin());
}

}  // namespace

// The clock's limit is read through rules_, so rules_ must not be null and has to be declared
// before clock_ in the class, as members are initialised in that order.
LevelSession::LevelSession(LevelStores stores, std::unique_ptr<ModeRules> rules)
    : stores_(stores), rules_(std::move(rules)), clock_(rules_->TimeLimit()) {}

// ------------------------------------------------------------------ the board

std::shared_ptr<WordGame::Board> LevelSession::ReadBoard(const std::string& text, bool sized,
                                                         std::string& why) {
    // The checks run from the outside in: the text must parse, then fill a board, then hold
    // together, then be playable. The first failure ends the reading with a null board and its
    // reason in why.
    std::string error;
    const nlohmann::ordered_json json = engine::BoundedJson::Parse(text, &error);
    if (json.is_discarded()) {
        why = "not JSON: " + error;
        return nullptr;
    }
    auto board = std::make_shared<WordGame::Board>();
    try {
        board->FromJson(json);
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    if (const auto problems = WordGame::BoardCheck::Problems(*board); !problems.empty()) {
        why = problems.front();
        return nullptr;
    }
    // A document without the board's keys reads as an empty board, which holds together but
    // cannot be played.
    if (board->rowCount < 2 || board->colCount < 2 || board->wordList.empty()) {
        why = "a board needs two rows, two columns and a word";
        return nullptr;
    }
    // Applies only to modes that take their difficulty from the board's size; Begin looks up the
    // same size to set it.
    if (sized && !DataTuning::DifficultyOfBoardSize(board->rowCount, board->colCount)) {
        why = "a Normal board of " + std::to_string(board->rowCount) + " rows and " +
              std::to_string(board->colCount) + " columns has no difficulty's size";
        return nullptr;
    }
    return board;
}

BoardSource LevelSession::Open(const LevelChoice& choice) {
    level_ = Level{};
    // Choose fills the fresh level_, and the save key is made only afterwards because it depends
    // on that level.
    BoardSource source = rules_->Choose(choice, stores_, level_);
    const bool sized = rules_->SizedByDifficulty();
    if (const std::string key = SaveKey(); source.savedFirst && !key.empty()) {
        if (const std::string text = stores_.saves.Load(key); !text.empty()) {
            std::string why;
            if (auto board = ReadBoard(text, sized, why)) {
                Begin(std::move(board));
                source.kind = BoardSource::Kind::Ready;
                return source;
            }
            // A damaged entry would block its level for ever: it goes, and the level starts
            // from its content or the generator.
            stores_.saves.Drop(key);
            source.warning = "saved board " + key + " dropped: " + why;
        }
    }
    // Generate, Missing and Closed go back as the rules gave them, along with the warning if a
    // saved board was dropped on the way.
    if (source.kind != BoardSource::Kind::Document) {
        return source;
    }
    if (source.text.empty()) {
        // A document that is empty or cannot be read turns into Missing, and what then carries
        // both the level's name and the reason.
        source.kind = BoardSource::Kind::Missing;
        source.what += " has no board";
        return source;
    }
    std::string why;
    auto board = ReadBoard(source.text, sized, why);
    source.text.clear();
    if (!board) {
        source.kind = BoardSource::Kind::Missing;
        source.what += ": " + why;
        return source;
    }
    Begin(std::move(board));
    source.kind = BoardSource::Kind::Ready;
    return source;
}

bool LevelSession::Begin(std::shared_ptr<WordGame::Board> board) {
    if (!board) {
        return false;
    }
    board_ = std::move(board);
    if (rules_->SizedByDifficulty()) {
        if (const auto difficulty =
                DataTuning::DifficultyOfBoardSize(board_->rowCount, board_->colCount)) {
            level_.difficulty = *difficulty;
        }
    }
    // Needs board_ to be in place already, since it reads the cells from there.
    FindStrayCells();
    clock_.Start();
    return true;
}

// Collects the cells that Magic may remove: those in no word's placement and not yet removed.
// Letters of words already found count as part of a word and are never collected.
void LevelSession::FindStrayCells() {
    stray_.clear();
    const WordGame::Board& board = *board_;
    std::vector<std::vector<bool>> inWord(board.boardChars.size());
    for (std::size_t r = 0; r < board.boardChars.size(); ++r) {
        inWord[r].assign(board.boardChars[r].size(), false);
    }
    for (const auto& placement : board.wordPlacementList) {
        for (int j = 0; j < static_cast<int>(placement.wordStr.size()); ++j) {
            const WordGame::Position p = placement.CellAt(j);
            const auto r = static_cast<std::size_t>(p.rowIndex);
            const auto c = static_cast<std::size_t>(p.colIndex);
            // A negative row or column becomes a huge unsigned number in the cast, so this one
            // test covers both ends of the range.
            if (r < inWord.size() && c < inWord[r].size()) {
                inWord[r][c] = true;
            }
        }
    }
    for (std::size_t r = 0; r < board.boardChars.size(); ++r) {
        for (std::size_t c = 0; c < board.boardChars[r].size(); ++c) {
            // Status 0 means removed. On a resumed board this keeps Magic from spending a turn on
            // a letter that is already gone; a cell without a status counts as present.
            const bool removed = board.boardStatus.size() > r && board.boardStatus[r].size() > c &&
                                 board.boardStatus[r][c] == 0;
            if (!removed && !inWord[r][c]) {
                stray_.emplace_back(static_cast<int>(r), static_cast<int>(c));
            }
        }
    }
}

// An empty key means that the level keeps no save, and the call then does nothing.
void LevelSession::SaveBoard() {
    if (const std::string key = SaveKey(); !key.empty() && board_) {
        stores_.saves.Store(key, board_->ToJson());
    }
}

// ----------------------------------------------------------------------- play

bool LevelSession::AllFound() const {
    return board_ && WordJudge::AllFound(*board_);
}

// Only a new list word changes anything. A wrong word or one found before returns its verdict with
// the board, the save and the statistics untouched.
LevelSession::Selection LevelSession::Select(const std::u16string& linked) {
    Selection outcome;
    if (!board_) {
        return outcome;
    }
    const WordJudge::Judgement judgement = WordJudge::Judge(*board_, linked);
    outcome.verdict = judgement.verdict;
    if (judgement.verdict != WordJudge::Verdict::Right) {
        return outcome;
    }
    // The word is taken as the list writes it, so a selection made backwards is stored in the same
    // form as a forward one.
    outcome.word = judgement.word;
    board_->foundedWords.Add(judgement.word);
    SaveBoard();
    // After the board: a kill between the two leaves the word found and uncounted, never
    // counted twice.
    stores_.stats.RecordWord();
    outcome.levelDone = AllFound();
    if (outcome.levelDone) {
        // The time played is the time to the last word.
        clock_.Stop();
    }
    return outcome;
}

// Works in three steps: check that the prop can be paid for, apply it to the board, then pay. Each
// case that finds nothing to do returns before the payment, so such a press costs nothing.
LevelSession::Prop LevelSession::Press(GoodsType type) {
    Prop outcome;
    outcome.type = type;
    if (!board_) {
        return outcome;
    }
    // Without one in stock and too little gold the press opens the video offer instead.
    if (!stores_.wallet.CanUse(type)) {
        outcome.kind = Prop::Kind::OfferVideo;
        outcome.price = stores_.wallet.Price(type);
        outcome.gold = stores_.wallet.CurrentGold();
        return outcome;
    }
    outcome.kind = Prop::Kind::Nothing;
    WordGame::Board& board = *board_;
    switch (type) {
        case GoodsType::Hint: {
            const std::u16string word = board.GetHintWord();
            if (word.empty()) {
                return outcome;
            }
            // The count is the number of letters revealed from the start of the word, so each
            // press adds one letter.
            board.hintList.at(static_cast<std::size_t>(IndexOf(board, word))) += 1;
            outcome.word = word;
            break;
        }
        case GoodsType::Remind: {
            // Takes the first word in list order that is unfound and can still be reminded.
            // Setting its count to its full length, say from 2 to 5, makes a resumed board show it
            // as reminded.
            for (const std::u16string& word : board.wordList) {
                if (!board.foundedWords.Contains(word) && board.CanWordRemind(word)) {
                    board.hintList.at(static_cast<std::size_t>(IndexOf(board, word))) =
                        static_cast<int32_t>(word.size());
                    outcome.word = word;
                    break;
                }
            }
            if (outcome.word.empty()) {
                return outcome;
            }
            break;
        }
        case GoodsType::Magic: {
            // Removes up to kMostRemoved letters, or fewer when the stray ones run out. Each drawn
            // cell leaves stray_ at once, so it cannot be drawn twice.
            for (int pass = 0; pass < kMostRemoved && !stray_.empty(); ++pass) {
                const auto index = static_cast<std::size_t>(
                    magicRandom_.Range(0, static_cast<int32_t>(stray_.size())));
                const CellKey cell = stray_[index];
                stray_.erase(stray_.begin() + static_cast<std::ptrdiff_t>(index));
                board.boardStatus.at(static_cast<std::size_t>(cell.Row()))
                    .at(static_cast<std::size_t>(cell.Col())) = 0;
                outcome.removed.push_back(cell);
            }
            if (outcome.removed.empty()) {
                return outcome;
            }
            break;
        }
        default:
            outcome.kind = Prop::Kind::Ignored;
            return outcome;
    }
    outcome.kind = Prop::Kind::Done;
    // Paid last, because Pay also saves the board and must find the prop's change already on it.
    outcome.paid = Pay(type);
    return outcome;
}

bool LevelSession::Pay(GoodsType type) {
    // The price reaches the disk after the board that shows what it bought: a kill between
    // the two saves leaves the player the prop's effect, never a price paid for nothing.
    engine::KeyValueStore::WriteBatch together(stores_.prefs);
    if (!stores_.wallet.Spend(type, 1)) {
        return false;
    }
    stores_.stats.RecordProp(type);
    SaveBoard();
    return true;
}

int LevelSession::Price(GoodsType prop) const {
    return stores_.wallet.Price(prop);
}

int LevelSession::Stock(GoodsType prop) {
    return stores_.wallet.GoodCount(prop);
}

// ----------------------------------------------------------------- the finish

bool LevelSession::BeginFinish() {
    // Only the first call records the last word; a repeated one gets false and changes nothing.
    if (finishing_) {
        return false;
    }
    finishing_ = true;
    clock_.Stop();
    rules_->RecordAtLastWord(level_, stores_);
    return true;
}

// Follows BeginFinish, which has stopped the clock, so the time played no longer grows. A reading
// of 83.9 is settled as 83.
SettlementEntry LevelSession::EndFinish() {
    // The settlement is told whole seconds, the fraction cut off.
    return rules_->Settle(level_, stores_, static_cast<int>(clock_.Reading().played));
}

// ------------------------------------------------------------------ the views

std::string LevelSession::Title() const {
    return rules_->Title(level_, stores_.content);
}

// Before a board is there, both counts read 0.
Whereabouts LevelSession::Place() const {
    const int words = board_ ? static_cast<int>(board_->wordList.size()) : 0;
    const int found = board_ ? static_cast<int>(board_->foundedWords.Size()) : 0;
    return rules_->Place(level_, stores_.content, found, words);
}

// Only a theme level has a sentence; the others give an empty string.
std::string LevelSession::Sentence() const {
    return level_.themeLevel ? level_.themeLevel->sentence : std::string();
}
