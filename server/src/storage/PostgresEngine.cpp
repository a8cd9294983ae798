/*
 * Runs the back end's common SQL on PostgreSQL through libpqxx. An engine keeps a bounded pool of
 * connections; Begin moves one into a transaction, which opens a pqxx::work on it, and the
 * statements prepared there borrow that work. When the transaction is destroyed, the connection
 * goes back to the pool, or its slot is freed if the connection is no longer usable. A statement
 * must therefore not outlive its transaction, nor a transaction its engine. EnablePostgres
 * registers the function that builds the engine.
 */
#include "storage/PostgresEngine.h"

#include <fmt/format.h>

#include <pqxx/pqxx>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DatabaseError.h"
#include "storage/Dialect.h"
#include "storage/Engine.h"

namespace backend::storage {

namespace {

// Every process that migrates one database takes this lock first (pg_advisory_xact_lock): any number.
constexpr long long kSchemaLockKey = 0x726176756465;  // "ravude"

class PostgresStatement final : public StatementImpl {
public:
    // Only translates the placeholders; nothing reaches the server until Step, so an SQL error
    // shows there and quotes the translated text.
    PostgresStatement(pqxx::work& work, std::string_view sql)
        : _work(work), _sql(ToPostgresParameters(sql)) {}

    void BindInt(int index, std::int64_t value) override { Set(index, std::to_string(value)); }
    // Seventeen significant digits bring every finite double back unchanged: 0.1 is sent as
    // 0.10000000000000001.
    void BindDouble(int index, double value) override { Set(index, fmt::format("{:.17g}", value)); }
    void BindText(int index, std::string_view value) override {
        // PostgreSQL's text cannot hold a NUL; cutting the text there would store something else.
        if (value.find('\0') != std::string_view::npos) {
            throw DatabaseError(
                fmt::format("cannot bind parameter {} for \"{}\": the text holds a NUL", index, _sql));
        }
        Set(index, std::string(value));
    }
    void BindNull(int index) override { Set(index, std::nullopt); }

    // The first call runs the query and holds its whole result; later calls only move _row. With
    // two rows _row goes 0, 1, 2 and the answers are true, true, false. A statement that returns
    // no rows has still run when this gives false.
    bool Step() override {
        if (!_result) {
            std::vector<const char*> values;
            values.reserve(_params.size());
            // A null pointer stands for SQL NULL. The other pointers lead into _params, which must
            // stay unchanged until the call below returns.
            for (const auto& p : _params) values.push_back(p ? p->c_str() : nullptr);
            try {
                _result = _work.exec_params(_sql, pqxx::prepare::make_dynamic_params(values));
            } catch (const std::exception& e) {
                throw DatabaseError(fmt::format("cannot run \"{}\": {}", _sql, e.what()));
            }
            _row = 0;
        } else {
            ++_row;
        }
        return _row < static_cast<long>(_result->size());
    }
    // Keeps the bound values: the next Step runs the query again with them, apart from those bound
    // anew. Without a Reset, a value bound after the first Step has no effect.
    void Reset() override { _result.reset(); }

    bool ColumnIsNull(int column) const override { return Field(column).is_null(); }
    std::int64_t ColumnInt(int column) const override {
        const pqxx::field f = Field(column);
        // NULL reads as 0 here, as 0.0 in ColumnDouble and as an empty string in ColumnText;
        // ColumnIsNull tells them apart.
        if (f.is_null()) return 0;
        try {
            return f.as<std::int64_t>();
        } catch (const std::exception&) {
            // A real or a truth value read as a number, as SQLite would give it.
            const std::string text = f.c_str();
            if (text == "t" || text == "f") return text == "t" ? 1 : 0;
            // Drops the fraction: "2.75" fails as an integer, is read as 2.75 and gives 2.
            return static_cast<std::int64_t>(f.as<double>());
        }
    }
    double ColumnDouble(int column) const override {
        const pqxx::field f = Field(column);
        return f.is_null() ? 0.0 : f.as<double>();
    }
    std::string ColumnText(int column) const override {
        const pqxx::field f = Field(column);
        if (f.is_null()) return {};
        return std::string(f.c_str(), f.size());
    }

private:
    // Indexes count from 1 and may come in any order. Binding 3 first makes three entries, with 1
    // and 2 left as NULL until they are set.
    void Set(int index, std::optional<std::string> value) {
        if (index < 1 || index > 65535) {
            throw DatabaseError(
                fmt::format("cannot bind parameter {} for \"{}\": out of range", index, _sql));
        }
        if (_params.size() < static_cast<std::size_t>(index)) _params.resize(static_cast<std::size_t>(index));
        _params[static_cast<std::size_t>(index) - 1] = std::move(value);
    }
    // Reading before the first Step, after Step gave false or after Reset is a mistake of the
    // caller, hence logic_error and not DatabaseError.
    pqxx::field Field(int column) const {
        if (!_result || _row >= static_cast<long>(_result->size()))
            throw std::logic_error(fmt::format("Statement: no row to read in \"{}\"", _sql));
        const pqxx::row row = (*_result)[static_cast<pqxx::result::size_type>(_row)];
        if (column < 0 || column >= static_cast<int>(row.size()))
            throw std::logic_error(fmt::format("Statement: no column {} in \"{}\"", column, _sql));
        return row[static_cast<pqxx::row::size_type>(column)];
    }

    pqxx::work& _work;
    std::string _sql;
    std::vector<std::optional<std::string>> _params;
    std::optional<pqxx::result> _result;
    long _row = 0;
};

// The transaction refers to the engine and the engine creates transactions, so the members that
// call the engine are defined after both classes.
class PostgresEngine;

class PostgresTransaction final : public TransactionImpl {
public:
    PostgresTransaction(PostgresEngine& engine, std::unique_ptr<pqxx::connection> connection);
    ~PostgresTransaction() override;
    PostgresTransaction(const PostgresTransaction&) = delete;
    PostgresTransaction& operator=(const PostgresTransaction&) = delete;

    // PostgreSQL itself refuses more than one statement with parameters.
    std::unique_ptr<StatementImpl> Prepare(std::string_view sql) override {
        return std::make_unique<PostgresStatement>(*_work, sql);
    }
    void Commit() override {
        try {
            _work->commit();
        } catch (const std::exception& e) {
            throw DatabaseError(fmt::format("cannot commit: {}", e.what()));
        }
    }
    // PostgreSQL releases this lock itself at commit or rollback. The same transaction can take it
    // again without blocking, so calling SchemaVersion after LockSchema is fine.
    void LockSchema() override { Run(fmt::format("SELECT pg_advisory_xact_lock({})", kSchemaLockKey)); }
    int SchemaVersion() override {
        // Two back ends starting together would both create the table; the lock lets one do it.
        LockSchema();
        Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        PostgresStatement query(*_work, "SELECT max(version) FROM schema_version");
        // max() over an empty table still returns one row, holding NULL; that is the new database,
        // version 0.
        return query.Step() && !query.ColumnIsNull(0) ? static_cast<int>(query.ColumnInt(0)) : 0;
    }
    void SetSchemaVersion(int version) override {
        // Clearing first keeps the table at one row. Both statements belong to the transaction, so
        // a rollback brings the old version back.
        Run("DELETE FROM schema_version");
        PostgresStatement insert(*_work, "INSERT INTO schema_version (version) VALUES (?)");
        insert.BindInt(1, version);
        insert.Step();
    }

private:
    void Run(const std::string& sql) {
        PostgresStatement statement(*_work, sql);
        statement.Step();
    }

    PostgresEngine& _engine;
    std::unique_ptr<pqxx::connection> _connection;
    std::unique_ptr<pqxx::work> _work;
};

// A small pool of connections: a request takes one for its transaction and gives it back after. The pool
// holds no player state, so any number of back-end processes can share one database.
class PostgresEngine final : public Engine {
public:
    static constexpr std::size_t kConnections = 8;

    explicit PostgresEngine(std::string url) : _url(std::move(url)) {
        _idle.push_back(Connect());  // fails here, at start, when the database cannot be reached
        _open = 1;
    }

    const char* Name() const override { return "postgresql"; }

    std::unique_ptr<TransactionImpl> Begin() override {
        std::unique_ptr<pqxx::connection> connection;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // Waits without a time limit: with eight transactions open, a ninth Begin sleeps until
            // Give frees a connection or a slot.
            _free.wait(lock, [this] { return !_idle.empty() || _open < kConnections; });
            if (!_idle.empty()) {
                connection = std::move(_idle.back());
                _idle.pop_back();
            } else {
                // The slot is counted before the connection exists, so that connecting can happen
                // outside the lock without other threads passing the limit.
                ++_open;
            }
        }
        // Null means a new slot was taken; a closed idle connection is replaced within the slot it
        // already holds.
        if (!connection || !connection->is_open()) {
            try {
                connection = Connect();
            } catch (...) {
                // Hands the slot back; otherwise each failed connect would shrink the pool for
                // good, and after enough of them Begin would wait forever.
                Give(nullptr);
                throw;
            }
        }
        return std::make_unique<PostgresTransaction>(*this, std::move(connection));
    }

    std::string SchemaToken(std::string_view token) const override {
        if (token == "STRICT") return "";
        if (token == "INT") return "BIGINT";
        if (token == "NOW") return "CAST(EXTRACT(EPOCH FROM now()) AS BIGINT)";
        // A row id that rises and is never given twice.
        if (token == "ID") return "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
        // Doubled braces are fmt's escape for one, so an unknown token FOO is shown as {{FOO}}.
        throw std::logic_error(fmt::format("Schema: unknown token {{{{{}}}}}", token));
    }

    // A connection back from a transaction; none when it broke.
    void Give(std::unique_ptr<pqxx::connection> connection) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (connection && connection->is_open()) {
                _idle.push_back(std::move(connection));
            } else {
                --_open;
            }
        }
        // One waiter is enough, since each call frees a single connection or slot.
        _free.notify_one();
    }

private:
    std::unique_ptr<pqxx::connection> Connect() {
        try {
            return std::make_unique<pqxx::connection>(_url);
        } catch (const std::exception& e) {
            throw DatabaseError(fmt::format("cannot connect to {}: {}", RedactedLocation(_url), e.what()));
        }
    }

    std::string _url;
    // Guards _idle and _open; _url does not change after construction.
    std::mutex _mutex;
    std::condition_variable _free;
    std::vector<std::unique_ptr<pqxx::connection>> _idle;
    std::size_t _open = 0;  // connections made and not broken, idle or in a transaction
};

PostgresTransaction::PostgresTransaction(PostgresEngine& engine, std::unique_ptr<pqxx::connection> connection)
    : _engine(engine), _connection(std::move(connection)) {
    try {
        _work = std::make_unique<pqxx::work>(*_connection);
    } catch (const std::exception& e) {
        // The destructor does not run when a constructor throws, so the slot is given back here
        // and the connection is dropped.
        _engine.Give(nullptr);
        _connection.reset();
        throw DatabaseError(fmt::format("cannot begin a transaction: {}", e.what()));
    }
}

// The work has to end before the connection is given back, because another thread may take it from
// the pool at once. If ending it throws, Give receives null and only frees the slot.
PostgresTransaction::~PostgresTransaction() {
    try {
        _work.reset();  // aborts when not committed
    } catch (...) {
        _connection.reset();  // the connection is in no state to serve again
    }
    _engine.Give(std::move(_connection));
}

std::unique_ptr<Engine> OpenPostgres(const std::string& url) {
    return std::make_unique<PostgresEngine>(url);
}

}  // namespace

void EnablePostgres() {
    SetPostgresOpener(&OpenPostgres);
}

}  // namespace backend::storage
