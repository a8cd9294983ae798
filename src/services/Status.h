#pragma once
// Status: the outcome of a service operation that can fail, either success or an error message that names
// what failed (a path, a key, a field). Services report failures this way instead of throwing.
#include <string>
#include <utility>

namespace services {

class Status {
public:
    Status() = default;  // success
    static Status Success() { return Status(); }
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Empty on success.
    const std::string& Message() const { return message_; }

private:
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}
    bool failed_ = false;
    std::string message_;
};

}  // namespace services
