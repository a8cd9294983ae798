#pragma once

#include <memory>
#include <string>

#include "Transaction.h"

namespace backend {

namespace storage {
class Engine;
}

// The back end's database: a SQLite file on one machine, or a PostgreSQL database that several back-end
// processes share. Requests take it one transaction each; Begin() waits for a free connection.
class Database {
public:
    // Opens the database at a location: "postgresql://..." or "postgres://..." (when the program enables
    // that engine, see storage/PostgresEngine.h), else a SQLite file, created when missing (":memory:" for
    // a throw-away one). Brings its schema up to date (see Schema). Throws DatabaseError with the reason
    // when it cannot be used.
    static std::unique_ptr<Database> Open(const std::string& location);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Transaction Begin();
    // The schema version stored (0 for a new, empty database).
    int SchemaVersion();
    const char* EngineName() const;
    storage::Engine& Engine() { return *_engine; }

private:
    explicit Database(std::unique_ptr<storage::Engine> engine);

    std::unique_ptr<storage::Engine> _engine;
};

}  // namespace backend
