/*
 * Forwards each call to the engine's statement object, which the Statement owns. Values are bound
 * first, then Step moves through the rows and the Column methods read the current one; Reset
 * allows another run.
 */
#include "Statement.h"

#include <stdexcept>

#include "storage/Engine.h"

namespace backend {

Statement::Statement(std::unique_ptr<storage::StatementImpl> impl) : _impl(std::move(impl)) {}
// Defined here rather than in the header, where StatementImpl is only declared: unique_ptr needs
// the complete type to delete it.
Statement::~Statement() = default;
Statement::Statement(Statement&& other) noexcept = default;
Statement& Statement::operator=(Statement&& other) noexcept = default;

// Moving leaves the source's pointer null, so every forwarded call passes through this check
// instead of dereferencing null.
storage::StatementImpl& Statement::Impl() const {
    if (!_impl) throw std::logic_error("Statement: used after it was moved from");
    return *_impl;
}

Statement& Statement::BindInt(int index, std::int64_t value) {
    Impl().BindInt(index, value);
    return *this;
}

Statement& Statement::BindDouble(int index, double value) {
    Impl().BindDouble(index, value);
    return *this;
}

Statement& Statement::BindText(int index, std::string_view value) {
    Impl().BindText(index, value);
    return *this;
}

Statement& Statement::BindNull(int index) {
    Impl().BindNull(index);
    return *this;
}

bool Statement::Step() {
    return Impl().Step();
}

// Steps until no row is left and discards any rows on the way.
void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    Impl().Reset();
}

bool Statement::ColumnIsNull(int column) const {
    return Impl().ColumnIsNull(column);
}

std::int64_t Statement::ColumnInt(int column) const {
    return Impl().ColumnInt(column);
}

double Statement::ColumnDouble(int column) const {
    return Impl().ColumnDouble(column);
}

std::string Statement::ColumnText(int column) const {
    return Impl().ColumnText(column);
}

}  // namespace backend
