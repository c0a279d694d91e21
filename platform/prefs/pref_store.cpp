/*
 * Keeps the preferences in a map in memory and mirrors them to one SQLite table. Opening loads the
 * whole table into values_, so the getters do not touch the database; a setter changes the map and
 * marks the key in dirty_, and Commit writes the marked keys in one transaction. While opening, an
 * SQL failure travels as an SqlError to TryOpen, which hands its code back to Open; Classify then
 * decides between waiting, moving the file aside for a fresh one, and going on read-only. After a
 * failed TryOpen the caller has to run Close before db_ is used again.
 */
#include "platform/prefs/pref_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/engine/debug_log.h"
#include "platform/files/move_aside.h"

namespace engine {

namespace {

// Carries the SQLite code beside the text, because Classify needs the code to choose what Open
// does next. A failed Commit lets it out as a std::exception, which is the type its callers catch.
class SqlError : public std::runtime_error {
  public:
    SqlError(int sqliteCode, const std::string& message)
        : std::runtime_error(message), code(sqliteCode) {}
    int code;
};

// Takes the code and text from the connection's latest error, so it has to run before an unrelated
// call on db replaces them. SQLite leaves the handle null only when it could not allocate one,
// hence the fixed code for that case.
[[noreturn]] void ThrowFrom(sqlite3* db) {
    if (db == nullptr) {
        throw SqlError(SQLITE_NOMEM, "out of memory");
    }
    throw SqlError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

enum class Trouble { Locked, NotAStore, CannotWrite };

Trouble Classify(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_RECOVERY is 261, and 261
    // & 0xFF is 5, SQLITE_BUSY, so it counts as Locked.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Trouble::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Trouble::NotAStore;
        default:
            // Read-only folders and files, a full disk, an I/O error: nothing
            // says the file is damaged, so it is read, never moved.
            return Trouble::CannotWrite;
    }
}

// A file name as an SQLite URI path: the characters a URI gives a meaning to
// are percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        // Works byte by byte: a space becomes %20, '#' becomes %23, and a two-byte UTF-8 letter
        // becomes two escapes. A bare '?' would end the path early, because the query that TryOpen
        // appends starts with one.
        if (byte <= 0x20 || byte >= 0x7F || c == '%' || c == '?' || c == '#') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return "file:" + out;
}

}  // namespace

PrefStore::PrefStore(const std::filesystem::path& dataDir, std::chrono::milliseconds lockWait)
    : dataDir_(dataDir), file_(dataDir / "prefs.sqlite") {
    Open(lockWait);
}

PrefStore::~PrefStore() {
    // Commit here picks up writes that no Save() has covered. An exception leaving a destructor
    // would end the process, so a failure is only logged.
    try {
        Commit();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("saving the preferences failed: ") + e.what());
    }
    Close();
}

void PrefStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied first, since sqlite3_free releases the buffer it comes from.
        std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw SqlError(sqlite3_extended_errcode(db_), text);
    }
}

void PrefStore::Open(std::chrono::milliseconds lockWait) {
    // A link would take the store, or its journal, out of the data folder.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path part = file_;
        part += suffix;
        std::error_code linkError;
        // A part that does not exist gives false, so a first start passes this check.
        if (std::filesystem::is_symlink(part, linkError)) {
            throw std::runtime_error("the preference store file " + part.string() +
                                     " is a symbolic link; the game does not follow it. Move it "
                                     "away and start again");
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        OpenReadOnly("the data folder cannot be created: " + ec.message());
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    // This bounds one wait inside SQLite, while the deadline bounds the retries: a lockWait of
    // 5000 ms gives waits of 1000 ms each. The lower end is 1 because SQLite takes 0 as no waiting
    // at all.
    busyTimeoutMs_ =
        static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(lockWait.count(), 1, 1000));
    bool movedAlready = false;
    while (true) {
        OpenFailure failure;
        if (TryOpen(true, failure)) {
            return;
        }
        // Comes before every way out below: a throw leaves the constructor, so the destructor
        // would not run to close the handle, and a retry or a move needs the old handle gone.
        Close();
        switch (Classify(failure.code)) {
            case Trouble::Locked:
                // SQLite's own wait does not cover every kind of lock (a WAL
                // recovery by another process, say), so the whole open is retried.
                if (std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                throw Locked(
                    "another copy of the game, or another program, is using the "
                    "preference store " +
                    file_.string() + " (" + failure.message + "); close it and start again");
            case Trouble::NotAStore:
                // One move per Open: if the fresh file is rejected as well, moving again would
                // loop and pile up files, so the second failure throws.
                if (!movedAlready) {
                    try {
                        MoveAside();
                    } catch (const std::filesystem::filesystem_error& e) {
                        OpenReadOnly(failure.message +
                                     ", and it cannot be moved aside: " + e.code().message());
                        return;
                    }
                    movedAlready = true;
                    Debug::LogWarning("----the preference store could not be read (" +
                                      failure.message + "); it was moved to " +
                                      movedAside_.filename().string() +
                                      " and a fresh store was started----");
                    continue;
                }
                throw std::runtime_error("cannot create the preference store " + file_.string() +
                                         ": " + failure.message);
            case Trouble::CannotWrite:
                OpenReadOnly(failure.message);
                return;
        }
    }
}

bool PrefStore::TryOpen(bool writable, OpenFailure& failure) {
    try {
        if (writable) {
            if (sqlite3_open_v2(file_.c_str(), &db_,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                nullptr) != SQLITE_OK) {
                ThrowFrom(db_);
            }
            sqlite3_busy_timeout(db_, busyTimeoutMs_);
            // WAL keeps the file readable whatever moment a crash hits; FULL makes
            // each commit durable before it returns. The browser's file system
            // has no shared memory for WAL's index: there a rollback journal
            // does the same.
#ifdef __EMSCRIPTEN__
            Exec("PRAGMA journal_mode=DELETE");
#else
            Exec("PRAGMA journal_mode=WAL");
#endif
            Exec("PRAGMA synchronous=FULL");
            // SQLite may open a write-protected file read-only although write access was asked
            // for. Raising SQLITE_READONLY makes Classify answer CannotWrite, so Open falls back
            // to OpenReadOnly now and not at the first save.
            if (sqlite3_db_readonly(db_, "main") == 1) {
                throw SqlError(SQLITE_READONLY, "the file is read-only");
            }
            // An existing prefs table stays as it is, whatever its columns, so its shape needs the
            // separate check below.
            Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
            if (!HasStoreShape()) {
                Reshape();
            }
        } else {
            // A store in a folder that cannot be written may still have no
            // journal to open read-only; then it is read as a file nothing changes.
            if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                                nullptr) != SQLITE_OK ||
                sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                             nullptr) != SQLITE_OK) {
                // The first handle has to be closed before db_ is overwritten. The count query
                // above is there because opening alone does not read the file, so a journal
                // problem shows only at the first read. With immutable=1 SQLite takes no locks and
                // looks for no changes.
                Close();
                const std::string uri = UriPath(file_) + "?immutable=1";
                if (sqlite3_open_v2(uri.c_str(), &db_,
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                                    nullptr) != SQLITE_OK) {
                    ThrowFrom(db_);
                }
            }
        }

        // The check yields one row "ok", or rows that describe damage, of which the first is
        // enough. Damage is raised as SQLITE_CORRUPT, which makes Open move the file aside when it
        // was opened for writing.
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            ThrowFrom(db_);
        }
        std::string verdict;
        const int rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) {
            ThrowFrom(db_);
        }
        if (verdict != "ok") {
            throw SqlError(SQLITE_CORRUPT, "integrity check: " + verdict);
        }

        LoadValues();

        // The two save statements are compiled once and kept until Close. INSERT OR REPLACE relies
        // on key being the primary key: that conflict is what removes the old row.
        if (writable &&
            (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                                &upsert_, nullptr) != SQLITE_OK ||
             sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
                 SQLITE_OK)) {
            ThrowFrom(db_);
        }
        return true;
    } catch (const SqlError& e) {
        failure.code = e.code;
        failure.message = e.what();
        return false;
    }
}

// Expects db_ to be closed already. With readOnly_ set, Commit returns at once, so setters go on
// working in memory and nothing reaches the file. An SQL failure in here ends in the log and an
// empty map, not in an exception.
void PrefStore::OpenReadOnly(const std::string& reason) {
    readOnly_ = true;
    values_.clear();
    std::string outcome = "nothing could be read, so the game starts afresh";
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        OpenFailure failure;
        if (TryOpen(false, failure)) {
            outcome = "the game goes on from what it holds";
        } else {
            Close();
            // TryOpen may have failed after loading some rows, and a partial set of values must
            // not pass for a fresh start.
            values_.clear();
            outcome =
                "it cannot be read either (" + failure.message + "), so the game starts afresh";
        }
    }
    Debug::LogError("----the preference store " + file_.string() + " cannot be written (" + reason +
                    "); " + outcome + ", and changes made in this run will not be kept----");
}

bool PrefStore::HasStoreShape() {
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info, nullptr) != SQLITE_OK) {
        ThrowFrom(db_);
    }
    // (name, declared type, primary-key position) of each column in order.
    std::vector<std::tuple<std::string, std::string, int>> columns;
    int rc = 0;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
        std::string upper = type != nullptr ? type : "";
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        columns.emplace_back(name != nullptr ? name : "", upper, sqlite3_column_int(info, 5));
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) {
        ThrowFrom(db_);
    }
    // The key position counts from 1 and is 0 for a column outside the primary key. The type of
    // value is not compared: a value column declared INTEGER passes, while a key declared VARCHAR
    // leads to Reshape.
    return columns.size() == 2 && std::get<0>(columns[0]) == "key" &&
           std::get<1>(columns[0]) == "TEXT" && std::get<2>(columns[0]) == 1 &&
           std::get<0>(columns[1]) == "value" && std::get<2>(columns[1]) == 0;
}

void PrefStore::Reshape() {
    // Without its primary key every write adds a row, so the rows of a key are its history and
    // the last one written holds its value.
    const bool hasRowOrder = sqlite3_exec(db_, "SELECT rowid FROM prefs LIMIT 0", nullptr, nullptr,
                                          nullptr) == SQLITE_OK;
    // LIMIT 0 has the column names checked without reading a row. SQLITE_NOTADB is chosen for its
    // effect in Open: the file is moved aside and a fresh store started.
    if (sqlite3_exec(db_, "SELECT key, value FROM prefs LIMIT 0", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        throw SqlError(SQLITE_NOTADB, "the prefs table has no key and value columns");
    }
    // One transaction covers the rebuild, so a crash or an error midway leaves the old table in
    // place. IMMEDIATE takes the write lock at once, so a store in use fails here, before anything
    // has changed.
    Exec("BEGIN IMMEDIATE");
    try {
        Exec("DROP TABLE IF EXISTS prefs_reshaped");
        Exec("CREATE TABLE prefs_reshaped(key TEXT PRIMARY KEY, value)");
        // A later row replaces an earlier one with the same key: (gold, 5) followed by (gold, 9)
        // leaves 9.
        Exec(hasRowOrder ? "INSERT OR REPLACE INTO prefs_reshaped(key, value) SELECT key, value "
                           "FROM prefs WHERE key IS NOT NULL ORDER BY rowid"
                         : "INSERT OR REPLACE INTO prefs_reshaped(key, value) SELECT key, value "
                           "FROM prefs WHERE key IS NOT NULL");
        // The old table goes first because the rename needs its name free.
        Exec("DROP TABLE prefs");
        Exec("ALTER TABLE prefs_reshaped RENAME TO prefs");
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Debug::LogWarning(
        "----the preference store's table had the wrong shape; it was rebuilt with the newest "
        "value of each key----");
}

void PrefStore::LoadValues() {
    values_.clear();
    sqlite3_stmt* table = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                           -1, &table, nullptr) != SQLITE_OK) {
        ThrowFrom(db_);
    }
    const int found = sqlite3_step(table);
    sqlite3_finalize(table);
    if (found == SQLITE_DONE) {
        return;  // a read-only store that never had a table
    }
    if (found != SQLITE_ROW) {
        ThrowFrom(db_);
    }
    // In row order, so that a table a read-only store cannot reshape still gives each key the
    // value written last.
    sqlite3_stmt* all = nullptr;
    // A table without rowids rejects the first query when it is compiled; the second then reads it
    // with no order promised.
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs ORDER BY rowid", -1, &all, nullptr) !=
            SQLITE_OK &&
        sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) {
        ThrowFrom(db_);
    }
    int rc = 0;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        if (k == nullptr) {
            continue;
        }
        switch (sqlite3_column_type(all, 1)) {
            // A float loses its fraction: 2.75 is loaded as 2.
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                values_.insert_or_assign(
                    k, Value(static_cast<std::int64_t>(sqlite3_column_int64(all, 1))));
                break;
            // NULL counts as no value and undoes an earlier row too: after (k, 5) and (k, NULL),
            // HasKey("k") is false.
            case SQLITE_NULL:
                values_.erase(k);
                break;
            default: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
                values_.insert_or_assign(k, Value(std::string(v != nullptr ? v : "")));
            }
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        ThrowFrom(db_);
    }
}

// Statements are finalized before the connection, because sqlite3_close refuses to close while one
// is left. Finalizing null does nothing and the pointers are reset, so Close can follow an open
// that stopped at any step, and can run twice.
void PrefStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = nullptr;
    delete_ = nullptr;
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

void PrefStore::MoveAside() {
    // The journal files belong with the database they journal.
    movedAside_ = engine::MoveAside(file_, {"-wal", "-shm"});
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // No conversion between kinds is tried: the text "12" gives defaultValue. A stored 3000000000
    // is returned as 2147483647, while the map and the file keep the full number.
    if (const auto* v = std::get_if<std::int64_t>(&it->second)) {
        // The file may hold any 64-bit integer; cutting it to 32 bits would turn a huge
        // count into 0 or a negative one, so it is held at the nearest end instead.
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(*v, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    }
    return defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    if (const auto* v = std::get_if<std::string>(&it->second)) {
        return *v;
    }
    return std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    // Widened because the variant's integer is 64 bits, the type that GetInt and Commit ask for.
    values_.insert_or_assign(std::string(key), Value(static_cast<std::int64_t>(value)));
    // Only the key is noted; Commit looks up the value when it runs, so setting 5 and then 9
    // writes just the 9.
    dirty_.emplace(key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty_.emplace(key);
}

bool PrefStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefStore::DeleteKey(std::string_view key) {
    // An absent key is not marked, so deleting it causes no write. For a present one, the mark
    // without a map entry is what tells Commit to delete the row.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_.emplace(key);
    }
}

// Earlier marks are dropped because clearing the table covers them. Keys set afterwards are marked
// again, and Commit clears before it writes, so they survive.
void PrefStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void PrefStore::Commit() {
    // In a read-only run this returns without throwing, so Save() does not count it as a failure.
    if (!hasPendingChanges() || db_ == nullptr || readOnly_) {
        return;
    }
    // Stands outside the try: if it fails, no transaction was begun and there is nothing to roll
    // back.
    Exec("BEGIN IMMEDIATE");
    try {
        if (clearAll_) {
            Exec("DELETE FROM prefs");
        }
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            // A marked key missing from the map was deleted since the last commit. The delete
            // statement has only the first parameter, so the second is bound for upserts alone.
            sqlite3_stmt* stmt = it != values_.end() ? upsert_ : delete_;
            sqlite3_reset(stmt);
            // SQLITE_STATIC makes SQLite use the string's own memory without copying it. That
            // holds because neither container changes during the loop and the bindings are cleared
            // right after the step.
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != values_.end()) {
                if (const auto* i = std::get_if<std::int64_t>(&it->second)) {
                    sqlite3_bind_int64(stmt, 2, *i);
                } else {
                    const auto& s = std::get<std::string>(it->second);
                    sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            const int rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (rc != SQLITE_DONE) {
                ThrowFrom(db_);
            }
        }
        Exec("COMMIT");
    } catch (...) {
        // The rollback undoes the rows written so far, while dirty_ and clearAll_ stay set, so the
        // next Commit repeats the whole batch.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Reached only once COMMIT has succeeded; clearing the marks earlier would lose changes when
    // it fails.
    dirty_.clear();
    clearAll_ = false;
}

}  // namespace engine
