#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace backend {

// The local stand-in of the game's web back end: every endpoint over real HTTP, stored in SQLite.
// It serves on a thread of its own (it stands for another machine), so the game can embed it in its
// process, or `ravude-backend` can run it on its own.
//
//     backend::BackendServer server;
//     if (!server.Start("127.0.0.1", 0, dataDir + "/backend.db")) Log(server.LastError());
//     client.SetBaseUrl(server.Url());
//
// The object is driven from one thread; the handlers run on the server's own worker threads.
class BackendServer {
public:
    // An account name the sign-in takes: 1 to 64 letters, digits, '_', '-' and '.'.
    static bool IsAccountName(std::string_view name);

    BackendServer();
    ~BackendServer();  // stops the server if it still runs
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    struct Options {
        // Named test accounts sign in by name alone. Only for a back end no one else reaches (the game's
        // own on 127.0.0.1, tests): anyone could sign in as anyone.
        bool testAccounts = false;
        std::int64_t sessionSeconds = 30 * 24 * 3600;
        std::function<std::int64_t()> clock;  // UTC seconds; empty: the system clock
        // The operators' key, which gift-code and bot calls carry in "X-Admin-Key"; read from the
        // operator's own configuration, never stored or logged by the server. Empty: those calls are
        // refused.
        std::string adminKey;
        // Threads that run the handlers; 0: one per core, at least 4. A back end serving one player
        // (the game's own) needs few.
        int workers = 0;
    };
    // Takes effect at the next Start.
    void SetOptions(Options options) { _options = std::move(options); }

    // Opens (and creates or migrates) the database at dbPath (":memory:" for a throw-away one), binds
    // host:port (port 0 lets the OS choose) and starts serving. Returns false with LastError() set when the
    // database cannot be opened or the address cannot be bound; nothing keeps running then.
    // Starting a server that already runs is a programming error (std::logic_error).
    bool Start(const std::string& host = "127.0.0.1", int port = 0, const std::string& dbPath = ":memory:");

    // Stops accepting, finishes the requests in flight and closes the database. Safe to call at any time.
    void Stop();

    bool Running() const;
    int Port() const;         // the bound port while running, else 0
    std::string Url() const;  // "http://127.0.0.1:<port>" while running, else empty
    const std::string& LastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _lastError;
    Options _options;
};

}  // namespace backend
