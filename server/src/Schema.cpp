#include "Schema.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Database.h"
#include "DatabaseError.h"

namespace backend {

const std::vector<Schema::Migration>& Schema::Migrations() {
    static const std::vector<Migration> migrations = {
        {1,
         {
             // Facts about the server itself (name/value), readable by every endpoint family.
             "CREATE TABLE server_meta (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT",
         }},
    };
    return migrations;
}

int Schema::LatestVersion() {
    return Migrations().empty() ? 0 : Migrations().back().version;
}

void Schema::Migrate(Database& database) {
    const int current = database.SchemaVersion();
    const int latest = LatestVersion();
    if (current > latest) {
        throw DatabaseError(fmt::format(
            "the database has schema version {}, newer than this back end knows ({}); use a newer back end",
            current, latest));
    }
    int expected = 1;
    for (const Migration& migration : Migrations()) {
        if (migration.version != expected++) {
            throw std::logic_error("Schema: migration versions must run 1, 2, 3, ... without gaps");
        }
        if (migration.version <= current) continue;
        Transaction transaction = database.Begin();
        for (std::string_view sql : migration.statements) transaction.Exec(sql);
        // PRAGMA takes no bound parameters; the version is a constant of this file.
        transaction.Exec(fmt::format("PRAGMA user_version = {}", migration.version));
        transaction.Commit();
    }
}

}  // namespace backend
