#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/raycaster.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "play/selection/cell_key.h"

class AudioManager;
class CharController;
class CharPart;
class GameController;
class LinkLineCtrl;

// The finger on the grid: each frame it turns the touch into the three steps
// of a selection (start on a cell, move to another, lift), keeps the selection
// state, computes the selected run of cells and draws the current link line.
class RayGetCharInfo : public engine::Component {
  public:
    static inline engine::Ref<RayGetCharInfo> instance;

    // The image of hint lines; set on the scene object.
    engine::Sprite HintLineSprite;
    bool m_bInited = false;
    bool m_gameIsRunning = false;
    engine::Sprite m_lineSprite;
    engine::Ref<LinkLineCtrl> m_linkLine;
    std::array<engine::Vector3, 2> m_linePosition{};
    engine::Vector3 m_startPos{};
    CellKey m_startInfo;
    engine::Vector3 m_lastPos{};
    CellKey m_lastInfo;
    CellKey m_endInfo;
    std::u16string m_linkWord;
    engine::Vector2 m_charSize{};
    std::vector<engine::Ref<CharController>> m_clickedChars;
    std::vector<engine::RaycastHit> m_cameraHit;
    engine::Vector2 m_mousePos{};
    engine::Vector3 pos1{};
    engine::Vector3 pos2{};

    // Set on the scene object: the parent of every line ("LinkLinePart").
    engine::Ref<engine::GameObject> m_linkLinePart;
    // Set on the scene object: the scene's controller (the templates, the line colours, the
    // sounds) and the grid whose cells are linked.
    engine::Ref<GameController> m_game;
    engine::Ref<CharPart> m_grid;

    // False while any object tagged "Dialog" is active.
    static bool CanLinkWord();
    void AddClickedChar(CharController& cell);
    void SetCurrentLinkWord();
    void SetWordColor();

    // The selection steps the touch step runs; callable on their own.
    void StartLink(CharController& cell);
    void MoveLink(CharController& cell);
    void EndLink();

    // --- the keyboard ---
    // The cell under the key cursor; (0, 0) when a level starts.
    CellKey keyCursor() const { return m_keyCursor; }
    // Back to the top-left cell, shown there (a level's grid was made).
    void ResetKeyCursor();
    // Whether the selection in progress was started by a key.
    bool keySelecting() const { return m_gameIsRunning && m_keySelection; }
    // The arrows move the cursor, or the end of a selection started at it; Return or Space
    // starts and ends a selection; Escape drops one in progress.
    bool OnKey(const engine::KeyEvent& key) override;

    void InitLine();
    void InitLineShow(CellKey startpos, CellKey endpos);
    void ShowCurrentLinkLine();
    engine::Ref<LinkLineCtrl> SetHintLine(CellKey startInfo, CellKey endInfo);

    static constexpr const char* kDialogTag = "Dialog";
    static constexpr const char* kLinkLinePartName = "LinkLinePart";

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

  private:
    // A new copy of the line template under the line parent.
    LinkLineCtrl& NewLine();
    // The rectangle of the cell at (1, 1), which every cell shares.
    void ReadCharSize();
    void ResetSelection();
    // Every key and position back to zero, the current line to zero length.
    void ClearEnds();

    // Puts the ring on the cursor's cell, making it on first use.
    void PlaceKeyCursor();
    // Drops the selection in progress without judging it.
    void CancelSelection();

    std::vector<CellKey> m_walk;  // reused by every recomputation
    CellKey m_keyCursor;
    bool m_keySelection = false;
    engine::Ref<engine::GameObject> m_keyRing;
};
