#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace backend::storage {

// What one database engine does for Statement, Transaction and Database. The back end's code speaks only
// to those three; an engine turns the common SQL of this back end (parameters as ?, ?1, ?2 ...; the schema
// tokens of Schema.h) into its own and runs it.

class StatementImpl {
public:
    virtual ~StatementImpl() = default;
    virtual void BindInt(int index, std::int64_t value) = 0;
    virtual void BindDouble(int index, double value) = 0;
    virtual void BindText(int index, std::string_view value) = 0;
    virtual void BindNull(int index) = 0;
    virtual bool Step() = 0;
    virtual void Reset() = 0;
    virtual bool ColumnIsNull(int column) const = 0;
    virtual std::int64_t ColumnInt(int column) const = 0;
    virtual double ColumnDouble(int column) const = 0;
    virtual std::string ColumnText(int column) const = 0;
};

class TransactionImpl {
public:
    virtual ~TransactionImpl() = default;  // rolls back when not committed
    virtual std::unique_ptr<StatementImpl> Prepare(std::string_view sql) = 0;
    virtual void Commit() = 0;
    // Holds off every other process migrating the same database until this transaction ends.
    virtual void LockSchema() = 0;
    // The schema version the database holds (0 for a new, empty one), and setting it, inside this
    // transaction.
    virtual int SchemaVersion() = 0;
    virtual void SetSchemaVersion(int version) = 0;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual const char* Name() const = 0;  // "sqlite", "postgresql"
    // Waits until the engine can give this thread a transaction, then begins it.
    virtual std::unique_ptr<TransactionImpl> Begin() = 0;
    // The engine's text for a schema token of Schema.h ("STRICT", "INT", "NOW"); throws on an unknown one.
    virtual std::string SchemaToken(std::string_view token) const = 0;
    // Called once the schema is up to date, before the first request.
    virtual void Ready() {}
};

// Opens a PostgreSQL database named by a connection URL. Set by EnablePostgres() in the programs that
// link the PostgreSQL engine (the stand-alone back end and the tests); the game's embedded back end is
// SQLite only and does not carry PostgreSQL's client libraries.
using PostgresOpener = std::unique_ptr<Engine> (*)(const std::string& url);
void SetPostgresOpener(PostgresOpener opener);
PostgresOpener GetPostgresOpener();

}  // namespace backend::storage
