// ravude-backend: runs the game's back end on its own until SIGINT or SIGTERM.
#include <fmt/core.h>
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "backend/BackendServer.h"
#include "storage/Dialect.h"
#include "storage/PostgresEngine.h"

int main(int argc, char** argv) {
    CLI::App app{"ravude-backend: the Ravude Lanes web back end (HTTP, stored in SQLite or PostgreSQL)"};
    std::string host = "127.0.0.1";
    int port = 0;
    std::string dbPath = "ravude-backend.db";
    app.add_option("--host", host, "Address to listen on")->capture_default_str();
    app.add_option("--port", port, "Port to listen on; 0 lets the system choose one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--db", dbPath,
                   "SQLite database file (created when missing; :memory: for none), or a PostgreSQL URL "
                   "postgresql://user@host:port/database, which several back ends may share (a password is "
                   "best kept in PGPASSWORD or ~/.pgpass, not on the command line)")
        ->capture_default_str();
    bool testAccounts = false;
    app.add_flag("--test-accounts", testAccounts,
                 "Let named test accounts sign in by name alone (for a back end only you reach)");
    CLI11_PARSE(app, argc, argv);

    // The signals are blocked before the server's threads start, so they inherit the mask and the
    // signals reach the sigwait below instead of interrupting a worker.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::storage::EnablePostgres();
    backend::BackendServer server;
    backend::BackendServer::Options options;
    options.testAccounts = testAccounts;
    server.SetOptions(options);
    if (!server.Start(host, port, dbPath)) {
        fmt::print(stderr, "ravude-backend: {}\n", server.LastError());
        return 1;
    }
    fmt::print("ravude-backend listening on {} (database {})\n", server.Url(),
               backend::storage::RedactedLocation(dbPath));
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    fmt::print("ravude-backend: stopping\n");
    server.Stop();
    return 0;
}
