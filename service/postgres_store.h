// The store for several service processes sharing one database: the store's rules over
// PostgreSQL (see service/postgres_database.h for its connections and locks).
#pragma once

#include <memory>
#include <string>

#include "service/postgres_database.h"
#include "service/sql_store.h"

namespace falbrin::service {

class PostgresStore : public SqlStore {
  public:
    /// Connects (a libpq connection string or postgresql:// URL) and creates the schema when it
    /// is missing; throws std::runtime_error with the server's message when that fails.
    explicit PostgresStore(const std::string& connection, unsigned connections = 8)
        : SqlStore(std::make_unique<PostgresDatabase>(connection, connections)) {}
};

}  // namespace falbrin::service
