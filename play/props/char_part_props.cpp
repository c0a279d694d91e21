// CharPart: the three props. A press goes to the level session, which writes what the prop
// reveals or removes into the board, saves it and takes one from stock or its price in gold;
// with neither it opens the video offer instead. The grid then shows what the session did, and
// a resumed board shows the same.
#include <algorithm>
#include <cmath>

#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "platform/engine/tween.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/link_line_ctrl.h"
#include "play/link/ray_get_char_info.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/toast.h"
#include "screens/shell/template_manager.h"

namespace {

// The effects wait this long so that the line has been laid and turned by the time the sparkles
// read its rotation.
constexpr float kEffectDelay = 0.01f;
// One duration serves both the shrink and the spin of a removed letter, so the cell is switched
// off when both have run their course.
constexpr float kMagicSeconds = 1.0f;
// The hint sparkle sits at the top right of its letter.
constexpr float kHintMarkScale = 0.55f;
// A share of the cell's size, measured from its centre. On a cell 100 wide the sparkle is 55 wide
// with its centre 32 to the right, so it spans 4.5 to 59.5 and hangs 9.5 over the cell's edge at
// 50.
constexpr float kHintMarkShift = 0.32f;
// Given to each ring when it is made and looked up before the next one, which is how a cell is
// kept to a single ring.
constexpr const char* kRemindEffectName = "effect8_1";

CellStep StepOf(const WordGame::Board::WordPlacement& p) {
    return {p.hDirectionNum, p.vDirectionNum};
}

CellKey StartOf(const WordGame::Board::WordPlacement& p) {
    return CellKey(p.startPosInfo.rowIndex, p.startPosInfo.colIndex);
}

// The cell of the word's letter i, counted from 0. From row 2, column 3 with dx = 1 and dy = -1,
// letter 2 lies at row 0, column 5.
CellKey CellOf(CellKey start, CellStep step, int i) {
    return CellKey(start.Row() + i * step.dy, start.Col() + i * step.dx);
}

// The index is shared by wordList and hintList. The -1 of an unknown word becomes a huge number
// when cast to std::size_t, so the at() that takes it throws instead of reading a wrong entry.
int IndexOf(const WordGame::Board& board, const std::u16string& word) {
    const auto it = std::find(board.wordList.begin(), board.wordList.end(), word);
    return it == board.wordList.end() ? -1 : static_cast<int>(it - board.wordList.begin());
}

// The result refers into the board's own placement list and holds only while that list is
// unchanged. A word without a placement throws, as there is no cell to draw on.
const WordGame::Board::WordPlacement& PlacementOf(const WordGame::Board& board,
                                                  const std::u16string& word) {
    for (const auto& placement : board.wordPlacementList) {
        if (placement.wordStr == word) {
            return placement;
        }
    }
    throw std::out_of_range("a prop was given a word that has no placement");
}

// The marker of the word in the list, or the list's end.
std::vector<HintNode>::iterator MarkerOf(std::vector<HintNode>& list, const std::u16string& word) {
    return std::find_if(list.begin(), list.end(),
                        [&word](const HintNode& m) { return m.GetHintWord() == word; });
}

// The press found no stock and too little gold: the reward dialog's video offer opens
// instead, saying first that the gold fell short.
void OfferVideo(const TemplateManager& templates, const LevelSession::Prop& outcome) {
    const auto& tmpl = templates.RewardDialogTemplate;
    // Without the template the press ends here, with a line in the log and nothing on the screen.
    if (!tmpl.valid()) {
        engine::Debug::Log("----RewardDialogTemplate is not set: no video offer----");
        return;
    }
    RewardDialog* dialog = tmpl.Instantiate();
    if (dialog == nullptr) {
        return;
    }
    // The callback may run after the dialog is gone, so it holds a Ref and asks it again instead
    // of keeping the bare pointer.
    engine::Ref<RewardDialog> self = dialog;
    dialog->SetVedioDialogShow(outcome.type, 1, 1, [self] {
        if (RewardDialog* d = self.get()) {
            d->Hide();
        }
    });
    dialog->ShowShortOfGold(outcome.type, outcome.price, outcome.gold);
}

}  // namespace

void CharPart::OnClickBtHint() {
    LevelSession* session = Session();
    if (session == nullptr) {
        return;
    }
    // Press comes first because it raises the word's count on the board, and HintAWord reads that
    // count back to know how far to reveal.
    const LevelSession::Prop outcome = session->Press(GoodsType::Hint);
    if (ShowProp(outcome, kNothingToHint)) {
        HintAWord(outcome.word);
    }
}

void CharPart::OnClickBtRemind() {
    LevelSession* session = Session();
    if (session == nullptr) {
        return;
    }
    const LevelSession::Prop outcome = session->Press(GoodsType::Remind);
    if (ShowProp(outcome, kNothingToRemind)) {
        // RemindAWord has to run before the flare: it puts the word's marker into m_listRemind,
        // where RemindWordFlare looks for the line to glow along.
        RemindAWord(outcome.word);
        RemindWordFlare(outcome.word);
    }
}

void CharPart::OnClickBtMagic() {
    LevelSession* session = Session();
    if (session == nullptr) {
        return;
    }
    const LevelSession::Prop outcome = session->Press(GoodsType::Magic);
    if (ShowProp(outcome, kNothingToMagic)) {
        // The session has already marked these cells as removed on the board; the loop only plays
        // their disappearance, and a cell without a controller is passed over.
        for (const CellKey key : outcome.removed) {
            if (CharController* cell = CellAt(key)) {
                MagicALetter(cell->gameObject());
            }
        }
    }
}

// Answers the press for all three buttons and returns true only for Done, the one outcome after
// which the caller has something to draw on the grid.
bool CharPart::ShowProp(const LevelSession::Prop& outcome, const char* nothingToDo) {
    switch (outcome.kind) {
        case LevelSession::Prop::Kind::Ignored:
            return false;
        case LevelSession::Prop::Kind::OfferVideo:
            if (const TemplateManager* templates = Templates()) {
                OfferVideo(*templates, outcome);
            }
            return false;
        case LevelSession::Prop::Kind::Nothing:
            kit::Toast::Show(nothingToDo);  // the press is answered, and takes nothing
            return false;
        case LevelSession::Prop::Kind::Done:
            break;
    }
    // The game is told of a change only when something was really taken; the prop's effect is
    // drawn either way.
    if (GameController* game = m_game.get(); game != nullptr && outcome.paid) {
        game->propChange(outcome.type);
    }
    return true;
}

void CharPart::MagicALetter(engine::GameObject& obj) {
    // Touch goes off at once, not at the end of the animation, so the vanishing letter takes no
    // part in a drag during that second.
    if (auto* area = obj.GetComponent<engine::TouchArea>()) {
        area->SetEnabled(false);
    }
    engine::Transform& t = obj.transform();
    engine::DoScale(t, 0.0f, kMagicSeconds);
    engine::Ref<engine::GameObject> cell = &obj;
    engine::DoRotate(t, {0, 0, 360}, kMagicSeconds).OnComplete([cell] {
        if (engine::GameObject* o = cell.get()) {
            o->SetActive(false);
        }
    });
}

// Draws the hint that the board already counts, either by extending the word's marker or by
// starting a new one. A resumed board comes through here too, so the count may be above 1 on the
// first call for a word.
void CharPart::HintAWord(const std::u16string& sCanHintWord) {
    const std::u16string w = sCanHintWord;
    const auto& placement = PlacementOf(*m_board, w);
    const CellKey s = StartOf(placement);
    const CellStep dir = StepOf(placement);
    // For a five-letter word, n = 2 gives two sparkles, while n = 5 makes shown 0, which
    // HintLetterEffect takes as the order to ring the whole word.
    const int n = m_board->hintList.at(static_cast<std::size_t>(IndexOf(*m_board, w)));
    // The hint that reveals the last letter shows the remind effect instead.
    const int shown = n == static_cast<int>(w.size()) ? 0 : n;

    auto it = MarkerOf(m_listHint, w);
    if (it != m_listHint.end()) {
        HintLetterEffect(it->m_LinkLineCtrl, s, dir, shown, w);
        HintNode marker = *it;
        // HintLetter changes the node in the list, so the copy is taken again before the erase
        // makes the iterator useless. A completed word moves to m_listRemind; the copy still
        // refers to the same line.
        if (it->HintLetter(dir, n)) {
            marker = *it;
            m_listHint.erase(it);
            m_listRemind.push_back(marker);
        }
        ResetLineDepth();
        // Done after ResetLineDepth, so that the line just hinted ends up in front.
        marker.SetLineTop();
        return;
    }
    // The new line covers the first cell only; HintLetter below stretches it to letter n. A
    // one-letter word is complete at once and goes straight to the other list.
    engine::Ref<LinkLineCtrl> line = m_ray->SetHintLine(s, s);
    m_listHint.emplace_back();
    m_listHint.back().InitHintNode(s, s, w, line, this);
    HintLetterEffect(line, s, dir, shown, w);
    if (m_listHint.back().HintLetter(dir, n)) {
        m_listRemind.push_back(m_listHint.back());
        m_listHint.pop_back();
    }
}

// Reveals the whole word at once. A word hinted before keeps its line, which is stretched and
// changes lists, so no second line is laid over the first.
void CharPart::RemindAWord(const std::u16string& sCanRemindWord) {
    const std::u16string w = sCanRemindWord;
    const auto& placement = PlacementOf(*m_board, w);
    const CellKey s = StartOf(placement);
    const CellStep dir = StepOf(placement);
    const CellKey e = CellOf(s, dir, static_cast<int>(w.size()) - 1);

    HintNode marker;
    auto it = MarkerOf(m_listHint, w);
    if (it != m_listHint.end()) {
        it->RemindWord(dir);
        marker = *it;
        m_listHint.erase(it);
    } else {
        marker.InitHintNode(s, e, w, m_ray->SetHintLine(s, e), this);
    }
    if (LinkLineCtrl* line = marker.m_LinkLineCtrl.get()) {
        line->ClearAllEffect();
    }
    RemindLetterEffect(marker.m_LinkLineCtrl.get(), s, dir, w);
    // A word has at most one entry here, even when it is reminded again.
    if (MarkerOf(m_listRemind, w) == m_listRemind.end()) {
        m_listRemind.push_back(marker);
    }
    ResetLineDepth();
}

// Everything the delayed call needs is passed by value, because it runs after the caller has
// returned.
void CharPart::HintLetterEffect(engine::Ref<LinkLineCtrl> line, CellKey posStart,
                                CellStep posDirect, int nHintNum, std::u16string sWord) {
    Invoke(kEffectDelay, [this, line, posStart, posDirect, nHintNum, sWord] {
        LinkLineCtrl* l = line.get();
        if (l == nullptr) {
            return;  // the word was found meanwhile
        }
        // The sparkles are drawn anew from the first letter on each hint, so the old ones must go
        // or they would pile up.
        l->ClearAllEffect();
        if (nHintNum == 0) {
            RemindLetterEffect(l, posStart, posDirect, sWord);
            return;
        }
        const TemplateManager* templates = Templates();
        if (templates == nullptr || !templates->EffectHint10.valid()) {
            return;
        }
        for (int i = 0; i < nHintNum; ++i) {
            const CharController* cell = CellAt(CellOf(posStart, posDirect, i));
            if (cell == nullptr) {
                continue;
            }
            const engine::Vector2 size = cell->transform().worldSize();
            // The sparkle is a child of the line, not of the cell, and so inherits the line's
            // turn; the negative angle below cancels it.
            engine::GameObject& mark =
                engine::Instantiate(templates->EffectHint10, &l->gameObject());
            mark.transform().SetSize(size * kHintMarkScale);
            // Upright whichever way the line runs.
            mark.transform().SetLocalEulerAngles({0, 0, -l->transform().worldRotationZ()});
            const engine::Vector3 centre = cell->transform().position();
            mark.transform().SetPosition(
                {centre.x + size.x * kHintMarkShift, centre.y + size.y * kHintMarkShift, 0});
        }
    });
}

// Rings belong to the cells, so they are drawn even when line is null.
void CharPart::RemindLetterEffect(LinkLineCtrl* line, CellKey posStart, CellStep posDirect,
                                  const std::u16string& sWord) {
    if (line != nullptr) {
        line->ClearAllEffect();
    }
    const TemplateManager* templates = Templates();
    if (templates == nullptr) {
        return;
    }
    const engine::Template& effect = templates->EffectRemind8_1;
    if (!effect.valid()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(sWord.size()); ++i) {
        CharController* cell = CellAt(CellOf(posStart, posDirect, i));
        // Two reminded words may cross in one cell, which then keeps the ring it has.
        if (cell == nullptr || cell->gameObject().FindChild(kRemindEffectName) != nullptr) {
            continue;
        }
        engine::GameObject& mark = engine::Instantiate(effect, &cell->gameObject());
        mark.SetName(kRemindEffectName);
        mark.transform().SetLocalPosition({0, 0, 0});
        mark.transform().SetSize(cell->transform().size());
        // Under the letter, which is the cell's first child.
        mark.SetAsFirstSibling();
    }
}

void CharPart::RemindWordFlare(const std::u16string& sWord) {
    const TemplateManager* templates = Templates();
    if (templates == nullptr) {
        return;
    }
    const engine::Template& effect = templates->EffectRemind8_2;
    const auto marker = MarkerOf(m_listRemind, sWord);
    if (!effect.valid() || marker == m_listRemind.end()) {
        return;
    }
    LinkLineCtrl* line = marker->m_LinkLineCtrl.get();
    const auto& placement = PlacementOf(*m_board, sWord);
    const CharController* first = CellAt(StartOf(placement));
    const CharController* last =
        CellAt(CellOf(StartOf(placement), StepOf(placement), static_cast<int>(sWord.size()) - 1));
    if (line == nullptr || first == nullptr || last == nullptr) {
        return;
    }
    // Along the line, which runs the word's way, from the first letter to the last.
    const engine::Vector3 a = first->transform().position();
    const engine::Vector3 b = last->transform().position();
    const engine::Vector2 cell = first->transform().worldSize();
    // Measured between the centres of the end letters, so the size below adds the rest. Five cells
    // of 100 side by side give 400, and a flare of 540 by 160 that reaches 20 past the word at
    // each end.
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    engine::GameObject& flare = engine::Instantiate(effect, &line->gameObject());
    flare.transform().SetLocalEulerAngles({0, 0, 0});
    flare.transform().SetSize({length + cell.x * 1.4f, cell.y * 1.6f});
    flare.transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
}

void CharPart::ResumeHintAndRemind() {
    if (!m_board) {
        return;
    }
    // Entry i of hintList counts the revealed letters of word i, which is all that is needed to
    // rebuild the markers. Found words are skipped, and the flare is left out since no button was
    // pressed.
    for (std::size_t i = 0; i < m_board->hintList.size() && i < m_board->wordList.size(); ++i) {
        const std::u16string& w = m_board->wordList[i];
        if (m_board->foundedWords.Contains(w)) {
            continue;
        }
        const int n = m_board->hintList[i];
        if (n == 0) {
            continue;
        }
        // For a five-letter word, 1 to 4 rebuild a hint and 5 a reminded word.
        if (n >= static_cast<int>(w.size())) {
            RemindAWord(w);
        } else {
            HintAWord(w);
        }
    }
}
