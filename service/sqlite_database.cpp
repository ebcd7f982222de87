#include "service/sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>

#include "service/connection_pool.h"
#include "service/no_waiting.h"
#include "service/sql_schema.h"

namespace falbrin::service {

namespace {

constexpr int kBusyTimeoutMs = 5000;

// The tables in this dialect's types.
constexpr sql::SchemaTypes kTypes{"TEXT", "INTEGER", "REAL", "INTEGER PRIMARY KEY",
                                  "INTEGER PRIMARY KEY AUTOINCREMENT"};

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// The rows of a statement, read whole.
class SqliteRows : public sql::Rows {
  public:
    using Cell = std::variant<long long, double, std::string>;
    std::vector<std::vector<Cell>> rows;
    long long affected = 0;

    int Count() const override { return static_cast<int>(rows.size()); }
    long long Int(int row, int col) const override {
        const Cell& c = rows.at(row).at(col);
        if (const auto* i = std::get_if<long long>(&c)) {
            return *i;
        }
        if (const auto* d = std::get_if<double>(&c)) {
            return static_cast<long long>(*d);
        }
        return std::atoll(std::get<std::string>(c).c_str());
    }
    double Real(int row, int col) const override {
        const Cell& c = rows.at(row).at(col);
        if (const auto* d = std::get_if<double>(&c)) {
            return *d;
        }
        if (const auto* i = std::get_if<long long>(&c)) {
            return static_cast<double>(*i);
        }
        return std::strtod(std::get<std::string>(c).c_str(), nullptr);
    }
    std::string Bytes(int row, int col) const override {
        const Cell& c = rows.at(row).at(col);
        if (const auto* s = std::get_if<std::string>(&c)) {
            return *s;
        }
        if (const auto* i = std::get_if<long long>(&c)) {
            return std::to_string(*i);
        }
        return std::to_string(std::get<double>(c));
    }
    long long Affected() const override { return affected; }
};

}  // namespace

class SqliteDatabase::Connection {
  public:
    /// The writer sets the file up; a reader only reads (and never changes the file's settings).
    Connection(const std::string& path, SyncLevel sync, bool reader = false) {
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        const std::string setup =
            // Readers map the file (no copy of each page through a read call) and keep a larger
            // cache of their own: a player's board reads pages all over a large board's indexes.
            reader ? std::string(
                         "PRAGMA query_only=ON; PRAGMA mmap_size=1073741824; "
                         "PRAGMA cache_size=-16384;")
                   : std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                         (sync == SyncLevel::Full ? "FULL" : "NORMAL") +
                         // The checkpointer's thread copies the WAL back, not the writers.
                         "; PRAGMA foreign_keys=ON; PRAGMA wal_autocheckpoint=0;" +
                         sql::Schema(kTypes);
        if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot set up " + path + ": " + message);
        }
    }
    ~Connection() {
        for (auto& [sql, statement] : cache_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }

    /// Runs a constant SQL text, compiled on first use; the parameters are bound by their names
    /// $1, $2, ...
    std::unique_ptr<sql::Rows> Run(const char* text, const std::vector<sql::Value>& values) {
        auto it = cache_.find(text);
        if (it == cache_.end()) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v3(db_, text, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
                SQLITE_OK) {
                Fail(db_, std::string("prepare ") + text);
            }
            it = cache_.emplace(text, s).first;
        }
        sqlite3_stmt* s = it->second;
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{s};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string name = "$" + std::to_string(i + 1);
            const int index = sqlite3_bind_parameter_index(s, name.c_str());
            if (index == 0) {
                continue;  // a parameter the statement does not use
            }
            const sql::Value& v = values[i];
            int rc = SQLITE_OK;
            switch (v.kind) {
                case sql::Value::Kind::Bytes:
                case sql::Value::Kind::Text:
                    // Texts, so that the bytes compare with the stored texts.
                    rc = sqlite3_bind_text(s, index, v.text.data(), static_cast<int>(v.text.size()),
                                           SQLITE_TRANSIENT);
                    break;
                case sql::Value::Kind::Integer:
                    rc = sqlite3_bind_int64(s, index, v.integer);
                    break;
                case sql::Value::Kind::Real:
                    rc = sqlite3_bind_double(s, index, v.real);
                    break;
            }
            if (rc != SQLITE_OK) {
                Fail(db_, "bind");
            }
        }
        auto rows = std::make_unique<SqliteRows>();
        for (;;) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_DONE) {
                break;
            }
            if (rc != SQLITE_ROW) {
                Fail(db_, "step");
            }
            std::vector<SqliteRows::Cell> row;
            const int columns = sqlite3_column_count(s);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(s, c)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(static_cast<long long>(sqlite3_column_int64(s, c)));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(s, c));
                        break;
                    default: {
                        const auto* p = static_cast<const char*>(sqlite3_column_blob(s, c));
                        row.emplace_back(p ? std::string(p, sqlite3_column_bytes(s, c))
                                           : std::string());
                    }
                }
            }
            rows->rows.push_back(std::move(row));
        }
        rows->affected = sqlite3_changes(db_);
        return rows;
    }

    /// True outside a transaction.
    bool Autocommit() const { return sqlite3_get_autocommit(db_) != 0; }
    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> cache_;
};

// The writing connection and its shared commits. A write transaction is a savepoint inside the
// connection's open transaction; when it is done it gives the connection to the next writer
// waiting, and the last of a run of writers (or the one that fills a batch) commits for all of
// them at once. Each waits for the commit that makes its own work durable before it returns, so
// writers that come together share one sync of the disk.
class SqliteDatabase::Writer {
  public:
    explicit Writer(std::unique_ptr<Connection> c) : c_(std::move(c)) {}

    /// Waits for the connection and opens a savepoint on it.
    Connection& Take() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        free_.wait(lock, [&] { return !busy_; });
        --waiting_;
        busy_ = true;
        lock.unlock();
        try {
            if (!open_) {
                // The write lock at once: writers of other processes on the file are ordered.
                c_->Run("BEGIN IMMEDIATE", {});
                open_ = true;
            }
            c_->Run("SAVEPOINT work", {});
        } catch (const std::exception&) {
            lock.lock();
            Give(lock);
            throw;
        }
        return *c_;
    }

    /// Keeps the savepoint's work, hands the connection on and waits until the work is durable;
    /// throws when the shared commit failed.
    void Commit() {
        try {
            c_->Run("RELEASE work", {});
        } catch (const std::exception&) {
            Rollback();
            throw;
        }
        std::unique_lock lock(mutex_);
        const long long mine = ++released_;
        ++batch_;
        Give(lock);
        durable_.wait(lock, [&] { return committed_ >= mine || lost_ >= mine; });
        if (committed_ < mine) {
            throw std::runtime_error("the database did not commit the write");
        }
    }

    /// Drops the savepoint's work and hands the connection on.
    void Rollback() {
        try {
            c_->Run("ROLLBACK TO work", {});
            c_->Run("RELEASE work", {});
        } catch (const std::exception&) {
            // An error that ended the whole transaction: noticed just below.
        }
        std::unique_lock lock(mutex_);
        if (open_ && c_->Autocommit()) {
            // The database rolled the open transaction back: the work it held is lost.
            open_ = false;
            batch_ = 0;
            lost_ = released_;
            durable_.notify_all();
        }
        Give(lock);
    }

    Connection& Unshared() { return *c_; }

  private:
    // Called by the holder of the connection with the mutex held: commits the batch when no
    // writer waits (or when it is full), then frees the connection.
    void Give(std::unique_lock<std::mutex>& lock) {
        if (open_ && (waiting_ == 0 || batch_ >= kMaxBatch)) {
            const long long upTo = released_;
            lock.unlock();
            bool ok = true;
            try {
                c_->Run("COMMIT", {});
            } catch (const std::exception&) {
                ok = false;
                try {
                    c_->Run("ROLLBACK", {});
                } catch (const std::exception&) {
                    // Rolled back already.
                }
            }
            lock.lock();
            open_ = false;
            batch_ = 0;
            (ok ? committed_ : lost_) = upTo;
            durable_.notify_all();
        }
        busy_ = false;
        free_.notify_all();
    }

    static constexpr int kMaxBatch = 64;

    std::unique_ptr<Connection> c_;
    std::mutex mutex_;
    std::condition_variable free_;
    std::condition_variable durable_;
    bool busy_ = false;
    int waiting_ = 0;
    bool open_ = false;  // only its holder changes it outside Give
    int batch_ = 0;
    long long released_ = 0;
    long long committed_ = 0;
    long long lost_ = 0;
};

namespace {

// A write transaction; a "single" one keeps its statements even when it is not committed (each
// statement on its own, as without a transaction).
class SqliteTransaction : public sql::Transaction {
  public:
    SqliteTransaction(SqliteDatabase::Writer& w, bool single)
        : w_(w), c_(w.Take()), single_(single) {}
    ~SqliteTransaction() override {
        if (done_) {
            return;
        }
        if (!single_) {
            w_.Rollback();
            return;
        }
        try {
            w_.Commit();
        } catch (const std::exception&) {
            // Its caller did not ask for the outcome.
        }
    }
    std::unique_ptr<sql::Rows> Run(const char* sql,
                                   const std::vector<sql::Value>& values) override {
        return c_.Run(sql, values);
    }
    // The writing connection has ordered this transaction before every other writer already.
    void Lock(long long) override {}
    void Commit() override {
        if (!done_) {
            done_ = true;
            w_.Commit();
        }
    }

  private:
    SqliteDatabase::Writer& w_;
    SqliteDatabase::Connection& c_;
    bool single_;
    bool done_ = false;
};

}  // namespace

// The reading connections: each read transaction takes one for its time (WAL mode gives each its
// own snapshot, so readers never wait for the writer nor it for them).
class SqliteDatabase::Readers : public ConnectionPool<SqliteDatabase::Connection> {
  public:
    Readers(const std::string& path, SyncLevel sync, unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            Give(std::make_unique<Connection>(path, sync, true));
        }
    }
};

namespace {

class SqliteRead : public sql::Transaction {
  public:
    explicit SqliteRead(SqliteDatabase::Readers& readers) : readers_(readers), c_(readers.Take()) {
        c_->Run("BEGIN", {});
    }
    ~SqliteRead() override {
        try {
            c_->Run("COMMIT", {});
        } catch (const std::exception&) {
            // Nothing was written; the connection reports a lasting fault on its next use.
        }
        readers_.Give(std::move(c_));
    }
    std::unique_ptr<sql::Rows> Run(const char* sql,
                                   const std::vector<sql::Value>& values) override {
        return c_->Run(sql, values);
    }
    void Lock(long long) override {}
    void Commit() override {}

  private:
    SqliteDatabase::Readers& readers_;
    std::unique_ptr<SqliteDatabase::Connection> c_;
};

}  // namespace

// Copies the WAL's pages back into the database file on a thread of its own (a passive
// checkpoint: it waits for nobody) once the writer's commits have put a thousand pages into the
// WAL (SQLite's own threshold), so that no writer pays for it.
class SqliteDatabase::Checkpointer {
  public:
    Checkpointer(const std::string& path, SyncLevel sync)
        : c_(path, sync, true), thread_([this] { Loop(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    /// The writing connection's WAL hook: called after each commit with the pages in the WAL.
    static int AfterCommit(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kPages) {
            auto* c = static_cast<Checkpointer*>(self);
            std::lock_guard lock(c->mutex_);
            c->due_ = true;
            c->wake_.notify_all();
        }
        return SQLITE_OK;
    }

  private:
    static constexpr int kPages = 1000;
    // Also now and then without a call: whatever a process ended with gets copied back too.
    static constexpr std::chrono::seconds kAtLeastEvery{2};

    void Loop() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, kAtLeastEvery, [&] { return stop_ || due_; });
            if (stop_) {
                break;
            }
            due_ = false;
            lock.unlock();
            try {
                c_.Run("PRAGMA wal_checkpoint(PASSIVE)", {});
            } catch (const std::exception&) {
                // Tried again next time; the WAL only grows meanwhile.
            }
            lock.lock();
        }
    }

    Connection c_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool due_ = false;
    std::thread thread_;
};

SqliteDatabase::SqliteDatabase(const std::string& path, SyncLevel sync, unsigned readers)
    : writer_(std::make_unique<Writer>(std::make_unique<Connection>(path, sync))),
      readers_(std::make_unique<Readers>(path, sync, std::max(1U, readers))),
      checkpointer_(std::make_unique<Checkpointer>(path, sync)) {
    sqlite3_wal_hook(writer_->Unshared().Handle(), &Checkpointer::AfterCommit, checkpointer_.get());
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_wal_hook(writer_->Unshared().Handle(), nullptr, nullptr);
}

std::unique_ptr<sql::Transaction> SqliteDatabase::Begin() {
    MayWait();  // for the other writers and the shared commit's sync
    return std::make_unique<SqliteTransaction>(*writer_, false);
}

std::unique_ptr<sql::Transaction> SqliteDatabase::Single() {
    MayWait();
    return std::make_unique<SqliteTransaction>(*writer_, true);
}

std::unique_ptr<sql::Transaction> SqliteDatabase::Read() {
    return std::make_unique<SqliteRead>(*readers_);
}

bool SqliteDatabase::Backup(const std::string& destination) {
    // A reading connection outside any transaction: the copy is of one snapshot and waits for
    // no writer.
    auto c = readers_->Take();
    bool copied = true;
    try {
        // It writes a new file, which a connection that only reads may not.
        c->Run("PRAGMA query_only=OFF", {});
        c->Run("VACUUM INTO $1", {sql::T(destination)});
    } catch (const std::runtime_error&) {
        copied = false;
    }
    try {
        c->Run("PRAGMA query_only=ON", {});
    } catch (const std::runtime_error&) {
        copied = false;
    }
    readers_->Give(std::move(c));
    return copied;
}

}  // namespace falbrin::service
