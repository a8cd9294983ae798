#pragma once

#include <mutex>
#include <string_view>

#include "Statement.h"

struct sqlite3;

namespace backend {

// Exclusive use of the database connection for one unit of work, inside one SQLite transaction.
// It is begun by Database::Begin and holds the connection until it ends: Commit() makes the work
// durable; leaving the scope without Commit() rolls everything back, so a handler that fails half-way
// leaves the stored data as it was.
class Transaction {
public:
    Transaction(sqlite3* db, std::unique_lock<std::mutex> lock);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Statement Prepare(std::string_view sql);
    // Prepares and runs a statement that takes no parameters.
    void Exec(std::string_view sql);
    void Commit();

private:
    sqlite3* _db = nullptr;
    std::unique_lock<std::mutex> _lock;
    bool _open = false;
};

}  // namespace backend
