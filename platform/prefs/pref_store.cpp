#include "platform/prefs/pref_store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/engine/debug_log.h"
#include "platform/files/move_aside.h"

namespace engine {

namespace {

class SqlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace

PrefStore::PrefStore(const std::filesystem::path& dataDir) : file_(dataDir / "prefs.sqlite") {
    std::filesystem::create_directories(dataDir);
    Open();
}

PrefStore::~PrefStore() {
    try {
        Save();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("saving the preferences failed: ") + e.what());
    }
    Close();
}

void PrefStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw SqlError(text);
    }
}

void PrefStore::Open() {
    std::string error;
    if (TryOpen(error)) {
        return;
    }
    Close();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        throw std::runtime_error("cannot create the preference store " + file_.string() + ": " +
                                 error);
    }
    MoveAside();
    Debug::LogWarning("----the preference store could not be read (" + error +
                      "); it was moved to " + movedAside_.filename().string() +
                      " and a fresh store was started----");
    std::string again;
    if (!TryOpen(again)) {
        Close();
        throw std::runtime_error("cannot create the preference store " + file_.string() + ": " +
                                 again);
    }
}

bool PrefStore::TryOpen(std::string& error) {
    try {
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            throw SqlError(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
        }
        sqlite3_busy_timeout(db_, 2000);
        // WAL keeps the file readable whatever moment a crash hits; FULL makes
        // each commit durable before it returns.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            throw SqlError(sqlite3_errmsg(db_));
        }
        std::string verdict;
        if (sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
        if (verdict != "ok") {
            throw SqlError("integrity check: " + verdict);
        }

        values_.clear();
        sqlite3_stmt* all = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &all, nullptr) !=
            SQLITE_OK) {
            throw SqlError(sqlite3_errmsg(db_));
        }
        int rc = 0;
        while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            if (k == nullptr) {
                continue;
            }
            switch (sqlite3_column_type(all, 1)) {
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    values_.emplace(k, static_cast<std::int64_t>(sqlite3_column_int64(all, 1)));
                    break;
                case SQLITE_NULL:
                    break;
                default: {
                    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
                    values_.emplace(k, std::string(v != nullptr ? v : ""));
                }
            }
        }
        sqlite3_finalize(all);
        if (rc != SQLITE_DONE) {
            throw SqlError(sqlite3_errmsg(db_));
        }

        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                               &upsert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
                SQLITE_OK) {
            throw SqlError(sqlite3_errmsg(db_));
        }
        return true;
    } catch (const SqlError& e) {
        error = e.what();
        return false;
    }
}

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
    if (const auto* v = std::get_if<std::int64_t>(&it->second)) {
        return static_cast<std::int32_t>(*v);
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
    values_.insert_or_assign(std::string(key), Value(static_cast<std::int64_t>(value)));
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
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_.emplace(key);
    }
}

void PrefStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void PrefStore::Save() {
    if (!hasPendingChanges() || db_ == nullptr) {
        return;
    }
    Exec("BEGIN IMMEDIATE");
    try {
        if (clearAll_) {
            Exec("DELETE FROM prefs");
        }
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            sqlite3_stmt* stmt = it != values_.end() ? upsert_ : delete_;
            sqlite3_reset(stmt);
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
                throw SqlError(sqlite3_errmsg(db_));
            }
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    dirty_.clear();
    clearAll_ = false;
}

}  // namespace engine
