#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <pqxx/pqxx>

#include "storage/PostgresEngine.h"

namespace backend::testing {

// The engines every storage test runs on.
inline const char* const kEngines[] = {"sqlite", "postgresql"};

// A database of its own for one test: a SQLite file in a fresh folder, or a fresh database on the
// PostgreSQL server of the run (RAVUDE_TEST_POSTGRES, set by scripts/with-postgres), dropped afterwards.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::string& engine) {
        static std::atomic<int> counter{0};
        const std::string name = "ravude_t_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        if (engine == "sqlite") {
            _dir = std::filesystem::temp_directory_path() / name;
            std::filesystem::remove_all(_dir);
            std::filesystem::create_directories(_dir);
            _location = (_dir / "backend.db").string();
            return;
        }
        const char* server = std::getenv("RAVUDE_TEST_POSTGRES");
        if (server == nullptr || *server == '\0') {
            _skip =
                "no PostgreSQL server for this run (scripts/test starts one; RAVUDE_TEST_POSTGRES is unset)";
            return;
        }
        storage::EnablePostgres();
        _admin = server;
        pqxx::connection admin(_admin);
        pqxx::nontransaction work(admin);
        work.exec("CREATE DATABASE " + name);
        _name = name;
        _location = _admin.substr(0, _admin.rfind('/') + 1) + name;
    }
    ~ScratchDatabase() {
        if (!_dir.empty()) std::filesystem::remove_all(_dir);
        if (_name.empty()) return;
        try {
            pqxx::connection admin(_admin);
            pqxx::nontransaction work(admin);
            work.exec("DROP DATABASE IF EXISTS " + _name + " WITH (FORCE)");
        } catch (...) {
            // the server's folder goes at the end of the run anyway
        }
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    bool Available() const { return _skip.empty(); }
    const std::string& SkipReason() const { return _skip; }
    const std::string& Location() const { return _location; }
    // Where the test may put files of its own (SQLite only).
    const std::filesystem::path& Folder() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::string _location, _admin, _name, _skip;
};

}  // namespace backend::testing

// In a test: skips it, saying why, when the database's engine is not there.
#define RAVUDE_NEEDS(database) \
    if (!(database).Available()) GTEST_SKIP() << (database).SkipReason()
