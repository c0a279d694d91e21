/*
 * Builds a playable run of the game for the scene tests and lets them act on it and look at it.
 * The constructor makes the managers' template and an engine; Data() then creates the managers and
 * Start() loads the scene, so a test can prepare the level in between. Drags and presses come down
 * to Down, Move and Up, which inject one pointer event and step one fixed frame, so game time
 * moves with the input and not with the clock. Restart() swaps engine, backend and log but keeps
 * the data folder.
 */
#include "tests/play/scene/play_fixture.h"

#include "board/text_codec.h"
#include "platform/art/engine_art.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"
#include "play/board_creator_behaviour.h"
#include "play/game/game_scene.h"
#include "play/game/play_templates.h"
#include "play/link/ray_get_char_info.h"
#include "play/title/title_templates.h"
#include "screens/dialogs/play_dialog_templates.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/kit/focus_ring.h"
#include "screens/shell/managers_template.h"
#include "tests/play/key_steps.h"

// The echo stays off until the destructor turns it on again. AddTemplates() ends in Restart(), so
// a test's body finds an engine ready but neither managers nor scene.
PlayTest::PlayTest() {
    engine::Debug::SetEchoToStderr(false);
    InstallBoardCreatorPoller();
    AddTemplates([](TemplateManager&) {});
}

// `more` is copied into the hook, which therefore does not depend on the caller's function staying
// alive, and it runs after the four installers.
void PlayTest::AddTemplates(const std::function<void(TemplateManager&)>& more) {
    ManagersSetup setup;
    setup.makeAdSdk = [this] { return std::make_unique<FakeAdSdk>(ads); };
    setup.setTemplates = [more](TemplateManager& templates) {
        InstallTitleTemplates(templates);
        InstallPlayTemplates(templates);
        InstallRewardDialogTemplates(templates);
        InstallPlayDialogTemplates(templates);
        more(templates);
    };
    managers = ManagersTemplate::Make(std::move(setup));
    Restart();
}

// The engine goes first, while the log capture and the backend it was built on still exist, and
// before the echo returns.
PlayTest::~PlayTest() {
    engine.reset();
    engine::Debug::SetEchoToStderr(true);
}

// The engine is built on *backend, so it must be gone before the backend is replaced. Settings and
// audio records of the old backend go with it: a test calls SetCanVibrate() again after a restart.
void PlayTest::Restart() {
    log.reset();
    engine.reset();
    backend = std::make_unique<engine::HeadlessBackend>();
    engine =
        std::make_unique<engine::Engine>(*backend, engine::EngineOptions{dir.path() / "data", {}});
    art::EngineArt::RegisterSprites(engine->sprites());
    GameScene::Register(engine->scenes(), managers);
    log = std::make_unique<engine::LogCapture>();
}

// Creates the managers when there are none yet; later calls in the run find the instance and
// change nothing.
DataManager& PlayTest::Data() {
    if (!DataManager::instance) {
        engine::Instantiate(managers);
    }
    return *DataManager::instance;
}

JsonManager& PlayTest::Store() {
    // Called for its effect: the store's instance comes with the managers.
    Data();
    return *JsonManager::instance;
}

void PlayTest::Start(int frames) {
    Data();
    engine->Start("GameScene");
    Frames(frames);
}

bool PlayTest::AwaitGeneratedBoard() {
    const std::string stalled = AwaitBoardWorker();
    if (!stalled.empty()) {
        ADD_FAILURE() << stalled;
        return false;
    }
    Frames(3);
    return CharPart::instance && CharPart::instance->m_board;
}

void PlayTest::FinishLevel() {
    // A drag takes 10 frames, about 0.17 s, so the loop is over before the level advances a second
    // after its last word.
    for (std::size_t i = 0; i < Board().wordList.size(); ++i) {
        if (!Board().foundedWords.Contains(Board().wordList[i])) {
            Find(i);
        }
    }
}

void PlayTest::Press(const std::string& path) {
    engine::GameObject* object = Find(path);
    if (object == nullptr) {
        ADD_FAILURE() << "no " << path << " to press";
        return;
    }
    const engine::Vector2 at = object->transform().worldCenter();
    Down(at);
    Up(at);
}

void PlayTest::Key(const std::string& name, int times, bool shift) {
    for (int i = 0; i < times; ++i) {
        engine->InjectKey({name, shift});
        Frames(1);
    }
}

void PlayTest::KeyWord(const WordGame::Board::WordPlacement& placement) {
    // The keys are worked out from where the cursor stands now, so an earlier selection may have
    // left it anywhere.
    const CellKey at = RayGetCharInfo::instance->keyCursor();
    WordGame::Position cursor{at.Row(), at.Col()};
    for (const std::string& key : KeysForWord(cursor, placement)) {
        Key(key);
    }
}

bool PlayTest::PressByKeys(const std::string& name) {
    engine::GameObject* holder = Find("Managers/" + std::string(kit::FocusRing::kObjectName));
    auto* ring = holder != nullptr ? holder->GetComponent<kit::FocusRing>() : nullptr;
    if (ring == nullptr) {
        return false;
    }
    const std::size_t count = ring->Targets().size();
    // One Tab more than there are targets: with 3 targets it tries 4 times before giving up.
    for (std::size_t i = 0; i <= count; ++i) {
        Key("Tab");
        if (ring->focused() != nullptr && ring->focused()->name() == name) {
            Key("Return");
            return true;
        }
    }
    return false;
}

void PlayTest::PlayVideo(bool rewarded) {
    ads.rewardWillOpen("v", "");
    if (rewarded) {
        // The reward is reported before the close, so a watched video can be told from one left
        // early by the time it closes.
        ads.rewardDidGiven("v", "");
    }
    ads.rewardDidClose("v", "");
    Frames(1);
}

void PlayTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->Step(kFrame);
    }
}

void PlayTest::Wait(float seconds) {
    // Rounds to the nearest frame: 1.1 s is 66 frames even when the division comes out just below
    // 66.
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

CharController& PlayTest::Cell(int row, int col) const {
    CharController* cell = Grid().CellAt(CellKey(row, col));
    if (cell == nullptr) {
        throw std::out_of_range("no cell " + std::to_string(row) + "," + std::to_string(col));
    }
    return *cell;
}

engine::Vector2 PlayTest::CellPoint(int row, int col) const {
    const engine::Vector3 p = Cell(row, col).transform().position();
    return {p.x, p.y};
}

void PlayTest::Down(engine::Vector2 world) {
    engine->InjectPointer(
        {engine::PointerEvent::Kind::Down, engine::kMouse, engine->WorldToScreen(world)});
    Frames(1);
}

void PlayTest::Move(engine::Vector2 world) {
    engine->InjectPointer(
        {engine::PointerEvent::Kind::Move, engine::kMouse, engine->WorldToScreen(world)});
    Frames(1);
}

void PlayTest::Up(engine::Vector2 world) {
    engine->InjectPointer(
        {engine::PointerEvent::Kind::Up, engine::kMouse, engine->WorldToScreen(world)});
    Frames(1);
}

void PlayTest::DragPoints(engine::Vector2 from, engine::Vector2 to, int steps) {
    Down(from);
    for (int k = 1; k <= steps; ++k) {
        // Runs from 1/steps to 1, so the last move lies on `to` before the lift; with 8 steps the
        // first is an eighth of the way.
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        Move(from + (to - from) * t);
    }
    Up(to);
}

void PlayTest::Drag(int r0, int c0, int r1, int c1, int steps) {
    DragPoints(CellPoint(r0, c0), CellPoint(r1, c1), steps);
}

void PlayTest::DragWord(const WordGame::Board::WordPlacement& placement, bool backwards) {
    const WordGame::Position a = placement.startPosInfo;
    // The last letter is at size - 1: CAT from (0, 0) to the right ends at (0, 2). The word must
    // not be empty.
    const WordGame::Position b =
        placement.CellAt(static_cast<int32_t>(placement.wordStr.size()) - 1);
    if (backwards) {
        Drag(b.rowIndex, b.colIndex, a.rowIndex, a.colIndex);
    } else {
        Drag(a.rowIndex, a.colIndex, b.rowIndex, b.colIndex);
    }
}

void PlayTest::Find(std::size_t i, bool backwards) {
    // at() throws for an index past the list. The word must also have a placement, since the
    // result is dereferenced at once.
    const std::u16string word = Board().wordList.at(i);
    DragWord(*Board().FindPlacement(word), backwards);
}

WordGame::Board PlayTest::MakeBoard(int rows, int cols, const std::vector<Placed>& words,
                                    char16_t filler) {
    // Without the :: the name would find this member again and recurse.
    return ::MakeBoard(rows, cols, words, filler);
}

std::vector<std::string> PlayTest::Effects(std::size_t from) const {
    std::vector<std::string> out;
    const auto& records = backend->audioLog();
    for (std::size_t i = from; i < records.size(); ++i) {
        if (records[i].channelName == "EffectSource" &&
            records[i].action == engine::AudioRecord::Action::Play) {
            out.push_back("Play:" + records[i].clip);
        }
    }
    return out;
}

int PlayTest::SavedInt(const std::string& key, int defaultValue) const {
    const engine::PrefStore saved(dir.path() / "data");
    return saved.GetInt(key, defaultValue);
}

std::string PlayTest::SavedBoardText(const std::string& key) const {
    const std::filesystem::path file = dir.path() / "data" / JsonManager::kFileName;
    if (!std::filesystem::exists(file)) {
        return {};
    }
    std::string error;
    const nlohmann::ordered_json root =
        JsonManager::ParseSaveText(enginetest::ReadFile(file), error);
    // No file, text that is no JSON object and a missing key all give the same empty answer; the
    // parse error is dropped.
    if (!root.is_object() || !root.contains(key)) {
        return {};
    }
    return root[key].dump();
}

void PlayTest::KillNow() {
    const std::filesystem::path killed = dir.path() / "killed";
    // An earlier copy goes first, or its leftover files would mix with this one.
    std::filesystem::remove_all(killed);
    std::filesystem::create_directories(killed);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data")) {
        // The journal's shared index is rebuilt by the next open, as after a real kill.
        if (entry.path().filename().string().ends_with("-shm")) {
            continue;
        }
        std::filesystem::copy(entry.path(), killed / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
}

void PlayTest::RestartAfterKill() {
    log.reset();
    engine.reset();  // its closing save goes to the folder the kill leaves behind
    std::filesystem::remove_all(dir.path() / "data");
    // The copy is moved, not kept, so each call needs its own KillNow() before it.
    std::filesystem::rename(dir.path() / "killed", dir.path() / "data");
    Restart();
}

engine::GameObject* PlayTest::Find(const std::string& path) {
    return engine::GameObject::Find(path);
}

std::string PlayTest::TextAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    if (object == nullptr) {
        return "<no " + path + ">";
    }
    auto* text = object->GetComponentInChildren<engine::Text>(true);
    return text == nullptr ? "<no text>" : text->text();
}

bool PlayTest::Logged(const std::string& fragment) const {
    // The capture is new with each Restart(), so lines of earlier runs do not count.
    for (const auto& line : log->lines()) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}
