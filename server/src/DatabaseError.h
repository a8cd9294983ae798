#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// A failure reported by SQLite. It never leaves the back end: Start turns it into LastError(), the router
// into a 500 reply.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace backend
