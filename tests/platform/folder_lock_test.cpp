/*
 * Checks that a data folder has one holder at a time, through a lock file that carries the
 * holder's process id. Take gives back a lock or nothing, with the reason in its second argument,
 * and the lock lasts as long as the returned object or its process. The tests try it against a
 * live holder, a dead one and a lock file that is a link.
 */
#include "platform/files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/platform/temp_dir.h"

namespace {

using engine::FolderLock;
using enginetest::TempDir;

TEST(FolderLockTest, ASecondHolderIsTurnedAwayWithTheFirstsProcessIdUntilTheFirstLetsGo) {
    TempDir dir;
    // Not created here: Take has to make the folder itself.
    const auto folder = dir.path() / "data";
    std::string why;
    auto first = FolderLock::Take(folder, why);
    ASSERT_TRUE(first.has_value()) << why;
    EXPECT_TRUE(std::filesystem::exists(folder / FolderLock::kFileName));

    // Emptied so that the text searched below can only come from the second call.
    why.clear();
    EXPECT_FALSE(FolderLock::Take(folder, why).has_value());
    EXPECT_NE(why.find("already open on the data folder " + folder.string()), std::string::npos)
        << why;
    EXPECT_NE(why.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << why;

    first.reset();
    EXPECT_TRUE(FolderLock::Take(folder, why).has_value()) << why;
}

// The system lets go of a lock when its process ends, however it ends: the next copy takes over
// the lock a killed one left, with its own id in the file.
TEST(FolderLockTest, TheLockOfAProcessThatDiedIsTakenOver) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string why;
        auto held = FolderLock::Take(dir.path(), why);
        // _exit runs no destructors, so the child neither releases the lock through its object nor
        // removes the directory it shares with the parent. The exit status tells the parent
        // whether the lock was held.
        _exit(held ? 0 : 1);  // ends without letting go itself
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(enginetest::ReadFile(dir.path() / FolderLock::kFileName).find(std::to_string(child)),
              std::string::npos);
    std::string why;
    EXPECT_TRUE(FolderLock::Take(dir.path(), why).has_value()) << why;
    // The whole content is compared, so a shorter id written over a longer one must leave no
    // digits of the old behind.
    EXPECT_EQ(enginetest::ReadFile(dir.path() / FolderLock::kFileName),
              std::to_string(getpid()) + "\n");
}

TEST(FolderLockTest, ALockFileThatIsALinkIsRefused) {
    TempDir dir;
    // The link's target does not exist, so an open that followed the link could create it; the
    // last check shows that none was made.
    std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / FolderLock::kFileName);
    std::string why;
    EXPECT_FALSE(FolderLock::Take(dir.path(), why).has_value());
    EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "elsewhere"));
}

}  // namespace
