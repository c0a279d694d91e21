/*
 * Each test here plays a short text script, or a bare command line, through the game program in
 * its own process, then judges the exit status, the error text and the JSON dumps printed on
 * standard output. The fixture's helpers write the script into a temporary directory, build the
 * arguments and hand them to one launcher. That directory also holds the program's data, so runs
 * within one test share saved state, and their order can matter. Status 0 means the script played
 * through, 1 that an expectation failed, and 2 that the script or the command line was wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"

namespace {

using enginetest::ReadFile;
using enginetest::TempDir;

using apptest::RunResult;

// Runs the game binary with a script (and extra arguments), without a shell.
class ScriptRunTest : public ::testing::Test {
  protected:
    // The demo scene unless extra names a scene of its own.
    RunResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        // Every run in a test writes its script to this same path, so runs must follow one another
        // and not overlap.
        const auto scriptFile = dir.path() / "script.txt";
        enginetest::WriteFile(scriptFile, script);
        std::vector<std::string> args = {"--headless", "--script", scriptFile.string(),
                                         "--data-dir", (dir.path() / "data").string()};
        // Looks for the option itself, not its value. With no extra arguments the demo scene is
        // put in front; with {"--scene", "DemoSecondScene"} the list goes through unchanged, so
        // the program never gets two scenes.
        if (std::find(extra.begin(), extra.end(), "--scene") == extra.end()) {
            extra.insert(extra.begin(), {"--scene", "DemoScene"});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return RunArgs(std::move(args));
    }

    // Adds nothing to the arguments, so tests of the command line call it directly; going through
    // Run would supply the very script or scene they want to leave out or get wrong.
    RunResult RunArgs(std::vector<std::string> args) {
        return apptest::RunProgram(dir.path(), std::move(args));
    }

    static std::vector<nlohmann::json> Dumps(const std::string& out) { return apptest::Dumps(out); }

    // Gives null when the dump has no object at that path, so check the result before
    // dereferencing it. Keep the dump alive for as long as the pointer is in use.
    static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
        return apptest::DumpedObject(dump, path);
    }

    // GoogleTest builds a new fixture for each test, so saved preferences never pass from one test
    // to another, while several runs inside one test do see the same data directory.
    TempDir dir;
};

TEST_F(ScriptRunTest, TheDemoSceneRunsThroughEveryCommand) {
    // The counter goes 1 by the press, 2 by the tap, stays 2 under the dialog, then reaches 3, 4
    // and 5 after the three ways of closing it. A drag in 4 steps reports 4 moves, while down, two
    // moves and up report 2, so the release is not counted. The progress figures depend on the
    // time already played: 30 more frames lift 20% to 30%, so time-consuming commands added before
    // them can shift both.
    const RunResult r = Run(R"(# a tour of the demo scene
dump
expect Canvas/Counter text 0
press Canvas/PlusButton
tap -180 320          # the same button by its position
expect Canvas/Counter text 2

press Canvas/ToggleButton
expect Canvas/Panel inactive
press Canvas/ToggleButton
expect Canvas/Panel active

drag -200 -300 200 -300 4
expect Canvas/DragPad/Text text drag -200,-300 to 200,-300 moves 4
down -100 -250
move 0 -250
move 100 -250
up 100 -250
expect Canvas/DragPad/Text text drag -100,-250 to 100,-250 moves 2

wait 1
expect Canvas/Progress/Text text 20%
frames 30
expect Canvas/Progress/Text text 30%

press Canvas/DialogButton
expect Dialog active
press Canvas/PlusButton    # the dialog lies over it and takes the tap
expect Canvas/Counter text 2
press Dialog/Panel/CloseButton
frames 1
press Canvas/PlusButton
expect Canvas/Counter text 3
press Canvas/DialogButton
back                       # the return key closes the dialog
press Canvas/PlusButton
expect Canvas/Counter text 4
press Canvas/DialogButton
key Escape                 # the keyboard's Escape is the return key too
press Canvas/PlusButton
expect Canvas/Counter text 5

screenshot shot.png
press Canvas/NextButton
expect Canvas/Title text Second scene
expect DemoKeeper/Text text scenes 2
dump
quit
dump
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("screenshot"), std::string::npos);  // headless: a warning, and on
    const auto dumps = Dumps(r.out);
    // The script holds three dump commands, but the last stands after quit. This has to be an
    // ASSERT, since the code below indexes both entries and would read past the end if one were
    // absent.
    ASSERT_EQ(dumps.size(), 2u);  // nothing runs after quit

    const auto& first = dumps[0];
    EXPECT_EQ(first["scene"], "DemoScene");
    // The first command is played before any frame has passed, which is also why the progress fill
    // below is still exactly 0.
    EXPECT_EQ(first["frame"], 0);
    const auto* plus = Object(first, "Canvas/PlusButton");
    ASSERT_NE(plus, nullptr);
    // These are the coordinates the script taps, so if the button moves in the scene, the tap line
    // and these two checks must change together.
    EXPECT_EQ((*plus)["x"], -180);
    EXPECT_EQ((*plus)["y"], 320);
    EXPECT_EQ((*plus)["w"], 260);
    EXPECT_EQ((*plus)["sprite"], "button/primary");
    EXPECT_EQ((*plus)["interactable"], true);
    EXPECT_EQ((*plus)["active"], true);
    EXPECT_EQ((*Object(first, "Canvas/Progress"))["fill"], 0);
    EXPECT_EQ((*Object(first, "Canvas/Counter"))["text"], "0");
    EXPECT_FALSE(Object(first, "Canvas/Counter")->contains("sprite"));  // only widgets it has

    const auto& last = dumps[1];
    EXPECT_EQ(last["scene"], "DemoSecondScene");
    // Lower bounds rather than exact figures: the wait of one second and the 30 frames alone give
    // about 1.5 seconds, and the other commands add to it. Small changes to the tour therefore
    // leave these checks standing.
    EXPECT_GT(last["frame"].get<int>(), 100);
    EXPECT_GT(last["time"].get<double>(), 1.5);
    EXPECT_NE(Object(last, "DemoKeeper"), nullptr);  // the survivor
    EXPECT_EQ(Object(last, "Canvas/PlusButton"), nullptr);
    // Nothing in the test creates this file, so its presence shows that the program made its store
    // under the directory given by --data-dir.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite"));
}

TEST_F(ScriptRunTest, AFailedExpectEndsTheRunWithStatusOne) {
    // The dump on the second line must leave no output, which proves that the run stops at the
    // failed expectation. The message has to quote both the wanted text, 5, and the text found, 0.
    const RunResult r = Run("expect Canvas/Counter text 5\ndump\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 1"), std::string::npos);
    EXPECT_NE(r.err.find("\"5\""), std::string::npos);
    EXPECT_NE(r.err.find("\"0\""), std::string::npos);
    EXPECT_TRUE(Dumps(r.out).empty());

    // Covers an expectation about the active state instead of text, and with the failure on the
    // second line it shows that the reported number follows the script.
    const RunResult active = Run("frames 1\nexpect Canvas/Panel inactive\n");
    EXPECT_EQ(active.status, 1);
    EXPECT_NE(active.err.find("line 2"), std::string::npos);
}

TEST_F(ScriptRunTest, ScriptErrorsNameTheLineAndEndWithStatusTwo) {
    // The message is matched as a substring of the error output, so an entry may give just the
    // line number and the command where the rest of the wording is not important.
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3 4\n", "line 2: unknown command \"jump\""},
        {"wait soon\n", "line 1: wait"},
        {"wait -1\n", "line 1: wait"},
        {"frames 1.5\n", "line 1: frames"},
        {"tap 10\n", "line 1: tap"},
        {"tap 10 y\n", "line 1: tap"},
        {"drag 0 0 10 10 0\n", "line 1: drag"},
        {"\n# only a comment\npress Canvas/Nothing\n", "line 3: no object at Canvas/Nothing"},
        {"expect Canvas/Counter visible\n", "line 1: expect"},
        {"expect Canvas/Title/Missing active\n", "line 1: no object"},
        {"expect Canvas/Star text x\n", "line 1: Canvas/Star has no text"},
        {"dump now\n", "line 1: dump"},
        {"key\n", "line 1: key takes the name of a key"},
        {"key Shift+\n", "line 1: key"},
        {"key # a comment is no key\n", "line 1: key"},
        {"key ThisNameIsFarLongerThanAnyKeyEverHas\n", "line 1: key"},
        // Counts that would run for days, or overflow what they become, are refused at once.
        {"frames 1\nframes 9223372036854775807\n",
         "line 2: frames takes a whole number of frames from 0 to 216000"},
        {"frames 216001\n", "line 1: frames"},
        {"wait 1e6\n", "line 1: wait takes a number of seconds from 0 to 3600"},
        {"wait 1e30\n", "line 1: wait"},
        {"drag 0 0 10 10 9223372036854775807\n", "line 1: drag"},
        {"tap 1e30 0\n", "line 1: tap takes X Y from -100000 to 100000"},
        {"move 0 -3e38\n", "line 1: move"},
        {"window 844\n", "line 1: window takes a width and a height from 100 to 8000"},
        {"window 844 0\n", "line 1: window"},
        {"window 1e9 390\n", "line 1: window"},
    };
    // Each entry gets a process of its own because the first error ends the run. The checks are
    // EXPECTs that print the script, so one bad entry is identified and the rest are still tried.
    for (const Case& c : cases) {
        const RunResult r = Run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
}

// A script turns the window on its side and back: the canvas follows, and a
// tap lands on the turned canvas.
TEST_F(ScriptRunTest, AWindowTurnedOnItsSideTurnsTheCanvas) {
    // The canvas swaps its sides instead of taking on the window's proportions: 844 by 390 is
    // about 2.16 to 1, yet the canvas becomes 1280 by 720, about 1.78 to 1. The counter reaching 1
    // shows that presses are mapped to the new layout.
    const RunResult r = Run(R"(dump
window 844 390
dump
press Canvas/PlusButton
expect Canvas/Counter text 1
window 390 844
dump
)");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    // The parameter is generic, so the type of the indexed value depends on it, and the word
    // template is needed for the compiler to read get<int> as a template call and not as a
    // comparison.
    const auto canvas = [](const auto& dump) {
        return std::pair{dump["canvas"]["w"].template get<int>(),
                         dump["canvas"]["h"].template get<int>()};
    };
    EXPECT_EQ(canvas(dumps[0]), std::pair(720, 1280));
    EXPECT_EQ(canvas(dumps[1]), std::pair(1280, 720));
    EXPECT_EQ(canvas(dumps[2]), std::pair(720, 1280));
}

TEST_F(ScriptRunTest, SceneOptionChoosesTheFirstScene) {
    const RunResult r =
        Run("expect Canvas/Title text Second scene\n", {"--scene", "DemoSecondScene"});
    EXPECT_EQ(r.status, 0) << r.err;
    // A script holding only quit would otherwise end with status 0, so the 2 can come only from
    // the scene name, which the message must repeat.
    const RunResult bad = Run("quit\n", {"--scene", "Nowhere"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("Nowhere"), std::string::npos);
}

TEST_F(ScriptRunTest, CommandLineMistakesEndWithStatusTwo) {
    // None of these reaches a playable script. They go through RunArgs because Run would add a
    // valid script file and hide the mistake.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless"},              // no script to play
        {"--headless", "--script"},  // no file named
        {"--headless", "--script", "no-such-file.txt"},
        {"--frobnicate"},
    };
    for (const auto& args : cases) {
        const RunResult r = RunArgs(args);
        EXPECT_EQ(r.status, 2) << args.back();
        // Asks only that something is said on the error stream, leaving the wording free.
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
    // Asking for help is not a mistake: the status is 0 and the text belongs on standard output,
    // not on the error stream.
    const RunResult help = RunArgs({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

TEST_F(ScriptRunTest, TextExpectationsKeepHashesInsideWords) {
    // A '#' that starts a word begins a comment; inside a word it is text.
    const RunResult r = Run("expect Canvas/Counter text 0   # the counter starts at zero\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The whole word 0#1 is compared with the counter's 0 and fails, giving status 1. Were the #
    // taken as a comment here, the wanted text would shrink to 0 and the run would end with 0.
    const RunResult inWord = Run("expect Canvas/Counter text 0#1\n");
    EXPECT_EQ(inWord.status, 1);
}

TEST_F(ScriptRunTest, ACorruptPreferenceStoreIsReportedAndReplaced) {
    // The damaged file must be in place before the program starts, under the name it uses for its
    // own store.
    enginetest::WriteFile(dir.path() / "data" / "prefs.sqlite",
                          "garbage, not a database at all........");
    const RunResult r = Run("quit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("fresh store"), std::string::npos);
    // The ending after "corrupt-" is not fixed by this test, so files are counted by prefix.
    // Exactly one shows that the old file was kept under a new name, and kept once.
    int moved = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data")) {
        moved += e.path().filename().string().starts_with("prefs.sqlite.corrupt-") ? 1 : 0;
    }
    EXPECT_EQ(moved, 1);
}

}  // namespace

// ---------------------------------------------------------------- adverts

class AdScriptTest : public ScriptRunTest {
  protected:
    // A run of the game scene on level `level` with the advertising service
    // `ads`; the script's dumps are read back.
    RunResult Play(const std::string& script, const std::string& ads, int level,
                   const std::string& mode = "normal") {
        const auto scriptFile = dir.path() / "script.txt";
        enginetest::WriteFile(scriptFile, script);
        // Builds its own list instead of calling Run, which would add the demo scene. The short
        // pacing keeps the waits in the scripts down to a few seconds.
        std::vector<std::string> args = {"--headless",
                                         "--script",
                                         scriptFile.string(),
                                         "--data-dir",
                                         (dir.path() / "data").string(),
                                         "--ads",
                                         ads,
                                         "--ad-pacing",
                                         "short",
                                         "--mode",
                                         mode};
        // A level is passed only in normal mode; in other modes the level argument is ignored, and
        // callers give 0.
        if (mode == "normal") {
            args.insert(args.end(), {"--level", std::to_string(level)});
        }
        return RunArgs(std::move(args));
    }
    // A missing object counts as inactive, so EXPECT_FALSE holds both for a dialog that was never
    // created and for one that is hidden.
    static bool Active(const nlohmann::json& dump, const std::string& path) {
        const nlohmann::json* o = Object(dump, path);
        return o != nullptr && (*o)["active"].get<bool>();
    }
    // Returns -1 when the coin text is absent, instead of dereferencing null. std::stoi throws if
    // the text does not begin with a number.
    static int Gold(const nlohmann::json& dump) {
        const nlohmann::json* o = Object(dump, "GameCanvas/HeadNode/CoinBg/Text");
        return o == nullptr ? -1 : std::stoi((*o)["text"].get<std::string>());
    }
    static constexpr const char* kBanner = "HouseAds/HouseBanner";
};

TEST_F(AdScriptTest, HouseAdvertsShowTheBannerFromLevel21AndAWatchedVideoPaysAHundredGold) {
    // The first wait gives the video time to load. The 2.2 seconds then outlast the 2-second
    // video, so closing it counts as watched and opens the reward dialog; the gold is read again
    // only after its OK button.
    const RunResult r = Play(
        "wait 2\n"
        "dump\n"
        "press GameCanvas/Props/BtVideo\n"
        "frames 2\n"
        "expect HouseVideo active\n"
        "wait 2.2\n"
        "press HouseVideo/BtClose\n"
        "wait 0.5\n"
        "expect RewardDialog/Panel/RewardPanel/OtherReward/CoinPart/Coin/Text text x100\n"
        "press RewardDialog/Panel/BtOK\n"
        "wait 0.5\n"
        "dump\n",
        "house", 21);
    // A failed script may stop before its dumps, so the test ends here with the error text rather
    // than indexing dumps that were not printed.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(Active(dumps[0], kBanner));
    EXPECT_EQ(Gold(dumps[1]), Gold(dumps[0]) + 100);
    EXPECT_FALSE(Active(dumps[1], "RewardDialog"));
}

TEST_F(AdScriptTest, AVideoClosedEarlyPaysNothingAndTheNextIsReadyOnlyAfterTheGap) {
    // Short pacing: a 2 s video, the next loaded 3 s after the last began (and a
    // second's load).
    const RunResult r = Play(
        "wait 2\n"
        "dump\n"
        "press GameCanvas/Props/BtVideo\n"
        "wait 1\n"
        "press HouseVideo/BtClose\n"
        "wait 0.5\n"
        "dump\n"
        "press GameCanvas/Props/BtVideo\n"
        "frames 2\n"
        "dump\n"
        "wait 3\n"
        "press GameCanvas/Props/BtVideo\n"
        "frames 2\n"
        "expect HouseVideo active\n",
        "house", 1);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    // The video was closed after about 1 of its 2 seconds, so the gold must be exactly what it was
    // and no reward dialog may be up.
    EXPECT_EQ(Gold(dumps[1]), Gold(dumps[0]));
    EXPECT_FALSE(Active(dumps[1], "RewardDialog"));
    EXPECT_FALSE(Active(dumps[2], "HouseVideo")) << "not ready again at once";
    // The button says when the next one comes instead of doing nothing.
    const nlohmann::json* wait = Object(dumps[2], "GameCanvas/Props/BtVideo/Wait");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE((*wait)["active"].get<bool>());
    // The second press comes about 1.5 seconds after the video began. Of the 3-second gap and the
    // 1-second load about 2.5 seconds are left, and the label reads 0:03. The script's further
    // wait of 3 seconds passes that point, so the last press opens a video.
    EXPECT_EQ((*wait)["text"], "0:03");
    EXPECT_FALSE(Active(dumps[2], "Toast")) << "a held button is not pressed";
}

TEST_F(AdScriptTest, AChallengeClockStandsStillWhileTheVideoCardIsUp) {
    // Six seconds is well beyond the 2-second video, so the clock must stay still until the card
    // is closed, not just while the video plays.
    const RunResult r = Play(
        "wait 2\n"
        "press GameCanvas/Props/BtVideo\n"
        "frames 2\n"
        "expect HouseVideo active\n"
        "dump\n"
        "wait 6\n"
        "dump\n"
        "press HouseVideo/BtClose\n"
        "wait 0.5\n"
        "press RewardDialog/Panel/BtOK\n"
        "wait 3\n"
        "dump\n",
        "house", 0, "challenge");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    auto clock = [](const nlohmann::json& dump) {
        const nlohmann::json* o =
            Object(dump, "GameCanvas/TitlePartNode/NormalTitlePart/Countdown/Text");
        return o == nullptr ? std::string() : (*o)["text"].get<std::string>();
    };
    // Needed before the comparison below: the helper returns an empty string when the countdown is
    // missing, and two empty strings would count as a clock standing still.
    ASSERT_FALSE(clock(dumps[0]).empty());
    EXPECT_EQ(clock(dumps[1]), clock(dumps[0])) << "six seconds under the card";
    EXPECT_NE(clock(dumps[2]), clock(dumps[1])) << "counting again once it closed";
}

TEST_F(AdScriptTest, WithoutAReadyServiceNoAdvertEverShows) {
    struct Case {
        const char* ads;
        const char* logged;
    };
    // Level 25 is above the level where banners begin, so the missing banner is due to the service
    // and not to the player's progress. A failed ASSERT in the loop leaves the whole test, and the
    // second service is then not tried.
    for (const Case& c : {Case{"never-ready", "----actionForRewardLoadFail-id-"},
                          Case{"none", "----actionForSDKInitFinish-result-false"}}) {
        SCOPED_TRACE(c.ads);
        const RunResult r = Play(
            "wait 2\n"
            "dump\n"
            "press GameCanvas/Props/BtVideo\n"
            "wait 1\n"
            "dump\n"
            "wait 2\n"
            "dump\n",
            c.ads, 25);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 3u);
        // The press is answered: a toast says so, and is gone a moment later.
        const nlohmann::json* toast = Object(dumps[1], "Toast/Pill/Text");
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ((*toast)["text"], "No video is ready right now.");
        // The three dumps bracket the toast: absent before the press, present 1 second after it,
        // and gone 2 seconds later.
        EXPECT_FALSE(Active(dumps[0], "Toast"));
        EXPECT_FALSE(Active(dumps[2], "Toast"));
        EXPECT_FALSE(Active(dumps[0], kBanner));
        EXPECT_FALSE(Active(dumps[1], "HouseVideo"));
        EXPECT_FALSE(Active(dumps[1], "RewardDialog"));
        EXPECT_EQ(Gold(dumps[1]), Gold(dumps[0]));
        EXPECT_NE(r.err.find(c.logged), std::string::npos);
        EXPECT_NE(r.err.find("----RewardAD no ready----"), std::string::npos);
    }
}

TEST_F(AdScriptTest, BannersStartAtLevel21AndStayOnForEveryModeAfter) {
    // Each Play is a new process, and only the data directory carries over. The runs that expect
    // no banner must therefore come before the one at level 21; moved after it, they would find
    // adverts already switched on.
    const std::string look = "wait 1\ndump\n";
    // A player who has only played challenges, and one at level 20: no banner.
    const RunResult challenge = Play(look, "house", 0, "challenge");
    ASSERT_EQ(challenge.status, 0) << challenge.err;
    // at(0) throws when a run printed no dump, which GoogleTest reports as a failure of this test,
    // where plain indexing would be undefined.
    EXPECT_FALSE(Active(Dumps(challenge.out).at(0), kBanner));
    const RunResult twenty = Play(look, "house", 20);
    EXPECT_FALSE(Active(Dumps(twenty.out).at(0), kBanner));
    const RunResult first = Play(look, "house", 1);
    EXPECT_FALSE(Active(Dumps(first.out).at(0), kBanner));
    // Level 21 switches adverts on for good: level 1 and challenges show it too.
    const RunResult on = Play(look, "house", 21);
    EXPECT_TRUE(Active(Dumps(on.out).at(0), kBanner));
    const RunResult later = Play(look, "house", 1);
    EXPECT_TRUE(Active(Dumps(later.out).at(0), kBanner));
    const RunResult challengeLater = Play(look, "house", 0, "challenge");
    EXPECT_TRUE(Active(Dumps(challengeLater.out).at(0), kBanner));
}

TEST_F(AdScriptTest, AnUnknownAdvertisingServiceIsAMistake) {
    // Calls RunArgs directly because Play would add pacing, mode and level. The error must name
    // the option, so the user can tell which argument was refused.
    const RunResult r = RunArgs({"--headless", "--script", "-", "--ads", "sometimes"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--ads"), std::string::npos);
}
