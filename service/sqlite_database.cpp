#include "service/sqlite_database.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <variant>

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
    Connection(const std::string& path, SyncLevel sync) {
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                                  (sync == SyncLevel::Full ? "FULL" : "NORMAL") +
                                  "; PRAGMA foreign_keys=ON;" + sql::Schema(kTypes);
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

    std::mutex mutex;

  private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> cache_;
};

namespace {

class SqliteTransaction : public sql::Transaction {
  public:
    SqliteTransaction(SqliteDatabase::Connection& c, bool transaction)
        : c_(c), lock_(c.mutex), done_(!transaction) {
        if (transaction) {
            // The write lock at once: transactions of this and other processes are ordered.
            c_.Run("BEGIN IMMEDIATE", {});
        }
    }
    ~SqliteTransaction() override {
        if (!done_) {
            try {
                c_.Run("ROLLBACK", {});
            } catch (const std::exception&) {
                // The connection reports the failed rollback on its next use.
            }
        }
    }
    std::unique_ptr<sql::Rows> Run(const char* sql,
                                   const std::vector<sql::Value>& values) override {
        return c_.Run(sql, values);
    }
    // BEGIN IMMEDIATE has ordered this transaction before every other writer already.
    void Lock(long long) override {}
    void Commit() override {
        if (!done_) {
            c_.Run("COMMIT", {});
            done_ = true;
        }
    }

  private:
    SqliteDatabase::Connection& c_;
    std::lock_guard<std::mutex> lock_;
    bool done_;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, SyncLevel sync)
    : connection_(std::make_unique<Connection>(path, sync)) {}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<sql::Transaction> SqliteDatabase::Begin() {
    return std::make_unique<SqliteTransaction>(*connection_, true);
}

std::unique_ptr<sql::Transaction> SqliteDatabase::Single() {
    return std::make_unique<SqliteTransaction>(*connection_, false);
}

bool SqliteDatabase::Backup(const std::string& destination) {
    try {
        Single()->Run("VACUUM INTO $1", {sql::T(destination)});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace falbrin::service
