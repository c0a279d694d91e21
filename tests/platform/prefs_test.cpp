/*
 * Runs the preference store against real SQLite files in a temporary folder. A typical test writes
 * through one PrefStore, lets its scope end so the file is closed, then judges the result through
 * a second store, a raw SQLite connection or the folder's file list. Raw SQLite and plain file
 * writes also prepare the states a store must cope with on opening: out-of-range integers, damage,
 * foreign locks, odd tables. Tests that need a killed process or lowered privileges fork a child,
 * and the parent reads the outcome from its exit status.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/debug_log.h"
#include "platform/prefs/pref_store.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::PrefStore;
using enginetest::TempDir;

// Supplies the folder shared by all stores of one test. Stores local to a test body are destroyed
// before the fixture, so they close their files while the folder member still exists. Echoing is
// switched off for the test and back on afterwards, because the setting outlives the fixture.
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
        // The smallest 32-bit integer is spelled as a subtraction because 2147483648 does not fit
        // an int, so negating that literal would give a wider type.
        store.SetInt("negative", -2147483647 - 1);
        // Covers two bytes of UTF-8 and single quotes, which would end the literal early if the
        // text were pasted into an SQL statement.
        store.SetString("Theme-Animals-Name", "Tiere \xC3\xBC 'quoted'");
        store.SetInt("gone", 1);
        store.Save();
        // The key was already saved, so this deletion has to remove a row from the file, not just
        // cancel a pending write.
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

// The file may hold integers no game wrote, beyond 32 bits: each reads as the nearest end of
// the 32-bit range, never as what is left of it once cut (4294967296 as 0, the largest 64-bit
// integer as -1).
TEST_F(PrefStoreTest, AnIntegerBeyondThirtyTwoBitsReadsAsTheNearestEndOfTheRange) {
    { PrefStore store(dir.path()); }
    // Opening and closing a store creates the prefs table that the raw insert below relies on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The insert names no columns, so it depends on the table having just key and value, in that
    // order. Each value tells clamping from cutting: -4294967297 cut to its low 32 bits would read
    // as -1 instead of the minimum, and 3.0e12 checks a number written as a real.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('two32', 4294967296), "
                           "('most', 9223372036854775807), ('least', -9223372036854775808), "
                           "('below', -4294967297), ('real', 3.0e12)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    PrefStore store(dir.path());
    EXPECT_EQ(store.GetInt("two32"), 2147483647);
    EXPECT_EQ(store.GetInt("most"), 2147483647);
    EXPECT_EQ(store.GetInt("least"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("below"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("real"), 2147483647);
}

// Save is not called here: the value must reach the file through the store's destructor. Two
// writes to one key also show that the later one wins, both while pending and after reopening.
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
        // Written after DeleteAll but before the next Save, so the order must survive batching:
        // clearing the table after writing b would lose it.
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
        // SIGKILL cannot be caught, so what the parent finds can only come from the Save above.
        // Should raise ever return, the _exit below ends the child normally and the parent's
        // WIFSIGNALED check fails.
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
    enginetest::WriteFile(
        dir.path() / "prefs.sqlite",
        "this is not a database, just some text long enough to look like a header....");
    engine::LogCapture log;
    PrefStore store(dir.path());
    EXPECT_FALSE(store.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.movedAside()));
    EXPECT_EQ(store.movedAside().parent_path(), dir.path());
    EXPECT_NE(store.movedAside().filename().string().find("prefs.sqlite.corrupt-"),
              std::string::npos);
    EXPECT_EQ(enginetest::ReadFile(store.movedAside()).substr(0, 11),
              "this is not");  // moved, never changed
    EXPECT_TRUE(log.Contains("fresh store"));
    EXPECT_EQ(store.GetInt("anything", 5), 5);
    store.SetInt("anything", 6);
    store.Save();
    // Opened while the first store is still alive, so the saved value has to be visible to a
    // second connection, and the replacement file must pass as a sound database.
    PrefStore again(dir.path());
    EXPECT_EQ(again.GetInt("anything"), 6);
    EXPECT_TRUE(again.movedAside().empty());
}

TEST_F(PrefStoreTest, ADamagedDatabaseIsMovedAsideToo) {
    {
        PrefStore store(dir.path());
        // 200 values of 200 characters make at least 40000 bytes, so the 8000 junk bytes written
        // from offset 4196 fall inside the file instead of extending it.
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(200, 'x'));
        }
    }
    // Overwrite the middle of the file (past the header) with garbage.
    const auto file = dir.path() / "prefs.sqlite";
    // A leftover write-ahead log could supply good copies of the pages about to be damaged.
    // Removing a file that is absent is no error.
    std::filesystem::remove(dir.path() / "prefs.sqlite-wal");
    {
        // Opening for both input and output keeps the existing content; output alone would
        // truncate the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 100);
        const std::string junk(8000, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    PrefStore store(dir.path());
    EXPECT_FALSE(store.movedAside().empty());
    EXPECT_FALSE(store.HasKey("key1"));
}

// Another program's connection that holds the store locked: an exclusive
// lock in WAL mode shuts out readers too, as a backup tool or a second copy in
// the middle of its own work would.
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // The locking mode is set before the transaction begins, so the connection keeps its lock
        // until it closes. The inserted row stays uncommitted, and Release rolls it back.
        sqlite3_exec(db_,
                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                     " INSERT OR REPLACE INTO prefs(key, value) VALUES('held', 1);",
                     nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    // Rolls back and closes, since in exclusive locking mode ending the transaction alone would
    // not give up the lock. Clearing the pointer makes a second call harmless, which the
    // destructor needs after an explicit release.
    void Release() {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

  private:
    sqlite3* db_ = nullptr;
};

// Directory iteration has no specified order, so the names are sorted to make two listings
// comparable.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PrefStoreTest, ALockedStoreIsNeverMovedAsideAndTheErrorSaysAnotherCopyHoldsIt) {
    {
        PrefStore store(dir.path());
        store.SetInt("NormalCurrentLevel", 17);
        store.Save();
    }
    LockHolder holder(dir.path() / "prefs.sqlite");
    // Taken after the holder has its lock, so the listing includes whatever journal files the
    // holder made.
    const auto before = FileNames(dir.path());
    const std::string content = enginetest::ReadFile(dir.path() / "prefs.sqlite");
    const auto start = std::chrono::steady_clock::now();
    try {
        PrefStore store(dir.path(), std::chrono::milliseconds(300));
        ADD_FAILURE() << "a locked store was opened";
    } catch (const PrefStore::Locked& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("another copy of the game"), std::string::npos) << what;
        EXPECT_NE(what.find((dir.path() / "prefs.sqlite").string()), std::string::npos) << what;
    }
    // The constructor must use up its whole waiting time before giving up, not fail at the first
    // busy answer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // Neither the store nor the holder's journal moved or changed.
    EXPECT_EQ(FileNames(dir.path()), before);
    EXPECT_EQ(enginetest::ReadFile(dir.path() / "prefs.sqlite"), content);
    holder.Release();
    PrefStore store(dir.path());
    EXPECT_EQ(store.GetInt("NormalCurrentLevel"), 17);
    EXPECT_TRUE(store.movedAside().empty());
}

TEST_F(PrefStoreTest, AStoreLockedForAMomentOpensOnceTheLockGoes) {
    {
        PrefStore store(dir.path());
        store.SetInt("good1001count", 420);
        store.Save();
    }
    LockHolder holder(dir.path() / "prefs.sqlite");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        holder.Release();
    });
    // The lock goes after about 400 ms, while the store may wait 20 seconds; the wide gap keeps a
    // slow machine from failing the test.
    PrefStore store(dir.path(), std::chrono::seconds(20));
    // Joined before the holder goes out of scope, as the thread uses it by reference.
    release.join();
    EXPECT_EQ(store.GetInt("good1001count"), 420);
    EXPECT_TRUE(store.movedAside().empty());
    EXPECT_FALSE(store.readOnly());
}

// Root writes through any permission, so the child that opens the read-only
// folder runs as nobody; its exit status is the verdict.
TEST_F(PrefStoreTest, AReadOnlyDataFolderIsReportedAndTheStoreIsReadAsItIs) {
    {
        PrefStore store(dir.path());
        store.SetInt("NormalCurrentLevel", 9);
        store.SetString("challengeplaydayinfo", "2026-12-23");
        store.Save();
    }
    const auto file = dir.path() / "prefs.sqlite";
    // With no write-ahead log left, the main file alone holds the saved state, so comparing its
    // bytes later is enough to show that nothing changed.
    ASSERT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite-wal"));
    const std::string content = enginetest::ReadFile(file);
    chmod(file.c_str(), 0444);
    chmod(dir.path().c_str(), 0555);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group is dropped first, because after setuid the process would no longer have the
        // right to change it. A test run by an ordinary user skips both calls.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(10);
        }
        engine::LogCapture log;
        try {
            PrefStore store(dir.path());
            if (!store.readOnly()) {
                _exit(11);
            }
            if (store.GetInt("NormalCurrentLevel") != 9 ||
                store.GetString("challengeplaydayinfo") != "2026-12-23") {
                _exit(12);
            }
            if (!log.Contains(file.string()) || !log.Contains("cannot be written")) {
                _exit(13);
            }
            // Save has nowhere to write here, yet must not throw, and the new value must still be
            // readable from memory.
            store.SetInt("NormalCurrentLevel", 10);
            store.Save();
            if (store.GetInt("NormalCurrentLevel") != 10) {
                _exit(14);
            }
        } catch (...) {
            _exit(15);
        }
        // Leaves without unwinding, so the fixture's destructors run in the parent and not a
        // second time in the child.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write permission returns before the status is asserted, so a failed assertion does not leave
    // behind a folder whose entries cannot be removed.
    chmod(dir.path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"prefs.sqlite"});
    EXPECT_EQ(enginetest::ReadFile(file), content);
}

TEST_F(PrefStoreTest, ADataFolderThatCannotBeMadeStartsAnEmptyStoreAndSaysWhere) {
    enginetest::WriteFile(dir.path() / "plain-file", "x");
    // A path below a regular file cannot be created even by root, so this needs no change of
    // permissions or user.
    const auto folder = dir.path() / "plain-file" / "data";
    engine::LogCapture log;
    PrefStore store(folder);
    EXPECT_TRUE(store.readOnly());
    EXPECT_TRUE(log.Contains((folder / "prefs.sqlite").string()));
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PrefStoreTest, AStoreFileOrJournalThatIsALinkIsRefusedAndItsTargetNeverMade) {
    enginetest::TempDir elsewhere;
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
        SCOPED_TRACE(name);
        const auto target = elsewhere.path() / "planted";
        // The link dangles: its target does not exist, so a store that followed it while creating
        // its files would make the target appear.
        std::filesystem::create_symlink(target, dir.path() / name);
        try {
            PrefStore store(dir.path());
            ADD_FAILURE() << "a linked store was opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(
                std::string(e.what()).find((dir.path() / name).string() + " is a symbolic link"),
                std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(target));
        // Removes the link itself, not its target, so the next name is tested with no other link
        // in the folder.
        std::filesystem::remove(dir.path() / name);
    }
}

// Builds prefs.sqlite by hand with the given statements, as another writer could have left it.
void MakeStore(const std::filesystem::path& folder, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.sqlite").c_str(), &db);
    char* error = nullptr;
    sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Describes the table's columns in order, marking those in the primary key. In table_info rows,
// column 1 is the name and column 5 is zero for a column outside the key, so a proper table gives
// "key(pk) value " with its trailing space.
std::string KeyColumn(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.sqlite").c_str(), &db);
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    std::string shape;
    while (sqlite3_step(info) == SQLITE_ROW) {
        shape += reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        shape += sqlite3_column_int(info, 5) != 0 ? "(pk) " : " ";
    }
    sqlite3_finalize(info);
    sqlite3_close(db);
    return shape;
}

TEST_F(PrefStoreTest, ATableWithoutItsPrimaryKeyIsRebuiltKeepingTheNewestValueOfEachKey) {
    // Without a primary key the same key can occur many times, and the row inserted last counts as
    // newest: NormalCurrentLevel goes 3, 4, 5 and must read 5, while name must read "new".
    MakeStore(dir.path(),
              "CREATE TABLE prefs(key, value);"
              "INSERT INTO prefs VALUES('NormalCurrentLevel', 3), ('good1001count', 100),"
              " ('NormalCurrentLevel', 4), ('name', 'old'), ('NormalCurrentLevel', 5),"
              " ('name', 'new');");
    {
        engine::LogCapture log;
        PrefStore store(dir.path());
        EXPECT_EQ(store.GetInt("NormalCurrentLevel"), 5);
        EXPECT_EQ(store.GetString("name"), "new");
        EXPECT_EQ(store.GetInt("good1001count"), 100);
        EXPECT_TRUE(log.Contains("rebuilt"));
        EXPECT_TRUE(store.movedAside().empty());
        // Writing to a key that had duplicates checks that the rebuilt table replaces its row; the
        // reopened store must then read 6.
        store.SetInt("NormalCurrentLevel", 6);
        store.Save();
    }
    EXPECT_EQ(KeyColumn(dir.path()), "key(pk) value ");
    PrefStore again(dir.path());
    EXPECT_EQ(again.GetInt("NormalCurrentLevel"), 6);
    EXPECT_EQ(again.GetString("name"), "new");
}

TEST_F(PrefStoreTest, ATableWithNoKeyAndValueIsMovedAside) {
    // This is a valid database, so the store has to reject it by its column names and not by a
    // failure to read it.
    MakeStore(dir.path(), "CREATE TABLE prefs(name TEXT, data); INSERT INTO prefs VALUES('a', 1);");
    PrefStore store(dir.path());
    EXPECT_FALSE(store.movedAside().empty());
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("a", 2);
    store.Save();
    EXPECT_EQ(KeyColumn(dir.path()), "key(pk) value ");
}

class EnginePrefsTest : public enginetest::EngineTest {};

// Checks the two moments separately: a pause, requested on the backend and handled when a frame
// runs, and then quitting. The reader's default of 1 differs from the stored 0, so a value missing
// from the file would show up as a failure.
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
