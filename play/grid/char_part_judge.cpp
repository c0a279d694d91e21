// CharPart: the judgement of a finished selection and the lines of found words.
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "audio/audio_manager.h"
#include "board/text_codec.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/link_line_ctrl.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "play/title/sentence_word.h"
#include "play/title/theme_title_part.h"
#include "screens/shell/template_manager.h"

namespace {

// Turns a distance between two cells into a step of -1, 0 or 1: from row 5 to row 2 the difference
// is -3 and the step -1.
int Sign(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Takes every marker of the word out of the list and destroys its line.
void DropMarkers(std::vector<HintNode>& markers, const std::u16string& word) {
    // erase() invalidates the iterator and returns the next one, so the loop advances by itself
    // only when nothing was removed. The line is destroyed first, since the marker holds the
    // reference to it.
    for (auto it = markers.begin(); it != markers.end();) {
        if (it->m_sWord == word) {
            if (LinkLineCtrl* line = it->m_LinkLineCtrl.get()) {
                engine::Destroy(&line->gameObject());
            }
            it = markers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Entry point for a finished selection: the session judges the word, and the verdict decides what
// the grid plays. The preview is hidden before the checks, so it goes away even when there is no
// session or board to judge with.
void CharPart::WhenLinkEnd(std::u16string sWord, CellKey posStart, CellKey posEnd,
                           engine::Sprite spr) {
    if (WordPreview* preview = m_wordPreview.get()) {
        preview->HideWordPreview();
    }
    LevelSession* session = Session();
    if (session == nullptr || !m_board) {
        return;
    }
    // The session records the word (and saves the board) before the grid shows it.
    const LevelSession::Selection outcome = session->Select(sWord);
    switch (outcome.verdict) {
        case WordJudge::Verdict::False:
            WhenWordFalse(posStart, posEnd);
            return;
        case WordJudge::Verdict::Exist:
            WhenWordExist();
            return;
        case WordJudge::Verdict::Right:
            break;
    }
    // Only a Right verdict gets this far. The word comes from the outcome and not from the raw
    // selection, so the markers, cells and title all work with the session's form of it.
    WhenWordRight(outcome.word, posStart, posEnd, spr);
    // Comes after the word has been shown, so the last word gets its line and effects before the
    // level is finished.
    if (outcome.levelDone) {
        WhenAllRight();
    }
}

std::u16string CharPart::ReverseWord(const std::u16string& sWord) {
    return WordJudge::ReverseWord(sWord);
}

void CharPart::WhenWordFalse(CellKey posStart, CellKey posEnd) {
    // Every cell is reset, not just the selected ones, and before the early return below, so a
    // single touched letter gets its colour back too.
    for (const auto& [key, cell] : m_dictionaryChar) {
        if (CharController* c = cell.get()) {
            c->ResetColor();
        }
    }
    // A slip of the finger onto a single letter is no attempt at a word.
    if (posStart == posEnd) {
        return;
    }
    // Walks the selection one cell at a time, both ends included. From (5, 1) to (2, 4) the steps
    // are -1 and 1 and the longer distance is 3, so four cells shake: (5, 1), (4, 2), (3, 3) and
    // (2, 4). A key without a cell is passed over.
    const int sr = Sign(posEnd.row - posStart.row);
    const int sc = Sign(posEnd.col - posStart.col);
    const int steps =
        std::max(std::abs(posEnd.Row() - posStart.Row()), std::abs(posEnd.Col() - posStart.Col()));
    for (int i = 0; i <= steps; ++i) {
        const auto it =
            m_dictionaryChar.find(CellKey(posStart.Row() + i * sr, posStart.Col() + i * sc));
        if (it != m_dictionaryChar.end()) {
            if (CharController* c = it->second.get()) {
                c->ShakeWrong();
            }
        }
    }
    // Outside the loop, so the sound is asked for once per selection and not once per letter.
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->LinkWrong();
    }
}

// Marks one letter of a found word and plays its effect. at() throws for a key outside the grid;
// WhenWordRight catches that for each letter, so the remaining letters are still marked.
void CharPart::MarkLetterOfWord(CellKey key, int sr, int sc, const std::u16string& sWord) {
    CharController& cell = *m_dictionaryChar.at(key);
    cell.SetWordOfChar(sWord);
    cell.SetIsClicked(true);
    if (engine::GameObject* remind = cell.gameObject().FindChild("effect8_1")) {
        engine::Destroy(remind);
    }
    const TemplateManager* templates = Templates();
    // The letter is already marked by now, so a missing template costs only the effect.
    if (templates == nullptr || !templates->EffectWordRight2.valid()) {
        return;
    }
    // The effect hangs under the root and not under the cell, so its position and size are copied
    // from the cell's world values.
    engine::GameObject& effect =
        engine::Instantiate(templates->EffectWordRight2, &gameObject().Root());
    effect.transform().SetPosition(cell.transform().position());
    // As big as the letter it celebrates, whatever the grid's pitch.
    effect.transform().SetSize(cell.transform().worldSize());
    // The angle follows the word's direction: a vertical word gives 0, a diagonal whose two steps
    // are equal, such as (1, 1) or (-1, -1), gives -45, and the rest keep 45.
    float x = 45;
    if (sr != 0 && sc == 0) {
        x = 0;
    } else if (sr == sc) {
        x = -45;
    }
    effect.transform().SetLocalEulerAngles({x, 90, 90});
    // The callback runs after this method has returned, so it holds its own copy of the handle.
    // Finishing the tween is what removes the effect.
    engine::Ref<engine::GameObject> handle = &effect;
    engine::DoScale(effect.transform(), 1.0f, 1.0f).OnComplete([handle] {
        engine::Destroy(handle.get());
    });
}

void CharPart::WhenWordRight(const std::u16string& sWord, CellKey posStart, CellKey posEnd,
                             const engine::Sprite& spr) {
    // The word's hint and remind markers go first, so that ResetLineDepth touches only the lines
    // of words still to be found.
    DropMarkers(m_listHint, sWord);
    DropMarkers(m_listRemind, sWord);
    ResetLineDepth();
    const int sr = Sign(posEnd.row - posStart.row);
    const int sc = Sign(posEnd.col - posStart.col);
    // The word's length sets the number of cells, and the two ends give only the direction. A five
    // letter word from (3, 6) to (3, 2) has the steps 0 and -1 and marks columns 6, 5, 4, 3 and 2
    // of row 3.
    for (int i = 0; i < static_cast<int>(sWord.size()); ++i) {
        const CellKey key(posStart.Row() + i * sr, posStart.Col() + i * sc);
        // A letter whose steps fail is skipped; the word is still recorded.
        try {
            MarkLetterOfWord(key, sr, sc, sWord);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("----WordRight letter skipped: ") + e.what());
        }
    }
    if (RayGetCharInfo* ray = m_ray.get()) {
        ray->ShowCurrentLinkLine();
    }
    // Here, not with the line's sound: the lines of a resumed board's found
    // words are drawn again without a word being found.
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->VibrateWordFound();
    }

    const TemplateManager* templates = Templates();
    TitlePartBase* title = templates != nullptr ? templates->GetTitlePart().get() : nullptr;
    const LevelSession* session = Session();
    // Done before the check for a title, so the controller is told of the found word even in a
    // scene without one.
    if (GameController* game = m_game.get()) {
        game->ShowPlace();
    }
    if (title == nullptr || session == nullptr) {
        return;
    }
    // The session's rules choose how the title receives the word: it flies there from the grid, or
    // it is handed over at once as UTF-8 text.
    if (session->rules().CollectsSentence()) {
        FlySentenceWord(sWord, posStart, posEnd, spr);
    } else {
        title->CollectWord(WordGame::TextCodec::ToUtf8(sWord));
    }
}

void CharPart::WhenAllRight() {
    if (GameController* game = m_game.get()) {
        game->WhenLevelFinish();
    }
}

void CharPart::WhenLinkWordChange(const std::u16string& sWord) {
    if (WordPreview* preview = m_wordPreview.get()) {
        preview->SetPreviewWord(sWord);
    }
}

// Draws the lines of the words the board already counts as found. It needs the board, the ray and
// the cells in place. InitLine comes before the check for an empty list, so it also runs for a
// board with no found words.
void CharPart::LinkFoundedWord() {
    RayGetCharInfo& ray = *m_ray;
    ray.InitLine();
    if (m_board->foundedWords.Empty()) {
        return;
    }
    for (const std::u16string& word : m_board->foundedWords) {
        const auto placement = m_board->FindPlacement(word);
        if (!placement) {
            // The board check refuses such a board; a board that skipped it loses the line only.
            engine::Debug::LogWarning("----found word " + WordGame::TextCodec::ToUtf8(word) +
                                      " has no placement; its line is not drawn----");
            continue;
        }
        const WordGame::Position s = placement->startPosInfo;
        // CellAt counts from 0, so the last of five letters is at index 4.
        const WordGame::Position e = placement->CellAt(static_cast<int32_t>(word.size()) - 1);
        ray.InitLineShow(CellKey(s.rowIndex, s.colIndex), CellKey(e.rowIndex, e.colIndex));
        SetLinkedLetterWhite(CellKey(s.rowIndex, s.colIndex), *placement, word);
    }
}

void CharPart::SetLinkedLetterWhite(CellKey startPos,
                                    const WordGame::Board::WordPlacement& placement,
                                    const std::u16string& sWord) {
    // The direction comes from the placement and not from two end cells: with a vertical step of 1
    // and a horizontal step of 0, a word starting at (2, 3) covers (2, 3), (3, 3), (4, 3) and so
    // on. Unlike MarkLetterOfWord, this plays no effect.
    for (int i = 0; i < static_cast<int>(sWord.size()); ++i) {
        const CellKey key(startPos.Row() + i * placement.vDirectionNum,
                          startPos.Col() + i * placement.hDirectionNum);
        m_dictionaryChar.at(key)->SetIsClicked(true);
    }
}

void CharPart::ResetLineDepth() {
    // Hint markers are handled last; swapping the loops would change which kind is raised last.
    for (HintNode& marker : m_listRemind) {
        marker.SetLineTop();
    }
    for (HintNode& marker : m_listHint) {
        marker.SetLineTop();
    }
}

void CharPart::FlySentenceWord(const std::u16string& sWord, CellKey posStart, CellKey posEnd,
                               const engine::Sprite& spr) {
    const TemplateManager* templates = Templates();
    if (templates == nullptr) {
        return;
    }
    // Only a ThemeTitlePart can be flown to; the cast gives null for another kind of title, and
    // the word then does not fly. Everything that can be checked without the new object is checked
    // before it is created.
    auto* title = dynamic_cast<ThemeTitlePart*>(templates->GetTitlePart().get());
    const engine::Template& wordTemplate = templates->SentenceWordTemplate;
    CharController* first = CellAt(posStart);
    CharController* last = CellAt(posEnd);
    if (title == nullptr || !wordTemplate.valid() || first == nullptr || last == nullptr) {
        return;
    }
    const std::string word = WordGame::TextCodec::ToUtf8(sWord);
    engine::GameObject& object = engine::Instantiate(wordTemplate, &gameObject().Root());
    auto* flying = object.GetComponent<SentenceWord>();
    if (flying == nullptr) {
        engine::Destroy(&object);
        return;
    }
    flying->SetSentenceWord(word);
    const engine::Vector3 a = first->transform().position();
    const engine::Vector3 b = last->transform().position();
    // Starts halfway between the first and last letter: ends at x = 100 and x = 300 put it at x =
    // 200.
    object.transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    object.transform().SetLocalScale(2);
    flying->SetFlyWord(spr);
    SentenceWord* target = title->GetCollectWord(word);
    // The title has no slot for this word. The flying object already exists at this point, so it
    // must be destroyed before returning or it would stay on the screen.
    if (target == nullptr) {
        engine::Destroy(&object);
        return;
    }
    // Scales to 1 and moves onto the target, with its trail; lands there and
    // collects the target.
    flying->FlyTo(*target);
}
