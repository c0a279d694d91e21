#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/debug_log.h"
#include "platform/prefs/pref_store.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::PrefStore;
using enginetest::TempDir;

class PrefStoreTest : public ::testing::Test {
  protected:
    PrefStoreTest() { engine::Debug::SetEchoToStderr(false); }
    ~PrefStoreTest() override { engine::Debug::SetEchoToStderr(true); }
    TempDir dir;
};

TEST_F(PrefStoreTest, AbsentKeysGiveTheCallersDefault) {
    PrefStore store(dir.path());
    EXPECT_EQ(store.GetInt("NormalCurrentLevel", 1), 1);
    EXPECT_EQ(store.GetString("name", "none"), "none");
    EXPECT_FALSE(store.HasKey("NormalCurrentLevel"));
    store.SetString("text", "abc");
    EXPECT_EQ(store.GetInt("text", 7), 7);  // a text is not an integer
}

TEST_F(PrefStoreTest, SavedValuesComeBackAfterReopening) {
    {
        PrefStore store(dir.path());
        store.SetInt("good1001count", 250);
        store.SetInt("negative", -2147483647 - 1);
        store.SetString("Theme-Animals-Name", "Tiere \xC3\xBC 'quoted'");
        store.SetInt("gone", 1);
        store.Save();
        store.DeleteKey("gone");
        store.Save();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite"));
    PrefStore again(dir.path());
    EXPECT_EQ(again.GetInt("good1001count"), 250);
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("Theme-Animals-Name"), "Tiere \xC3\xBC 'quoted'");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(PrefStoreTest, UnsavedWritesAreBatchedAndWrittenOnClose) {
    {
        PrefStore store(dir.path());
        store.SetInt("a", 1);
        store.SetInt("a", 2);
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_EQ(store.GetInt("a"), 2);  // reads see the pending value
    }
    PrefStore again(dir.path());
    EXPECT_EQ(again.GetInt("a"), 2);
}

TEST_F(PrefStoreTest, DeleteAllClearsTheStore) {
    {
        PrefStore store(dir.path());
        store.SetInt("a", 1);
        store.Save();
        store.DeleteAll();
        store.SetInt("b", 2);
        store.Save();
    }
    PrefStore again(dir.path());
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_EQ(again.GetInt("b"), 2);
}

TEST_F(PrefStoreTest, AFlushedWriteSurvivesTheProcessBeingKilled) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefStore store(dir.path());
        store.SetInt("NormalCurrentLevel", 42);
        store.SetString("flushed", "yes");
        store.Save();
        raise(SIGKILL);  // no destructor, no close
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    PrefStore store(dir.path());
    EXPECT_EQ(store.GetInt("NormalCurrentLevel"), 42);
    EXPECT_EQ(store.GetString("flushed"), "yes");
    EXPECT_TRUE(store.movedAside().empty());
}

TEST_F(PrefStoreTest, AStoreThatIsNoDatabaseIsMovedAsideAndAFreshOneStarts) {
    std::filesystem::create_directories(dir.path());
    {
        std::ofstream junk(dir.path() / "prefs.sqlite", std::ios::binary);
        junk << "this is not a database, just some text long enough to look like a header....";
    }
    engine::LogCapture log;
    PrefStore store(dir.path());
    EXPECT_FALSE(store.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.movedAside()));
    EXPECT_EQ(store.movedAside().parent_path(), dir.path());
    EXPECT_NE(store.movedAside().filename().string().find("prefs.sqlite.corrupt-"),
              std::string::npos);
    {
        std::ifstream kept(store.movedAside());
        std::string first;
        std::getline(kept, first);
        EXPECT_EQ(first.substr(0, 11), "this is not");  // moved, never changed
    }
    EXPECT_TRUE(log.Contains("fresh store"));
    EXPECT_EQ(store.GetInt("anything", 5), 5);
    store.SetInt("anything", 6);
    store.Save();
    PrefStore again(dir.path());
    EXPECT_EQ(again.GetInt("anything"), 6);
    EXPECT_TRUE(again.movedAside().empty());
}

TEST_F(PrefStoreTest, ADamagedDatabaseIsMovedAsideToo) {
    {
        PrefStore store(dir.path());
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(200, 'x'));
        }
    }
    // Overwrite the middle of the file (past the header) with garbage.
    const auto file = dir.path() / "prefs.sqlite";
    std::filesystem::remove(dir.path() / "prefs.sqlite-wal");
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 100);
        const std::string junk(8000, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    PrefStore store(dir.path());
    EXPECT_FALSE(store.movedAside().empty());
    EXPECT_FALSE(store.HasKey("key1"));
}

class EnginePrefsTest : public enginetest::EngineTest {};

TEST_F(EnginePrefsTest, PauseAndQuitPersistPendingWrites) {
    engine.prefs().SetInt("musiccurrentstate", 0);
    backend.RequestPause();
    Frames(1);
    EXPECT_FALSE(engine.prefs().hasPendingChanges());
    engine.prefs().SetInt("effectcurrentstate", 0);
    engine.Quit();
    EXPECT_FALSE(engine.prefs().hasPendingChanges());
    EXPECT_TRUE(engine.quitRequested());
    PrefStore reader(engine.dataFolder());
    EXPECT_EQ(reader.GetInt("musiccurrentstate", 1), 0);
    EXPECT_EQ(reader.GetInt("effectcurrentstate", 1), 0);
}

}  // namespace
