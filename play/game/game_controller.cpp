/*
 * Sets up one level of the game scene and leads the player out of it. Start reads the mode, builds
 * the parts around the grid and then looks for a board: Normal and Theme try a saved one first and
 * fall back on level text or the generator, while Infinite and Challenge go straight to level
 * text. A board that is accepted goes through WhenLevelDataCreated; a level left without one ends
 * in ShowBoardMissing, whose button calls GoBack. The level position, the mode and the gold are
 * kept by DataManager, so moving to another level means changing those records and loading a scene
 * again.
 */
#include "play/game/game_controller.h"

#include <exception>

#include "ads/ad_manager.h"
#include "board/board_check.h"
#include "board/board_creator.h"
#include "board/text_codec.h"
#include "data/data_manager.h"
#include "data/data_tuning.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/json/bounded_json.h"
#include "platform/ui/text.h"
#include "play/game/level_panels.h"
#include "play/game/theme_words.h"
#include "play/grid/char_part.h"
#include "play/title/normal_title_part.h"
#include "play/title/theme_title_part.h"
#include "play/title/title_part_base.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/shell/template_manager.h"

namespace {

// A board document read from text, or null with the reason. A Normal level takes its layout
// from its board's size, so a `normal` board has to have one of the difficulties' sizes.
std::shared_ptr<WordGame::Board> ReadBoard(const std::string& text, bool normal, std::string& why) {
    std::string error;
    const nlohmann::ordered_json json = engine::BoundedJson::Parse(text, &error);
    if (json.is_discarded()) {
        why = "not JSON: " + error;
        return nullptr;
    }
    auto board = std::make_shared<WordGame::Board>();
    // FromJson throws on a document it cannot read. Catching that here turns it into null and a
    // reason, the same answer as for text that is not JSON, so callers have one kind of failure to
    // handle.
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
    // A document without the board's keys reads as an empty board, which holds
    // together but cannot be played.
    if (board->rowCount < 2 || board->colCount < 2 || board->wordList.empty()) {
        why = "a board needs two rows, two columns and a word";
        return nullptr;
    }
    // Asked last, when the board is known to hold together, and for Normal alone: in the other
    // modes any board that passed the checks above is accepted, whatever its size.
    if (normal && !DataTuning::DifficultyOfBoardSize(board->rowCount, board->colCount)) {
        why = "a Normal board of " + std::to_string(board->rowCount) + " rows and " +
              std::to_string(board->colCount) + " columns has no difficulty's size";
        return nullptr;
    }
    return board;
}

// Loads a scene when the game has it; a missing one is logged and changes
// nothing.
bool LoadSceneIfPresent(const std::string& name) {
    if (!engine::Engine::Current().scenes().Has(name)) {
        engine::Debug::LogError("----no scene named " + name + "----");
        return false;
    }
    engine::SceneManager::LoadScene(name);
    return true;
}

engine::GameObject* Canvas() {
    return engine::GameObject::Find(GameController::kCanvasName);
}

}  // namespace

void GameController::Awake() {
    SceneBase::Awake();
    instance = this;
}

// The mode is copied first because the steps below branch on it. AddScenePart has to come before
// GetLevelData: a saved board or one from level text is delivered inside that call, and
// InitTitlePart then writes to the title part that AddScenePart has registered.
void GameController::Start() {
    SceneBase::Start();
    m_modeType = DataManager::instance->m_modeType;
    AddScenePart();
    GetLevelData();
    ShowBtBook();
    InitPropCost();
}

void GameController::AddScenePart() {
    TemplateManager& templates = *TemplateManager::instance;
    if (templates.HeadNodeTemplate.valid()) {
        engine::Instantiate(templates.HeadNodeTemplate, Canvas());
    } else {
        engine::Debug::Log("----no head bar template: the game scene starts without one----");
    }
    // Theme has a title part of its own and the other three modes share the Normal one.
    // InitTitlePart casts to the matching class, so a change of template here needs the same
    // change there.
    const engine::Template& titleTemplate = m_modeType == ModeType::Theme
                                                ? templates.ThemeTitlePartTemplate
                                                : templates.NormalTitlePartTemplate;
    // The template manager keeps the title part for others to find. Clearing it first means that a
    // level without a title template leaves none registered, rather than one set earlier.
    templates.SetTitlePart(nullptr);
    if (titleTemplate.valid()) {
        engine::GameObject& title =
            engine::Instantiate(titleTemplate, engine::GameObject::Find(kTitlePartNodePath));
        TitlePartBase* part = title.GetComponent<TitlePartBase>();
        // In its place from the frame it is made in: its Start comes a frame later, and the
        // frame between would show the panel at the canvas's middle, behind the grid.
        if (part != nullptr) {
            part->SetTransform();
        }
        templates.SetTitlePart(part);
    } else {
        engine::Debug::Log("----no title part template: the level shows no title part----");
    }
}

// Puts the loading overlay up before any board is looked for. Each way out has to take it down
// again: WhenLevelDataCreated does so for a board, ShowBoardMissing for a level without one, and
// GetThemeData itself for a closed theme. A new way out needs its own HideLoading.
void GameController::GetLevelData() {
    TemplateManager::instance->ShowLoading();
    switch (m_modeType) {
        case ModeType::Normal:
            GetNormalData();
            break;
        case ModeType::Theme:
            GetThemeData();
            break;
        case ModeType::Infinite:
            GetInfiniteData();
            break;
        case ModeType::Challenge:
            GetChallengeData();
            break;
    }
}

// The level number is read first, since the save's key and the messages are built from it. The
// level's item is fetched even if a saved board will be used, because InitTitlePart takes the
// title from m_dataItem.
void GameController::GetNormalData() {
    DataManager& data = *DataManager::instance;
    data.GetCurrentNormalLevel(m_nLevel);
    try {
        m_dataItem = data.GetNormalLevelItem(m_nLevel);
    } catch (const std::exception& e) {
        ShowBoardMissing(std::string("Normal level ") + std::to_string(m_nLevel) + ": " + e.what());
        return;
    }
    if (!GetSavedData()) {
        GetAssetData(m_dataItem->sJson, "Normal level " + std::to_string(m_nLevel));
    }
}

void GameController::GetThemeData() {
    DataManager& data = *DataManager::instance;
    LevelDifficulty difficulty{};
    int themeId = 0;
    int level = 0;
    // When no position is stored, the fields keep the values they had and m_levelItem stays empty.
    // A level that has no item is then reported by GetGenerateData, unless a saved board is found
    // under its key.
    if (data.GetCurrentThemeLevel(difficulty, themeId, level)) {
        m_levelDifficulty = difficulty;
        m_nThemeId = themeId;
        m_nLevel = level;
        if (const auto* item = data.GetThemeLevelItem(m_levelDifficulty, m_nThemeId, m_nLevel)) {
            // Only an open theme is played, not even from a board saved
            // before: a closed one is bought or reached on the map first,
            // whatever brought the player here.
            if (!data.GetThemeState(m_levelDifficulty, m_nThemeId)) {
                engine::Debug::LogWarning("----theme " + ToString(m_levelDifficulty) + " " +
                                          std::to_string(m_nThemeId) +
                                          " is closed: back to the map----");
                TemplateManager::instance->HideLoading();
                GoBack();
                return;
            }
            m_levelItem = *item;
        }
    }
    // The limit of five words is written through the reference before the copy is taken, so it
    // reaches both the record that GetDifficultyInfo hands out and this controller's
    // difficultyInfo. Setting it after the copy would leave GetGenerateData with the old limit.
    WordGame::DifficultyInfo& shared = data.GetDifficultyInfo(m_levelDifficulty);
    shared.maxWordsNum = 5;
    difficultyInfo = shared;
    if (!GetSavedData()) {
        GetGenerateData();
    }
}

// No saved board is looked for, as GetJsonKey gives this mode no key.
void GameController::GetInfiniteData() {
    DataManager& data = *DataManager::instance;
    m_levelDifficulty = data.GetInfiniteDifficulty();
    const SearchConfig::DataItem* item = nullptr;
    try {
        item = data.GetInfiniteDataItem();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("----Infinite level: ") + e.what() + "----");
    }
    // One test covers two cases: the call threw, which leaves the pointer null, or it returned
    // null itself.
    if (item == nullptr) {
        ShowBoardMissing("no Infinite level of " + ToString(m_levelDifficulty));
        return;
    }
    m_dataItem = *item;
    GetAssetData(m_dataItem->sJson, "Infinite level " + std::to_string(m_dataItem->nItemId));
}

void GameController::GetChallengeData() {
    DataManager& data = *DataManager::instance;
    const LevelInfo& info = data.GetChallengeLevelInfo();
    m_levelDifficulty = info.m_difficulty;
    m_nLevel = info.m_levelId;
    const SearchConfig::ChallengeItem* item = nullptr;
    try {
        item = data.GetChallengeItem();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("----challenge: ") + e.what() + "----");
    }
    if (item == nullptr) {
        ShowBoardMissing("no challenge puzzle today");
        return;
    }
    m_challengeItem = *item;
    std::string text;
    switch (m_levelDifficulty) {
        case LevelDifficulty::Medium:
            text = item->sMedium;
            break;
        case LevelDifficulty::Hard:
            text = item->sHard;
            break;
        case LevelDifficulty::Pro:
            text = item->sPro;
            break;
        // Easy has no text to take, so the empty string goes on and GetAssetData reports that the
        // challenge has no board.
        case LevelDifficulty::Easy:
            break;
    }
    GetAssetData(text,
                 "challenge " + std::to_string(item->nItemId) + " " + ToString(m_levelDifficulty));
}

// True means that a saved board was found and has already been handed to WhenLevelDataCreated, so
// the caller must not start another source. The fields read from there, such as m_dataItem and
// m_levelItem, therefore have to be set before this is called.
bool GameController::GetSavedData() {
    const std::string key = GetJsonKey();
    if (key.empty()) {
        return false;
    }
    JsonManager& store = *JsonManager::instance;
    const std::string text = store.GetLevelJson(key);
    if (text.empty()) {
        return false;
    }
    std::string why;
    auto board = ReadBoard(text, m_modeType == ModeType::Normal, why);
    if (!board) {
        // A damaged entry would block its level for ever: it goes, and the
        // level starts from its content or the generator.
        engine::Debug::LogWarning("----saved board " + key + " dropped: " + why + "----");
        store.DeleteObjectFromJson(key);
        return false;
    }
    WhenLevelDataCreated(std::move(board));
    return true;
}

void GameController::GetAssetData(const std::string& text, const std::string& what) {
    if (text.empty()) {
        ShowBoardMissing(what + " has no board");
        return;
    }
    std::string why;
    auto board = ReadBoard(text, m_modeType == ModeType::Normal, why);
    // Unlike a damaged save, level text has no second source behind it, so a board that cannot be
    // read ends the attempt with a message to the player.
    if (!board) {
        ShowBoardMissing(what + ": " + why);
        return;
    }
    WhenLevelDataCreated(std::move(board));
}

void GameController::GetGenerateData() {
    if (!m_levelItem) {
        ShowBoardMissing("no theme level " + ToString(m_levelDifficulty) + " " +
                         std::to_string(m_nThemeId) + "-" + std::to_string(m_nLevel));
        return;
    }
    const int count = static_cast<int>(m_levelItem->wordList.size());
    // The smaller of the two numbers: a level with 3 words asks for 3, while one with 8 asks for
    // the 5 that GetThemeData has set as the limit.
    const int cap = count < difficultyInfo.maxWordsNum ? count : difficultyInfo.maxWordsNum;
    WordGame::BoardCreator::BoardConfig config;
    config.rowCount = difficultyInfo.boardRowCount;
    config.colCount = difficultyInfo.boardColumnCount;
    config.wordList = ThemeWords::Select(m_levelItem->wordList, cap, difficultyInfo.wordMaxLength);
    config.randomAllChars = WordGame::TextCodec::ToUpper(config.randomAllChars);
    config.blockedWords = DataManager::instance->catalogue().blockList();
    // The board is delivered through the callback, by which time the player may have left the
    // scene. The callback therefore holds a Ref and asks it on delivery; a plain `this` could
    // point to a destroyed controller. If the controller is gone, the board is simply dropped.
    engine::Ref<GameController> self = this;
    WordGame::BoardCreator::CreateRegion(std::move(config),
                                         [self](std::shared_ptr<WordGame::Board> board) {
                                             if (GameController* game = self.get()) {
                                                 game->WhenLevelDataCreated(std::move(board));
                                             }
                                         });
}

// The common end of the three sources: saved board, level text and generator. The first two test
// for null before they call, so the test here serves the generator. The order below matters:
// InitTitlePart reads m_board, and the check for a finished level comes last because the finish
// may use the title part.
void GameController::WhenLevelDataCreated(std::shared_ptr<WordGame::Board> board) {
    if (!board) {
        ShowBoardMissing("the generator delivered no board");
        return;
    }
    TemplateManager::instance->HideLoading();
    m_board = std::move(board);
    if (CharPart* part = m_charPart.get()) {
        part->InitCharPart(m_board);
    }
    InitTitlePart();
    // A saved board with every word found: the game stopped between the last word and the
    // level's end, which comes now.
    if (!m_board->wordList.empty() && m_board->foundedWords.Size() == m_board->wordList.size()) {
        WhenLevelFinish();
    }
}

void GameController::InitTitlePart() {
    // Only GetThemeData fills m_levelItem here, so in the other modes the sentence is empty.
    const std::string sSentence = m_levelItem ? m_levelItem->sentence : std::string();
    std::string sWord;
    std::string sStatus;
    // Words and marks travel as two lists whose positions match, each entry closed by a semicolon:
    // CAT and DOG with only DOG found give "CAT;DOG;" and "0;1;". Both are extended in the same
    // pass, which keeps them in step.
    for (const std::u16string& word : m_board->wordList) {
        sWord += WordGame::TextCodec::ToUtf8(word) + ";";
        sStatus += m_board->foundedWords.Contains(word) ? "1;" : "0;";
    }
    TitlePartBase* title = TemplateManager::instance->GetTitlePart().get();
    if (title == nullptr) {
        return;
    }
    if (m_modeType == ModeType::Theme) {
        const auto* theme = DataManager::instance->GetThemeItem(m_levelDifficulty, m_nThemeId);
        // A dot between the theme and the level, as the book writes them, so
        // that the two names do not read as one.
        const std::string sTitle = (theme != nullptr ? theme->themeName : std::string()) +
                                   " \u00B7 " +
                                   (m_levelItem ? m_levelItem->titleName : std::string());
        // The cast gives null when the registered part is of another class; the title is then left
        // as it is.
        if (auto* part = dynamic_cast<ThemeTitlePart*>(title)) {
            part->SetUI(sTitle, sSentence, sWord, sStatus);
        }
        return;
    }
    std::string sTitle;
    if (m_modeType == ModeType::Challenge) {
        sTitle = m_challengeItem ? m_challengeItem->sThemeName : std::string();
    } else {
        // Normal and Infinite share this branch, as both keep their level in m_dataItem.
        sTitle = m_dataItem ? m_dataItem->sThemeName : std::string();
    }
    if (auto* part = dynamic_cast<NormalTitlePart*>(title)) {
        part->SetUI(sTitle, sSentence, sWord, sStatus);
    }
}

void GameController::ShowBtBook() {
    AdManager& ads = *AdManager::instance;
    DataManager& data = *DataManager::instance;
    if (m_modeType == ModeType::Theme) {
        if (engine::GameObject* book = m_btBook.get()) {
            book->SetActive(true);
            if (TemplateManager::instance->EffectBtBook9.valid()) {
                engine::Instantiate(TemplateManager::instance->EffectBtBook9, book);
            }
        }
        ads.ThemeShowBannerAd(m_nLevel);
        return;
    }
    if (engine::GameObject* book = m_btBook.get()) {
        book->SetActive(false);
    }
    // Theme has returned above. Normal's banner call is given the level number, Infinite's its
    // play count, since that mode does not set m_nLevel.
    switch (m_modeType) {
        case ModeType::Normal:
            ads.NormalShowBannerAd(m_nLevel);
            break;
        case ModeType::Infinite:
            ads.InfiniteShowBannerAd(data.GetInfinitePlayCount());
            break;
        case ModeType::Challenge:
            ads.ChallengeShowBannerAd();
            break;
        case ModeType::Theme:
            break;
    }
}

// Writes the gold price on each prop button, then lets propChange decide whether the price or the
// number owned is shown. A button that was not set on the scene object is skipped here and in
// propChange alike.
void GameController::InitPropCost() {
    DataManager& data = *DataManager::instance;
    const std::pair<engine::GameObject*, GoodsType> props[] = {
        {m_btHint.get(), GoodsType::Hint},
        {m_btRemind.get(), GoodsType::Remind},
        {m_btMagic.get(), GoodsType::Magic},
    };
    for (const auto& [button, type] : props) {
        if (button == nullptr) {
            continue;
        }
        if (engine::GameObject* text = button->FindChild("ImgCost/Text")) {
            if (auto* label = text->GetComponent<engine::Text>()) {
                label->SetText(std::to_string(data.GetGoodMinusGold(type)));
            }
        }
    }
    propChange(GoodsType::Hint);
    propChange(GoodsType::Remind);
    propChange(GoodsType::Magic);
}

void GameController::propChange(GoodsType type) {
    engine::GameObject* button = nullptr;
    switch (type) {
        case GoodsType::Magic:
            button = m_btMagic.get();
            break;
        case GoodsType::Remind:
            button = m_btRemind.get();
            break;
        case GoodsType::Hint:
            button = m_btHint.get();
            break;
        // Goods without a prop button, such as coins, change nothing here.
        default:
            return;
    }
    if (button == nullptr) {
        return;
    }
    // Price and count exclude each other: with 3 owned, ImgCost is hidden and ImgCount shows 3;
    // with 0 owned, the price appears and the count is hidden. Calling this again after a change
    // of stock is enough to bring the button up to date.
    const int count = DataManager::instance->GetGoodCount(type);
    if (engine::GameObject* cost = button->FindChild("ImgCost")) {
        cost->SetActive(count <= 0);
    }
    if (engine::GameObject* shown = button->FindChild("ImgCount")) {
        shown->SetActive(count > 0);
        if (engine::GameObject* text = shown->FindChild("Text")) {
            if (auto* label = text->GetComponent<engine::Text>()) {
                label->SetText(std::to_string(count));
            }
        }
    }
}

void GameController::OnClickBtBook() {
    const engine::Template& book = TemplateManager::instance->BookDialogTemplate;
    if (!book.valid()) {
        engine::Debug::Log("----book dialog would open here----");
        return;
    }
    engine::Instantiate(book, Canvas());
}

void GameController::OnClickBtAD() {
    AdManager::instance->ShowRewardAds(0, static_cast<int>(GoodsType::Coin), 100, nullptr);
}

// Names the saved board of the current level, for example "Normal-Level12". Saving, loading and
// deleting all build the key here, so a change of its form would leave boards stored under the old
// form unfound. An empty key means that the mode keeps no saved board, and callers have to test
// for it.
std::string GameController::GetJsonKey() const {
    switch (m_modeType) {
        case ModeType::Normal:
            return "Normal-Level" + std::to_string(m_nLevel);
        case ModeType::Theme:
            return "Theme-Difficulty" + ToString(m_levelDifficulty) + "-Theme" +
                   std::to_string(m_nThemeId) + "-Level" + std::to_string(m_nLevel);
        case ModeType::Infinite:
        case ModeType::Challenge:
            break;
    }
    return {};
}

void GameController::SaveLevelData() {
    const std::string key = GetJsonKey();
    // Before a board has arrived there is nothing to save, and the entry already stored, if there
    // is one, stays untouched.
    if (!key.empty() && m_board) {
        JsonManager::instance->AddObjectToJson(key, m_board->ToJson());
    }
}

// The key comes from this controller's own level fields, not from DataManager's current level.
// That is why the finish can move the stored level on first and still delete the board of the
// level just played.
void GameController::DeleteLevelData() {
    const std::string key = GetJsonKey();
    if (!key.empty()) {
        JsonManager::instance->DeleteObjectFromJson(key);
    }
}

void GameController::ShowBoardMissing(const std::string& why) {
    engine::Debug::LogWarning("----no board: " + why + "----");
    TemplateManager::instance->HideLoading();
    // The message's button is pressed long after this function has returned, so the callback holds
    // a Ref and does nothing once the controller is gone.
    engine::Ref<GameController> self = this;
    LevelPanels::ShowMessage("No puzzle here", "This level could not be set up.", "Back", [self] {
        if (GameController* game = self.get()) {
            game->GoBack();
        }
    });
}

void GameController::GoBack() {
    DataManager& data = *DataManager::instance;
    const bool hasHome = engine::Engine::Current().scenes().Has(kHomeScene);
    // Theme goes back to its map when that scene exists; otherwise it takes the same way as the
    // other modes, to the home screen.
    if (m_modeType == ModeType::Theme && engine::Engine::Current().scenes().Has(kThemeScene)) {
        LoadSceneIfPresent(kThemeScene);
        return;
    }
    if (hasHome) {
        LoadSceneIfPresent(kHomeScene);
        return;
    }
    // No home screen yet: on to the Normal levels; a Normal level that cannot
    // be played is passed over.
    if (m_modeType == ModeType::Normal) {
        // Without this step the reloaded scene would meet the same level and end up here again: a
        // level 12 without a board moves the stored level to 13.
        data.SetCurrentNormalLevel(m_nLevel + 1);
    }
    // The mode has to be changed before the scene is loaded, because the next controller's Start
    // takes its mode from DataManager.
    data.SetCurrentModeType(ModeType::Normal);
    LoadSceneIfPresent(SceneBase::kGameScene);
}

// Loading the game scene again is enough to reach the next level in the first three modes, since
// the new controller asks DataManager for the current one and that has moved on by now. For Normal
// this relies on NormalFinished storing the new level before it opens the settlement.
void GameController::GoOn() {
    switch (m_modeType) {
        case ModeType::Normal:
        case ModeType::Infinite:
        case ModeType::Theme:
            LoadSceneIfPresent(SceneBase::kGameScene);
            return;
        case ModeType::Challenge:
            // Challenge leads home instead of to a next level. Without a home scene the mode is
            // switched to Normal first, as a reload in Challenge mode would only ask for the
            // challenge again.
            if (!engine::Engine::Current().scenes().Has(kHomeScene)) {
                DataManager::instance->SetCurrentModeType(ModeType::Normal);
                LoadSceneIfPresent(SceneBase::kGameScene);
                return;
            }
            LoadSceneIfPresent(kHomeScene);
            return;
    }
}

void GameController::OpenSettlement(const std::string& info,
                                    const std::function<void(AccountDialog&)>& enter) {
    engine::GameObject* root =
        TemplateManager::instance->InstantiateSlot("AccountDialogTemplate", Canvas());
    // Null covers both an empty template slot and an object that carries no AccountDialog, so the
    // two take the same way on.
    AccountDialog* dialog = root != nullptr ? root->GetComponent<AccountDialog>() : nullptr;
    if (dialog == nullptr) {
        // No settlement in this build: the gold the finish owes is paid as
        // Next would pay it (else the next finish would owe it again), and
        // the game goes on to where the settlement would lead.
        engine::Debug::Log("----no settlement: AccountDialog " + info + "----");
        DataManager& data = *DataManager::instance;
        data.SettleLevelGold(data.wallet().OwedGold());
        GoOn();
        return;
    }
    engine::Debug::Log("----AccountDialog " + info + "----");
    // `enter` runs before this function returns. NormalFinished depends on that: what the entry
    // stores falls within the joint save it holds open around this call, and the saved board is
    // deleted only afterwards.
    enter(*dialog);
}
