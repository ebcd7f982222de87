// The embedded store: the store's rules over one SQLite database file in the service's data
// folder (see service/sqlite_database.h for its connection and durability).
#pragma once

#include <memory>
#include <string>

#include "service/sql_store.h"
#include "service/sqlite_database.h"

namespace falbrin::service {

class SqliteStore : public SqlStore {
  public:
    /// Opens (creating when missing) the database file and its schema; throws std::runtime_error
    /// with SQLite's message when that fails.
    explicit SqliteStore(const std::string& path, SyncLevel sync = SyncLevel::Full)
        : SqlStore(std::make_unique<SqliteDatabase>(path, sync)) {}
};

}  // namespace falbrin::service
