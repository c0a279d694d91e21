#include "platform/files/move_aside.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MoveAside, KeepsTheContentUnderATimestampedName) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    Write(file, "damaged");
    const fs::path aside = engine::MoveAside(file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_TRUE(aside.filename().string().starts_with("store.db.corrupt-"));
    EXPECT_EQ(Read(aside), "damaged");
}

// Two damaged files within the same second must not overwrite each other.
TEST(MoveAside, NeverReplacesAnEarlierCopy) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    Write(file, "first");
    const fs::path first = engine::MoveAside(file);
    Write(file, "second");
    const fs::path second = engine::MoveAside(file);
    EXPECT_NE(first, second);
    EXPECT_EQ(Read(first), "first");
    EXPECT_EQ(Read(second), "second");
}

TEST(MoveAside, CompanionFilesFollowWhereTheyExist) {
    enginetest::TempDir dir;
    const fs::path file = dir.path() / "store.db";
    Write(file, "db");
    Write(dir.path() / "store.db-wal", "journal");
    const fs::path aside = engine::MoveAside(file, {"-wal", "-shm"});
    fs::path wal = aside;
    wal += "-wal";
    fs::path shm = aside;
    shm += "-shm";
    EXPECT_EQ(Read(wal), "journal");
    EXPECT_FALSE(fs::exists(dir.path() / "store.db-wal"));
    EXPECT_FALSE(fs::exists(shm));
}

}  // namespace
