/*
 * Picks the storage engine from the form of the location, brings its schema up to date and hands
 * out transactions on it. Open is the way in, since the constructor is private, and it throws
 * rather than return a database that is not ready.
 */
#include "Database.h"

#include "DatabaseError.h"
#include "Schema.h"
#include "storage/Dialect.h"
#include "storage/Engine.h"
#include "storage/SqliteEngine.h"

namespace backend {

Database::Database(std::unique_ptr<storage::Engine> engine) : _engine(std::move(engine)) {}

// Defined here because unique_ptr needs the complete storage::Engine, which the header only
// declares.
Database::~Database() = default;

std::unique_ptr<Database> Database::Open(const std::string& location) {
    if (location.empty()) throw DatabaseError("no database path given");
    std::unique_ptr<storage::Engine> engine;
    if (storage::IsPostgresUrl(location)) {
        storage::PostgresOpener open = storage::GetPostgresOpener();
        if (open == nullptr) throw DatabaseError("this program has no PostgreSQL engine; use ravude-backend");
        engine = open(location);
    } else {
        engine = storage::OpenSqlite(location);
    }
    std::unique_ptr<Database> database(new Database(std::move(engine)));
    // Migration comes before Ready() and before a caller sees the database; if it throws, the
    // unique_ptrs free the engine.
    Schema::Migrate(*database);
    database->_engine->Ready();
    return database;
}

Transaction Database::Begin() {
    return Transaction(_engine->Begin());
}

int Database::SchemaVersion() {
    Transaction transaction = Begin();
    return transaction.Impl().SchemaVersion();
}

const char* Database::EngineName() const {
    return _engine->Name();
}

}  // namespace backend
