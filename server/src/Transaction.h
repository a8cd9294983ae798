#pragma once

#include <memory>
#include <string_view>

#include "Statement.h"

namespace backend {

namespace storage {
class TransactionImpl;
}

// Exclusive use of one database connection for one unit of work, inside one transaction. It is begun by
// Database::Begin and holds the connection until it ends: Commit() makes the work durable; leaving the
// scope without Commit() rolls everything back, so a handler that fails half-way leaves the stored data as
// it was.
class Transaction {
public:
    explicit Transaction(std::unique_ptr<storage::TransactionImpl> impl);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Statement Prepare(std::string_view sql);
    // Prepares and runs a statement that takes no parameters.
    void Exec(std::string_view sql);
    void Commit();

    // For the schema's migrations.
    storage::TransactionImpl& Impl();

private:
    std::unique_ptr<storage::TransactionImpl> _impl;
    bool _open = false;
};

}  // namespace backend
