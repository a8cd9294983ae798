#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace backend {

namespace storage {
class StatementImpl;
}

// One prepared SQL statement. Values always travel as bound parameters (?, or ?1, ?2, ...), never spliced
// into the SQL text. Parameter and column indexes: parameters from 1, columns from 0. Every failure throws
// DatabaseError. A statement must not outlive the transaction that prepared it.
class Statement {
public:
    explicit Statement(std::unique_ptr<storage::StatementImpl> impl);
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
    storage::StatementImpl& Impl() const;

    std::unique_ptr<storage::StatementImpl> _impl;
};

}  // namespace backend
