// ravude-backend: runs the game's back end on its own until SIGINT or SIGTERM.
#include <fmt/core.h>
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "Admin.h"
#include "Database.h"
#include "backend/BackendServer.h"
#include "endpoints/Mail.h"
#include "storage/Dialect.h"
#include "storage/PostgresEngine.h"

// Once the options are parsed, takes one of two paths: post mails and end, or start the server and
// wait for a stop signal. Either path returns 0 when it finishes and 1 after printing its failure
// to stderr.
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
    std::string adminKeyFile;
    app.add_option("--admin-key-file", adminKeyFile,
                   "A file (readable by the operator alone) whose first line is the operators' key, which "
                   "gift-code and bot calls must carry; without it those calls are refused")
        ->check(CLI::ExistingFile);
    std::string mailFile;
    app.add_option("--post-mail", mailFile,
                   "Post the mails of a JSON file to their players and end: a list of {userID, title, date, "
                   "content, idReward, countReward}");
    // The macro returns from main by itself, with CLI11's exit code, for --help and for options
    // that fail their checks.
    CLI11_PARSE(app, argc, argv);

    // Posting mail is an operator's command on the database: it posts and ends, serving nothing.
    backend::storage::EnablePostgres();
    if (!mailFile.empty()) {
        std::ifstream in(mailFile);
        std::stringstream text;
        text << in.rdbuf();
        // The stream is false here only when the file did not open: reading through rdbuf leaves
        // its state alone, so an empty file goes on to ReadMailDrafts as empty text.
        std::string why = in ? "" : "cannot read " + mailFile;
        const auto drafts = why.empty() ? backend::ReadMailDrafts(text.str(), why) : std::nullopt;
        // The drafts are read in full before the database is opened, so a file that is refused
        // posts nothing.
        if (!drafts) {
            fmt::print(stderr, "ravude-backend: --post-mail: {}\n", why);
            return 1;
        }
        try {
            auto database = backend::Database::Open(dbPath);
            for (const backend::MailDraft& draft : *drafts)
                backend::PostMail(*database, draft, static_cast<std::int64_t>(std::time(nullptr)));
        } catch (const std::exception& e) {
            fmt::print(stderr, "ravude-backend: --post-mail: {}\n", e.what());
            return 1;
        }
        fmt::print("ravude-backend: posted {} mails\n", drafts->size());
        return 0;
    }

    // The signals are blocked before the server's threads start, so they inherit the mask and the
    // signals reach the sigwait below instead of interrupting a worker.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A signal that arrives while the server is still starting stays pending until sigwait takes
    // it, so it is not lost. The mail path has returned before this point and is not affected by
    // the mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::BackendServer server;
    backend::BackendServer::Options options;
    options.testAccounts = testAccounts;
    if (!adminKeyFile.empty()) {
        std::ifstream in(adminKeyFile);
        std::getline(in, options.adminKey);
        // Trailing blanks go, among them the carriage return of a file with Windows line ends,
        // which getline leaves on. Blanks at the front stay part of the key.
        while (!options.adminKey.empty() && std::isspace(static_cast<unsigned char>(options.adminKey.back())))
            options.adminKey.pop_back();
        // Measured after the trim, so trailing blanks cannot make up the length. An empty file
        // ends the program here, while leaving the option out skips the whole step.
        if (options.adminKey.size() < backend::kAdminKeyMin) {
            fmt::print(stderr, "ravude-backend: the operators' key in {} must hold at least {} characters\n",
                       adminKeyFile, backend::kAdminKeyMin);
            return 1;
        }
    }
    server.SetOptions(options);
    if (!server.Start(host, port, dbPath)) {
        fmt::print(stderr, "ravude-backend: {}\n", server.LastError());
        return 1;
    }
    fmt::print("ravude-backend listening on {} (database {})\n", server.Url(),
               backend::storage::RedactedLocation(dbPath));
    // Stdout is fully buffered when it goes to a pipe or file, and sigwait then blocks for as long
    // as the server runs; without the flush a program waiting for this line would not see it.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    fmt::print("ravude-backend: stopping\n");
    server.Stop();
    return 0;
}
