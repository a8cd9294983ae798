#include "Statement.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "DatabaseError.h"

namespace backend {

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db), _sql(sql) {
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, _sql.c_str(), static_cast<int>(_sql.size()), &_stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
        throw DatabaseError(fmt::format("cannot prepare \"{}\": {}", _sql, sqlite3_errmsg(db)));
    }
    if (_stmt == nullptr) throw std::logic_error(fmt::format("Statement: no SQL statement in \"{}\"", _sql));
    // One statement per Statement: SQLite would silently ignore anything after the first one.
    if (tail != nullptr && *tail != '\0') {
        sqlite3_stmt* rest = nullptr;
        const bool more = sqlite3_prepare_v2(db, tail, -1, &rest, nullptr) != SQLITE_OK || rest != nullptr;
        sqlite3_finalize(rest);
        if (more) {
            sqlite3_finalize(_stmt);
            _stmt = nullptr;
            throw std::logic_error(fmt::format("Statement: more than one SQL statement in \"{}\"", _sql));
        }
    }
}

Statement::~Statement() {
    sqlite3_finalize(_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : _db(std::exchange(other._db, nullptr)),
      _stmt(std::exchange(other._stmt, nullptr)),
      _sql(std::move(other._sql)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_stmt);
        _db = std::exchange(other._db, nullptr);
        _stmt = std::exchange(other._stmt, nullptr);
        _sql = std::move(other._sql);
    }
    return *this;
}

void Statement::Check(int rc, const char* action) const {
    if (rc != SQLITE_OK) {
        throw DatabaseError(fmt::format("cannot {} for \"{}\": {}", action, _sql, sqlite3_errmsg(_db)));
    }
}

Statement& Statement::BindInt(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_stmt, index, value), "bind a parameter");
    return *this;
}

Statement& Statement::BindDouble(int index, double value) {
    Check(sqlite3_bind_double(_stmt, index, value), "bind a parameter");
    return *this;
}

Statement& Statement::BindText(int index, std::string_view value) {
    Check(sqlite3_bind_text64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind a parameter");
    return *this;
}

Statement& Statement::BindNull(int index) {
    Check(sqlite3_bind_null(_stmt, index), "bind a parameter");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(fmt::format("cannot run \"{}\": {}", _sql, sqlite3_errmsg(_db)));
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // sqlite3_reset repeats the error of the last step; that error was already thrown by Step.
    sqlite3_reset(_stmt);
}

bool Statement::ColumnIsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

double Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(_stmt, column);
}

std::string Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
}

}  // namespace backend
