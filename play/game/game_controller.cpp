#include "play/game/game_controller.h"

#include "ads/ad_manager.h"
#include "audio/audio_manager.h"
#include "board/board_creator.h"
#include "board/text_codec.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/text.h"
#include "play/game/json_board_saves.h"
#include "play/game/level_panels.h"
#include "play/grid/char_part.h"
#include "play/head/head_node.h"
#include "play/lesson/first_lesson.h"
#include "play/title/normal_title_part.h"
#include "play/title/theme_title_part.h"
#include "play/title/title_part_base.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/kit/dialog.h"
#include "screens/shell/template_manager.h"

namespace {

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

bool HasScene(const std::string& name) {
    return !name.empty() && engine::Engine::Current().scenes().Has(name);
}

}  // namespace

GameController::GameController(engine::Template managersTemplate)
    : SceneBase(std::move(managersTemplate)) {}

GameController::~GameController() = default;

void GameController::Awake() {
    SceneBase::Awake();
    instance = this;
    // The managers exist from here: the session of the chosen mode is made once, before the
    // scene is built around it.
    m_templates = TemplateManager::instance;
    m_data = DataManager::instance;
    m_ads = AdManager::instance;
    m_audio = AudioManager::instance;
    DataManager& data = *m_data;
    m_saves = std::make_unique<JsonBoardSaves>(JsonManager::instance);
    m_session = std::make_unique<LevelSession>(
        LevelStores{data.prefs(), data.catalogue(), data.progress(), data.wallet(),
                    data.levelGold(), *m_saves, data.stats()},
        ModeRules::For(data.CurrentModeType()));
}

void GameController::Start() {
    SceneBase::Start();
    AddScenePart();
    GetLevelData();
    ShowBtBook();
    InitPropCost();
}

void GameController::AddScenePart() {
    TemplateManager& templates = *m_templates;
    if (templates.HeadNodeTemplate.valid()) {
        m_headNode = engine::Instantiate(templates.HeadNodeTemplate, m_canvas.get())
                         .GetComponent<HeadNode>();
        if (HeadNode* head = m_headNode.get()) {
            engine::Ref<GameController> self = this;
            head->SetLeaveGuard([self](std::function<void()> leave) {
                GameController* game = self.get();
                if (game == nullptr || !game->m_session->LeavingLosesProgress()) {
                    leave();
                    return;
                }
                // Neither mode keeps its board: an Infinite board is one of many alike and
                // a Challenge kept would be a pause for as long as the player liked; so
                // the player is asked. The clock stands still under the question.
                LevelPanels::AskToLeave(game->m_session->rules().TimeLimit() > 0
                                            ? kLeaveChallengeReason
                                            : kLeaveBoardReason,
                                        std::move(leave));
            });
        }
    } else {
        engine::Debug::Log("----no head bar template: the game scene starts without one----");
    }
    const engine::Template& titleTemplate = m_session->rules().CollectsSentence()
                                                ? templates.ThemeTitlePartTemplate
                                                : templates.NormalTitlePartTemplate;
    templates.SetTitlePart(nullptr);
    if (titleTemplate.valid()) {
        engine::GameObject& title = engine::Instantiate(titleTemplate, m_titlePartNode.get());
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

void GameController::GetLevelData() {
    m_templates->ShowLoading();
    BoardSource source = m_session->Open(m_session->rules().CurrentChoice(*m_data));
    if (!source.warning.empty()) {
        engine::Debug::LogWarning("----" + source.warning + "----");
    }
    switch (source.kind) {
        case BoardSource::Kind::Ready:
            ShowLevel();
            return;
        case BoardSource::Kind::Generate: {
            engine::Ref<GameController> self = this;
            WordGame::BoardCreator::CreateRegion(
                std::move(source.config), [self](std::shared_ptr<WordGame::Board> board) {
                    if (GameController* game = self.get()) {
                        game->WhenLevelDataCreated(std::move(board));
                    }
                });
            return;
        }
        case BoardSource::Kind::Closed:
            engine::Debug::LogWarning("----" + source.what + "----");
            m_templates->HideLoading();
            GoBack();
            return;
        case BoardSource::Kind::Missing:
        case BoardSource::Kind::Document:
            ShowBoardMissing(source.what);
            return;
    }
}

void GameController::WhenLevelDataCreated(std::shared_ptr<WordGame::Board> board) {
    if (!m_session->Begin(std::move(board))) {
        ShowBoardMissing("the generator delivered no board");
        return;
    }
    ShowLevel();
}

void GameController::ShowLevel() {
    m_templates->HideLoading();
    const WordGame::Board& board = *m_session->board();
    if (m_session->rules().SizedByDifficulty()) {
        // The difficulty the run remembers for the mode's settlement.
        m_data->GetLevelDifficulty(board.rowCount, board.colCount);
    }
    if (CharPart* part = m_charPart.get()) {
        part->InitCharPart(m_session->board());
    }
    InitTitlePart();
    ShowPlace();
    ShowLesson();
    // A saved board with every word found: the game stopped between the last word and the
    // level's end, which comes now.
    if (!board.wordList.empty() && m_session->AllFound()) {
        WhenLevelFinish();
    }
}

void GameController::ShowPlace() {
    if (HeadNode* head = m_headNode.get(); head != nullptr && m_session->board()) {
        head->ShowPlace(m_session->Place());
    }
}

void GameController::ShowLesson() {
    const FirstLesson::Kind kind =
        FirstLesson::For(*m_data, m_session->rules().mode(), m_session->level().number);
    engine::GameObject* canvas = m_canvas.get();
    engine::GameObject* props = m_props.get();
    CharPart* part = m_charPart.get();
    if (kind != FirstLesson::Kind::None && canvas != nullptr && props != nullptr &&
        part != nullptr) {
        FirstLesson::Show(*canvas, *props, *part, *m_data, kind);
    }
}

void GameController::InitTitlePart() {
    const WordGame::Board& board = *m_session->board();
    std::string sWord;
    std::string sStatus;
    for (const std::u16string& word : board.wordList) {
        sWord += WordGame::TextCodec::ToUtf8(word) + ";";
        sStatus += board.foundedWords.Contains(word) ? "1;" : "0;";
    }
    TitlePartBase* title = m_templates->GetTitlePart().get();
    const std::string sTitle = m_session->Title();
    const std::string sSentence = m_session->Sentence();
    if (auto* part = dynamic_cast<ThemeTitlePart*>(title)) {
        part->SetUI(sTitle, sSentence, sWord, sStatus);
    } else if (auto* list = dynamic_cast<NormalTitlePart*>(title)) {
        list->SetUI(sTitle, sSentence, sWord, sStatus);
        list->ShowClock(m_session->clock());
    }
}

void GameController::Update(float dt) {
    // Time the player cannot spend on the grid is not counted, and the time cannot run out
    // behind a cover; the time the settlement shows is the time played.
    if (!m_session->clock().running || GridCovered()) {
        return;
    }
    const ClockReading clock = m_session->Step(dt);
    if (auto* title = dynamic_cast<NormalTitlePart*>(m_templates->GetTitlePart().get())) {
        if (title->ShowClock(clock)) {
            if (AudioManager* audio = m_audio.get()) {
                audio->PlayTick();
            }
        }
    }
    if (clock.timedOut) {
        WhenTimeIsUp();
    }
}

void GameController::WhenTimeIsUp() {
    const engine::Template& failure = m_templates->ChallengeFailureTemplate;
    if (!failure.valid() || !m_canvas) {
        engine::Debug::Log("----ChallengeFailure: time is up, no failure dialog to open----");
        return;
    }
    // The level is over: what is still open over it (a prop's offer, the settings) no longer
    // applies, and behind the failure dialog nothing could reach its buttons.
    for (kit::Dialog* open : kit::Dialog::OpenDialogs()) {
        open->Close();
    }
    engine::Instantiate(failure, m_canvas.get());
}

bool GameController::GridCovered() const {
    const AdManager* ads = m_ads.get();
    return (ads != nullptr && ads->IsAdShowing()) || !kit::Dialog::OpenDialogs().empty() ||
           !engine().backend().InFront();
}

void GameController::ShowBtBook() {
    const bool book = m_session->rules().CollectsSentence();
    if (engine::GameObject* button = m_btBook.get()) {
        button->SetActive(book);
        if (book && m_templates->EffectBtBook9.valid()) {
            engine::Instantiate(m_templates->EffectBtBook9, button);
        }
    }
    m_ads->ShowBannerFor(m_session->Adverts());
}

void GameController::InitPropCost() {
    for (const GoodsType type : {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic}) {
        if (PropButtonView* view = PropButton(type)) {
            if (engine::Text* price = view->price.get()) {
                price->SetText(std::to_string(m_session->Price(type)));
            }
        }
        propChange(type);
    }
}

PropButtonView* GameController::PropButton(GoodsType type) {
    switch (type) {
        case GoodsType::Magic:
            return &m_btMagic;
        case GoodsType::Remind:
            return &m_btRemind;
        case GoodsType::Hint:
            return &m_btHint;
        default:
            return nullptr;
    }
}

void GameController::propChange(GoodsType type) {
    PropButtonView* view = PropButton(type);
    if (view == nullptr) {
        return;
    }
    const int count = m_session->Stock(type);
    if (engine::GameObject* cost = view->cost.get()) {
        cost->SetActive(count <= 0);
    }
    if (engine::GameObject* badge = view->count.get()) {
        badge->SetActive(count > 0);
    }
    if (engine::Text* text = view->countText.get()) {
        text->SetText(std::to_string(count));
    }
}

void GameController::OnClickBtBook() {
    const engine::Template& book = m_templates->BookDialogTemplate;
    if (!book.valid()) {
        engine::Debug::Log("----book dialog would open here----");
        return;
    }
    engine::Instantiate(book, m_canvas.get());
}

void GameController::OnClickBtAD() {
    m_ads->ShowRewardAds(0, static_cast<int>(GoodsType::Coin), 100, nullptr);
}

void GameController::ShowBoardMissing(const std::string& why) {
    engine::Debug::LogWarning("----no board: " + why + "----");
    m_templates->HideLoading();
    engine::Ref<GameController> self = this;
    LevelPanels::ShowMessage("No puzzle here", "This level could not be set up.", "Back", [self] {
        if (GameController* game = self.get()) {
            game->GoBack();
        }
    });
}

void GameController::GoBack() {
    const ModeRules& rules = m_session->rules();
    if (const std::string back = rules.BackScene(); HasScene(back)) {
        LoadSceneIfPresent(back);
        return;
    }
    if (HasScene(ModeRules::kHomeScene)) {
        LoadSceneIfPresent(ModeRules::kHomeScene);
        return;
    }
    // No home screen yet: on to the Normal levels; a level that cannot be played is passed
    // over.
    rules.PassOver(m_session->level(), m_session->stores());
    m_data->SetCurrentModeType(ModeRules::kWithoutHome);
    LoadSceneIfPresent(SceneBase::kGameScene);
}

void GameController::GoOn() {
    if (const std::string next = m_session->rules().NextScene();
        next == SceneBase::kGameScene || HasScene(next)) {
        LoadSceneIfPresent(next);
        return;
    }
    // No home screen yet: on to the Normal levels.
    m_data->SetCurrentModeType(ModeRules::kWithoutHome);
    LoadSceneIfPresent(SceneBase::kGameScene);
}

void GameController::OpenSettlement(const SettlementEntry& entry) {
    const std::string info = AccountDialog::EntryName(entry);
    AccountDialog* dialog = m_templates->AccountDialogTemplate.Instantiate();
    if (dialog == nullptr) {
        // No settlement in this build: the gold the finish owes is paid as Next would pay it
        // (else the next finish would owe it again), and the game goes on to where the
        // settlement would lead.
        engine::Debug::Log("----no settlement: AccountDialog " + info + "----");
        Wallet& wallet = m_session->stores().wallet;
        wallet.PayOwed(wallet.OwedGold());
        GoOn();
        return;
    }
    engine::Debug::Log("----AccountDialog " + info + "----");
    dialog->SetAdvertRule(m_session->Adverts());
    dialog->Enter(entry);
}
