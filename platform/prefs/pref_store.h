#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent preference store: integers and texts by key, in the SQLite
// table prefs(key TEXT PRIMARY KEY, value) of "prefs.sqlite" in the data
// folder.
//
// Reads come from memory. Writes are held in memory until Save(), which writes
// them in one transaction and returns when they are on the disk (WAL journal,
// synchronous FULL); so a write followed by Save() survives a crash right
// after. Unsaved writes reach the disk at the next Save() (the engine saves on
// pause and quit, and the destructor saves). A crash never leaves the file
// unreadable.
//
// Opening tells three troubles apart, since only one of them may cost the
// player anything:
// - a store another process holds locked (a second copy of the game, a backup
//   tool): retried until `lockWait` has passed, then Locked is thrown and the
//   file is left alone;
// - a file SQLite reports as not a database or corrupt: moved aside to
//   "prefs.sqlite.corrupt-<UTC timestamp>" with its journal (never deleted)
//   and a fresh store is started, with a line in the debug log;
// - a store that cannot be written (a read-only data folder, a full disk): it
//   is read as far as it can be, the debug log names the path, and the store
//   runs read-only: writes are kept in memory for the run and never saved.
// A prefs table of another shape (no primary key, say) is rebuilt in the right
// one keeping the newest value of each key, or moved aside when it has no key
// and value columns. A store file or journal that is a symbolic link is refused (a runtime_error):
// the store never writes outside its folder.
class PrefStore : public KeyValueStore {
  public:
    // Another process held the store locked for longer than the wait.
    class Locked : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::chrono::milliseconds kLockWait{5000};

    // Opens (or creates) the store in `dataDir`, creating the folder.
    explicit PrefStore(const std::filesystem::path& dataDir,
                       std::chrono::milliseconds lockWait = kLockWait);
    ~PrefStore() override;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool hasPendingChanges() const { return !dirty_.empty() || clearAll_; }
    // True when the store could not be opened for writing; Save() then keeps
    // the changes in memory.
    bool readOnly() const { return readOnly_; }
    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt store was moved at open, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }

  protected:
    // Writes every pending change in one transaction and returns when it is durable.
    void Commit() override;

  private:
    using Value = std::variant<std::int64_t, std::string>;

    struct OpenFailure {
        int code = 0;  // SQLite's extended result code
        std::string message;
    };

    void Open(std::chrono::milliseconds lockWait);
    bool TryOpen(bool writable, OpenFailure& failure);
    void OpenReadOnly(const std::string& reason);
    void LoadValues();
    // Whether the table is prefs(key TEXT PRIMARY KEY, value); Reshape rebuilds one that is
    // not, or throws when it has no key and value to keep.
    bool HasStoreShape();
    void Reshape();
    void Close();
    void MoveAside();
    void Exec(const char* sql);

    std::filesystem::path dataDir_;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    bool readOnly_ = false;
    int busyTimeoutMs_ = 1000;  // SQLite's own wait for a lock, per statement

    sqlite3* db_ = nullptr;  // owned, with the two statements; closed by Close()
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys changed or deleted since Save
    bool clearAll_ = false;
};

}  // namespace engine
