// A Normal level played through the engine's input: every word found by
// dragging, wrong words, words found twice, the finish and the next level.
#include <algorithm>
#include <vector>

#include "audio/audio_manager.h"
#include "board/text_codec.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "play/game/game_controller.h"
#include "play/grid/char_controller.h"
#include "play/link/ray_get_char_info.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using WordGame::Board;

bool Saved(JsonManager& store, const std::string& key) {
    return !store.GetLevelJson(key).empty();
}

WordGame::Board SavedBoard(JsonManager& store, const std::string& key) {
    WordGame::Board board;
    board.FromJson(nlohmann::ordered_json::parse(store.GetLevelJson(key)));
    return board;
}

class NormalLevel : public PlayTest {};

TEST_F(NormalLevel, EveryWordFoundByDraggingForwardsAndBackwardsEndsTheLevel) {
    Data().SetCurrentNormalLevel(1);
    Start();
    ASSERT_TRUE(CharPart::instance);
    const std::size_t words = Board().wordList.size();
    ASSERT_GE(words, 3u);
    for (std::size_t i = 0; i < words; ++i) {
        Find(i, i % 2 == 1);
        const std::u16string& word = Board().wordList[i];
        EXPECT_TRUE(Board().foundedWords.Contains(word)) << WordGame::TextCodec::ToUtf8(word);
        const auto placement = *Board().FindPlacement(word);
        for (int k = 0; k < static_cast<int>(word.size()); ++k) {
            const auto p = placement.CellAt(k);
            EXPECT_TRUE(Cell(p.rowIndex, p.colIndex).GetIsClicked());
        }
        if (i + 1 < words) {
            ASSERT_TRUE(Saved(Store(), "Normal-Level1"));
            EXPECT_EQ(SavedBoard(Store(), "Normal-Level1").foundedWords.Size(), i + 1);
        }
    }
    // The level advances a second later, and only then its save goes: a crash in between finds
    // the finished board and ends the level on the next start.
    ASSERT_TRUE(Saved(Store(), "Normal-Level1"));
    EXPECT_EQ(SavedBoard(Store(), "Normal-Level1").foundedWords.Size(), words);
    int level = 0;
    Data().GetCurrentNormalLevel(level);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(Find("AccountDialog"), nullptr);
    Wait(1.1f);
    Data().GetCurrentNormalLevel(level);
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(Saved(Store(), "Normal-Level1"));
    ASSERT_NE(Find("AccountDialog"), nullptr);
    EXPECT_EQ(TextAt("AccountDialog/DialogPart/LevelFinish/LevelText"), "Level 1");

    // Next opens level 2.
    Wait(2.5f);
    Press("AccountDialog/DialogPart/LevelFinish/BtNext");
    Frames(3);
    ASSERT_TRUE(GameController::instance);
    EXPECT_EQ(GameController::instance->session().level().number, 2);
    EXPECT_EQ(CharPart::instance->GetFoundWordCount(), 0);
}

TEST_F(NormalLevel, ASavedBoardWithEveryWordFoundEndsItsLevelOnTheNextStart) {
    Data().SetCurrentNormalLevel(1);
    Start();
    const std::size_t words = Board().wordList.size();
    WordGame::Board finished = Board();
    for (const auto& word : finished.wordList) {
        finished.foundedWords.Add(word);
    }
    Store().AddObjectToJson("Normal-Level1", finished.ToJson());
    Restart();
    Start();
    ASSERT_TRUE(CharPart::instance);
    EXPECT_EQ(CharPart::instance->GetFoundWordCount(), static_cast<int>(words));
    Wait(1.1f);
    int level = 0;
    Data().GetCurrentNormalLevel(level);
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(Saved(Store(), "Normal-Level1"));
    ASSERT_NE(Find("AccountDialog"), nullptr);
    EXPECT_EQ(TextAt("AccountDialog/DialogPart/LevelFinish/LevelText"), "Level 1");
}

TEST_F(NormalLevel, ALevelLeftWithTwoWordsFoundComesBackAsItWas) {
    Data().SetCurrentNormalLevel(2);
    Start();
    Find(0);
    Find(1, true);
    const WordGame::Board before = Board();
    const std::string saved = Store().GetLevelJson("Normal-Level2");
    ASSERT_FALSE(saved.empty());
    Restart();
    Start();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Store().GetLevelJson("Normal-Level2"), saved);
    EXPECT_EQ(Grid().GetFoundWordCount(), 2);
    // The title part no longer shows the two as waiting.
    const std::string list = "GameCanvas/TitlePartNode/NormalTitlePart/WordList/";
    for (int i = 0; i < 2; ++i) {
        const std::string word = WordGame::TextCodec::ToUtf8(before.wordList[i]);
        engine::GameObject* entry = Find(list + word);
        EXPECT_TRUE(entry == nullptr || Find(list + word + "/Text/ImgLine")->activeSelf()) << word;
    }
}

class CustomBoard : public PlayTest {
  protected:
    // A 6 x 5 board, level 1: CAT along row 0, DOG down column 4; `found` saved as found,
    // spelt as given.
    void StartBoard(const std::vector<std::u16string>& found = {}) {
        Data().SetCurrentNormalLevel(1);
        WordGame::Board board =
            MakeBoard(6, 5, {{u"CAT", 0, 0, Board::Right}, {u"DOG", 1, 4, Board::Down}});
        for (const auto& word : found) {
            board.foundedWords.Add(word);
        }
        Store().AddObjectToJson("Normal-Level1", board.ToJson());
        Start();
    }
    int LineCount() const {
        return Find("GameCanvas/GridArea/CharPart/LinkLinePart")->childCount();
    }
    // The level after its last word: the settlement a second later, level 2 current, and Next
    // paying the level's gold.
    void ExpectTheLevelEndsAndPays() {
        const int gold = Data().GetCurrentGoldCount();
        Wait(1.1f);
        int level = 0;
        Data().GetCurrentNormalLevel(level);
        EXPECT_EQ(level, 2);
        ASSERT_NE(Find("AccountDialog"), nullptr);
        Wait(2.5f);
        Press("AccountDialog/DialogPart/LevelFinish/BtNext");
        Frames(3);
        EXPECT_GT(Data().GetCurrentGoldCount(), gold);
    }
};

TEST_F(CustomBoard, AWrongWordFindsNothingShakesItsLettersWithASoftSoundAndLetsThemGoBack) {
    StartBoard();
    const auto mark = AudioMark();
    Down(CellPoint(3, 0));
    Move(CellPoint(3, 1));
    Move(CellPoint(3, 2));
    EXPECT_TRUE(Cell(3, 1).m_charText->color() == engine::Color::White());
    const engine::Sprite colour = RayGetCharInfo::instance->m_lineSprite;
    Up(CellPoint(3, 2));
    EXPECT_EQ(Grid().GetFoundWordCount(), 0);
    // The letters of the try flash and swing; the others are still.
    Frames(3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NE(Cell(3, c).m_charText->color(), Cell(3, c).YellowColor) << c;
        EXPECT_NE(Cell(3, c).m_charText->gameObject().transform().localPosition().x, 0) << c;
    }
    EXPECT_EQ(Cell(3, 3).m_charText->color(), Cell(3, 3).YellowColor);
    EXPECT_EQ(Cell(2, 1).m_charText->gameObject().transform().localPosition().x, 0);
    Wait(CharController::kWrongSeconds + 0.1f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Cell(3, c).m_charText->color(), Cell(3, c).YellowColor);
        EXPECT_EQ(Cell(3, c).m_charText->gameObject().transform().localPosition().x, 0);
    }
    EXPECT_EQ(LineCount(), 1) << "only the current line";
    EXPECT_EQ(Find("GameCanvas/GridArea/CharPart/LinkLinePart/LinkLine")->transform().size().x, 0);
    EXPECT_EQ(RayGetCharInfo::instance->m_lineSprite, colour) << "the next try keeps the colour";
    const auto effects = Effects(mark);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Play:WordRight"), 0);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Play:WordWrong"), 1);
    EXPECT_EQ(SavedBoard(Store(), "Normal-Level1").foundedWords.Size(), 0u);

    // A tap on one letter is a slip, not a try: no sound, no shake.
    const auto tapped = AudioMark();
    Down(CellPoint(4, 4));
    Up(CellPoint(4, 4));
    Frames(3);
    const auto tap = Effects(tapped);
    EXPECT_EQ(std::count(tap.begin(), tap.end(), "Play:WordWrong"), 0);
    EXPECT_EQ(Cell(4, 4).m_charText->gameObject().transform().localPosition().x, 0);
}

TEST_F(CustomBoard, AWordFoundTwiceChangesNothingTheSecondTime) {
    StartBoard();
    Drag(0, 0, 0, 2);
    ASSERT_EQ(Grid().GetFoundWordCount(), 1);
    const std::string saved = Store().GetLevelJson("Normal-Level1");
    const int lines = LineCount();
    const auto mark = AudioMark();
    Drag(0, 0, 0, 2);
    Drag(0, 2, 0, 0);
    EXPECT_EQ(Grid().GetFoundWordCount(), 1);
    EXPECT_EQ(LineCount(), lines);
    EXPECT_EQ(Store().GetLevelJson("Normal-Level1"), saved);
    const auto effects = Effects(mark);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Play:WordRight"), 0);
    EXPECT_GT(std::count(effects.begin(), effects.end(), "Play:LinkWord"), 0);
}

TEST_F(CustomBoard, ABackwardReadingIsRecordedAsTheListWritesIt) {
    StartBoard();
    Drag(3, 4, 1, 4);
    EXPECT_TRUE(Board().foundedWords.Contains(u"DOG"));
    EXPECT_FALSE(Board().foundedWords.Contains(u"GOD"));
    EXPECT_TRUE(Logged("LastWord---GOD"));
    // The title part receives the list's spelling and strikes it.
    engine::GameObject* strike =
        Find("GameCanvas/TitlePartNode/NormalTitlePart/WordList/DOG/Text/ImgLine");
    ASSERT_NE(strike, nullptr);
    EXPECT_TRUE(strike->activeInHierarchy());
}

TEST_F(CustomBoard, TheSelectionSoundPlaysWhenItsEndMovesAndAFoundWordChimes) {
    StartBoard();
    auto mark = AudioMark();
    Down(CellPoint(0, 0));
    EXPECT_EQ(Effects(mark), std::vector<std::string>{"Play:LinkWord"}) << "once at the start";
    Move(CellPoint(0, 1));
    Move(CellPoint(0, 2));
    Up(CellPoint(0, 2));
    EXPECT_EQ(Effects(mark), (std::vector<std::string>{"Play:LinkWord", "Play:LinkWord",
                                                       "Play:LinkWord", "Play:WordRight"}));
    // From (3, 0) the finger on (4, 2) ends the diagonal on (5, 2); moving onto
    // (5, 2) keeps that end: no second sound.
    mark = AudioMark();
    Down(CellPoint(3, 0));
    Move(CellPoint(4, 2));
    Move(CellPoint(5, 2));
    Up(CellPoint(5, 2));
    EXPECT_EQ(Effects(mark),
              (std::vector<std::string>{"Play:LinkWord", "Play:LinkWord", "Play:WordWrong"}));
}

// The found word's short vibration: only on a device that has one, once a
// word, and not for a wrong try, a word found again or the lines a resumed
// board draws again.
TEST_F(CustomBoard, AFoundWordVibratesOnceOnADeviceThatCan) {
    StartBoard();
    Drag(0, 0, 0, 2);
    ASSERT_EQ(Grid().GetFoundWordCount(), 1);
    EXPECT_TRUE(backend->vibrations().empty()) << "this device cannot vibrate";

    Restart();
    backend->SetCanVibrate(true);
    Start();
    ASSERT_EQ(Grid().GetFoundWordCount(), 1);
    EXPECT_TRUE(backend->vibrations().empty()) << "the resumed board's line";
    Drag(0, 0, 0, 2);
    Drag(3, 0, 5, 2);
    EXPECT_TRUE(backend->vibrations().empty()) << "found again, no word";
    Drag(1, 4, 3, 4);
    EXPECT_EQ(backend->vibrations(), std::vector<int>{AudioManager::kWordFoundVibrationMs});
}

TEST_F(CustomBoard, NoWordVibratesWhileTheSwitchIsOff) {
    backend->SetCanVibrate(true);
    StartBoard();
    AudioManager::instance->SetVibrationState(false);
    Drag(0, 0, 0, 2);
    ASSERT_EQ(Grid().GetFoundWordCount(), 1);
    EXPECT_TRUE(backend->vibrations().empty());
    AudioManager::instance->SetVibrationState(true);
    Drag(1, 4, 3, 4);
    EXPECT_EQ(backend->vibrations().size(), 1u);
}

TEST_F(CustomBoard, NoTouchGoesToTheGridWhileADialogIsUp) {
    StartBoard();
    Down(CellPoint(0, 0));
    Move(CellPoint(0, 1));
    engine::GameObject& dialog = engine::GameObject::Create("SomeDialog");
    dialog.SetTag("Dialog");
    Move(CellPoint(0, 2));
    Up(CellPoint(0, 2));
    EXPECT_TRUE(RayGetCharInfo::instance->m_gameIsRunning) << "the lift was not seen";
    EXPECT_EQ(Grid().GetFoundWordCount(), 0);
    engine::Destroy(&dialog);
    Frames(1);
    // The next touch goes on with the same selection from the same start.
    Down(CellPoint(0, 2));
    Up(CellPoint(0, 2));
    EXPECT_EQ(Grid().GetFoundWordCount(), 1);
}

// A save file that keeps a found word in small letters (another writer's, or an older
// version's) resumes with the word found where the grid has it.
TEST_F(CustomBoard, AFoundWordSavedInSmallLettersResumesAsItsListWord) {
    StartBoard({u"cat"});
    ASSERT_TRUE(CharPart::instance && CharPart::instance->m_board);
    EXPECT_FALSE(Logged("dropped"));
    EXPECT_FALSE(Logged("map::at"));
    EXPECT_EQ(Grid().GetFoundWordCount(), 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(Cell(0, c).GetIsClicked()) << c;
    }
    engine::GameObject* strike =
        Find("GameCanvas/TitlePartNode/NormalTitlePart/WordList/CAT/Text/ImgLine");
    ASSERT_NE(strike, nullptr);
    EXPECT_TRUE(strike->activeInHierarchy());
    Drag(1, 4, 3, 4);
    ExpectTheLevelEndsAndPays();
}

// A save that cannot reach the disk (the temporary file's name taken by a folder) changes
// nothing in play: the selection is let go, the last word ends the level and pays, and the
// failure is logged once. The file keeps its last good board; the store keeps the found word.
TEST_F(CustomBoard, AFailingSaveFileLetsPlayGoOnToTheLevelsEnd) {
    StartBoard();
    const std::string before = SavedBoardText("Normal-Level1");
    ASSERT_FALSE(before.empty());
    const std::filesystem::path blocker =
        dir.path() / "data" / (std::string(JsonManager::kFileName) + ".tmp");
    ASSERT_TRUE(std::filesystem::create_directory(blocker));

    Drag(0, 0, 0, 2);
    EXPECT_EQ(Grid().GetFoundWordCount(), 1);
    const RayGetCharInfo& ray = *RayGetCharInfo::instance;
    EXPECT_FALSE(ray.m_gameIsRunning);
    EXPECT_TRUE(ray.m_linkWord.empty());
    EXPECT_TRUE(ray.m_clickedChars.empty());
    EXPECT_EQ(SavedBoardText("Normal-Level1"), before);
    EXPECT_TRUE(SavedBoard(Store(), "Normal-Level1").foundedWords.Contains(u"CAT"));

    Drag(1, 4, 3, 4);
    ExpectTheLevelEndsAndPays();
    EXPECT_FALSE(Logged("Update on"));
    const auto lines = log->lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) {
                                return line.text.find("could not be written") != std::string::npos;
                            }),
              1);
}

}  // namespace
