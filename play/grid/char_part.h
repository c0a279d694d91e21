#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/difficulty_info.h"
#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "play/props/hint_node.h"
#include "play/selection/cell_key.h"
#include "play/session/level_session.h"
#include "play/title/sentence_word.h"

class CharController;
class GameController;
class LinkLineCtrl;
class RayGetCharInfo;
class TemplateManager;
class WordPreview;

// The letter grid of the game scene: one cell per board letter, kept in a map by key. It is a
// view of the level session's board: a finished selection and a prop press go to the session,
// and the grid plays what it returns. The object it sits on is the grid area; the cells are
// centred on m_charNodeParent's origin.
class CharPart : public engine::Component {
  public:
    static inline engine::Ref<CharPart> instance;

    // Set on the scene object: the scene's controller, which holds the session, and the
    // selection that draws the lines.
    engine::Ref<GameController> m_game;
    engine::Ref<RayGetCharInfo> m_ray;
    engine::Template m_charNodeTemplate;
    engine::Ref<engine::GameObject> m_charNodeParent;
    engine::Ref<WordPreview> m_wordPreview;
    // Cell pitch per difficulty, Easy to Pro.
    std::array<int, 4> m_CharSize{};

    // The session's board, shown.
    std::shared_ptr<const WordGame::Board> m_board;
    std::map<CellKey, engine::Ref<CharController>> m_dictionaryChar;
    std::vector<HintNode> m_listHint;
    std::vector<HintNode> m_listRemind;
    WordGame::DifficultyInfo m_difficultyInfo{};
    LevelDifficulty m_levelDifficulty = LevelDifficulty::Easy;

    // Set on the scene object: the tile drawn under each letter, in a layer
    // below the lines, and the card behind the grid, sized with the grid.
    engine::Template m_tileTemplate;
    engine::Ref<engine::GameObject> m_tileParent;
    engine::Ref<engine::GameObject> m_card;

    // --- the grid ---
    void InitCharPart(std::shared_ptr<const WordGame::Board> board);
    void CreateFormation();
    void CreateChar(int nRow, int nCol, engine::Vector2 charSize);
    void SetCharWords();
    void InitUI();
    // The cell at a key, or null.
    CharController* CellAt(CellKey key) const;

    // --- judgement ---
    void WhenLinkEnd(std::u16string sWord, CellKey posStart, CellKey posEnd, engine::Sprite spr);
    static std::u16string ReverseWord(const std::u16string& sWord);
    // The selection from start to end was no word: its letters shake, a soft sound plays.
    void WhenWordFalse(CellKey posStart, CellKey posEnd);
    void WhenWordExist() {}
    void WhenWordRight(const std::u16string& sWord, CellKey posStart, CellKey posEnd,
                       const engine::Sprite& spr);
    void WhenAllRight();
    void WhenLinkWordChange(const std::u16string& sWord);
    int GetFoundWordCount() const;

    // --- lines ---
    void LinkFoundedWord();
    void SetLinkedLetterWhite(CellKey startPos, const WordGame::Board::WordPlacement& placement,
                              const std::u16string& sWord);
    void ResetLineDepth();
    void FlySentenceWord(const std::u16string& sWord, CellKey posStart, CellKey posEnd,
                         const engine::Sprite& spr);

    // --- props (play/props/char_part_props.cpp) ---
    // The prop buttons: from stock, else for gold, else the video offer. One
    // with nothing left to do takes nothing and says so in a toast.
    static constexpr const char* kNothingToHint = "Every letter is already shown";
    static constexpr const char* kNothingToRemind = "Every word is already shown";
    static constexpr const char* kNothingToMagic = "No stray letters left";
    void OnClickBtHint();
    void OnClickBtRemind();
    void OnClickBtMagic();
    // Shows the revealed letters of the word, as its hint count says.
    void HintAWord(const std::u16string& sCanHintWord);
    // Shows the whole word revealed.
    void RemindAWord(const std::u16string& sCanRemindWord);
    // After a moment, the hint effects of the first nHintNum letters on the
    // line, or the remind effects of the whole word when nHintNum is 0.
    void HintLetterEffect(engine::Ref<LinkLineCtrl> line, CellKey posStart, CellStep posDirect,
                          int nHintNum, std::u16string sWord);
    void RemindLetterEffect(LinkLineCtrl* line, CellKey posStart, CellStep posDirect,
                            const std::u16string& sWord);
    // Spins the cell away and leaves it out of touch.
    void MagicALetter(engine::GameObject& obj);
    // The letters Magic may still remove (the session's list).
    const std::vector<CellKey>& StrayCells() const;
    // Redraws the markers of the board's hint counts (a resumed board).
    void ResumeHintAndRemind();
    // The glow along a word the Remind button has just revealed (not one a
    // resumed board draws again).
    void RemindWordFlare(const std::u16string& sWord);

    // The margin of the card around the cells.
    static constexpr float kCardMargin = 28;
    // How long a found word takes to fly into the theme sentence.
    static constexpr float kFlySeconds = SentenceWord::kFlySeconds;

  protected:
    void Awake() override;

  private:
    LevelSession* Session() const;
    // The scene's templates (effects, the flying word, the video offer); null without a
    // controller.
    const TemplateManager* Templates() const;
    // Plays what every prop press shares: the video offer, the toast when there was nothing
    // to do, the button's new stock once paid. True when the prop did its work, which the
    // caller then shows.
    bool ShowProp(const LevelSession::Prop& outcome, const char* nothingToDo);
    void MarkLetterOfWord(CellKey key, int sr, int sc, const std::u16string& sWord);
};
