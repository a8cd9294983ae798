#include "Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "DatabaseError.h"
#include "Schema.h"
#include "Statement.h"

namespace backend {

namespace {

void RunPragma(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    statement.Run();
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path) {
    if (path.empty()) throw DatabaseError("no database path given");
    sqlite3* handle = nullptr;
    // No SQLITE_OPEN_URI: the path is a file name, never a set of options. The connection is serialised by
    // Database's own mutex, so SQLite's per-connection mutex is not needed.
    const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        throw DatabaseError(reason);
    }
    std::unique_ptr<Database> database(new Database(handle));

    // SQLite opens a file it may not write read-only without saying so; the back end must be able to store.
    if (sqlite3_db_readonly(handle, "main") == 1) throw DatabaseError("the database file is read-only");
    sqlite3_busy_timeout(handle, 5000);
    RunPragma(handle, "PRAGMA foreign_keys = ON");
    // Migrate reads the file first, so a file that is not a database, or one from a newer back end, is
    // refused here before anything in it changes.
    Schema::Migrate(*database);
    RunPragma(handle, "PRAGMA journal_mode = WAL");
    return database;
}

Database::~Database() {
    sqlite3_close_v2(_db);
}

Transaction Database::Begin() {
    return Transaction(_db, std::unique_lock<std::mutex>(_mutex));
}

int Database::SchemaVersion() {
    std::lock_guard<std::mutex> lock(_mutex);
    Statement statement(_db, "PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.ColumnInt(0)) : 0;
}

}  // namespace backend
