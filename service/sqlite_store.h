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
    /// `readers`: the connections that reads run on at once.
    explicit SqliteStore(const std::string& path, SyncLevel sync = SyncLevel::Full,
                         unsigned readers = 4)
        : SqlStore(std::make_unique<SqliteDatabase>(path, sync, readers)) {}
};

}  // namespace falbrin::service
