#include "storage/SqliteEngine.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "DatabaseError.h"

namespace backend::storage {

namespace {

PostgresOpener g_postgresOpener = nullptr;

// How long a statement waits for another connection's lock on the file before it fails.
constexpr int kBusyTimeoutMs = 5000;

class SqliteStatement final : public StatementImpl {
public:
    SqliteStatement(sqlite3* db, std::string_view sql) : _db(db), _sql(sql) {
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, _sql.c_str(), static_cast<int>(_sql.size()), &_stmt, &tail);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(_stmt);
            _stmt = nullptr;
            throw DatabaseError(fmt::format("cannot prepare \"{}\": {}", _sql, sqlite3_errmsg(db)));
        }
        if (_stmt == nullptr)
            throw std::logic_error(fmt::format("Statement: no SQL statement in \"{}\"", _sql));
        // One statement per Statement: SQLite would silently ignore anything after the first one.
        if (tail != nullptr && *tail != '\0') {
            sqlite3_stmt* rest = nullptr;
            const bool more =
                sqlite3_prepare_v2(db, tail, -1, &rest, nullptr) != SQLITE_OK || rest != nullptr;
            sqlite3_finalize(rest);
            if (more) {
                sqlite3_finalize(_stmt);
                _stmt = nullptr;
                throw std::logic_error(fmt::format("Statement: more than one SQL statement in \"{}\"", _sql));
            }
        }
    }
    ~SqliteStatement() override { sqlite3_finalize(_stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void BindInt(int index, std::int64_t value) override {
        Check(sqlite3_bind_int64(_stmt, index, value), "bind a parameter");
    }
    void BindDouble(int index, double value) override {
        Check(sqlite3_bind_double(_stmt, index, value), "bind a parameter");
    }
    void BindText(int index, std::string_view value) override {
        Check(sqlite3_bind_text64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              "bind a parameter");
    }
    void BindNull(int index) override { Check(sqlite3_bind_null(_stmt, index), "bind a parameter"); }

    bool Step() override {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw DatabaseError(fmt::format("cannot run \"{}\": {}", _sql, sqlite3_errmsg(_db)));
    }
    // sqlite3_reset repeats the error of the last step; that error was already thrown by Step.
    void Reset() override { sqlite3_reset(_stmt); }

    bool ColumnIsNull(int column) const override { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }
    std::int64_t ColumnInt(int column) const override { return sqlite3_column_int64(_stmt, column); }
    double ColumnDouble(int column) const override { return sqlite3_column_double(_stmt, column); }
    std::string ColumnText(int column) const override {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        if (text == nullptr) return {};
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
    }

private:
    void Check(int rc, const char* action) const {
        if (rc != SQLITE_OK) {
            throw DatabaseError(fmt::format("cannot {} for \"{}\": {}", action, _sql, sqlite3_errmsg(_db)));
        }
    }

    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    std::string _sql;  // kept for error messages
};

void Exec(sqlite3* db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    while (statement.Step()) {
    }
}

class SqliteTransaction final : public TransactionImpl {
public:
    SqliteTransaction(sqlite3* db, std::unique_lock<std::mutex> lock) : _db(db), _lock(std::move(lock)) {
        // IMMEDIATE takes the write lock up front, so another process sharing the file cannot make a later
        // write of this transaction fail half-way.
        Exec(_db, "BEGIN IMMEDIATE");
        _open = true;
    }
    ~SqliteTransaction() override {
        if (!_open) return;
        try {
            Exec(_db, "ROLLBACK");
        } catch (...) {
            // SQLite rolls back by itself after the failures that make ROLLBACK fail.
        }
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    std::unique_ptr<StatementImpl> Prepare(std::string_view sql) override {
        return std::make_unique<SqliteStatement>(_db, sql);
    }
    void Commit() override {
        Exec(_db, "COMMIT");
        _open = false;
    }
    // BEGIN IMMEDIATE already keeps every other writer of the file out.
    void LockSchema() override {}
    int SchemaVersion() override {
        SqliteStatement statement(_db, "PRAGMA user_version");
        return statement.Step() ? static_cast<int>(statement.ColumnInt(0)) : 0;
    }
    // PRAGMA takes no bound parameters; the version is a number of the schema's own.
    void SetSchemaVersion(int version) override {
        Exec(_db, fmt::format("PRAGMA user_version = {}", version));
    }

private:
    sqlite3* _db;
    std::unique_lock<std::mutex> _lock;
    bool _open = false;
};

class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(sqlite3* db) : _db(db) {}
    ~SqliteEngine() override { sqlite3_close_v2(_db); }
    SqliteEngine(const SqliteEngine&) = delete;
    SqliteEngine& operator=(const SqliteEngine&) = delete;

    const char* Name() const override { return "sqlite"; }
    std::unique_ptr<TransactionImpl> Begin() override {
        return std::make_unique<SqliteTransaction>(_db, std::unique_lock<std::mutex>(_mutex));
    }
    std::string SchemaToken(std::string_view token) const override {
        if (token == "STRICT") return " STRICT";
        if (token == "INT") return "INTEGER";
        if (token == "NOW") return "CAST(strftime('%s', 'now') AS INTEGER)";
        // A row id that rises and is never given twice.
        if (token == "ID") return "INTEGER PRIMARY KEY AUTOINCREMENT";
        throw std::logic_error(fmt::format("Schema: unknown token {{{{{}}}}}", token));
    }
    // Set only after the migrations, which read the file first: a file that is not a database, or one from
    // a newer back end, is refused before anything in it changes.
    // The switch needs the file to itself, and SQLite answers "locked" at once, without waiting on the busy
    // timeout, while another back end starting on the same file holds it: wait for it as long as for a lock.
    void Ready() override {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
        int rc = sqlite3_exec(_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        while (rc == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            rc = sqlite3_exec(_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        }
        if (rc != SQLITE_OK)
            throw DatabaseError(fmt::format("cannot switch the database to WAL: {}", sqlite3_errmsg(_db)));
    }

private:
    sqlite3* _db;
    std::mutex _mutex;
};

}  // namespace

void SetPostgresOpener(PostgresOpener opener) {
    g_postgresOpener = opener;
}

PostgresOpener GetPostgresOpener() {
    return g_postgresOpener;
}

std::unique_ptr<Engine> OpenSqlite(const std::string& path) {
    if (path.empty()) throw DatabaseError("no database path given");
    sqlite3* handle = nullptr;
    // No SQLITE_OPEN_URI: the path is a file name, never a set of options. The connection is serialised by
    // the engine's own mutex, so SQLite's per-connection mutex is not needed.
    const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        throw DatabaseError(reason);
    }
    auto engine = std::make_unique<SqliteEngine>(handle);
    // SQLite opens a file it may not write read-only without saying so; the back end must be able to store.
    if (sqlite3_db_readonly(handle, "main") == 1) throw DatabaseError("the database file is read-only");
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    Exec(handle, "PRAGMA foreign_keys = ON");
    return engine;
}

}  // namespace backend::storage
