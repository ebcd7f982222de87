/*
 * Implements the store's generic SQL interface over libpq. A Lease borrows one Connection from the
 * pool and opens a read-write transaction, a read-only snapshot, or none. It runs prepared
 * statements through that connection and gives it back when destroyed, rolling back anything not
 * committed. Results decode bytea hex output into raw bytes. The constructor creates the schema
 * under an advisory lock on a separate setup connection before the pool is filled.
 */
#include "service/postgres_database.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "service/connection_pool.h"
#include "service/no_waiting.h"
#include "service/sql_schema.h"

namespace falbrin::service {

namespace {

// The tables in this dialect's types.
constexpr sql::SchemaTypes kTypes{"BYTEA", "BIGINT", "DOUBLE PRECISION", "BIGSERIAL PRIMARY KEY",
                                  "BIGSERIAL PRIMARY KEY"};

// The advisory lock that orders the schema's setup between processes.
constexpr long long kSchemaLock = 6'000'000;

// The type of bytea columns (pg_type.oid).
constexpr Oid kByteaType = 17;

// Bytes and Text pass as they stand and integers become decimal text. "%.17g" gives a double
// enough digits to read back as the same value.
std::string ParameterText(const sql::Value& v) {
    switch (v.kind) {
        case sql::Value::Kind::Bytes:
        case sql::Value::Kind::Text:
            return v.text;
        case sql::Value::Kind::Integer:
            return std::to_string(v.integer);
        case sql::Value::Kind::Real: {
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", v.real);
            return text;
        }
    }
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c - 'A' + 10;
}

class Result : public sql::Rows {
  public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    int Count() const override { return PQntuples(r_); }
    long long Int(int row, int col) const override { return std::atoll(PQgetvalue(r_, row, col)); }
    double Real(int row, int col) const override {
        return std::strtod(PQgetvalue(r_, row, col), nullptr);
    }
    /// A bytea column in its hex output form, or a text column as it stands.
    std::string Bytes(int row, int col) const override {
        const char* v = PQgetvalue(r_, row, col);
        const int length = PQgetlength(r_, row, col);
        // Only bytea columns arrive hex-encoded; other types come back as their text.
        if (PQftype(r_, col) != kByteaType) {
            return std::string(v, static_cast<std::size_t>(length));
        }
        std::string out;
        // Hex output is "\x" followed by two digits per byte, so "\x4142" decodes to "AB". A value
        // without the prefix gives an empty string.
        if (length >= 2 && v[0] == '\\' && v[1] == 'x') {
            for (int i = 2; i + 1 < length; i += 2) {
                out += static_cast<char>(HexDigit(v[i]) * 16 + HexDigit(v[i + 1]));
            }
        }
        return out;
    }
    long long Affected() const override { return std::atoll(PQcmdTuples(r_)); }
    bool Ok() const {
        const ExecStatusType status = PQresultStatus(r_);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }
    std::string Error() const { return PQresultErrorMessage(r_); }

  private:
    PGresult* r_;
};

class Connection {
  public:
    explicit Connection(const std::string& info) : c_(PQconnectdb(info.c_str())) {
        if (PQstatus(c_) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(c_);
            PQfinish(c_);
            throw std::runtime_error("cannot connect to PostgreSQL: " + message);
        }
    }
    ~Connection() { PQfinish(c_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Script(const char* sql) {
        Result r(PQexec(c_, sql));
        Check(r, sql);
    }

    /// Runs a constant SQL text, prepared once on this connection, with its parameters.
    std::unique_ptr<Result> Run(const char* sql, const std::vector<sql::Value>& params = {}) {
        // The map is keyed by the text's address, not its contents, so callers must pass texts
        // that stay at one address, such as literals or static strings. Each new address is
        // prepared under the next name: "s0", "s1" and so on.
        auto it = prepared_.find(sql);
        if (it == prepared_.end()) {
            const std::string name = "s" + std::to_string(prepared_.size());
            Result r(PQprepare(c_, name.c_str(), sql, 0, nullptr));
            Check(r, sql);
            it = prepared_.emplace(sql, name).first;
        }
        // Bytes go in binary form, so any byte passes; the rest as text.
        std::vector<std::string> texts;
        // Reserving up front stops the vector from reallocating. A reallocation would move short
        // strings' characters and leave the pointers in values dangling.
        texts.reserve(params.size());
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        for (const sql::Value& p : params) {
            texts.push_back(ParameterText(p));
            values.push_back(texts.back().data());
            lengths.push_back(static_cast<int>(texts.back().size()));
            // Format 1 sends Bytes parameters in binary so any byte value passes; the server reads
            // the others as text.
            formats.push_back(p.kind == sql::Value::Kind::Bytes ? 1 : 0);
        }
        // The final 0 asks for text results, which is why Bytes decodes hex.
        auto r = std::make_unique<Result>(
            PQexecPrepared(c_, it->second.c_str(), static_cast<int>(params.size()), values.data(),
                           lengths.data(), formats.data(), 0));
        Check(*r, sql);
        return r;
    }

    bool Broken() const { return PQstatus(c_) != CONNECTION_OK; }

  private:
    static void Check(const Result& r, const char* sql) {
        if (!r.Ok()) {
            throw std::runtime_error(r.Error() + " in: " + std::string(sql).substr(0, 60));
        }
    }

    PGconn* c_;
    std::unordered_map<const char*, std::string> prepared_;
};

}  // namespace

class PostgresDatabase::Pool : public ConnectionPool<Connection> {
  public:
    Pool(const std::string& info, unsigned size) : info_(info) {
        for (unsigned i = 0; i < size; ++i) {
            Give(std::make_unique<Connection>(info));
        }
    }

    std::unique_ptr<Connection> Take() {
        auto c = ConnectionPool::Take();
        // A connection the server dropped is replaced with a new one from the same connection
        // info; the constructor throws if that connect fails.
        if (c->Broken()) {
            c = std::make_unique<Connection>(info_);  // the server restarted: connect again
        }
        return c;
    }

  private:
    std::string info_;
};

namespace {

// A connection of the pool for one transaction (or for statements that commit one by one).
class Lease : public sql::Transaction {
  public:
    enum class Kind { Write, Single, Read };
    Lease(PostgresDatabase::Pool& pool, Kind kind)
        : pool_(pool), c_(pool.Take()), done_(kind == Kind::Single) {
        if (kind == Kind::Write) {
            c_->Run("BEGIN");
        } else if (kind == Kind::Read) {
            // One snapshot for all its statements; readers take no locks that writers wait for.
            c_->Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        }
    }
    // Anything not committed is rolled back. An error from the rollback is swallowed because a
    // destructor must not throw, and the connection goes back to the pool either way.
    ~Lease() override {
        if (!done_) {
            try {
                c_->Run("ROLLBACK");
            } catch (const std::exception&) {
            }
        }
        pool_.Give(std::move(c_));
    }
    std::unique_ptr<sql::Rows> Run(const char* sql,
                                   const std::vector<sql::Value>& values) override {
        return c_->Run(sql, values);
    }
    void Lock(long long key) override {
        // The lock is held until the transaction ends, so writers using the same key run one after
        // the other.
        c_->Run("SELECT pg_advisory_xact_lock($1)", {sql::N(key)});
    }
    void Commit() override {
        // A second Commit sends nothing, and neither does a Commit on a Single lease.
        if (!done_) {
            c_->Run("COMMIT");
            done_ = true;
        }
    }

  private:
    PostgresDatabase::Pool& pool_;
    std::unique_ptr<Connection> c_;
    bool done_;
};

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& connection, unsigned connections) {
    {
        // The setup connection closes at the end of this block, before the pool opens its own.
        Connection setup(connection);
        setup.Script("SET client_min_messages = warning");
        // Service processes that start together set the schema up one after the other.
        setup.Script(("BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ");" +
                      sql::Schema(kTypes) + "; COMMIT;")
                         .c_str());
    }
    // The pool is filled only after the schema exists, so no lease runs against missing tables.
    pool_ = std::make_unique<Pool>(connection, connections);
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<sql::Transaction> PostgresDatabase::Begin() {
    MayWait();  // every statement is a round trip to the server
    return std::make_unique<Lease>(*pool_, Lease::Kind::Write);
}

std::unique_ptr<sql::Transaction> PostgresDatabase::Single() {
    MayWait();
    return std::make_unique<Lease>(*pool_, Lease::Kind::Single);
}

std::unique_ptr<sql::Transaction> PostgresDatabase::Read() {
    MayWait();
    return std::make_unique<Lease>(*pool_, Lease::Kind::Read);
}

bool PostgresDatabase::Backup(const std::string&) {
    return false;
}

}  // namespace falbrin::service
