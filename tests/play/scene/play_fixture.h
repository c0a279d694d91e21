#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/headless/headless_backend.h"
#include "play/grid/char_controller.h"
#include "play/grid/char_part.h"
#include "play/selection/cell_key.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/platform/temp_dir.h"
#include "tests/play/board_maker.h"

class TemplateManager;

// The game scene on the headless backend with the game's templates, its
// built content and a temporary data folder, driven through the engine's
// pointer input frame by frame. Restart() begins a new run over the same
// data folder, as when the player leaves and comes back.
class PlayTest : public ::testing::Test {
  public:
    // A board of rows x cols whose words lie where given, the other cells
    // filled with `filler`.
    using Placed = PlacedWord;
    static WordGame::Board MakeBoard(int rows, int cols, const std::vector<Placed>& words,
                                     char16_t filler = u'Q');

  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PlayTest();
    ~PlayTest() override;

    // Builds the managers again with the fixture's templates and then `more`'s (the head bar,
    // say), and starts a new run with them.
    void AddTemplates(const std::function<void(TemplateManager&)>& more);

    // The managers, created before the scene so that a test can choose the
    // level (or put a board in the save file) first.
    DataManager& Data();
    JsonManager& Store();
    // Loads the game scene and runs a few frames.
    void Start(int frames = 3);
    // A new run over the same data folder (nothing started yet).
    void Restart();
    // Waits for the generator's worker (as a scripted run does, a minute at
    // most), then runs the frame that delivers its board and the one that
    // lays out the title; true with the board on the grid.
    bool AwaitGeneratedBoard();

    void Frames(int count);
    void Wait(float seconds);

    CharPart& Grid() const { return *CharPart::instance; }
    const WordGame::Board& Board() const { return *CharPart::instance->m_board; }
    CharController& Cell(int row, int col) const;
    engine::Vector2 CellPoint(int row, int col) const;

    // Pointer steps at world points, each followed by one frame.
    void Down(engine::Vector2 world);
    void Move(engine::Vector2 world);
    void Up(engine::Vector2 world);
    // Down at `from`, `steps` moves along the straight line to `to`, up there.
    void DragPoints(engine::Vector2 from, engine::Vector2 to, int steps = 8);
    void Drag(int r0, int c0, int r1, int c1, int steps = 8);
    // Drags over the word's placement, forwards or from its last letter back.
    void DragWord(const WordGame::Board::WordPlacement& placement, bool backwards = false);
    // Finds the board's word i (by its placement).
    void Find(std::size_t i, bool backwards = false);
    // Finds every word not yet found.
    void FinishLevel();
    // A tap at the world centre of the object at path, through the input.
    void Press(const std::string& path);

    // Keys as a keyboard presses them, each followed by one frame.
    void Key(const std::string& name, int times = 1, bool shift = false);
    // Selects the word by keys: the cursor to its first letter, Return, a step to each next
    // letter (a diagonal step is two presses, as a player makes it), Return.
    void KeyWord(const WordGame::Board::WordPlacement& placement);
    // Tabs the focus ring round the reachable buttons until it is on the object named
    // `name`, then presses Return; false when the ring went round without meeting it.
    bool PressByKeys(const std::string& name);
    // The advertising service's events of a video watched to its reward, or
    // closed before it.
    void PlayVideo(bool rewarded);

    // What a kill at this instant would leave: an integer of the preference store as saved
    // (read through a second connection while the run goes on, so nothing unsaved shows),
    // and the saved board of a level key from the save file on disk (empty when none).
    int SavedInt(const std::string& key, int defaultValue = 0) const;
    std::string SavedBoardText(const std::string& key) const;

    // Keeps a copy of the data folder as a SIGKILL at this instant would leave it (the
    // store's file and journal, the save file); RestartAfterKill() ends this run and begins
    // a new one over that copy.
    void KillNow();
    void RestartAfterKill();

    // Plays on which channel, as "Play:LinkWord", counted from `from`.
    std::vector<std::string> Effects(std::size_t from = 0) const;
    std::size_t AudioMark() const { return backend->audioLog().size(); }

    // An object of the scene by path, or null.
    static engine::GameObject* Find(const std::string& path);
    // The text of the object at path (its own or the first below it).
    static std::string TextAt(const std::string& path);
    bool Logged(const std::string& fragment) const;

    // The advertising service's record; it outlives every run's manager.
    FakeAdSdk::Record ads;
    enginetest::TempDir dir;
    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::LogCapture> log;
    engine::Template managers;
};
