/*
 * Checks that a damaged file is renamed within its own folder with its content kept, that an
 * earlier copy is not overwritten, and that companion files go along. Each test writes small files
 * into a temporary folder and reads them back through the path MoveAside returns.
 */
#include "platform/files/move_aside.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(MoveAside, KeepsTheContentUnderATimestampedName) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    enginetest::WriteFile(file, "damaged");
    const fs::path aside = engine::MoveAside(file);
    // The old name has to be free again so that a new file can take it.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_TRUE(aside.filename().string().starts_with("store.db.corrupt-"));
    EXPECT_EQ(enginetest::ReadFile(aside), "damaged");
}

// Two damaged files within the same second must not overwrite each other.
TEST(MoveAside, NeverReplacesAnEarlierCopy) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    enginetest::WriteFile(file, "first");
    const fs::path first = engine::MoveAside(file);
    enginetest::WriteFile(file, "second");
    const fs::path second = engine::MoveAside(file);
    EXPECT_NE(first, second);
    EXPECT_EQ(enginetest::ReadFile(first), "first");
    EXPECT_EQ(enginetest::ReadFile(second), "second");
}

TEST(MoveAside, CompanionFilesFollowWhereTheyExist) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    enginetest::WriteFile(file, "db");
    enginetest::WriteFile(dir.path() / "store.db-wal", "journal");
    // The suffixes extend both the old and the new name. No "-shm" file exists here, and its
    // absence must not be an error.
    const fs::path aside = engine::MoveAside(file, {"-wal", "-shm"});
    fs::path wal = aside;
    // Appends to the file name itself; the / operator would add a path component instead.
    wal += "-wal";
    fs::path shm = aside;
    shm += "-shm";
    EXPECT_EQ(enginetest::ReadFile(wal), "journal");
    EXPECT_FALSE(fs::exists(dir.path() / "store.db-wal"));
    EXPECT_FALSE(fs::exists(shm));
}

}  // namespace
