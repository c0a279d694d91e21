/*
 * Shows a one-time lesson over the board and remembers that it has gone. For decides which kind a
 * level needs, Show builds the objects, Update watches for a newly found word and drives the
 * clock, and PlaceHand turns that clock into the hand's position and the lit letters. The skip
 * button, a tap on the line and a found word all lead to End, which saves the key that For reads
 * and then destroys the lesson.
 */
#include "play/lesson/first_lesson.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/prefs/key_value_store.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "screens/kit/kit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kHandSize = 120;

// Drag is the one kind tested, and anything else gives the sentence key, so a lesson must be shown
// with Drag or Sentence.
const char* DoneKey(FirstLesson::Kind kind) {
    return kind == FirstLesson::Kind::Drag ? ProgressKeys::kDragLessonDone
                                           : ProgressKeys::kSentenceLessonDone;
}

}  // namespace

FirstLesson::Kind FirstLesson::For(DataManager& data, ModeType mode, int levelNumber) {
    const engine::KeyValueStore& prefs = data.prefs();
    if (mode == ModeType::Normal) {
        int todo = 1;
        data.GetNormalTodoLevel(todo);
        const bool first = levelNumber == 1 && todo <= 1;
        return first && prefs.GetInt(ProgressKeys::kDragLessonDone) == 0 ? Kind::Drag : Kind::None;
    }
    if (mode == ModeType::Theme) {
        const bool first = data.GetAllDoneThemeLevelCount() == 0;
        return first && prefs.GetInt(ProgressKeys::kSentenceLessonDone) == 0 ? Kind::Sentence
                                                                             : Kind::None;
    }
    return Kind::None;
}

FirstLesson& FirstLesson::Show(GameObject& canvas, GameObject& props, CharPart& grid,
                               DataManager& data, Kind kind) {
    GameObject& root = kit::Node(canvas, kName).object();
    auto& lesson = root.AddComponent<FirstLesson>();
    lesson.kind_ = kind;
    lesson.grid_ = &grid;
    lesson.data_ = &data;
    const WordGame::Board* board = grid.m_board.get();
    // Taken as a baseline: Update ends the lesson when the count rises above it.
    lesson.foundAtStart_ = board != nullptr ? board->foundedWords.Size() : 0;
    engine::Ref<FirstLesson> self = &lesson;
    const auto skip = [self] {
        if (FirstLesson* l = self.get()) {
            l->Skip();
        }
    };
    // Over the props row, where nothing of the board lies: the line across it, the skip
    // button at its right end.
    if (kind == Kind::Sentence) {
        kit::ButtonView line =
            kit::Button(props, kLineName, kLineText, kit::ButtonKind::Light, {660, 48})
                .At(kit::Anchor::Top, {0, 50})
                .OnClick(skip);
        if (engine::Text* text = line.label()) {
            text->SetFontSize(24);
            kit::ShrinkToFit(*text, 16);
        }
        lesson.control_ = &line.object();
    } else {
        lesson.control_ = &kit::Button(props, kSkipName, "Skip", kit::ButtonKind::Light, {150, 48})
                               .At(kit::Anchor::Top, {250, 50})
                               .OnClick(skip)
                               .object();
    }
    // Without a board or a placed word no hand is made. PlaceHand then returns at once, while the
    // skip button still works.
    if (kind == Kind::Drag && board != nullptr && !board->wordPlacementList.empty()) {
        lesson.word_ = board->wordPlacementList.front();
        // One glow for each index of the word, because PlaceHand looks glows up by letter number.
        // They start with no size, which PlaceHand sets from the cell.
        for (std::size_t i = 0; i < lesson.word_.wordStr.size(); ++i) {
            GameObject& glow = kit::Picture(root, "Glow" + std::to_string(i), "bg/glow", {0, 0})
                                   .Tint(art::Palette::kHint.WithAlpha(210))
                                   .Active(false);
            lesson.glows_.emplace_back(&glow);
        }
        lesson.hand_ = &kit::Picture(root, "Hand", "lesson/hand", {kHandSize, kHandSize})
                            .Active(false)
                            .object();
    }
    // Comes last because End needs the kind, the data and the control already stored.
    if (lesson.foundAtStart_ > 0) {
        lesson.End();
    }
    return lesson;
}

void FirstLesson::Update(float dt) {
    if (ended_) {
        return;
    }
    const CharPart* grid = grid_.get();
    const WordGame::Board* board = grid != nullptr ? grid->m_board.get() : nullptr;
    if (board != nullptr && board->foundedWords.Size() > foundAtStart_) {
        End();
        return;
    }
    // A finger on the screen has the board to itself; the next round starts after it.
    if (engine().input().GetPointer()) {
        clock_ = 0;
    } else {
        clock_ += dt;
    }
    // Called while a finger is down too, since that is when it hides the hand and the glows.
    PlaceHand();
}

void FirstLesson::PlaceHand() {
    GameObject* hand = hand_.get();
    const CharPart* grid = grid_.get();
    if (hand == nullptr || grid == nullptr) {
        return;
    }
    const int letters = static_cast<int>(word_.wordStr.size());
    const CharController* first =
        grid->CellAt(CellKey(word_.startPosInfo.rowIndex, word_.startPosInfo.colIndex));
    const WordGame::Position endAt = word_.CellAt(letters - 1);
    const CharController* last = grid->CellAt(CellKey(endAt.rowIndex, endAt.colIndex));
    const bool shown = first != nullptr && last != nullptr && !engine().input().GetPointer();
    hand->SetActive(shown);
    if (!shown) {
        for (const auto& glow : glows_) {
            if (GameObject* g = glow.get()) {
                g->SetActive(false);
            }
        }
        return;
    }
    const float round = kAppearSeconds + kDragSeconds + kRestSeconds;
    // A round lasts 0.4 + 1.2 + 1.0 = 2.6 seconds, so a clock of 3.0 gives t = 0.4, the start of
    // the second drag.
    const float t = std::fmod(clock_, round);
    // The share of the drag done. At t = 1.0 it is 0.6 / 1.2 = 0.5; the clamp holds it at 0 while
    // the hand appears and at 1 while it rests.
    const float along = std::clamp((t - kAppearSeconds) / kDragSeconds, 0.0f, 1.0f);
    // The cells are read every frame, so the hand follows the grid wherever the layout puts it.
    const Vector2 from = first->transform().worldCenter();
    const Vector2 to = last->transform().worldCenter();
    const Vector2 at = from + (to - from) * along;
    // The fingertip, at the top of the picture, on the point.
    hand->transform().SetPosition({at.x, at.y - kHandSize / 2 + 10, 0});
    const float cell = first->transform().worldSize().x;
    for (int i = 0; i < letters; ++i) {
        GameObject* glow = glows_[static_cast<std::size_t>(i)].get();
        const WordGame::Position p = word_.CellAt(i);
        const CharController* c = grid->CellAt(CellKey(p.rowIndex, p.colIndex));
        if (glow == nullptr || c == nullptr) {
            continue;
        }
        // The share at which the hand gets to this letter: 0, 0.25, 0.5, 0.75 and 1 for five
        // letters. A single letter would divide by zero, so it gets 0.
        const float reach =
            letters > 1 ? static_cast<float>(i) / static_cast<float>(letters - 1) : 0;
        // The first letter's reach is 0, which is met from the start, so the time test is what
        // keeps it dark until the drag begins.
        glow->SetActive(t >= kAppearSeconds && along >= reach);
        const Vector2 centre = c->transform().worldCenter();
        glow->transform().SetPosition({centre.x, centre.y, 0});
        glow->transform().SetSize({cell * 1.5f, cell * 1.5f});
    }
}

void FirstLesson::End() {
    if (ended_) {
        return;
    }
    // Set before the rest, so that a second call, or an Update that still comes, does nothing.
    ended_ = true;
    if (DataManager* data = data_.get()) {
        data->prefs().SetInt(DoneKey(kind_), 1);
        data->prefs().Save();
    }
    // The control hangs under the props row, not under the lesson's own object, so it has to be
    // destroyed separately.
    engine::Destroy(control_);
    engine::Destroy(&gameObject());
}
