// The SQLite adapter of the store: one database file in WAL mode, one writing connection that the
// write transactions take in turn (savepoints inside its open transaction, which holds the file's
// write lock, so writers of other processes on the same file are ordered too; writers that come
// together share one commit and one sync of the disk, and each returns once its work is durable)
// and a pool of reading connections, each read on a snapshot of its own that no writer holds up;
// a thread of its own copies the WAL back into the file; statements compiled once and kept.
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
    SqliteDatabase(const std::string& path, SyncLevel sync, unsigned readers = 4);
    ~SqliteDatabase() override;

    std::unique_ptr<sql::Transaction> Begin() override;
    std::unique_ptr<sql::Transaction> Single() override;
    std::unique_ptr<sql::Transaction> Read() override;
    bool Backup(const std::string& destination) override;
    /// One service process serves a database file (the admin commands change no board).
    bool SoleWriter() const override { return true; }

    class Connection;
    class Writer;
    class Readers;
    class Checkpointer;

  private:
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Readers> readers_;
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace falbrin::service
