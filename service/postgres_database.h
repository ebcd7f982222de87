// The PostgreSQL adapter of the store, for several service processes sharing one database: a
// small pool of libpq connections serves the threads; every statement is prepared once per
// connection. Texts are stored as bytea, since they are Windows-1251 bytes and not the
// database's encoding. Writers that must be ordered take a transaction-scoped advisory lock.
#pragma once

#include <memory>
#include <string>

#include "service/sql.h"

namespace falbrin::service {

class PostgresDatabase : public sql::Database {
  public:
    /// Connects (a libpq connection string or postgresql:// URL) and creates the schema when it
    /// is missing; throws std::runtime_error with the server's message when that fails.
    PostgresDatabase(const std::string& connection, unsigned connections);
    ~PostgresDatabase() override;

    std::unique_ptr<sql::Transaction> Begin() override;
    std::unique_ptr<sql::Transaction> Single() override;
    std::unique_ptr<sql::Transaction> Read() override;
    /// PostgreSQL is backed up with its own tools (pg_dump): always false.
    bool Backup(const std::string& destination) override;

    class Pool;

  private:
    std::unique_ptr<Pool> pool_;
};

}  // namespace falbrin::service
