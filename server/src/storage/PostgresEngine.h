#pragma once

namespace backend::storage {

// Lets Database::Open take a "postgresql://" or "postgres://" URL. Called once by the programs that link
// the PostgreSQL engine (ravude_backend_pg), before the first Open.
void EnablePostgres();

}  // namespace backend::storage
