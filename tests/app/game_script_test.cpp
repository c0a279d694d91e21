// The game scene played through the wordsearch program with scripts: a Normal
// level on a board of the test's own, put in the save file before the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/text_codec.h"
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"
#include "tests/play/board_maker.h"
#include "tests/play/key_steps.h"

namespace {

using apptest::RunResult;
using WordGame::Board;

// A 6 x 5 board: CAT along the top row, DOG down the last column, the rest Q.
Board SampleBoard() {
    // CAT and DOG share no cell: DOG starts at row 1, below the free corner cell (0, 4). A test
    // can therefore find either word first and still see the other one unfound.
    Board board;
    board.rowCount = 6;
    board.colCount = 5;
    board.boardChars.assign(6, std::vector<char16_t>(5, u'Q'));
    board.boardStatus.assign(6, std::vector<int32_t>(5, 1));
    const std::u16string cat = u"CAT";
    const std::u16string dog = u"DOG";
    // One pass writes both words: i = 2 puts T at (0, 2) and G at (3, 4).
    for (int i = 0; i < 3; ++i) {
        board.boardChars[0][static_cast<std::size_t>(i)] = cat[static_cast<std::size_t>(i)];
        board.boardChars[static_cast<std::size_t>(1 + i)][4] = dog[static_cast<std::size_t>(i)];
    }
    board.wordList = {cat, dog};
    board.hintList = {0, 0};
    // Each placement is the word, its first cell as row and column, then the row step and the
    // column step. DOG starts at (1, 4) with steps 1 and 0, so its last letter is at (3, 4).
    board.wordPlacementList = {{cat, {0, 0}, 0, 1}, {dog, {1, 4}, 1, 0}};
    return board;
}

// Where the cells of an Easy grid lie on the canvas: 104 apart, the grid
// centred 60 below the middle.
std::string At(int row, int col) {
    // The constants fit 6 rows by 5 columns only: column 2 gives x = 0, and rows 0 and 5 give y =
    // 200 and -320, whose middle is -60. Cell (3, 4) becomes "208 -112".
    return std::to_string(104 * col - 208) + " " + std::to_string(200 - 104 * row);
}

// Ends its own line, so the next command can be appended directly. Drag(0, 0, 0, 2) gives "drag
// -208 200 0 200 10".
std::string Drag(int r0, int c0, int r1, int c1) {
    return "drag " + At(r0, c0) + " " + At(r1, c1) + " 10\n";
}

// Ends in a slash so that a word and the rest of its path can follow. It is a plain pointer, so a
// script that adds it to a literal needs a std::string further left in the sum.
constexpr const char* kList = "GameCanvas/TitlePartNode/NormalTitlePart/WordList/";

// Script lines that select every word of the board by keys, the cursor starting top left.
std::string KeyLines(const Board& board) {
    std::string lines;
    // One cursor serves the whole board: in the game it stays on the last letter of a word, so the
    // next word's keys count from there and not from the corner.
    WordGame::Position cursor;
    for (const auto& placement : board.wordPlacementList) {
        for (const std::string& key : KeysForWord(cursor, placement)) {
            lines += "key " + key + "\n";
        }
    }
    return lines;
}

// Text that is not JSON throws and fails the test. The result is a temporary, so a caller that
// indexes into it must copy the part it wants, not keep a reference.
nlohmann::ordered_json ContentAsset(const std::string& name) {
    return nlohmann::ordered_json::parse(
        enginetest::ReadFile(std::filesystem::path(WS_CONTENT_DIR) / name));
}

// GoogleTest builds a new fixture for each test, so no test sees another's save. Within a test the
// data folder stays between runs, which is what lets a second run resume the first.
class GameScriptTest : public ::testing::Test {
  protected:
    std::filesystem::path Data() const { return dir.path() / "data"; }
    std::filesystem::path Save() const { return Data() / "storage.json"; }

    // Replaces the whole save file with this single entry, so it belongs before a run. The folder
    // is made here because the program has not run yet. The entry may be any JSON value, even one
    // that is no board.
    void SaveBoard(const nlohmann::ordered_json& entry, const std::string& key = "Normal-Level1") {
        std::filesystem::create_directories(Data());
        nlohmann::ordered_json root = nlohmann::ordered_json::object();
        root[key] = entry;
        enginetest::WriteFile(Save(), root.dump());
    }
    RunResult Play(const std::string& script) {
        return PlayMode(script, {"--mode", "normal", "--level", "1"});
    }
    // The script lies beside the data folder, not in it, and is overwritten by each run.
    RunResult PlayMode(const std::string& script, std::vector<std::string> mode) {
        const auto file = dir.path() / "script.txt";
        enginetest::WriteFile(file, script);
        std::vector<std::string> args{"--headless", "--script", file.string(), "--data-dir",
                                      Data().string()};
        args.insert(args.end(), mode.begin(), mode.end());
        return apptest::RunProgram(dir.path(), std::move(args));
    }
    // Reads the file afresh at each call and throws if it does not parse.
    nlohmann::json Saved() const { return nlohmann::json::parse(enginetest::ReadFile(Save())); }

    enginetest::TempDir dir;
};

TEST_F(GameScriptTest, ALevelPlayedByDraggingItsWordsEndsInTheSettlement) {
    SaveBoard(SampleBoard().ToJson());
    const RunResult r = Play(std::string("frames 3\n") +
                             // a wrong word first: nothing is found
                             Drag(5, 0, 5, 3) + "expect " + kList + "CAT/Text/ImgLine inactive\n" +
                             // CAT forwards, struck in the list
                             Drag(0, 0, 0, 2) + "expect " + kList + "CAT/Text/ImgLine active\n" +
                             "expect " + kList + "DOG/Text/ImgLine inactive\n" +
                             // DOG read upwards
                             Drag(3, 4, 1, 4) + "expect " + kList + "DOG/Text/ImgLine active\n" +
                             "wait 1.5\ndump\nquit\n");
    // The exit status is all that carries the outcome of the script's expect lines back to the
    // test.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(Saved().contains("Normal-Level1")) << "a finished level is not resumed";
    engine::PrefStore prefs(Data());
    EXPECT_EQ(prefs.GetInt(ProgressKeys::kNormalCurrentLevel), 2);
    const auto dumps = apptest::Dumps(r.out);
    // Stops the test here, since dumps[0] on an empty list would be undefined.
    ASSERT_EQ(dumps.size(), 1u);
    int lines = 0;
    bool settlement = false;
    for (const auto& o : dumps[0]["objects"]) {
        const std::string path = o["path"];
        // The lines share one path, so they are counted by it; the exact comparison leaves out
        // their children.
        lines += path == "GameCanvas/GridArea/CharPart/LinkLinePart/LinkLine" ? 1 : 0;
        settlement |= path.find("AccountDialog") != std::string::npos && o.value("active", false);
    }
    EXPECT_EQ(lines, 3) << "two found words' lines and the current one";
    EXPECT_TRUE(settlement) << "the settlement opens a second after the last word";
}

// DOG is selected backwards: from T at (0, 2) two steps right and three down reach G at (3, 4),
// and two up end on D. Both Return and space are used to end a word.
TEST_F(GameScriptTest, ALevelPlayedByKeysAloneEndsInTheSettlement) {
    SaveBoard(SampleBoard().ToJson());
    // The cursor starts on the top-left cell: CAT from there, then DOG from its last letter.
    const RunResult r = Play(std::string("frames 3\n") +
                             "key Return\nkey Right\nkey Right\nkey space\n"
                             "expect " +
                             kList + "CAT/Text/ImgLine active\n" +
                             "key Right\nkey Right\nkey Down\nkey Down\nkey Down\n"
                             "key Return\nkey Up\nkey Up\nkey Return\n"
                             "expect " +
                             kList + "DOG/Text/ImgLine active\n" + "wait 1.5\ndump\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(Saved().contains("Normal-Level1"));
    engine::PrefStore prefs(Data());
    EXPECT_EQ(prefs.GetInt(ProgressKeys::kNormalCurrentLevel), 2);
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    bool settlement = false;
    for (const auto& o : dumps[0]["objects"]) {
        const std::string path = o["path"];
        settlement |= path.find("AccountDialog") != std::string::npos && o.value("active", false);
    }
    EXPECT_TRUE(settlement);
}

TEST_F(GameScriptTest, AThemeLevelPlayedByKeysAloneEndsInItsSettlement) {
    // The first Easy level's own words, one a row, resumed from the save file.
    const auto words =
        ContentAsset("Asset/ThemeItem.json")["EasyTheme"][0]["LevelList"][0]["wordList"];
    std::vector<PlacedWord> placed;
    // The width starts at 5 and grows to the longest word, counted in UTF-16 units rather than
    // UTF-8 bytes.
    int cols = 5;
    for (const auto& w : words) {
        const std::u16string word = WordGame::TextCodec::FromUtf8(w.get<std::string>());
        cols = std::max(cols, static_cast<int>(word.size()));
        // The size is read before the push, so the words take rows 0, 1, 2 and so on, each from
        // column 0.
        placed.push_back({word, static_cast<int>(placed.size()), 0, Board::Right});
    }
    const Board board = MakeBoard(std::max(6, static_cast<int>(placed.size())), cols, placed);
    // The arguments below name only the mode, so this key has to be that of the level the program
    // opens by itself. Otherwise the keys would be played on another board.
    SaveBoard(board.ToJson(), "Theme-DifficultyEasy-Theme1-Level1");
    const RunResult r = PlayMode("frames 3\n" + KeyLines(board) +
                                     "wait 8\n"
                                     "expect AccountDialog/DialogPart/ThemesFinish active\nquit\n",
                                 {"--mode", "theme"});
    ASSERT_EQ(r.status, 0) << r.err;
    engine::PrefStore prefs(Data());
    EXPECT_EQ(prefs.GetInt(ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 1)), 2);
}

TEST_F(GameScriptTest, AChallengePlayedByKeysAloneEndsInItsSettlement) {
    // The day's Medium board comes from the content: its words are played where they lie.
    Board board;
    // The board is stored as a string of JSON inside the JSON file, hence the second parse.
    board.FromJson(nlohmann::ordered_json::parse(
        ContentAsset("GameData/ChallengeData.json")["challengeList"][0]["sMedium"]
            .get<std::string>()));
    // With no placements the script would hold no key at all.
    ASSERT_FALSE(board.wordPlacementList.empty());
    const RunResult r = PlayMode("frames 3\n" + KeyLines(board) +
                                     "wait 2\n"
                                     "expect AccountDialog/DialogPart/ChallengeFinish active\n"
                                     "quit\n",
                                 {"--mode", "challenge", "--difficulty", "medium", "--level", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
}

TEST_F(GameScriptTest, ALevelLeftWithAWordFoundIsResumedInTheNextRun) {
    SaveBoard(SampleBoard().ToJson());
    // CAT is dragged from T to C, yet it is saved in its forward spelling. DOG stays unfound, so
    // the level is left unfinished and keeps its entry.
    RunResult r = Play("frames 3\n" + Drag(0, 2, 0, 0) + "quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // A missing entry reads as null here and fails the comparison instead of throwing.
    EXPECT_EQ(Saved()["Normal-Level1"]["foundWords"], nlohmann::json::array({"CAT"}));
    // Nothing is saved in between, so CAT can be struck before any drag only if the first run's
    // file was read. DOG alone then finishes the level.
    r = Play(std::string("frames 3\nexpect ") + kList + "CAT/Text/ImgLine active\nexpect " + kList +
             "DOG/Text/ImgLine inactive\n" + Drag(1, 4, 3, 4) + "wait 1.5\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(Saved().contains("Normal-Level1"));
}

TEST_F(GameScriptTest, ADamagedSavedBoardIsDroppedAndTheLevelPlaysFromItsContent) {
    // The text becomes a JSON string, so the file itself still parses and only this entry is no
    // board.
    SaveBoard("three letters and a dog");
    const RunResult r = Play(
        "frames 3\nexpect GameCanvas/GridArea/CharPart/Chars/Char_0_0 "
        "active\nexpect Managers/TemplateManager/UI inactive\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("saved board Normal-Level1 dropped"), std::string::npos) << r.err;
    // This also shows that the save file is still there and readable after the entry was dropped.
    EXPECT_FALSE(Saved().contains("Normal-Level1"));
}

}  // namespace
