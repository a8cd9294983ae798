#pragma once
// Result<T>: a value, or the Status explaining why there is none.
#include <stdexcept>
#include <utility>

#include "services/Status.h"

namespace services {

template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}           // NOLINT: a value converts to a successful result
    Result(Status failure) : status_(std::move(failure)) {  // NOLINT
        if (status_.Ok()) throw std::logic_error("Result made from a successful Status without a value");
    }

    bool Ok() const { return status_.Ok(); }
    explicit operator bool() const { return Ok(); }
    const Status& GetStatus() const { return status_; }
    const std::string& Message() const { return status_.Message(); }

    // Reading the value of a failed result is a programming error.
    T& Value() {
        if (!Ok()) throw std::logic_error("Result::Value on a failed result: " + status_.Message());
        return value_;
    }
    const T& Value() const { return const_cast<Result*>(this)->Value(); }
    T TakeValue() { return std::move(Value()); }

private:
    T value_{};
    Status status_;
};

}  // namespace services
