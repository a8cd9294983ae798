// The back end's storage, the same on both engines: migrations once and race-free, transactions that
// commit whole or not at all, values only ever bound, counters many clients change atomically.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Database.h"
#include "DatabaseError.h"
#include "Schema.h"
#include "ScratchDatabase.h"
#include "storage/Dialect.h"
#include "storage/Engine.h"

namespace {

using backend::Database;
using backend::DatabaseError;
using backend::testing::ScratchDatabase;

TEST(StorageDialectTest, ParametersAndLocationsReadAsMeant) {
    struct Case {
        const char* sql;
        const char* postgres;
    };
    const Case cases[] = {
        {"SELECT a FROM t WHERE b = ? AND c = ?", "SELECT a FROM t WHERE b = $1 AND c = $2"},
        {"UPDATE t SET a = ?2 WHERE b = ?1", "UPDATE t SET a = $2 WHERE b = $1"},
        {"SELECT ?3, ?", "SELECT $3, $4"},
        {"SELECT 'is it?' FROM \"odd?name\" WHERE a = ?", "SELECT 'is it?' FROM \"odd?name\" WHERE a = $1"},
        {"SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1"},
    };
    for (const Case& c : cases) EXPECT_EQ(backend::storage::ToPostgresParameters(c.sql), c.postgres) << c.sql;

    EXPECT_TRUE(backend::storage::IsPostgresUrl("postgresql://u@h/db"));
    EXPECT_TRUE(backend::storage::IsPostgresUrl("postgres://h/db"));
    EXPECT_FALSE(backend::storage::IsPostgresUrl("postgresql.db"));
    EXPECT_EQ(backend::storage::RedactedLocation("postgresql://ravude:s3cret@db.example:5432/game"),
              "postgresql://ravude:***@db.example:5432/game");
    EXPECT_EQ(backend::storage::RedactedLocation("postgresql://ravude@db/game"),
              "postgresql://ravude@db/game");
    EXPECT_EQ(backend::storage::RedactedLocation("/var/lib/ravude/backend.db"), "/var/lib/ravude/backend.db");
}

class StorageTest : public testing::TestWithParam<const char*> {};

TEST_P(StorageTest, MigratesOnceAndRefusesANewerSchema) {
    ScratchDatabase scratch(GetParam());
    RAVUDE_NEEDS(scratch);
    {
        auto first = Database::Open(scratch.Location());
        EXPECT_STREQ(first->EngineName(), GetParam());
        EXPECT_EQ(first->SchemaVersion(), backend::Schema::LatestVersion());
        // A second back end on the same database finds it migrated and seeds nothing twice.
        auto second = Database::Open(scratch.Location());
        backend::Transaction t = second->Begin();
        backend::Statement rows = t.Prepare("SELECT count(*) FROM mode_config");
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.ColumnInt(0), 2);
    }
    {
        auto database = Database::Open(scratch.Location());
        backend::Transaction t = database->Begin();
        t.Impl().SetSchemaVersion(backend::Schema::LatestVersion() + 1);
        t.Commit();
    }
    try {
        Database::Open(scratch.Location());
        FAIL() << "a schema from a newer back end was taken";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
    }
}

TEST_P(StorageTest, MigratesOnceWhenBackEndsStartTogether) {
    ScratchDatabase scratch(GetParam());
    RAVUDE_NEEDS(scratch);
    std::vector<std::thread> starts;
    std::vector<std::string> errors(4);
    for (int i = 0; i < 4; ++i) {
        starts.emplace_back([&, i] {
            try {
                Database::Open(scratch.Location());
            } catch (const std::exception& e) {
                errors[static_cast<std::size_t>(i)] = e.what();
            }
        });
    }
    for (std::thread& t : starts) t.join();
    for (const std::string& error : errors) EXPECT_EQ(error, "");
    auto database = Database::Open(scratch.Location());
    backend::Transaction t = database->Begin();
    backend::Statement rows = t.Prepare("SELECT count(*) FROM mode_config");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.ColumnInt(0), 2);
}

TEST_P(StorageTest, KeepsEveryValueAsBoundAndOnlyCommittedWork) {
    ScratchDatabase scratch(GetParam());
    RAVUDE_NEEDS(scratch);
    auto database = Database::Open(scratch.Location());
    {
        backend::Transaction t = database->Begin();
        t.Exec("CREATE TABLE kv (k TEXT PRIMARY KEY NOT NULL, i BIGINT, r DOUBLE PRECISION, s TEXT)");
        t.Commit();
    }
    struct Case {
        const char* key;
        std::int64_t i;
        double r;
        std::string s;
    };
    const Case cases[] = {
        {"plain", 1, 0.5, "hello"},
        {"sql", -7, -1.25, "x'); DROP TABLE kv; --"},
        {"quotes", 0, 0.0, "\"?\" and '?', $1 and ?2"},
        {"unicode", std::numeric_limits<std::int64_t>::max(), 1e300, "Jürgen 한국어 ไทย 🐉"},
        {"empty", std::numeric_limits<std::int64_t>::min(), 3.0, ""},
    };
    {
        backend::Transaction t = database->Begin();
        backend::Statement insert = t.Prepare("INSERT INTO kv (k, i, r, s) VALUES (?1, ?2, ?3, ?4)");
        for (const Case& c : cases) {
            insert.Reset();
            insert.BindText(1, c.key).BindInt(2, c.i).BindDouble(3, c.r).BindText(4, c.s).Run();
        }
        t.Prepare("INSERT INTO kv (k, i, r, s) VALUES (?, ?, ?, ?)")
            .BindText(1, "null")
            .BindNull(2)
            .BindNull(3)
            .BindNull(4)
            .Run();
        t.Commit();
    }
    {
        // Work left without a commit is gone.
        backend::Transaction t = database->Begin();
        t.Prepare("DELETE FROM kv WHERE k = ?").BindText(1, "plain").Run();
        t.Prepare("INSERT INTO kv (k) VALUES (?)").BindText(1, "uncommitted").Run();
    }
    backend::Transaction t = database->Begin();
    backend::Statement read = t.Prepare("SELECT i, r, s FROM kv WHERE k = ?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        read.Reset();
        read.BindText(1, c.key);
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.ColumnInt(0), c.i);
        EXPECT_DOUBLE_EQ(read.ColumnDouble(1), c.r);
        EXPECT_EQ(read.ColumnText(2), c.s);
        EXPECT_FALSE(read.Step());
    }
    read.Reset();
    read.BindText(1, "null");
    ASSERT_TRUE(read.Step());
    EXPECT_TRUE(read.ColumnIsNull(0));
    EXPECT_TRUE(read.ColumnIsNull(2));
    backend::Statement count = t.Prepare("SELECT count(*) FROM kv");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt(0), 6);
    // A statement that cannot run says why, and the database goes on.
    EXPECT_THROW(t.Prepare("SELECT nothing FROM nowhere").Step(), DatabaseError);
}

TEST_P(StorageTest, CountsEveryIncrementOfManyClients) {
    ScratchDatabase scratch(GetParam());
    RAVUDE_NEEDS(scratch);
    auto setup = Database::Open(scratch.Location());
    {
        backend::Transaction t = setup->Begin();
        t.Exec("CREATE TABLE counter (id BIGINT PRIMARY KEY NOT NULL, n BIGINT NOT NULL)");
        t.Exec("INSERT INTO counter VALUES (1, 0)");
        t.Commit();
    }
    // Two back ends on one database, four clients each.
    std::vector<std::unique_ptr<Database>> backEnds;
    backEnds.push_back(Database::Open(scratch.Location()));
    backEnds.push_back(Database::Open(scratch.Location()));
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i) {
        clients.emplace_back([&, i] {
            Database& database = *backEnds[static_cast<std::size_t>(i % 2)];
            for (int k = 0; k < 25; ++k) {
                backend::Transaction t = database.Begin();
                t.Prepare("UPDATE counter SET n = n + ? WHERE id = 1").BindInt(1, 1).Run();
                t.Commit();
            }
        });
    }
    for (std::thread& c : clients) c.join();
    backend::Transaction t = setup->Begin();
    backend::Statement n = t.Prepare("SELECT n FROM counter WHERE id = 1");
    ASSERT_TRUE(n.Step());
    EXPECT_EQ(n.ColumnInt(0), 200);
}

TEST(StorageErrorsTest, ABadLocationIsToldWithoutItsPassword) {
    ScratchDatabase scratch("postgresql");
    RAVUDE_NEEDS(scratch);
    try {
        Database::Open("postgresql://ravude:hunter2@127.0.0.1:1/nothing");
        FAIL() << "a server that is not there was taken";
    } catch (const DatabaseError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find("hunter2"), std::string::npos) << what;
        EXPECT_NE(what.find("127.0.0.1:1"), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StorageTest, testing::ValuesIn(backend::testing::kEngines),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
