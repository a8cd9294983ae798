#include "Transaction.h"

#include <stdexcept>
#include <utility>

namespace backend {

Transaction::Transaction(sqlite3* db, std::unique_lock<std::mutex> lock) : _db(db), _lock(std::move(lock)) {
    // IMMEDIATE takes the write lock up front, so another process sharing the file cannot make a later
    // write of this transaction fail half-way.
    Exec("BEGIN IMMEDIATE");
    _open = true;
}

Transaction::~Transaction() {
    if (!_open) return;
    try {
        Exec("ROLLBACK");
    } catch (...) {
        // SQLite rolls back by itself after the failures that make ROLLBACK fail.
    }
}

Transaction::Transaction(Transaction&& other) noexcept
    : _db(std::exchange(other._db, nullptr)),
      _lock(std::move(other._lock)),
      _open(std::exchange(other._open, false)) {}

Statement Transaction::Prepare(std::string_view sql) {
    if (_db == nullptr) throw std::logic_error("Transaction: used after it was moved from");
    return Statement(_db, sql);
}

void Transaction::Exec(std::string_view sql) {
    Prepare(sql).Run();
}

void Transaction::Commit() {
    if (!_open) throw std::logic_error("Transaction: Commit on a transaction that is not open");
    Exec("COMMIT");
    _open = false;
}

}  // namespace backend
