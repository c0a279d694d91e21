// Two copies of the program on one data folder: the second says the game is already open there
// and exits without touching the folder; once the first has ended, killed or not, the next
// copy starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"

namespace {

using apptest::RunResult;

class DataFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path Data() const { return dir.path() / "data"; }

    // A copy of the game on the home screen that stays until its script's input ends (Finish)
    // or it is killed; returns once it has drawn its first frames.
    void StartFirst() {
        int in[2];
        ASSERT_EQ(pipe(in), 0);
        const auto out = dir.path() / "first.txt";
        first_ = fork();
        ASSERT_NE(first_, -1);
        if (first_ == 0) {
            dup2(in[0], 0);
            close(in[1]);
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(o, 1);
            dup2(o, 2);
            apptest::ExecProgram({"--headless", "--script", "-", "--data-dir", Data().string()});
        }
        close(in[0]);
        input_ = in[1];
        const std::string script = "frames 5\ndump\n";
        ASSERT_EQ(write(input_, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        // A busy machine may take its time to start: up to a minute.
        for (int i = 0;
             i < 6000 && enginetest::ReadFile(out).find("\"frame\"") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_NE(enginetest::ReadFile(out).find("\"frame\""), std::string::npos)
            << enginetest::ReadFile(out);
    }
    int Finish(bool kill) {
        if (kill) {
            ::kill(first_, SIGKILL);
        }
        close(input_);
        int status = 0;
        waitpid(first_, &status, 0);
        return status;
    }

    // Name, size and modification time of every file in the data folder.
    std::map<std::string, std::string> Listing() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            const auto time = std::filesystem::last_write_time(entry.path());
            files[entry.path().filename().string()] =
                std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + "@" +
                std::to_string(time.time_since_epoch().count());
        }
        return files;
    }

    RunResult RunSecond(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--data-dir", Data().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return apptest::RunProgram(dir.path(), std::move(args));
    }

    enginetest::TempDir dir;
    pid_t first_ = -1;
    int input_ = -1;
};

TEST_F(DataFolderTest, ASecondCopyOnTheFolderSaysSoAndExitsWithoutTouchingIt) {
    StartFirst();
    const auto before = Listing();
    ASSERT_TRUE(before.count("prefs.sqlite")) << "the first copy's store";
    for (const std::vector<std::string>& how :
         {std::vector<std::string>{"--first-frame-only"},
          std::vector<std::string>{"--mode", "normal", "--first-frame-only"}}) {
        const RunResult second = RunSecond(how);
        EXPECT_EQ(second.status, 1) << second.err;
        EXPECT_NE(second.err.find("wordsearch: the game is already open on the data folder " +
                                  Data().string() + " (process " + std::to_string(first_) + ")"),
                  std::string::npos)
            << second.err;
        EXPECT_EQ(second.out.find("first frame drawn"), std::string::npos);
    }
    EXPECT_EQ(Listing(), before);
    const int status = Finish(false);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const RunResult after = RunSecond({"--first-frame-only"});
    EXPECT_EQ(after.status, 0) << after.err;
}

TEST_F(DataFolderTest, TheLockOfACopyThatWasKilledIsTakenOver) {
    StartFirst();
    Finish(true);
    const RunResult next = RunSecond({"--first-frame-only"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.out.find("first frame drawn"), std::string::npos);
}

}  // namespace
