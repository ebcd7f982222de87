// The thin SQL interface the store's rules are written against once: a database hands out
// transactions (or single statements), a statement runs with its values as parameters ($1, $2, ...)
// and gives back its rows. Each database (SQLite, PostgreSQL) is a small adapter: its connection,
// its schema and the one place where the two dialects differ, the lock that orders writers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::service::sql {

/// A statement parameter: bytes (Windows-1251 texts, any byte), a plain text, a number.
struct Value {
    enum class Kind { Bytes, Text, Integer, Real };
    Kind kind = Kind::Integer;
    std::string text;
    long long integer = 0;
    double real = 0;
};

inline Value B(std::string_view bytes) {
    return {Value::Kind::Bytes, std::string(bytes), 0, 0};
}
inline Value T(std::string_view text) {
    return {Value::Kind::Text, std::string(text), 0, 0};
}
inline Value N(long long n) {
    return {Value::Kind::Integer, {}, n, 0};
}
inline Value D(double d) {
    return {Value::Kind::Real, {}, 0, d};
}

/// What a statement gave back.
class Rows {
  public:
    virtual ~Rows() = default;
    virtual int Count() const = 0;
    virtual long long Int(int row, int col) const = 0;
    virtual double Real(int row, int col) const = 0;
    /// A bytes column (or a text column: the same bytes).
    virtual std::string Bytes(int row, int col) const = 0;
    /// The rows a write changed.
    virtual long long Affected() const = 0;
};

/// One transaction; rolled back unless committed. A "single" one runs each statement on its own
/// (for a method of one statement, which then needs no BEGIN and COMMIT).
class Transaction {
  public:
    virtual ~Transaction() = default;
    /// Runs a constant SQL text (prepared once per connection) with its parameters; throws
    /// std::runtime_error with the database's message when it fails.
    virtual std::unique_ptr<Rows> Run(const char* sql, const std::vector<Value>& values = {}) = 0;
    /// Waits until no other transaction holds the lock of `key`, and holds it until the end:
    /// orders the writers of one board, one tournament, the news and the held credits.
    virtual void Lock(long long key) = 0;
    virtual void Commit() = 0;
};

class Database {
  public:
    virtual ~Database() = default;
    virtual std::unique_ptr<Transaction> Begin() = 0;
    virtual std::unique_ptr<Transaction> Single() = 0;
    /// A transaction that only reads, on one consistent snapshot; it never waits for a writer.
    virtual std::unique_ptr<Transaction> Read() = 0;
    /// A consistent copy into a file; false when the database has no such copy (PostgreSQL has
    /// its own tools) or it failed.
    virtual bool Backup(const std::string& destination) = 0;
    /// Whether every write goes through this object (an embedded database that one process
    /// serves); false when other processes share the database.
    virtual bool SoleWriter() const { return false; }
};

}  // namespace falbrin::service::sql
