// The game's screens played through the wordsearch program with scripts, on
// the built content: from home into each mode and back, the daily
// challenge's calendar, the theme map, the book, and the start-up services.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"

namespace {

using apptest::RunResult;
using nlohmann::json;

// Leads from the home screen to the theme map. It ends in a line break, so a test can append its
// next script line directly, and Locate can replay the very same steps to find positions that hold
// in the test's own run.
constexpr const char* kToMap = "frames 5\npress Canvas/Modes/BtTheme\nframes 40\n";
// The way to the map followed by three vertical drags of 800 units and 90 frames. Themes 15 and 16
// are located and tapped after this prefix. A position found after kToMap would not fit here,
// because the drags come between.
constexpr const char* kToMapEnd =
    "frames 5\npress Canvas/Modes/BtTheme\nframes 40\n"
    "drag 0 -300 0 500 10\ndrag 0 -300 0 500 10\ndrag 0 -300 0 500 10\nframes 90\n";
// Lacks the part's number, which the caller appends: kParts followed by "0/" is a path inside the
// first part.
constexpr const char* kParts = "Canvas/ThemeMap/ThemesContent/ThemesPart";

// A position in the coordinates a dump reports, which are also those the script's tap and drag
// lines take, so a located point goes back into a script unconverted. The default of (0, 0) is
// what a failed lookup returns.
struct Point {
    float x = 0;
    float y = 0;
};

// Gives each test a folder of its own, in which the program runs as a separate process. The data
// folder outlives a single run, so a second Play in the same test starts from what the first one
// saved. The usual order is Seed, then Locate, then Play, then PrefInt or PrefString.
class ScreensScriptTest : public ::testing::Test {
  protected:
    // Names the folder without creating it. Before the first Seed or Play it may not exist, which
    // is why Locate checks before it copies and why a test that writes a file there creates the
    // folder first.
    std::filesystem::path Data() const { return dir.path() / "data"; }

    // Opens the store on whatever is already saved, lets the caller set keys and writes it back
    // before returning. The program reads the preferences in another process, so nothing set here
    // would reach it without the Save. Call it before Locate too, since the probe run works on a
    // copy of this data.
    void Seed(const std::function<void(engine::PrefStore&)>& fill) {
        engine::PrefStore store(Data());
        fill(store);
        store.Save();
    }
    // Opens a new store on every call, so the value is the one the last run left on disk. A store
    // kept open across a Play would still hold the values from before that run.
    int PrefInt(const std::string& key) {
        engine::PrefStore store(Data());
        return store.GetInt(key);
    }
    std::string PrefString(const std::string& key) {
        engine::PrefStore store(Data());
        return store.GetString(key);
    }

    // Runs one script to its end and returns the exit status and both output streams. The script's
    // expect lines are checked inside the program, so a test learns of their failure through a
    // status other than 0. An empty `data` means the fixture's own folder; Locate passes its probe
    // folder instead.
    RunResult Play(const std::string& script, std::vector<std::string> extra = {},
                   const std::filesystem::path& data = {}) {
        // One file name serves all runs. That works because RunProgram waits for the program to
        // end before the next Play overwrites the script.
        const auto file = dir.path() / "script.txt";
        enginetest::WriteFile(file, script);
        // No shell takes part, so each entry reaches the program as one argument and paths need no
        // quoting. The options in `extra` follow these.
        std::vector<std::string> args = {"--headless", "--script", file.string(), "--data-dir",
                                         (data.empty() ? Data() : data).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return apptest::RunProgram(dir.path(), std::move(args));
    }

    // Where the n-th object at `path` lies after `prefix`, from a run on a
    // copy of the data folder (the runs are the same frame for frame).
    Point Locate(const std::string& prefix, const std::string& path, int nth = 0) {
        // Emptied first, because an earlier Locate in the same test left its own progress there
        // and the next probe would start from that instead of the test's data.
        const auto probe = dir.path() / "probe";
        std::filesystem::remove_all(probe);
        // A test that seeded nothing has no folder to copy yet. The probe then begins as a first
        // start, just as the real run will.
        if (std::filesystem::exists(Data())) {
            std::filesystem::copy(Data(), probe, std::filesystem::copy_options::recursive);
        }
        // The prefix must not quit by itself, as the dump comes after it. The status is checked
        // with EXPECT because gtest's ASSERT macros need a function that returns void.
        const RunResult r = Play(prefix + "dump\nquit\n", {}, probe);
        EXPECT_EQ(r.status, 0) << r.err;
        const auto dumps = apptest::Dumps(r.out);
        int seen = 0;
        if (!dumps.empty()) {
            for (const json& o : dumps.back()["objects"]) {
                // The counter moves only when the path matches, since && skips its right side
                // otherwise. With nth = 1 the first match compares 0 with 1 and counts on, and the
                // second compares 1 with 1 and is returned.
                if (o["path"] == path && seen++ == nth) {
                    return {o["x"].get<float>(), o["y"].get<float>()};
                }
            }
        }
        // Records the failure and lets the test go on with (0, 0), so later failures in the same
        // test may merely follow from this one.
        ADD_FAILURE() << "no object " << nth << " at " << path;
        return {};
    }
    static std::string Tap(Point p) {
        return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    // Theme t of the map, by its part and its place in it.
    static std::string ThemeEntry(int theme) {
        // Three themes share a part, and parts count from 0: theme 5 gives (5 - 1) / 3 = 1, theme
        // 15 gives 4 and theme 16 gives 5. The themes of one part have the same path, so this must
        // be paired with the place within the part when locating one.
        return kParts + std::to_string((theme - 1) / 3) + "/TableIamge/Theme";
    }
    // The zero-based place among the three: theme 15 has remainder 0 and is the last, 2; theme 16
    // has remainder 1 and is the first, 0; theme 5 has remainder 2 and sits at 1. The result is
    // the `nth` that Locate expects.
    static int ThemePosition(int theme) { return theme % 3 == 0 ? 2 : theme % 3 - 1; }

    // Holds the script, the captured output, the data folder and the probe copy side by side. The
    // last two being siblings keeps a probe from copying itself.
    enginetest::TempDir dir;
};

// A single run, so each return has to leave the home screen fit for the next mode. Coming back
// from an Infinite or Challenge level finds the difficulty dialog still open on its part, which is
// why the script closes it before it presses the Challenge button.
TEST_F(ScreensScriptTest, FromHomeIntoEveryModeAndBack) {
    const RunResult r = Play(R"(frames 5
expect Canvas/Modes active
press Canvas/Modes/BtNormal
frames 5
expect GameCanvas active
press GameCanvas/HeadNode/BtReturn
frames 5
expect Canvas/Modes active
press Canvas/Modes/BtTheme
frames 40
expect Canvas/ThemeMap active
press Canvas/HeadNode/BtReturn
frames 5
expect Canvas/Modes active
press Canvas/Modes/BtInfinite
frames 30
expect DifficultyDialog/Panel/InfinitePart active
expect DifficultyDialog/Panel/ChallengePart inactive
press DifficultyDialog/Panel/InfinitePart/BtEasy
frames 5
expect GameCanvas active
press GameCanvas/HeadNode/BtReturn
frames 30
expect Canvas/Modes active
expect DifficultyDialog/Panel/InfinitePart active
press DifficultyDialog/Panel/BtClose
frames 30
press Canvas/Modes/BtChallenge
frames 30
expect DifficultyDialog/Panel/ChallengePart active
press DifficultyDialog/Panel/ChallengePart/RowMedium/BtMedium
frames 5
expect GameCanvas active
press GameCanvas/HeadNode/BtReturn
frames 30
expect DifficultyDialog/Panel/ChallengePart active
quit
)");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScreensScriptTest, NormalLevelsFollowEachOtherFromTheHomeButton) {
    const json normal = json::parse(
        enginetest::ReadFile(std::filesystem::path(WS_CONTENT_DIR) / "GameData/NormalData.json"));
    // Used both as the start of the played script and as the prefix for locating cells, so the
    // cells are measured after the same 60 frames that precede the first drag.
    const std::string enter = "frames 5\npress Canvas/Modes/BtNormal\nframes 60\n";
    // Each word of level 1 dragged from its first cell to its last, the cells
    // where the game scene shows them.
    const json board = json::parse(normal["NormalList"][0]["sJson"].get<std::string>());
    std::string script = enter;
    for (const json& w : board["wordPlacements"]) {
        const int length = static_cast<int>(w["word"].get<std::string>().size());
        const int row = w["row"], col = w["col"], h = w["h"], v = w["v"];
        // Each call is a complete run of the program, two for each word. The probe never plays the
        // earlier drags, so this relies on the cells staying in place while words are found.
        const auto cell = [&](int r, int c) {
            return Locate(enter, "GameCanvas/GridArea/CharPart/Chars/Char_" + std::to_string(r) +
                                     "_" + std::to_string(c));
        };
        const Point from = cell(row, col);
        // The steps v and h move the row and the column, and a word of n letters has n - 1 steps.
        // Three letters from row 0, column 0 with h = 1 and v = 0 end at row 0, column 2.
        const Point to = cell(row + v * (length - 1), col + h * (length - 1));
        script += "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                  std::to_string(to.x) + " " + std::to_string(to.y) + " 8\nframes 10\n";
    }
    // Level 2 is checked twice: after the settlement's next button, and again after going home and
    // pressing the Normal button, which must resume there and not at level 1.
    const RunResult r = Play(script +
                             "expect GameCanvas/HeadNode/LevelBg/Text text Level 1\n"
                             "wait 3\npress AccountDialog/DialogPart/LevelFinish/BtNext\n"
                             "frames 60\nexpect GameCanvas/HeadNode/LevelBg/Text text Level 2\n"
                             "press GameCanvas/HeadNode/BtReturn\nframes 5\n"
                             "press Canvas/Modes/BtNormal\nframes 30\n"
                             "expect GameCanvas/HeadNode/LevelBg/Text text Level 2\nquit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt(ProgressKeys::kNormalCurrentLevel), 2);
}

// Home and map use the same Canvas/HeadNode path, so it is the buttons' active state that tells
// the two head bars apart: settings and statistics at home, return on the map.
TEST_F(ScreensScriptTest, TheHomeHeadBarOpensTheSettingsAndTheStatisticsAndTheMapsLeadsBackHome) {
    // The theme progress's book button leads to the map as well.
    const RunResult r = Play(R"(frames 5
expect Canvas/HeadNode/BtSetting active
expect Canvas/HeadNode/BtReturn inactive
press Canvas/HeadNode/BtSetting
frames 30
expect SettingDialog/Panel active
press SettingDialog/Panel/BtClose
frames 30
press Canvas/HeadNode/BtStatistics
frames 30
expect StatisticsDialog/Panel/Levels/Normal/Easy text 0
back
frames 30
press Canvas/Modes/BtTheme
frames 40
expect Canvas/HeadNode/BtReturn active
expect Canvas/HeadNode/BtSetting inactive
expect Canvas/HeadNode/BtStatistics inactive
press Canvas/HeadNode/BtReturn
frames 5
expect Canvas/Modes active
press Canvas/ThemeProgress/Badge
frames 40
expect Canvas/DifficultyBar active
quit
)");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScreensScriptTest, TheGameSceneOpensTheSettingsBesideItsReturnButton) {
    // Both buttons of the game's head bar take their own taps: the settings
    // open over the level, the return key closes them, and the return button
    // still leads home.
    const RunResult r = Play(R"(frames 5
press Canvas/Modes/BtNormal
frames 30
expect GameCanvas/HeadNode/BtReturn active
expect GameCanvas/HeadNode/BtSetting active
expect GameCanvas/HeadNode/BtStatistics inactive
press GameCanvas/HeadNode/BtSetting
frames 30
expect SettingDialog/Panel active
press SettingDialog/Panel/MusicButton
back
frames 30
expect GameCanvas/HeadNode/LevelBg/Text text Level 1
press GameCanvas/HeadNode/BtReturn
frames 5
expect Canvas/Modes active
quit
)");
    EXPECT_EQ(r.status, 0) << r.err;
    // One press from a fresh data folder turns the music off. This shows that the tap reached the
    // dialog and not the level beneath it.
    EXPECT_EQ(PrefInt("musiccurrentstate"), 0);
}

TEST_F(ScreensScriptTest, TheHeadBarIsRightInTheFirstFrameOfEachScene) {
    // A fresh start would show level 1, so seeding level 2 reveals a head bar that is first drawn
    // with a default and corrected a frame later.
    Seed([](engine::PrefStore& s) {
        s.SetInt(ProgressKeys::kNormalCurrentLevel, 2);
        s.SetInt(ProgressKeys::GoodCount(GoodsType::Coin), 345);
    });
    // A dump in the first frame of the home screen, a Normal level and the
    // theme map: what each scene's first picture shows.
    const RunResult r = Play(
        "frames 1\ndump\npress Canvas/Modes/BtNormal\nframes 1\ndump\n"
        "press GameCanvas/HeadNode/BtReturn\nframes 1\npress Canvas/Modes/BtTheme\nframes 1\n"
        "dump\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    // One expected head bar for each dump. `head` is the path prefix, which differs because the
    // game scene has its own canvas.
    struct Want {
        const char* scene;
        const char* head;
        bool back;      // the return button shown
        bool settings;  // the setting button shown
        bool level;
    };
    // In the order in which the script dumps the scenes; the loop pairs the two lists by index,
    // which the check for exactly three dumps makes valid.
    const Want wants[] = {{"HomeScene", "Canvas/HeadNode/", false, true, false},
                          {"GameScene", "GameCanvas/HeadNode/", true, true, true},
                          {"ThemeScene", "Canvas/HeadNode/", true, false, false}};
    for (size_t i = 0; i < dumps.size(); ++i) {
        const Want& want = wants[i];
        SCOPED_TRACE(want.scene);
        ASSERT_EQ(dumps[i]["scene"], want.scene);
        // Treats an object that is missing and one that is there but inactive alike, as null:
        // neither is seen by the player. The pointer leads into `dumps`, so it lasts as long as
        // that vector is unchanged.
        const auto active = [&](const std::string& path) -> const json* {
            const json* o = apptest::DumpedObject(dumps[i], want.head + path);
            return o != nullptr && o->value("active", false) ? o : nullptr;
        };
        const json* gold = active("CoinBg/Text");
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ((*gold)["text"], "345");
        const json* back = active("BtReturn");
        const json* settings = active("BtSetting");
        EXPECT_EQ(back != nullptr, want.back);
        EXPECT_EQ(settings != nullptr, want.settings);
        // Of the three scenes only the game scene shows both buttons. Two buttons at the same
        // place would both count as active, so their distance is checked as well.
        if (back != nullptr && settings != nullptr) {
            EXPECT_GT(std::abs((*settings)["x"].get<float>() - (*back)["x"].get<float>()), 40)
                << "the setting button stands beside the return button";
        }
        const json* level = active("LevelBg/Text");
        ASSERT_EQ(level != nullptr, want.level);
        if (level != nullptr) {
            EXPECT_EQ((*level)["text"], "Level 2");
        }
    }
}

TEST_F(ScreensScriptTest, TheChallengeCountdownLocksAndTheDayChangesAtMidnightInTheOpenDialog) {
    // The clock starts 30 seconds before midnight. The waits of 10 and 21 seconds add up to more
    // than that, so the dump falls just after the day has changed, with the dialog never closed in
    // between. The press on BtPro before it must leave the home screen standing.
    const RunResult r = Play(R"(press Canvas/Modes/BtChallenge
frames 30
expect DifficultyDialog/Panel/ChallengePart/Timer/ChallengeTimeText text New puzzles in: 00:00:30
wait 10
expect DifficultyDialog/Panel/ChallengePart/Timer/ChallengeTimeText text New puzzles in: 00:00:20
expect DifficultyDialog/Panel/ChallengePart/RowHard/BtHard/Lock active
expect DifficultyDialog/Panel/ChallengePart/RowHard/BtHard/Lock/Text text Normal level 20
expect DifficultyDialog/Panel/ChallengePart/RowEasy inactive
press DifficultyDialog/Panel/ChallengePart/RowPro/BtPro
frames 5
expect Canvas/Modes active
wait 21
dump
press DifficultyDialog/Panel/BtClose
frames 30
press Canvas/Modes/BtNormal
frames 5
press GameCanvas/HeadNode/BtReturn
frames 5
quit
)",
                             {"--clock", "2027-01-01T23:59:30"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Past midnight the open dialog counts to the next one.
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const json* timer = apptest::DumpedObject(
        dumps[0], "DifficultyDialog/Panel/ChallengePart/Timer/ChallengeTimeText");
    ASSERT_NE(timer, nullptr);
    // The last digit is left open: the text may read 23:59:50 to 23:59:59, which covers the first
    // ten seconds of the new day.
    EXPECT_TRUE((*timer)["text"].get<std::string>().starts_with("New puzzles in: 23:59:5"))
        << (*timer)["text"];
    // The first start ever rolled over to puzzle 1 on the first day; the open
    // dialog rolled over again at midnight, and the home scene entered again
    // later found the day already new.
    EXPECT_EQ(PrefInt(ProgressKeys::kChallengeIndex), 2);
    EXPECT_EQ(PrefString(ProgressKeys::kChallengePlayDay), "2027-01-02T00:00:00");
}

TEST_F(ScreensScriptTest, TheDayChangesOncePerCalendarDayAndNotWhenTheClockGoesBack) {
    struct Run {
        const char* clock;
        int index;
    };
    // The order matters, since all four runs share one data folder. The first start makes the
    // index 1, a later hour of that day and a clock set back a day leave it, and five seconds into
    // the next day it becomes 2.
    const Run runs[] = {{"2027-03-10T08:00:00", 1},
                        {"2027-03-10T22:30:00", 1},
                        {"2027-03-09T12:00:00", 1},
                        {"2027-03-11T00:00:05", 2}};
    for (const Run& run : runs) {
        const RunResult r = Play("frames 3\nquit\n", {"--clock", run.clock});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(PrefInt(ProgressKeys::kChallengeIndex), run.index) << run.clock;
    }
    // The stored day has its time of day cut off: the last run began at 00:00:05 and midnight is
    // what is kept.
    EXPECT_EQ(PrefString(ProgressKeys::kChallengePlayDay), "2027-03-11T00:00:00");
}

// --mode challenge plays the puzzle that the home screen's Challenge button offers the same
// day: on a fresh data folder (whose first home start would roll the day over again) and on a
// later day than the last visit home.
TEST_F(ScreensScriptTest, ModeChallengePlaysThePuzzleTheHomeScreenOffersThatDay) {
    // Yields an empty string when there is no dump, no such object or no text in it. The caller
    // therefore asserts that the first title is not empty; otherwise two failed lookups would
    // compare as equal.
    const auto text = [](const RunResult& r, const std::string& path) {
        const auto dumps = apptest::Dumps(r.out);
        const json* o = dumps.empty() ? nullptr : apptest::DumpedObject(dumps.back(), path);
        return o != nullptr && o->contains("text") ? (*o)["text"].get<std::string>() : "";
    };
    std::vector<std::string> titles;
    for (const char* clock : {"2027-03-10T08:00:00", "2027-03-12T09:00:00"}) {
        SCOPED_TRACE(clock);
        // The direct start comes before the visit home on the same data, so it is the one that
        // must begin the day. The home run then has to show the same puzzle without moving on to
        // another.
        const RunResult played =
            Play("frames 10\ndump\nquit\n", {"--mode", "challenge", "--clock", clock});
        ASSERT_EQ(played.status, 0) << played.err;
        const std::string title = text(played, "GameCanvas/TitlePartNode/NormalTitlePart/Title");
        ASSERT_FALSE(title.empty());
        const RunResult home =
            Play("frames 5\npress Canvas/Modes/BtChallenge\nframes 30\ndump\nquit\n",
                 {"--clock", clock});
        ASSERT_EQ(home.status, 0) << home.err;
        EXPECT_EQ(text(home, "DifficultyDialog/Panel/ChallengePart/ChallengeThemeText"), title);
        titles.push_back(title);
    }
    EXPECT_NE(titles[0], titles[1]) << "a later day has the next puzzle";
    // Four runs on two days: the index has moved once a day, not once a run.
    EXPECT_EQ(PrefInt(ProgressKeys::kChallengeIndex), 2);
}

TEST_F(ScreensScriptTest, ABadClockIsACommandLineMistake) {
    // Well formed but no real date, since February 2027 has 28 days. The clock must be checked
    // against the calendar and not just for its shape.
    const RunResult r = Play("quit\n", {"--clock", "2027-02-30T10:00:00"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--clock"), std::string::npos);
}

TEST_F(ScreensScriptTest, AThemeIsChosenOnTheMapPlayedAndTheGameReturnsToTheMap) {
    // The place 1 is the second theme of the first part. Its path is shared with the neighbours,
    // so it is tapped by position instead of pressed by path.
    const Point theme2 = Locate(kToMap, ThemeEntry(2), 1);
    const std::string row =
        std::string(kParts) + "0/TableIamge/TableClothLevels/ClothBottom/RowWindow/LevelContent/";
    const RunResult r = Play(std::string(kToMap) + Tap(theme2) + "frames 60\npress " + row +
                             "Level1\nframes 10\nexpect GameCanvas active\n"
                             "press GameCanvas/HeadNode/BtReturn\nframes 40\n"
                             "expect Canvas/ThemeMap active\ndump\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Back on the map, theme 2 is the one opened: its light carries the marker.
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_FALSE(dumps.empty());
    const json* marker = nullptr;
    for (const json& o : dumps.back()["objects"]) {
        // Other lights have an object at the same path ending, so the active one is picked out.
        // Its x is then compared with the point that was tapped.
        if (o["path"].get<std::string>().ends_with("/LightImage/ThemeLz") &&
            o.value("active", false)) {
            marker = &o;
        }
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR((*marker)["x"].get<float>(), theme2.x, 1);
}

TEST_F(ScreensScriptTest, AClosedThemeOfFiveToFourteenIgnoresPresses) {
    // Theme 5 is in the second part, at place 1. With nothing seeded it is closed, so after the
    // tap the first part's levels must still be the ones laid open.
    const Point theme5 = Locate(kToMap, ThemeEntry(5), ThemePosition(5));
    const RunResult r = Play(std::string(kToMap) + Tap(theme5) + "frames 60\n" + "expect " +
                             kParts + "0/TableIamge/TableClothLevels active\nquit\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScreensScriptTest, ThemeFifteenIsRefusedWithTooLittleGoldAndBoughtWithEnough) {
    const std::string state = ProgressKeys::ThemeState(LevelDifficulty::Easy, 15);
    const std::string gold = ProgressKeys::GoodCount(GoodsType::Coin);
    // Less than the price of 200 that the dialog shows. The seeding precedes Locate so that the
    // probe opens the map with the same data as the real run.
    Seed([&](engine::PrefStore& s) { s.SetInt(gold, 150); });
    const Point theme15 = Locate(kToMapEnd, ThemeEntry(15), ThemePosition(15));
    // Played twice unchanged, so the gold in the store is what makes the two outcomes differ.
    const std::string open = std::string(kToMapEnd) + Tap(theme15) + "frames 40\n" +
                             "expect UnlockTheme/Panel/BtBuy/Text text x200\n" +
                             "press UnlockTheme/Panel/BtBuy\nframes 40\n";
    // After a refused purchase the dialog stays open, the gold is untouched and the theme's state
    // remains 0.
    RunResult r = Play(open + "expect UnlockTheme/Panel active\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt(gold), 150);
    EXPECT_EQ(PrefInt(state), 0);

    // Sets just the gold, leaving what the refused run saved. The purchase then takes 200 of the
    // 250, so 50 must remain, and the state turns to 1.
    Seed([&](engine::PrefStore& s) { s.SetInt(gold, 250); });
    r = Play(open + "quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt(gold), 50);
    EXPECT_EQ(PrefInt(state), 1);
}

TEST_F(ScreensScriptTest, AThemeIsUnlockedByWatchingTheVideoToItsEnd) {
    const std::string state = ProgressKeys::ThemeState(LevelDifficulty::Easy, 16);
    const Point theme16 = Locate(kToMapEnd, ThemeEntry(16), ThemePosition(16));
    // The wait of 2.5 seconds has to outlast the video at the short pacing, because the theme is
    // earned by watching to the end. No gold is seeded, and the state reached is the same 1 that a
    // purchase writes.
    const RunResult r = Play(std::string(kToMapEnd) + Tap(theme16) + "frames 40\n" +
                                 "press UnlockTheme/Panel/BtVideo\nframes 30\n"
                                 "expect HouseVideo active\nwait 2.5\npress HouseVideo/BtClose\n"
                                 "frames 40\nquit\n",
                             {"--ad-pacing", "short"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt(state), 1);
}

// Medium pressed three frames after Easy's bought theme 15: once theme 15's
// part is open the map turns to Medium's theme 1, whose first level the row
// then starts; Medium's theme 15 stays closed and unplayed.
TEST_F(ScreensScriptTest, ADifficultyPressedWhileAThemeOpensOpensThatDifficultysFirstTheme) {
    // The state a purchase leaves behind, so the tap on theme 15 opens its part instead of the
    // unlock dialog.
    Seed([&](engine::PrefStore& s) {
        s.SetInt(ProgressKeys::ThemeState(LevelDifficulty::Easy, 15), 1);
    });
    const Point theme15 = Locate(kToMapEnd, ThemeEntry(15), ThemePosition(15));
    // This row is in part 0, where Medium's theme 1 lies, while Easy's theme 15 belongs to part 4.
    // A map that stayed on theme 15 would fail the expect line.
    const std::string row =
        std::string(kParts) + "0/TableIamge/TableClothLevels/ClothBottom/RowWindow/LevelContent/";
    const RunResult r = Play(std::string(kToMapEnd) + Tap(theme15) +
                             "frames 3\npress Canvas/DifficultyBar/BtMedium\nframes 90\n" +
                             "expect " + row + "Level1 active\npress " + row +
                             "Level1\nframes 10\nexpect GameCanvas active\ndump\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const json themes = json::parse(
        enginetest::ReadFile(std::filesystem::path(WS_CONTENT_DIR) / "Asset/ThemeItem.json"));
    const std::string first = themes["MediumTheme"][0]["themeName"];
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_FALSE(dumps.empty());
    const json* title =
        apptest::DumpedObject(dumps.back(), "GameCanvas/TitlePartNode/ThemeTitlePart/Title");
    ASSERT_NE(title, nullptr);
    // Easy's first theme uses the same row path, so the path alone does not prove the difficulty.
    // The title in the level does, and it is compared by its start because more text may follow
    // the name.
    EXPECT_TRUE((*title)["text"].get<std::string>().starts_with(first)) << (*title)["text"];
    EXPECT_EQ(PrefInt(ProgressKeys::ThemeState(LevelDifficulty::Medium, 15)), 0);
}

TEST_F(ScreensScriptTest, AGeneratedBoardIsOnTheGridAtTheSameFrameOfEveryRun) {
    // A Theme level's board comes from the generator's worker thread; the
    // script's frames wait for it, however busy the machine is.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Two frames leave no slack for a board that arrives late: without the wait for the
        // worker, the count of cells below could differ between runs.
        const RunResult r = Play("frames 2\ndump\nquit\n", {"--mode", "theme"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto dumps = apptest::Dumps(r.out);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["frame"], 2);
        int cells = 0;
        for (const json& o : dumps[0]["objects"]) {
            const std::string path = o["path"];
            // Adds 1 for an object that passes all three tests and 0 otherwise. Paths ending in
            // /Text are skipped so that a cell and its letter do not count twice.
            cells += path.starts_with("GameCanvas/GridArea/CharPart/Chars/Char_") &&
                     !path.ends_with("/Text") && o.value("active", false);
        }
        EXPECT_EQ(cells, 30) << "an Easy board of 6 x 5 letters";
    }
}

TEST_F(ScreensScriptTest, AChestIsTakenFromTheMapAndALevelIsPlayedAgain) {
    // Theme 1 has 21 levels: chests at 7, 14 and 21; level 8 is next.
    const std::string chest = ProgressKeys::Treasure(LevelDifficulty::Easy, 1, 0);
    const std::string gold = ProgressKeys::GoodCount(GoodsType::Coin);
    // Progress 8 means that levels 1 to 7 are done, which makes chest 0, the one at level 7, ready
    // to take. The goods start at 0, so whatever the chest gives shows up as a sum above 0.
    Seed([&](engine::PrefStore& s) {
        s.SetInt(ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 1), 8);
        s.SetInt(gold, 0);
        for (GoodsType t : {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic}) {
            s.SetInt(ProgressKeys::GoodCount(t), 0);
        }
    });
    const std::string row =
        std::string(kParts) + "0/TableIamge/TableClothLevels/ClothBottom/RowWindow/LevelContent/";
    const RunResult r =
        Play(std::string(kToMap) + "press " + row + "Treasure0\nframes 40\n" +
             "press RewardDialog/Panel/BtOK\nframes 40\n" + "press " + row +
             "Level5\nframes 10\nexpect GameCanvas active\nframes 120\ndump\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt(chest), 1);
    // Coins and the three other goods are added together, so the test holds whichever of them the
    // chest contains.
    int goods = PrefInt(gold);
    for (GoodsType t : {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic}) {
        goods += PrefInt(ProgressKeys::GoodCount(t));
    }
    EXPECT_GT(goods, 0) << "the chest gave nothing";
    // Level 5 is played again: its sentence stands over the grid.
    const json themes = json::parse(
        enginetest::ReadFile(std::filesystem::path(WS_CONTENT_DIR) / "Asset/ThemeItem.json"));
    // The list counts from 0, so level 5 is entry 4 of the first Easy theme.
    const std::string sentence = themes["EasyTheme"][0]["LevelList"][4]["sentence"];
    // The sentence's words are looked for one to a text object, so its first word is enough. In a
    // sentence without a space, find gives npos and substr keeps the whole of it.
    const std::string firstWord = sentence.substr(0, sentence.find(' '));
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_FALSE(dumps.empty());
    bool shown = false;
    for (const json& o : dumps.back()["objects"]) {
        shown = shown || (o.value("active", false) && o.value("text", "") == firstWord);
    }
    EXPECT_TRUE(shown) << "no \"" << firstWord << "\" over the grid";
    // Opening an earlier level again must not pull the progress back from 8 to 5.
    EXPECT_EQ(PrefInt(ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 1)), 8);
}

TEST_F(ScreensScriptTest, TheBookListsTheCollectedSentencesFirst) {
    // The first book theme's second and fourth sentences, collected.
    const json book = json::parse(
        enginetest::ReadFile(std::filesystem::path(WS_CONTENT_DIR) / "Asset/SentenceItem.json"));
    const json& theme = book["SentenceList"][0];
    const std::string name = theme["themeName"];
    // The marks for single sentences and the theme's count are separate keys, so both are set and
    // must agree: two sentences, at indexes 1 and 3, and a count of 2.
    Seed([&](engine::PrefStore& s) {
        for (int i : {1, 3}) {
            s.SetInt(ProgressKeys::SentenceComplete(theme["LevelList"][i]["sentenceID"]), 1);
        }
        s.SetInt(ProgressKeys::SentenceCount(name), 2);
    });
    // The map opens on the first Easy theme, the first of the book: the book
    // opens on its page.
    const RunResult page = Play(std::string(kToMap) +
                                "press Canvas/DifficultyBar/BtBook\nframes 40\n"
                                "expect BookDialog/Panel/SentencePanel/BtToTheme/TextThemeName "
                                "text " +
                                name + "\ndump\nquit\n");
    ASSERT_EQ(page.status, 0) << page.err;
    const auto pageDumps = apptest::Dumps(page.out);
    ASSERT_FALSE(pageDumps.empty());
    // Collects the names in the order the dump lists them, which the checks below take as the
    // order of the list in the book.
    std::vector<std::string> names;
    for (const json& o : pageDumps.back()["objects"]) {
        const std::string path = o["path"];
        if (o.value("active", false) &&
            path.starts_with("BookDialog/Panel/SentencePanel/List/Content/") &&
            path.ends_with("/TextName")) {
            names.push_back(o["text"]);
        }
    }
    ASSERT_GE(names.size(), 3u);
    const auto title = [&](int i) { return theme["LevelList"][i]["titleName"].get<std::string>(); };
    // The collected sentences come first in their own order, 1 then 3, and after them the first
    // one not collected, 0. The titles are searched for within the text, as a line may hold more
    // than the title.
    EXPECT_NE(names[0].find(title(1)), std::string::npos) << names[0];
    EXPECT_NE(names[1].find(title(3)), std::string::npos) << names[1];
    EXPECT_NE(names[2].find(title(0)), std::string::npos) << names[2];
}

TEST_F(ScreensScriptTest, TheServicesWriteTheirStartUpEventsAndNoKeyReachesAnyLog) {
    const std::string keys[] = {"K7Q2M9X4B1Z8R5T3W6YP", "aB3dE5fG7hJ9kL2mN4pQ6r",
                                "org.example.wordsearch", "4815162342"};
    // Nothing has run or been seeded yet, so the folder must be made before services.json can be
    // written into it. The file has to be in place before Play because the services start with the
    // program.
    std::filesystem::create_directories(Data());
    enginetest::WriteFile(Data() / "services.json", json{{"analyticsApiKey", keys[0]},
                                                         {"attributionDevKey", keys[1]},
                                                         {"appStoreId", keys[2]},
                                                         {"socialAppId", keys[3]}}
                                                        .dump());
    const RunResult r = Play("frames 5\npress Canvas/Modes/BtTheme\nframes 20\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string events = enginetest::ReadFile(Data() / "events.log");
    // The quotation marks are part of the search, so the service's own name must appear as a
    // complete JSON string and not as the beginning of a longer one.
    for (const char* service : {"\"analytics\"", "\"attribution\"", "\"social\""}) {
        EXPECT_NE(events.find(service), std::string::npos) << service;
    }
    // Shows that the program did log to its error stream in this run. Without that, finding no key
    // in it would prove little.
    EXPECT_NE(r.err.find("AgentVersion: "), std::string::npos);
    for (const std::string& key : keys) {
        EXPECT_EQ(events.find(key), std::string::npos) << key;
        EXPECT_EQ(r.err.find(key), std::string::npos) << key;
        EXPECT_EQ(r.out.find(key), std::string::npos) << key;
    }
}

// ------------------------------------------------------------ settlement

// Normal level 1 saved with CAT found and DOG still to find, down the last
// column of a 6 x 5 board.
void SaveOneWordLeft(const std::filesystem::path& data) {
    // The letters must agree with the placements further down, since the test drags along the
    // cells that DOG is said to occupy.
    json chars = json::array();
    for (int r = 0; r < 6; ++r) {
        json row = json::array();
        for (int c = 0; c < 5; ++c) {
            std::string letter = "Q";
            if (r == 0 && c < 3) {
                letter = std::string(1, "CAT"[c]);
            } else if (c == 4 && r >= 1 && r <= 3) {
                // Column 4 in rows 1 to 3: row 1 takes index 0, the D, and row 3 takes index 2,
                // the G. This matches the placement at row 1, column 4 with h = 0 and v = 1.
                letter = std::string(1, "DOG"[r - 1]);
            }
            row.push_back(letter);
        }
        chars.push_back(row);
    }
    const json board = {{"rows", 6},
                        {"cols", 5},
                        {"words", {"CAT", "DOG"}},
                        {"hints", {0, 0}},
                        {"boardCharacters", chars},
                        {"boardStatus", json::array({{1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1}})},
                        {"wordPlacements",
                         {{{"word", "CAT"}, {"row", 0}, {"col", 0}, {"h", 1}, {"v", 0}},
                          {{"word", "DOG"}, {"row", 1}, {"col", 4}, {"h", 0}, {"v", 1}}}},
                        {"foundWords", {"CAT"}}};
    std::filesystem::create_directories(data);
    // The key names the mode and level that the test then starts with --mode normal --level 1. The
    // program takes up this board, with one word to go, in place of a new one.
    enginetest::WriteFile(data / "storage.json", json{{"Normal-Level1", board}}.dump());
}

TEST_F(ScreensScriptTest, AFinishedLevelPaysItsSettlementOnceAndNextPlaysTheFollowingLevel) {
    Seed([](engine::PrefStore& s) { s.SetInt(ProgressKeys::GoodCount(GoodsType::Coin), 500); });
    SaveOneWordLeft(Data());
    const std::vector<std::string> normal = {"--mode", "normal", "--level", "1"};
    const std::string tiles = "GameCanvas/GridArea/CharPart/Tiles/";
    const std::string panel = "AccountDialog/DialogPart/LevelFinish/";
    // Differs from the fixture's Locate in passing the options that start directly in the level.
    // It copies the data folder without a check, because the seeding and the saved board have
    // already created it.
    const auto locate = [&](const std::string& tile) {
        const auto probe = dir.path() / "probe";
        std::filesystem::remove_all(probe);
        std::filesystem::copy(Data(), probe, std::filesystem::copy_options::recursive);
        const RunResult r = Play("frames 5\ndump\nquit\n", normal, probe);
        const auto dumps = apptest::Dumps(r.out);
        const json* o = dumps.empty() ? nullptr : apptest::DumpedObject(dumps.back(), tiles + tile);
        return o != nullptr ? Point{(*o)["x"].get<float>(), (*o)["y"].get<float>()} : Point{};
    };
    // Tile names hold the row and then the column, so these are the D and the G, the two ends of
    // the word still to be found.
    const Point d = locate("Tile_1_4");
    const Point g = locate("Tile_3_4");
    // The drag finishes the level. The first dump catches the settlement on screen, and the second
    // is taken five frames after the next button, when the following level is up.
    const RunResult r = Play("frames 5\ndrag " + std::to_string(d.x) + " " + std::to_string(d.y) +
                                 " " + std::to_string(g.x) + " " + std::to_string(g.y) +
                                 "\nwait 4\n"
                                 "expect " +
                                 panel +
                                 "LevelText text Level 1\n"
                                 "expect " +
                                 panel +
                                 "BtNext text Level 2\n"
                                 "dump\n"
                                 "press " +
                                 panel +
                                 "BtNext\n"
                                 "frames 5\n"
                                 "expect GameCanvas/GridArea/CharPart active\n"
                                 "dump\nquit\n",
                             normal);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    const json* gold = apptest::DumpedObject(dumps[0], panel + "GoldCard/GoldText");
    ASSERT_NE(gold, nullptr);
    // The amount follows a mark of two characters, which is cut off before the conversion.
    const int shown = std::stoi((*gold)["text"].get<std::string>().substr(2));
    EXPECT_GT(shown, 0);
    // The settlement must be gone from the second dump altogether; an inactive one left behind
    // would still be found here.
    EXPECT_EQ(apptest::DumpedObject(dumps[1], panel + "GoldCard/GoldText"), nullptr);
    // The gold rises by exactly the amount shown. A second payment on pressing the next button
    // would make it 500 plus twice that amount.
    EXPECT_EQ(PrefInt(ProgressKeys::GoodCount(GoodsType::Coin)), 500 + shown);
    EXPECT_EQ(PrefInt(ProgressKeys::kNormalCurrentLevel), 2);
}

TEST_F(ScreensScriptTest, TheSettingsSwitchesLastIntoTheNextRun) {
    // The home screen's head bar has the setting button.
    const std::vector<std::string> normal;
    const std::string open = "frames 5\npress Canvas/HeadNode/BtSetting\nwait 0.5\n";
    // Presses each switch once. Both end at 0, so both began switched on.
    RunResult r = Play(open +
                           "press SettingDialog/Panel/MusicButton\n"
                           "press SettingDialog/Panel/EffectButton\n"
                           "press SettingDialog/Panel/BtClose\nwait 0.5\nquit\n",
                       normal);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PrefInt("musiccurrentstate"), 0);
    EXPECT_EQ(PrefInt("effectcurrentstate"), 0);

    // A new process on the same data folder that opens the dialog but touches no switch, so the
    // off pictures can only come from the saved values.
    r = Play(open + "dump\nquit\n", normal);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = apptest::Dumps(r.out);
    ASSERT_FALSE(dumps.empty());
    for (const char* button : {"MusicButton", "EffectButton"}) {
        const json* o =
            apptest::DumpedObject(dumps.back(), std::string("SettingDialog/Panel/") + button);
        ASSERT_NE(o, nullptr) << button;
        EXPECT_EQ((*o)["sprite"], "switch/off") << button;
    }
}

}  // namespace
