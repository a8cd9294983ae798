#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// One prepared SQL statement. Values always travel as bound parameters (?1, ?2, ...), never spliced into the
// SQL text. Parameter and column indexes follow SQLite: parameters from 1, columns from 0.
// Every failure throws DatabaseError. A statement must not outlive the transaction that prepared it.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& BindInt(int index, std::int64_t value);
    Statement& BindDouble(int index, double value);
    Statement& BindText(int index, std::string_view value);
    Statement& BindNull(int index);

    // Advances to the next row: true when a row is ready to read, false when the statement is done.
    bool Step();
    // Runs the statement to its end, for statements that return no rows worth reading.
    void Run();
    // Makes the statement ready to run again; bound values are kept.
    void Reset();

    bool ColumnIsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int rc, const char* action) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
    std::string _sql;  // kept for error messages
};

}  // namespace backend
