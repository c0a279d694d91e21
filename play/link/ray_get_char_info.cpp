/*
 * Turns a finger's drag or key presses into a run of letters on the grid, with a line drawn along
 * it. Update and OnKey are the two inputs, and both work through StartLink, MoveLink and EndLink;
 * m_gameIsRunning says a selection is in progress and m_keySelection that the keys own it. Each
 * move rebuilds the word from the start cell to the snapped end, and EndLink hands the result to
 * CharPart before the state is cleared. InitLine makes the first line; when a line is to stay on
 * the board, InitLineShow lays it and a new one takes its place for the next selection.
 */
#include "play/link/ray_get_char_info.h"

#include "audio/audio_manager.h"
#include "board/text_codec.h"
#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/link/link_line_ctrl.h"
#include "play/link/word_preview.h"
#include "play/selection/link_snap.h"
#include "screens/shell/template_manager.h"

namespace {

// The position is local to the cell's parent, with z dropped, so whatever is placed by it must
// share the cells' coordinate space.
engine::Vector3 CentreOf(const CharController& cell) {
    engine::Vector3 p = cell.transform().localPosition();
    return {p.x, p.y, 0};
}

CellKey KeyOf(const CharController& cell) {
    return CellKey(cell.m_rowNum, cell.m_colNum);
}

}  // namespace

void RayGetCharInfo::Awake() {
    instance = this;
}

void RayGetCharInfo::Start() {
    InitLine();
}

// Any object with the dialog tag blocks both finger and key input.
bool RayGetCharInfo::CanLinkWord() {
    return engine::GameObject::FindWithTag(kDialogTag) == nullptr;
}

void RayGetCharInfo::Update(float /*dt*/) {
    if (!CanLinkWord()) {
        return;
    }
    const engine::Input& input = engine().input();
    // The primary pointer is the finger whose down, hold and lift drive the
    // selection, so its position is read too; the oldest touch still down
    // may be another finger.
    const engine::Vector2 screen = input.pointerPosition();
    pos2 = {screen.x, screen.y, 0};
    const engine::Vector2 world = engine().ScreenToWorld(screen);
    pos1 = {world.x, world.y, 0};
    m_mousePos = world;

    const bool down = input.GetPointerDown();
    const bool held = input.GetPointer();
    const bool up = input.GetPointerUp();
    // A finger on the grid takes over from the keys.
    if (down && keySelecting()) {
        // This also clears m_gameIsRunning, so the same press can start a finger selection further
        // down.
        CancelSelection();
    }
    // A lift and a new press in one frame: the lift ends the selection in
    // progress before the new press starts one of its own.
    if (down && up && held && m_gameIsRunning) {
        EndLink();
        // Ending a link hands the word over, which may have brought up a dialog, so the new press
        // is checked again. If it passes, m_gameIsRunning is now false and the press branch below
        // takes it.
        if (!CanLinkWord()) {
            return;
        }
    }
    if (down && !m_gameIsRunning) {
        engine().raycaster().CastAll(m_mousePos, m_cameraHit);
        engine::Debug::Log("---HitCount---" + std::to_string(m_cameraHit.size()));
        // On a press the front hit alone counts, so an object lying over the grid keeps a
        // selection from starting.
        if (m_cameraHit.empty() || !m_cameraHit.front().object->CompareTag(CharController::kTag)) {
            return;
        }
        if (auto* cell = m_cameraHit.front().object->GetComponent<CharController>()) {
            StartLink(*cell);
            // A press lifted within its own frame (a tap) is judged at once,
            // or the selection would wait for a lift that has already passed.
            if (up && !held) {
                EndLink();
            }
        }
    } else if (held && m_gameIsRunning) {
        engine().raycaster().CastAll(m_mousePos, m_cameraHit);
        // During a drag the first hit tagged as a cell counts, even with something else in front
        // of it. With no cell under the finger the selection stays as it was.
        for (const engine::RaycastHit& hit : m_cameraHit) {
            if (hit.object->CompareTag(CharController::kTag)) {
                if (auto* cell = hit.object->GetComponent<CharController>()) {
                    MoveLink(*cell);
                }
                return;
            }
        }
    } else if (up && m_gameIsRunning) {
        EndLink();
    }
}

// Keeps the order in which cells were added and ignores one already held, so no cell gives its
// letter twice.
void RayGetCharInfo::AddClickedChar(CharController& cell) {
    for (const auto& held : m_clickedChars) {
        if (held.get() == &cell) {
            return;
        }
    }
    m_clickedChars.emplace_back(&cell);
}

void RayGetCharInfo::StartLink(CharController& cell) {
    m_gameIsRunning = true;
    m_keySelection = false;
    m_startPos = CentreOf(cell);
    m_lastPos = m_startPos;
    m_startInfo = KeyOf(cell);
    m_lastInfo = m_startInfo;
    m_endInfo = m_startInfo;
    // Both ends on one point with the init flag make a reset line with no length.
    // SetCurrentLinkWord below then lays the visible one.
    m_linePosition = {m_startPos, m_startPos};
    if (LinkLineCtrl* line = m_linkLine.get()) {
        line->gameObject().SetAsLastSibling();
        line->SetLineShow(true, m_lineSprite, m_linePosition, m_startInfo, m_endInfo);
    }
    // The cell must be in the list before SetWordColor paints it. SetCurrentLinkWord would not do
    // that for the first cell, as it recolours when the end differs from m_endInfo, and here they
    // start equal.
    AddClickedChar(cell);
    if (AudioManager* audio = m_game->audio()) {
        audio->LinkWord();
    }
    SetWordColor();
    SetCurrentLinkWord();
}

void RayGetCharInfo::MoveLink(CharController& cell) {
    const CellKey key = KeyOf(cell);
    // Update calls this in each frame of a drag, so nothing is rebuilt until another cell is
    // reached. m_lastInfo is the cell under the finger or cursor, while m_endInfo is the snapped
    // end of the run.
    if (key == m_lastInfo) {
        return;
    }
    m_lastInfo = key;
    m_lastPos = CentreOf(cell);
    SetCurrentLinkWord();
}

void RayGetCharInfo::EndLink() {
    engine::Debug::Log("LastWord---" + WordGame::TextCodec::ToUtf8(m_linkWord));
    if (CharPart* part = m_grid.get()) {
        // Must come before the reset, which clears the word and both ends passed here.
        part->WhenLinkEnd(m_linkWord, m_startInfo, m_endInfo, m_lineSprite);
    }
    ResetSelection();
}

// Returns true when the key was used, and false to leave it for others.
bool RayGetCharInfo::OnKey(const engine::KeyEvent& key) {
    CharPart* part = m_grid.get();
    if (part == nullptr || part->m_dictionaryChar.empty() || !CanLinkWord()) {
        return false;
    }
    if (m_gameIsRunning && !m_keySelection) {
        return false;  // a finger's selection
    }
    int dr = 0;
    int dc = 0;
    if (key.Is("Up")) {
        dr = -1;
    } else if (key.Is("Down")) {
        dr = 1;
    } else if (key.Is("Left")) {
        dc = -1;
    } else if (key.Is("Right")) {
        dc = 1;
    } else if (key.Is("Return") || key.Is("Space") || key.Is("Keypad Enter")) {
        // The confirm keys work as a toggle: the first press starts at the cursor, the next one
        // ends the selection.
        if (m_keySelection && m_gameIsRunning) {
            EndLink();
        } else if (CharController* cell = part->CellAt(m_keyCursor);
                   cell != nullptr && cell->gameObject().activeInHierarchy()) {
            StartLink(*cell);
            // Set after StartLink, which clears the flag.
            m_keySelection = true;
        }
        PlaceKeyCursor();
        return true;
    } else if (key.Is("Escape") && keySelecting()) {
        CancelSelection();
        return true;
    } else {
        return false;
    }
    // The cursor stays on the grid; with a selection it is the selection's moving end,
    // which snaps to the eight directions as a finger's does.
    const CellKey at(m_keyCursor.Row() + dr, m_keyCursor.Col() + dc);
    CharController* cell = part->CellAt(at);
    // A step off the grid still counts as used but leaves the cursor where it is: Up from row 0
    // asks for row -1, where there is no cell.
    if (cell == nullptr) {
        return true;
    }
    m_keyCursor = at;
    if (keySelecting()) {
        MoveLink(*cell);
    }
    PlaceKeyCursor();
    return true;
}

void RayGetCharInfo::ResetKeyCursor() {
    m_keyCursor = CellKey(0, 0);
    PlaceKeyCursor();
}

void RayGetCharInfo::PlaceKeyCursor() {
    CharPart* part = m_grid.get();
    CharController* cell = part != nullptr ? part->CellAt(m_keyCursor) : nullptr;
    if (cell == nullptr) {
        return;
    }
    // The ring is made on first need, under the cells' own parent, so that a cell's local position
    // fits it unchanged.
    if (!m_keyRing) {
        engine::GameObject& ring =
            engine::GameObject::Create("KeyCursor", part->m_charNodeParent.get());
        auto& image = ring.AddComponent<engine::Image>();
        image.SetSprite("panel/outline");
        image.SetColor(art::EngineArt::ToColor(art::Palette::kSecondary));
        m_keyRing = &ring;
    }
    engine::GameObject& ring = *m_keyRing;
    // Raised each time so that siblings added later do not cover it.
    ring.SetAsLastSibling();
    ring.transform().SetLocalPosition(CentreOf(*cell));
    ring.transform().SetSize(cell->transform().size());
}

// Drops the selection without calling WhenLinkEnd, so the word is not judged. The colours come
// after the reset because SetWordColor whitens whatever is still in m_clickedChars; with the list
// empty it just restores every cell.
void RayGetCharInfo::CancelSelection() {
    if (CharPart* part = m_grid.get()) {
        part->WhenLinkWordChange({});
        if (WordPreview* preview = part->m_wordPreview.get()) {
            preview->HideWordPreview();
        }
    }
    ResetSelection();
    SetWordColor();
}

void RayGetCharInfo::ResetSelection() {
    m_keySelection = false;
    m_gameIsRunning = false;
    m_linkWord.clear();
    m_clickedChars.clear();
    ClearEnds();
}

void RayGetCharInfo::ClearEnds() {
    m_startPos = {};
    m_startInfo = {};
    m_lastPos = {};
    m_lastInfo = {};
    m_endInfo = {};
    m_linePosition = {};
    if (LinkLineCtrl* line = m_linkLine.get()) {
        // Works on whichever line m_linkLine refers to at this moment, so a line that should stay
        // must be replaced first, as ShowCurrentLinkLine does.
        line->SetLineShow(true, m_lineSprite, m_linePosition, m_startInfo, m_endInfo);
    }
}

// Starts from nothing each time, so moving back towards the start shortens the word with no
// special case. The walk goes from the start cell to the last one, and cells missing from the grid
// are skipped.
void RayGetCharInfo::SetCurrentLinkWord() {
    m_linkWord.clear();
    m_clickedChars.clear();
    CharPart& part = *m_grid;
    const auto& cells = part.m_dictionaryChar;
    const float angle = LinkSnap::Angle(m_startPos, m_lastPos);
    const LinkSnap::Case snapped = LinkSnap::Walk(
        m_startInfo, m_lastInfo, angle, [&cells](CellKey key) { return cells.count(key) > 0; },
        m_walk);
    if (const std::string label = LinkSnap::Label(m_startInfo, m_lastInfo, snapped);
        !label.empty()) {
        engine::Debug::Log(label);
    }
    for (CellKey key : m_walk) {
        auto it = cells.find(key);
        if (it != cells.end() && it->second) {
            AddClickedChar(*it->second);
        }
    }
    for (std::size_t i = 0; i < m_clickedChars.size(); ++i) {
        const CharController& cell = *m_clickedChars[i];
        m_linkWord += cell.m_charStr;
        // Every cell adds its letters, but the steps below run for the last one alone: with four
        // cells, at i = 3. If no cell was collected, the line is left as it was and an empty word
        // is reported.
        if (i + 1 < m_clickedChars.size()) {
            continue;
        }
        m_linePosition[1] = CentreOf(cell);
        // Sound and colours follow the snapped end, so moving to another cell that snaps to the
        // same end stays silent.
        if (const CellKey key = KeyOf(cell); key != m_endInfo) {
            m_endInfo = key;
            if (AudioManager* audio = m_game->audio()) {
                audio->LinkWord();
            }
            SetWordColor();
        }
        ReadCharSize();
        if (LinkLineCtrl* line = m_linkLine.get()) {
            line->SetLineSize(m_charSize);
            line->SetLineShow(false, m_lineSprite, m_linePosition, m_startInfo, m_endInfo);
        }
    }
    part.WhenLinkWordChange(m_linkWord);
    engine::Debug::Log("LinkWord---" + WordGame::TextCodec::ToUtf8(m_linkWord));
}

void RayGetCharInfo::SetWordColor() {
    // All cells are reset first and the selected ones whitened after, so cells that dropped out of
    // the run lose their white.
    for (const auto& [key, cell] : m_grid->m_dictionaryChar) {
        if (CharController* c = cell.get()) {
            c->ResetColor();
        }
    }
    for (const auto& cell : m_clickedChars) {
        if (CharController* c = cell.get()) {
            c->SetColorWhite();
        }
    }
}

void RayGetCharInfo::ReadCharSize() {
    const auto& cells = m_grid->m_dictionaryChar;
    // One cell stands for the whole grid. If there is none at (1, 1), m_charSize keeps its earlier
    // value.
    auto it = cells.find(CellKey(1, 1));
    if (it != cells.end() && it->second) {
        m_charSize = it->second->transform().size();
    }
}

LinkLineCtrl& RayGetCharInfo::NewLine() {
    engine::GameObject& line =
        engine::Instantiate(m_game->templates().LinkLineTemplate, m_linkLinePart.get());
    auto* ctrl = line.GetComponent<LinkLineCtrl>();
    // Covers a template that comes without the component.
    if (ctrl == nullptr) {
        ctrl = &line.AddComponent<LinkLineCtrl>();
    }
    return *ctrl;
}

void RayGetCharInfo::InitLine() {
    // Guards against a second first line if this is called again besides Start.
    if (m_bInited) {
        return;
    }
    m_bInited = true;
    m_game->data().InitLineSprite();
    m_lineSprite = m_game->data().GetCurrentLineColor();
    m_linePosition = {};
    m_linkLine = &NewLine();
    m_linkLine->SetLineShow(true, m_lineSprite, m_linePosition, m_startInfo, m_endInfo);
}

// Both keys must be in the grid and InitLine must have run, since the cells and the line are used
// without a check.
void RayGetCharInfo::InitLineShow(CellKey startpos, CellKey endpos) {
    ReadCharSize();
    m_linkLine->SetLineSize(m_charSize);
    const auto& cells = m_grid->m_dictionaryChar;
    m_linePosition[0] = CentreOf(*cells.at(startpos));
    m_linePosition[1] = CentreOf(*cells.at(endpos));
    m_linkLine->SetLineShow(false, m_lineSprite, m_linePosition, startpos, endpos);
    ShowCurrentLinkLine();
}

void RayGetCharInfo::ShowCurrentLinkLine() {
    if (AudioManager* audio = m_game->audio()) {
        audio->LinkRight();
    }
    m_lineSprite = m_game->data().GetCurrentLineColor();
    // From here m_linkLine is the new line, so the finished one keeps its place and look when
    // ClearEnds resets the current one.
    m_linkLine = &NewLine();
    m_linkLine->SetLineSize(m_charSize);
    ClearEnds();
}

// Makes a line of its own and leaves m_linkLine and the selection's ends untouched, so a hint can
// appear during a drag. The caller gets the reference and has to keep it to find the line again.
// Both keys must be in the grid.
engine::Ref<LinkLineCtrl> RayGetCharInfo::SetHintLine(CellKey startInfo, CellKey endInfo) {
    LinkLineCtrl& line = NewLine();
    line.gameObject().SetName("HintLine");
    ReadCharSize();
    line.SetLineSize(m_charSize);
    const auto& cells = m_grid->m_dictionaryChar;
    const std::array<engine::Vector3, 2> positions = {CentreOf(*cells.at(startInfo)),
                                                      CentreOf(*cells.at(endInfo))};
    line.SetLineShow(false, HintLineSprite, positions, startInfo, endInfo);
    return &line;
}
