/*
 * Wraps the engine's transaction, which it owns, and tracks whether it can still be committed.
 * Statements come from Prepare, and Commit may succeed once.
 */
#include "Transaction.h"

#include <stdexcept>
#include <utility>

#include "storage/Engine.h"

namespace backend {

Transaction::Transaction(std::unique_ptr<storage::TransactionImpl> impl)
    : _impl(std::move(impl)), _open(true) {}

// The engine's transaction rolls back by itself when it ends without a commit.
Transaction::~Transaction() = default;

// A plain copy of the flag would leave the source marked open after its pointer is gone.
Transaction::Transaction(Transaction&& other) noexcept
    : _impl(std::move(other._impl)), _open(std::exchange(other._open, false)) {}

storage::TransactionImpl& Transaction::Impl() {
    if (!_impl) throw std::logic_error("Transaction: used after it was moved from");
    return *_impl;
}

Statement Transaction::Prepare(std::string_view sql) {
    return Statement(Impl().Prepare(sql));
}

void Transaction::Exec(std::string_view sql) {
    Prepare(sql).Run();
}

void Transaction::Commit() {
    if (!_open) throw std::logic_error("Transaction: Commit on a transaction that is not open");
    Impl().Commit();
    // Cleared only after the engine's commit returns, so a commit that throws leaves the flag set.
    _open = false;
}

}  // namespace backend
