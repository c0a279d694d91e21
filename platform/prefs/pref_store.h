#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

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
// unreadable; a file that cannot be read as a store is moved aside to
// "prefs.sqlite.corrupt-<UTC timestamp>" (never deleted) and a fresh store is
// started, with a line in the debug log.
class PrefStore {
  public:
    // Opens (or creates) the store in `dataDir`, creating the folder.
    explicit PrefStore(const std::filesystem::path& dataDir);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every pending change and returns when it is durable.
    void Save();

    bool hasPendingChanges() const { return !dirty_.empty() || clearAll_; }
    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt store was moved at open, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }

  private:
    using Value = std::variant<std::int64_t, std::string>;

    void Open();
    bool TryOpen(std::string& error);
    void Close();
    void MoveAside();

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    void Exec(const char* sql);

    sqlite3* db_ = nullptr;  // owned, with the two statements; closed by Close()
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys changed or deleted since Save
    bool clearAll_ = false;
};

}  // namespace engine
