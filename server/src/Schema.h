#pragma once

#include <string_view>
#include <vector>

namespace backend {

class Database;

// The one place where the back end's tables are defined. The schema grows by migrations: each has a
// version (1, 2, 3, ... with no gaps) and the SQL statements that take a database from the version before
// it to its own, written once for every engine: where SQLite and PostgreSQL differ, a statement names the
// difference as a token that each engine spells its own way: {{STRICT}} after a table's columns (SQLite's
// type-checked tables), {{INT}} for a 64-bit integer column, {{NOW}} for the current time as UTC seconds.
// The version is kept in SQLite's user_version, or in PostgreSQL's table schema_version. A migration is
// never edited once released; a change to the tables is a new migration appended at the end of the list
// in Schema.cpp.
class Schema {
public:
    struct Migration {
        int version;
        std::vector<std::string_view> statements;
    };

    static const std::vector<Migration>& Migrations();
    static int LatestVersion();

    // Applies every migration newer than the file's version, each in its own transaction, so a failure
    // leaves the file at the last version that was applied whole. Refuses (DatabaseError) a file written
    // by a newer back end rather than touch tables it does not know.
    static void Migrate(Database& database);
};

}  // namespace backend
