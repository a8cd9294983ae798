#pragma once

#include <memory>
#include <string>

#include "storage/Engine.h"

namespace backend::storage {

// A database in one SQLite file, shared by the server's worker threads one transaction at a time.
// Throws DatabaseError with SQLite's reason when the file cannot be used.
std::unique_ptr<Engine> OpenSqlite(const std::string& path);

}  // namespace backend::storage
