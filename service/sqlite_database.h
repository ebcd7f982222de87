// The SQLite adapter of the store: one database file in WAL mode, one connection for every thread
// under a mutex (a transaction holds it from BEGIN IMMEDIATE to its end, so writers of this
// process and of others on the same file are ordered), statements compiled once and kept.
//
// Durability: with synchronous=FULL (the default) every acknowledged write survives a power cut;
// with synchronous=NORMAL a commit is in the WAL file (handed to the kernel) before the reply goes
// out, so a killed service loses nothing either, but a power cut may lose the last commits.
#pragma once

#include <memory>
#include <string>

#include "service/sql.h"

namespace falbrin::service {

enum class SyncLevel { Full, Normal };

class SqliteDatabase : public sql::Database {
  public:
    /// Opens (creating when missing) the database file and its schema; throws std::runtime_error
    /// with SQLite's message when that fails.
    SqliteDatabase(const std::string& path, SyncLevel sync);
    ~SqliteDatabase() override;

    std::unique_ptr<sql::Transaction> Begin() override;
    std::unique_ptr<sql::Transaction> Single() override;
    bool Backup(const std::string& destination) override;

    class Connection;

  private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace falbrin::service
