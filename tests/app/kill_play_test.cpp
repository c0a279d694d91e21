// Real play of Normal levels through the automation driver, killed with SIGKILL at random
// instants: after every kill the preference store passes SQLite's integrity check and opens
// without being moved aside, the save file reads, and no progress the game had shown (its level,
// its gold, a word struck from the list) or had on disk before (level, gold, found words) went
// back.
// Then a real save file cut at every byte offset: each cut is read or moved aside, never a crash.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/board.h"
#include "board/board_check.h"
#include "board/board_json_error.h"
#include "board/text_codec.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/json/bounded_json.h"
#include "platform/prefs/pref_store.h"
#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

// The game as a child process: a script fed line by line on its standard input, its dump lines
// read back from its standard output.
class GameProcess {
  public:
    // The game's standard error goes to errorFile, for the message of a run that ends early.
    GameProcess(const fs::path& dataDir, const fs::path& errorFile) : errorFile_(errorFile) {
        int in[2];
        int out[2];
        // Close-on-exec: the lanes start games at once, and no game may hold another's pipe.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, 2);
            apptest::ExecProgram({"--headless", "--mode", "normal", "--data-dir", dataDir.string(),
                                  "--script", "-"});
        }
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
        fcntl(fromGame_, F_SETFL, O_NONBLOCK);
        signal(SIGPIPE, SIG_IGN);
    }
    ~GameProcess() {
        Kill();
        close(toGame_);
        close(fromGame_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        // A game killed meanwhile closes the pipe; the write then fails, and that is all.
        [[maybe_unused]] const ssize_t written = write(toGame_, text.data(), text.size());
    }

    // The next dump line, or none when the deadline comes first or the game has ended.
    std::optional<nlohmann::json> NextDump(Clock::time_point deadline) {
        while (true) {
            const size_t newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                const std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                if (!line.empty() && line.front() == '{') {
                    return nlohmann::json::parse(line);
                }
                continue;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            pollfd ready{fromGame_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char chunk[65536];
            const ssize_t n = read(fromGame_, chunk, sizeof chunk);
            if (n == 0) {
                return std::nullopt;  // the game ended
            }
            if (n > 0) {
                buffer_.append(chunk, static_cast<size_t>(n));
            }
        }
    }

    void Kill() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

    // How a game that stopped answering ended, with what it wrote on standard error.
    std::string Ending() {
        std::string how = "still running";
        if (pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                how = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                        : "killed by signal " + std::to_string(WTERMSIG(status));
            }
        }
        return how + "; its standard error:\n" + enginetest::ReadFile(errorFile_);
    }

  private:
    fs::path errorFile_;
    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string buffer_;
};

// What a dump of the game scene shows: the level, the words struck from the list, the letter
// cells in row order and the buttons of a dialog in front.
struct Screen {
    int level = 0;
    int gold = 0;
    std::set<std::string> struck;
    std::vector<std::pair<double, double>> cells;
    std::vector<std::string> buttons;
};

Screen Read(const nlohmann::json& dump) {
    Screen screen;
    if (dump["scene"] != "GameScene") {
        return screen;
    }
    const std::string list = "/WordList/";
    for (const auto& o : dump["objects"]) {
        if (!o["active"].get<bool>()) {
            continue;
        }
        const std::string path = o["path"];
        if (path.ends_with("HeadNode/CoinBg/Text") && o.contains("text")) {
            screen.gold = std::stoi(o["text"].get<std::string>());
        } else if (path.ends_with("HeadNode/LevelBg/Text") && o.contains("text")) {
            const std::string text = o["text"];
            if (text.starts_with("Level ")) {
                screen.level = std::stoi(text.substr(6));
            }
        } else if (path.ends_with("/Text/ImgLine") && path.find(list) != std::string::npos) {
            const size_t from = path.find(list) + list.size();
            screen.struck.insert(path.substr(from, path.find('/', from) - from));
        } else if (const size_t chars = path.find("CharPart/Chars/Char_");
                   chars != std::string::npos &&
                   path.find('/', chars + std::string("CharPart/Chars/").size()) ==
                       std::string::npos) {
            // The letter cells, children of the grid's letter layer in row order (the key
            // cursor's ring lies there too).
            screen.cells.emplace_back(o["x"].get<double>(), o["y"].get<double>());
        } else if (o.contains("interactable") && o["interactable"].get<bool>() &&
                   path.find("GameCanvas/") != 0) {
            screen.buttons.push_back(path);
        }
    }
    return screen;
}

// The player's state on disk, as the next start would find it.
struct Progress {
    int level = 1;
    int gold = 300;  // with the gold a finished level owes, which the next start pays
    std::map<std::string, std::set<std::string>> found;  // level key to its found words
};

class KillPlayTest : public ::testing::Test {
  protected:
    KillPlayTest() {
        engine::Debug::SetEchoToStderr(false);
        const Json normal = engine::BoundedJson::Parse(
            enginetest::ReadFile(fs::path(WS_CONTENT_DIR) / "GameData/NormalData.json"));
        for (const auto& item : normal["NormalList"]) {
            contentBoards.push_back(engine::BoundedJson::Parse(item["sJson"].get<std::string>()));
        }
    }
    ~KillPlayTest() override { engine::Debug::SetEchoToStderr(true); }

    fs::path Data() const { return dir.path() / "data"; }

    // The board of a level as the game would play it: saved, else from the content.
    Json BoardOf(const fs::path& data, int level) const {
        const Json save = engine::BoundedJson::Parse(enginetest::ReadFile(data / "storage.json"));
        const std::string key = "Normal-Level" + std::to_string(level);
        if (save.is_object() && save.contains(key)) {
            return save[key];
        }
        return contentBoards.at(static_cast<size_t>(level - 1));
    }

    // Plays until the deadline: every unfound word of the level dragged from its first letter to
    // its last, then the button of the panel that follows. Returns what the game last showed.
    // With `once`, it returns after the drags of the first level it sees.
    void Play(const fs::path& data, GameProcess& game, Clock::time_point deadline, Screen& shown,
              size_t wordsPerLevel = SIZE_MAX, bool once = false) {
        while (Clock::now() < deadline) {
            game.Send("dump");
            const auto dump = game.NextDump(deadline);
            if (!dump) {
                return;
            }
            const Screen screen = Read(*dump);
            const int gold = std::max(shown.gold, screen.gold);
            if (screen.level > shown.level) {
                shown = Screen{screen.level, 0, {}, {}, {}};
            }
            shown.gold = gold;
            if (screen.level > 0 && screen.level == shown.level) {
                shown.struck.insert(screen.struck.begin(), screen.struck.end());
            }
            if (!screen.buttons.empty()) {
                std::string press = screen.buttons.front();
                for (const auto& b : screen.buttons) {
                    if (b.find("Next") != std::string::npos) {
                        press = b;
                    }
                }
                game.Send("press " + press);
                game.Send("wait 0.5");
                continue;
            }
            if (screen.level == 0 || screen.cells.empty()) {
                game.Send("wait 0.2");
                continue;
            }
            const Json board = BoardOf(data, screen.level);
            const int cols = board["cols"];
            if (static_cast<int>(screen.cells.size()) != board["rows"].get<int>() * cols) {
                game.Send("wait 0.2");
                continue;
            }
            size_t dragged = 0;
            for (const auto& placement : board["wordPlacements"]) {
                const std::string word = placement["word"];
                if (screen.struck.contains(word) || dragged == wordsPerLevel) {
                    continue;
                }
                ++dragged;
                const int last = static_cast<int>(word.size()) - 1;
                const int r0 = placement["row"];
                const int c0 = placement["col"];
                const int r1 = r0 + last * placement["v"].get<int>();
                const int c1 = c0 + last * placement["h"].get<int>();
                const auto& a = screen.cells.at(static_cast<size_t>(r0 * cols + c0));
                const auto& b = screen.cells.at(static_cast<size_t>(r1 * cols + c1));
                game.Send("drag " + std::to_string(a.first) + " " + std::to_string(a.second) + " " +
                          std::to_string(b.first) + " " + std::to_string(b.second));
            }
            if (once) {
                return;
            }
            game.Send("wait 1.5");
        }
    }

    // Checks the data folder as the next start finds it and returns the progress it holds.
    Progress CheckDisk(const fs::path& data) {
        Progress progress;
        const fs::path store = data / "prefs.sqlite";
        if (fs::exists(store)) {
            sqlite3* db = nullptr;
            EXPECT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
            sqlite3_stmt* check = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
            EXPECT_EQ(sqlite3_step(check), SQLITE_ROW);
            const auto* verdict = sqlite3_column_text(check, 0);
            EXPECT_STREQ(reinterpret_cast<const char*>(verdict), "ok");
            sqlite3_finalize(check);
            sqlite3_close(db);
            engine::PrefStore prefs(data);
            EXPECT_TRUE(prefs.movedAside().empty());
            EXPECT_FALSE(prefs.readOnly());
            progress.level = prefs.GetInt("NormalCurrentLevel", 1);
            progress.gold = prefs.GetInt("goodCoincount", 300) + prefs.GetInt("levelgoldowed", 0);
        }
        const fs::path save = data / JsonManager::kFileName;
        if (fs::exists(save)) {
            std::string error;
            const Json root = JsonManager::ParseSaveText(enginetest::ReadFile(save), error);
            EXPECT_FALSE(root.is_discarded()) << error;
            if (root.is_object()) {
                for (const auto& [key, value] : root.items()) {
                    WordGame::Board board;
                    EXPECT_NO_THROW(board.FromJson(value)) << key;
                    EXPECT_EQ(WordGame::BoardCheck::Problems(board), std::vector<std::string>{})
                        << key;
                    for (const auto& word : board.foundedWords) {
                        progress.found[key].insert(WordGame::TextCodec::ToUtf8(word));
                    }
                }
            }
        }
        std::error_code missing;  // a game killed before it made the folder
        for (const auto& entry : fs::directory_iterator(data, missing)) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << entry.path();
        }
        return progress;
    }

    // How much a lane plays: at least kills, and on until the game has reached level deepest, for
    // the kills come at wall-clock instants and a loaded machine plays less between two of them;
    // at most mostKills.
    struct Quota {
        int kills;
        int deepest;
        int mostKills;
    };
    int Lane(const fs::path& data, uint32_t seed, Quota quota);

    enginetest::TempDir dir;
    std::vector<Json> contentBoards;
};

// One data folder played and killed again and again, as the quota says; returns the deepest level
// reached.
int KillPlayTest::Lane(const fs::path& data, uint32_t seed, Quota quota) {
    std::mt19937 random(seed);
    // Beside the data folder, which must hold only what the game keeps.
    const fs::path errors = data.string() + ".stderr";
    Progress before;
    int deepest = 1;
    for (int kill = 0; kill < quota.kills || (deepest < quota.deepest && kill < quota.mostKills);
         ++kill) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
        Screen shown;
        {
            GameProcess game(data, errors);
            // A quarter of the kills land in the start-up (the store's open, the save file's
            // load), the others in play: drags, saves, the level's end and the next level's start.
            const bool early = random() % 4 == 0;
            const auto delay = std::chrono::milliseconds(early ? random() % 400 : random() % 800);
            if (early) {
                const auto at = Clock::now() + delay;
                Play(data, game, at, shown);
            } else {
                game.Send("dump");
                const auto first = game.NextDump(Clock::now() + std::chrono::seconds(30));
                if (!first) {
                    ADD_FAILURE() << "the game did not start: " << game.Ending();
                    return deepest;
                }
                Play(data, game, Clock::now() + delay, shown);
            }
            game.Kill();
        }
        const Progress after = CheckDisk(data);
        EXPECT_GE(after.level, before.level);
        EXPECT_GE(after.level, shown.level) << "a level the game had shown went back";
        EXPECT_GE(after.gold, before.gold);
        EXPECT_GE(after.gold, shown.gold) << "gold the game had shown went back";
        const std::string key = "Normal-Level" + std::to_string(after.level);
        if (after.level == before.level && before.found.contains(key)) {
            for (const auto& word : before.found.at(key)) {
                EXPECT_TRUE(after.found.contains(key) && after.found.at(key).contains(word))
                    << "found word " << word << " of level " << after.level << " went back ("
                    << before.found.at(key).size() << " of "
                    << BoardOf(data, after.level)["words"].size()
                    << " words were found; this run struck " << shown.struck.size() << " on level "
                    << shown.level << ", the save "
                    << (after.found.contains(key) ? "holds" : "has no entry for") << " the level)";
            }
        }
        if (after.level == shown.level) {
            for (const auto& word : shown.struck) {
                EXPECT_TRUE(after.found.contains(key) && after.found.at(key).contains(word))
                    << "word " << word << " struck on level " << shown.level << " went back";
            }
        }
        if (HasFailure()) {
            return deepest;
        }
        deepest = std::max(deepest, after.level);
        before = after;
    }
    return deepest;
}

// Four folders at once, so that the kills take a quarter of the wall time; each is a player of
// its own.
TEST_F(KillPlayTest, ProgressSurvivesTwoHundredKillsAtRandomInstants) {
    constexpr int kLanes = 4;
    constexpr Quota kQuota{50, 5, 400};
    std::vector<int> deepest(kLanes, 0);
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        lanes.emplace_back([this, lane, &deepest] {
            const fs::path data = dir.path() / ("lane" + std::to_string(lane));
            deepest[static_cast<size_t>(lane)] =
                Lane(data, 20261223u + static_cast<uint32_t>(lane), kQuota);
        });
    }
    for (auto& lane : lanes) {
        lane.join();
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        // The kills came in real play, not only at start-up.
        EXPECT_GE(deepest[static_cast<size_t>(lane)], kQuota.deepest)
            << "lane " << lane << " had not reached level " << kQuota.deepest << " after "
            << kQuota.mostKills << " kills";
    }
}

// A save file the game wrote in play, cut at every length from nothing to one byte short: each
// start either reads it or moves it aside whole and starts empty, and the next save works.
TEST_F(KillPlayTest, ASaveFileCutAtEveryByteIsReadOrMovedAside) {
    {
        // Two words of the first level found, then a dump, which comes once they are: the file
        // holds the level's board.
        GameProcess game(Data(), dir.path() / "game.stderr");
        Screen shown;
        Play(Data(), game, Clock::now() + std::chrono::seconds(30), shown, 2, true);
        game.Send("dump");
        ASSERT_TRUE(game.NextDump(Clock::now() + std::chrono::seconds(30)));
        game.Kill();
    }
    const std::string real = enginetest::ReadFile(Data() / "storage.json");
    ASSERT_NE(real.find("\"foundWords\":["), std::string::npos) << real;
    for (size_t cut = 0; cut <= real.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        enginetest::TempDir folder;
        const std::string text = real.substr(0, cut);
        enginetest::WriteFile(folder.path() / "storage.json", text);
        engine::HeadlessBackend backend;
        engine::Engine engine(backend, engine::EngineOptions{folder.path(), {}});
        auto& store = engine::GameObject::Create("JsonManager").AddComponent<JsonManager>();
        engine.Step(1.0f / 60);
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string());
        }
        if (cut == real.size()) {
            EXPECT_FALSE(store.jsonDictionary.empty());
            EXPECT_EQ(names, std::set<std::string>{"storage.json"});
        } else {
            // Only the whole text is a JSON object.
            EXPECT_TRUE(store.jsonDictionary.empty());
            ASSERT_EQ(names.size(), 1u);
            EXPECT_TRUE(names.begin()->starts_with("storage.json.corrupt-"));
            EXPECT_EQ(enginetest::ReadFile(folder.path() / *names.begin()), text);
        }
        for (const auto& [key, value] : store.jsonDictionary.items()) {
            WordGame::Board board;
            EXPECT_NO_THROW(board.FromJson(Json::parse(store.GetLevelJson(key))));
        }
        WordGame::Board next;
        next.FromJson(contentBoards.front());
        store.AddObjectToJson("Normal-Level1", next.ToJson());
        EXPECT_TRUE(engine::BoundedJson::Parse(enginetest::ReadFile(folder.path() / "storage.json"))
                        .is_object());
    }
}

}  // namespace
