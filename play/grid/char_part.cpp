/*
 * Builds the letter grid for a board and answers lookups of its cells by key. InitCharPart drives
 * the work: it takes the difficulty from the session, creates the cells, gives them their words,
 * then redraws the found words and the hint markers. These steps share m_dictionaryChar, which is
 * filled while the cells are created and read by key afterwards, so creation has to come first.
 * The accessors tolerate a missing controller and then give null or an empty list, but building
 * the grid needs one.
 */
#include "play/grid/char_part.h"

#include <algorithm>

#include "board/text_codec.h"
#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/touch_area.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "play/title/title_part_base.h"
#include "screens/shell/template_manager.h"

void CharPart::Awake() {
    instance = this;
}

LevelSession* CharPart::Session() const {
    GameController* game = m_game.get();
    return game != nullptr ? &game->session() : nullptr;
}

const TemplateManager* CharPart::Templates() const {
    const GameController* game = m_game.get();
    return game != nullptr ? &game->templates() : nullptr;
}

// The result is a reference, so the empty list has to outlive the call; a plain local vector would
// leave the caller with a dangling reference.
const std::vector<CellKey>& CharPart::StrayCells() const {
    static const std::vector<CellKey> kNone;
    const LevelSession* session = Session();
    return session != nullptr ? session->StrayCells() : kNone;
}

void CharPart::InitCharPart(std::shared_ptr<const WordGame::Board> board) {
    // Without a session the difficulty keeps its present value, which is Easy on a fresh grid.
    if (const LevelSession* session = Session()) {
        m_levelDifficulty = session->level().difficulty;
    }
    m_board = std::move(board);
    // The order matters: the next two steps reach cells through at(), which throws as long as the
    // map lacks the key.
    CreateFormation();
    SetCharWords();
    LinkFoundedWord();
    ResumeHintAndRemind();
    if (RayGetCharInfo* ray = m_ray.get()) {
        ray->ResetKeyCursor();
    }
    Invoke(0.01f, [this] { InitUI(); });
}

void CharPart::CreateFormation() {
    m_difficultyInfo = m_game->data().GetDifficultyInfo(m_levelDifficulty);
    // at() throws for a difficulty beyond the four pitches instead of reading past the array.
    const auto s = static_cast<float>(m_CharSize.at(static_cast<std::size_t>(m_levelDifficulty)));
    // With a pitch of 80 and 8 columns the card is 8 * 80 + 2 * 28 = 696 wide.
    const engine::Vector2 cardSize{
        s * static_cast<float>(m_difficultyInfo.boardColumnCount) + 2 * kCardMargin,
        s * static_cast<float>(m_difficultyInfo.boardRowCount) + 2 * kCardMargin};
    if (engine::GameObject* card = m_card.get()) {
        card->transform().SetSize(cardSize);
    }
    // The preview floats on the card's top edge, over the margin.
    if (WordPreview* preview = m_wordPreview.get()) {
        preview->transform().SetLocalPosition({0, cardSize.y / 2, 0});
    }
    for (std::size_t r = 0; r < m_board->boardChars.size(); ++r) {
        for (std::size_t c = 0; c < m_board->boardChars[r].size(); ++c) {
            CreateChar(static_cast<int>(r), static_cast<int>(c), {s, s});
        }
    }
}

void CharPart::CreateChar(int nRow, int nCol, engine::Vector2 charSize) {
    DataManager& data = m_game->data();
    engine::GameObject& object = engine::Instantiate(m_charNodeTemplate, m_charNodeParent.get());
    object.transform().SetLocalScale(1);
    object.transform().SetLocalPosition({0, 0, 0});
    // Named by key, so that a scene dump or a script can tell the cells apart.
    const std::string name = std::to_string(nRow) + "_" + std::to_string(nCol);
    object.SetName("Char_" + name);
    auto& cell = *object.GetComponent<CharController>();
    cell.SetRowNum(nRow);
    cell.SetColNum(nCol);
    const auto row = static_cast<std::size_t>(nRow);
    const auto col = static_cast<std::size_t>(nCol);
    cell.SetCharStr(std::u16string(1, m_board->boardChars[row][col]));
    cell.SetFontSize(data.GetCharFontSize(m_levelDifficulty));
    cell.SetObjectSize(charSize.x, charSize.y);
    data.SetLikeLineWidth(m_levelDifficulty);
    const CellKey key(nRow, nCol);
    // Registered even if the cell is switched off further down, so a lookup for a word that
    // crosses it still succeeds.
    m_dictionaryChar[key] = &cell;

    const auto rows = static_cast<float>(m_difficultyInfo.boardRowCount);
    const auto cols = static_cast<float>(m_difficultyInfo.boardColumnCount);
    // Centres the grid on the parent's origin, with row 0 at the top. At a pitch of 100 and 5
    // columns, column 0 lands at 0 - 200 = -200 and column 4 at 400 - 200 = 200; with 5 rows, row
    // 0 gets y = 200 and row 4 gets -200.
    const float x = charSize.x * static_cast<float>(nCol) - charSize.x * (cols - 1) * 0.5f;
    const float y = charSize.y * (rows - 1) * 0.5f - charSize.y * static_cast<float>(nRow);
    object.transform().SetLocalPosition({x, y, 0});

    // The tile under the letter sits in a layer below the lines.
    if (m_tileTemplate.valid() && m_tileParent) {
        engine::GameObject& tile = engine::Instantiate(m_tileTemplate, m_tileParent.get());
        tile.SetName("Tile_" + name);
        tile.transform().SetLocalPosition({x, y, 0});
        tile.transform().SetSize(charSize);
    }

    // A missing or short status table leaves the cell shown; only a stored 0 hides it. The size
    // tests come first because they keep the indexing in range. The tile is a separate object and
    // is not switched off here.
    if (m_board->boardStatus.size() > row && m_board->boardStatus[row].size() > col &&
        m_board->boardStatus[row][col] == 0) {
        object.SetActive(false);
    }
}

void CharPart::SetCharWords() {
    for (const auto& placement : m_board->wordPlacementList) {
        // A cell where two words cross is visited once for each of them.
        for (int j = 0; j < static_cast<int>(placement.wordStr.size()); ++j) {
            const WordGame::Position p = placement.CellAt(j);
            m_dictionaryChar.at(CellKey(p.rowIndex, p.colIndex))->SetWordOfChar(placement.wordStr);
        }
    }
}

void CharPart::InitUI() {
    const TemplateManager* templates = Templates();
    TitlePartBase* title = templates != nullptr ? templates->GetTitlePart().get() : nullptr;
    // Difficulties other than Pro and Hard keep the layout they have. The grid area is resized
    // even when there is no title to move.
    if (m_levelDifficulty == LevelDifficulty::Pro) {
        transform().SetSize({640, 740});
        transform().SetLocalPosition({0, 15, 0});
        if (title != nullptr) {
            title->transform().SetLocalPosition({0, TitlePartBase::kLocalYTallGrid, 0});
            title->ChangeShortChain();
        }
    } else if (m_levelDifficulty == LevelDifficulty::Hard) {
        transform().SetSize({610, 720});
        // Lifted as for Pro, so on the short chain too: the long one would run up into the
        // head bar's gold counter.
        if (title != nullptr) {
            title->transform().SetLocalPosition({0, TitlePartBase::kLocalYTallGrid, 0});
            title->ChangeShortChain();
        }
    }
}

CharController* CharPart::CellAt(CellKey key) const {
    // find() and not operator[], which would insert an empty entry for a key outside the grid.
    auto it = m_dictionaryChar.find(key);
    return it == m_dictionaryChar.end() ? nullptr : it->second.get();
}

int CharPart::GetFoundWordCount() const {
    return m_board ? static_cast<int>(m_board->foundedWords.Size()) : 0;
}
