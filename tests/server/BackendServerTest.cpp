/*
 * Starts real servers inside the test process and checks them from outside, through HTTP requests
 * on the loopback address and through direct reads of the SQLite file they leave behind. The usual
 * path of a test is to start a server, build a client from its URL, send requests, then stop it
 * and look at its state. The client has to be built after a successful start, because a stopped
 * server reports an empty URL and port 0. Database files live in a folder private to the running
 * test, so a test may reopen a file within its own rounds without meeting another test's data.
 */
#include "backend/BackendServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test for database files, removed afterwards.
class BackendServerTest : public testing::Test {
protected:
    // The folder name joins the test's name and the process id, so tests running in parallel
    // processes do not share files.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() /
               ("ravude-backend-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an earlier aborted run with the same name and process id may have left. A
        // folder that does not exist is no error here.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::string PathIn(const std::string& name) const { return (_dir / name).string(); }

    // Needs a running server, since the URL is read once, here. The timeouts, in seconds, turn a
    // server that hangs into a failed request instead of a test that blocks.
    static httplib::Client ClientFor(const backend::BackendServer& server) {
        httplib::Client client(server.Url());
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        return client;
    }

    // Runs one SQL statement against a database file directly and returns the first column of its first row.
    static std::string QueryFile(const std::string& path, const std::string& sql) {
        // Failures are folded into an empty string: a file that will not open, bad SQL, no row and
        // a NULL column all look the same to the caller. Opening creates a missing file, which the
        // newer-schema case relies on to make its database.
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
                // The text belongs to the statement, so it is copied into the string before the
                // statement is finalized.
                value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            }
            // Finalizing a null statement, as after a failed prepare, does nothing.
            sqlite3_finalize(stmt);
        }
        // Runs after a failed open too, because SQLite normally hands out a handle that must be
        // closed even then.
        sqlite3_close(db);
        return value;
    }

    fs::path _dir;
};

TEST_F(BackendServerTest, ServesHealthOnAnOsChosenLocalPort) {
    backend::BackendServer server;
    ASSERT_TRUE(server.Start()) << server.LastError();
    EXPECT_TRUE(server.Running());
    ASSERT_GT(server.Port(), 0);
    EXPECT_EQ(server.Url(), "http://127.0.0.1:" + std::to_string(server.Port()));

    auto client = ClientFor(server);
    auto reply = client.Get("/health");
    // A result converts to false when no HTTP answer came back at all. The assertion therefore has
    // to come before any use of the arrow operator.
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "ok");

    auto head = client.Head("/health");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
}

TEST_F(BackendServerTest, RoutesByExactPathAndMethod) {
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* allow;  // expected Allow header, or nullptr
    };
    // The path is looked up before the method: a known path with the wrong method gives 405 and
    // names the allowed one, while an unknown path gives 404 whatever the method.
    const Case cases[] = {
        {"GET", "/health", 200, nullptr},
        {"GET", "/nothing-here", 404, nullptr},
        {"GET", "/", 404, nullptr},
        {"GET", "/health/more", 404, nullptr},
        {"GET", "/Health", 404, nullptr},
        {"GET", "/healthz", 404, nullptr},  // a path is never a pattern
        {"POST", "/health", 405, "GET"},
        {"DELETE", "/health", 405, "GET"},
        {"POST", "/Nowhere.php", 404, nullptr},  // a family no one serves
        {"POST", "/Endless.php", 400, nullptr},  // a served family, no operation it knows
    };

    backend::BackendServer server;
    ASSERT_TRUE(server.Start()) << server.LastError();
    auto client = ClientFor(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const std::string method = c.method;
        // Any method other than GET and POST falls through to DELETE, so a row with a new verb
        // needs its own branch here.
        httplib::Result reply = method == "GET" ? client.Get(c.path)
                                : method == "POST"
                                    ? client.Post(c.path, "a=1", "application/x-www-form-urlencoded")
                                    : client.Delete(c.path);
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, c.status);
        EXPECT_FALSE(reply->body.empty());
        // A null entry means the header is not checked, not that it must be absent.
        if (c.allow != nullptr) {
            EXPECT_EQ(reply->get_header_value("Allow"), c.allow);
        }
    }
}

TEST_F(BackendServerTest, StartsAndStopsTwiceOnTheSameDatabaseFile) {
    const std::string db = PathIn("backend.db");
    backend::BackendServer server;
    std::string schemaVersion;

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The second round opens a file that is already migrated: the migrations must not run again.
        ASSERT_TRUE(server.Start("127.0.0.1", 0, db)) << server.LastError();
        // Kept as a copy, because the server forgets its URL on Stop and the address is needed
        // afterwards to show that nobody answers there.
        const std::string url = server.Url();
        {
            // The inner scope destroys the client before Stop, so this test stops a server without
            // a client attached. The keep-alive test covers the other situation.
            auto client = ClientFor(server);
            auto reply = client.Get("/health");
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 200);
        }
        server.Stop();
        EXPECT_FALSE(server.Running());
        EXPECT_EQ(server.Port(), 0);
        EXPECT_EQ(server.Url(), "");

        httplib::Client after(url);
        after.set_connection_timeout(2);
        EXPECT_FALSE(after.Get("/health")) << "still answering after Stop";

        const std::string version = QueryFile(db, "PRAGMA user_version");
        EXPECT_NE(version, "0");
        // Round 0 records the version, so the comparison below proves something in round 1:
        // reopening a migrated file leaves its version unchanged.
        if (round == 0) schemaVersion = version;
        EXPECT_EQ(version, schemaVersion);
        // WAL mode is stored in the database file itself, so a separate connection opened after
        // the server has stopped still reports it.
        EXPECT_EQ(QueryFile(db, "PRAGMA journal_mode"), "wal");
    }
    server.Stop();  // stopping a stopped server does nothing
}

TEST_F(BackendServerTest, StopsWhileAClientHoldsAKeepAliveConnection) {
    backend::BackendServer server;
    ASSERT_TRUE(server.Start()) << server.LastError();
    auto client = ClientFor(server);
    client.set_keep_alive(true);
    // This request opens the connection that the client then keeps, so Stop meets an idle but open
    // socket.
    ASSERT_TRUE(client.Get("/health"));

    server.Stop();  // must not wait for the idle connection to be closed by the client
    EXPECT_FALSE(server.Running());
    auto reply = client.Get("/health");
    // Either outcome is accepted, a failed connection or an answer other than 200. What must not
    // happen is a normal reply from a stopped server.
    EXPECT_FALSE(reply && reply->status == 200);
}

TEST_F(BackendServerTest, AnswersConcurrentClients) {
    // The default pool, and the game's own back end's small one: more clients than workers all get their
    // answers.
    for (int workers : {0, 2, 1}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        backend::BackendServer server;
        backend::BackendServer::Options options;
        options.workers = workers;
        server.SetOptions(options);
        ASSERT_TRUE(server.Start("127.0.0.1", 0, PathIn("backend.db"))) << server.LastError();
        constexpr int kClients = 8;
        constexpr int kRequests = 20;
        // One slot per client thread. A thread writes its own element and the counts are read
        // after the joins, so no lock is needed.
        std::vector<int> okCounts(kClients, 0);
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            // The index is captured by value because the loop variable moves on while the thread
            // runs. The rest is captured by reference, which holds because the threads are joined
            // before those variables go out of scope.
            clients.emplace_back([&, i] {
                auto client = ClientFor(server);
                for (int r = 0; r < kRequests; ++r) {
                    auto reply = client.Get("/health");
                    if (reply && reply->status == 200 && reply->body == "ok") ++okCounts[i];
                }
            });
        }
        for (auto& t : clients) t.join();
        // A client counts in full at 20 good answers out of 20, so one dropped or wrong reply
        // among the 160 fails the round. Checking here keeps the assertions on the main thread.
        for (int i = 0; i < kClients; ++i) EXPECT_EQ(okCounts[i], kRequests) << "client " << i;
    }
}

TEST_F(BackendServerTest, RefusesADatabaseItCannotUseWithAClearError) {
    struct Case {
        const char* name;
        // Prepares the unusable file or folder on disk and returns the path to give to Start.
        std::function<std::string(const fs::path& dir)> makePath;
        const char* reason;  // part of LastError()
    };
    const Case cases[] = {
        {"missing folder", [](const fs::path& dir) { return (dir / "no/such/folder/backend.db").string(); },
         "unable to open"},
        {"a folder", [](const fs::path& dir) { return dir.string(); }, "unable to open"},
        {"not a database",
         [](const fs::path& dir) {
             const std::string path = (dir / "notes.txt").string();
             // The temporary stream is closed at the end of this statement, so the file is
             // complete before its path is handed on.
             std::ofstream(path) << "these are not the tables you are looking for, not at all, no\n"
                                 << std::string(4096, 'x');
             return path;
         },
         "not a database"},
        {"newer schema",
         [](const fs::path& dir) {
             const std::string path = (dir / "future.db").string();
             // The returned text is empty and ignored. The call matters for its effect: it creates
             // the file and stamps it with a schema version far above the server's own.
             QueryFile(path, "PRAGMA user_version = 9999");
             return path;
         },
         "newer"},
        {"empty path", [](const fs::path&) { return std::string(); }, "no database path"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.makePath(_dir);
        backend::BackendServer server;
        EXPECT_FALSE(server.Start("127.0.0.1", 0, path));
        // The message has to name both the subject and the specific reason, so a bare SQLite error
        // text would not be enough.
        EXPECT_NE(server.LastError().find("database"), std::string::npos) << server.LastError();
        EXPECT_NE(server.LastError().find(c.reason), std::string::npos) << server.LastError();
        EXPECT_FALSE(server.Running());
        EXPECT_EQ(server.Port(), 0);
        // Nothing of the failed start is left behind: the same object starts fine on a good database.
        EXPECT_TRUE(server.Start("127.0.0.1", 0, ":memory:")) << server.LastError();
        EXPECT_TRUE(server.LastError().empty());
    }
    // The refused newer file is left as it was.
    EXPECT_EQ(QueryFile(PathIn("future.db"), "PRAGMA user_version"), "9999");
    // A rollback journal is SQLite's default for a new file. Reading "delete" shows that the
    // refused start had not already switched the file to WAL.
    EXPECT_EQ(QueryFile(PathIn("future.db"), "PRAGMA journal_mode"), "delete");
}

TEST_F(BackendServerTest, RefusesAnAddressItCannotListenOn) {
    backend::BackendServer first;
    ASSERT_TRUE(first.Start()) << first.LastError();

    struct Case {
        const char* host;
        int port;
        const char* reason;
    };
    // The first row reads the port of the running server, so that server must be started before
    // this table is built. 70000 lies above 65535, the highest TCP port.
    const Case cases[] = {
        {"127.0.0.1", first.Port(), "cannot listen"},  // already served: never shared with the first one
        {"127.0.0.1", 70000, "out of range"},
        {"127.0.0.1", -1, "out of range"},
        {"192.0.2.1", 0, "cannot listen"},  // an address of no local interface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + ":" + std::to_string(c.port));
        backend::BackendServer second;
        EXPECT_FALSE(second.Start(c.host, c.port));
        EXPECT_NE(second.LastError().find(c.reason), std::string::npos) << second.LastError();
        EXPECT_FALSE(second.Running());
    }

    // The failed attempts, one of them on this very port, must not have disturbed the server that
    // was there first.
    auto client = ClientFor(first);
    auto reply = client.Get("/health");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST_F(BackendServerTest, StartingARunningServerIsAProgrammingError) {
    backend::BackendServer server;
    ASSERT_TRUE(server.Start()) << server.LastError();
    // Misuse by the caller is reported by an exception, unlike the unusable addresses and
    // databases above, which make Start return false and set LastError.
    EXPECT_THROW(server.Start(), std::logic_error);
    EXPECT_TRUE(server.Running());
}

}  // namespace
