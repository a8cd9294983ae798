#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace backend {

class Database;

// How the back end treats accounts; BackendServer::Options carries it.
struct AccountOptions {
    // Named test accounts sign in by name alone (the stand-in of a platform account, which both of a
    // player's devices share). Only for a back end that no one else reaches: the game's own, and tests.
    bool testAccounts = false;
    std::int64_t sessionSeconds = 30 * 24 * 3600;  // a session token's life
};

// What every endpoint handler may use; handlers capture it by reference. It lives as long as the
// running server.
struct EndpointContext {
    Database& database;
    AccountOptions accounts;
    // UTC seconds now; tests may set it.
    std::function<std::int64_t()> now;
    // The SHA-256 of the operators' key (Admin.h); empty: no one may make gift codes or bots.
    std::string adminKeyHash;
};

}  // namespace backend
