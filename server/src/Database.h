#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "Transaction.h"

struct sqlite3;

namespace backend {

// The back end's SQLite database. One connection, shared by the server's worker threads one transaction
// at a time: Begin() waits until no other request holds it.
class Database {
public:
    // Opens or creates the database file and brings its schema up to date (see Schema).
    // Throws DatabaseError with SQLite's reason when the file cannot be used.
    static std::unique_ptr<Database> Open(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Transaction Begin();
    // The schema version stored in the file (0 for a new, empty one).
    int SchemaVersion();

private:
    explicit Database(sqlite3* db) : _db(db) {}

    sqlite3* _db;
    std::mutex _mutex;
};

}  // namespace backend
