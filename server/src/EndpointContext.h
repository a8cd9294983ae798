#pragma once

namespace backend {

class Database;

// What every endpoint handler may use; handlers capture it by reference. It lives as long as the
// running server.
struct EndpointContext {
    Database& database;
};

}  // namespace backend
