/*
 * Keeps the service's accounts, balances, boards, tournament seats and standings, usage counters
 * and rate limits in one SQLite file opened on a single connection. Impl owns that connection and
 * a cache of prepared statements keyed by the address of their SQL text. Statement wraps one
 * cached statement for a single use and resets it when dropped. Every store method other than
 * construction locks Impl's mutex first. Each method that writes opens an Impl::Transaction, which
 * commits only when Commit is reached, so an early return or an exception rolls the whole method
 * back; reads run without an explicit transaction.
 */
#include "service/sqlite_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <unordered_map>

namespace falbrin::service {

namespace {

// How long a statement waits for a lock held by another connection to the same file before SQLite
// reports busy, which Step then turns into an exception.
constexpr int kBusyTimeoutMs = 5000;
// Most rows BoardTop and PlayerBoard return.
constexpr int kBoardRows = 10;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    nick TEXT PRIMARY KEY,
    password_hash TEXT NOT NULL,
    city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,
    email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL,
    r03 TEXT NOT NULL,
    zibs INTEGER NOT NULL DEFAULT 0 CHECK (zibs >= 0),
    r05 INTEGER NOT NULL DEFAULT 0, r06 INTEGER NOT NULL DEFAULT 0,
    i1 TEXT NOT NULL DEFAULT '', i2 TEXT NOT NULL DEFAULT '', i3 TEXT NOT NULL DEFAULT '',
    i4 TEXT NOT NULL DEFAULT '', i5 TEXT NOT NULL DEFAULT '', i6 TEXT NOT NULL DEFAULT '',
    i7 TEXT NOT NULL DEFAULT '', i8 TEXT NOT NULL DEFAULT '', i9 TEXT NOT NULL DEFAULT '',
    i10 TEXT NOT NULL DEFAULT '', i11 TEXT NOT NULL DEFAULT '', i12 TEXT NOT NULL DEFAULT '',
    i13 TEXT NOT NULL DEFAULT '', i14 TEXT NOT NULL DEFAULT '',
    kon INTEGER NOT NULL DEFAULT 0, best INTEGER NOT NULL DEFAULT 0,
    rating REAL NOT NULL DEFAULT 0, sessions INTEGER NOT NULL DEFAULT 0,
    konl INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0,
    gr1 INTEGER NOT NULL DEFAULT 0, gr2 TEXT NOT NULL DEFAULT '#'
);
CREATE INDEX IF NOT EXISTS accounts_rating ON accounts (rating DESC);
CREATE TABLE IF NOT EXISTS held_credits (
    id INTEGER PRIMARY KEY, nick TEXT NOT NULL, amount INTEGER NOT NULL,
    address TEXT NOT NULL, created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS prizes (
    id INTEGER PRIMARY KEY, nick TEXT NOT NULL, amount INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS board_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL, score INTEGER NOT NULL,
    nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL, r07 TEXT NOT NULL,
    r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS board_rank ON board_records (board, score DESC, id);
CREATE INDEX IF NOT EXISTS board_player ON board_records (board, nick, city);
CREATE TABLE IF NOT EXISTS seats (
    gid INTEGER NOT NULL, table_no INTEGER NOT NULL, seat INTEGER NOT NULL,
    nick TEXT NOT NULL, score INTEGER NOT NULL, kon INTEGER NOT NULL, rating INTEGER NOT NULL,
    country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL, ip TEXT NOT NULL,
    PRIMARY KEY (gid, table_no, seat)
);
CREATE TABLE IF NOT EXISTS tour_players (
    gid INTEGER NOT NULL, nick TEXT NOT NULL, score INTEGER NOT NULL, kon INTEGER NOT NULL,
    rating INTEGER NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL,
    PRIMARY KEY (gid, nick)
);
CREATE TABLE IF NOT EXISTS usage (
    gid INTEGER PRIMARY KEY, starts INTEGER NOT NULL DEFAULT 0,
    first_starts INTEGER NOT NULL DEFAULT 0, likes INTEGER NOT NULL DEFAULT 0,
    last_like TEXT NOT NULL DEFAULT '#',
    c1 INTEGER NOT NULL DEFAULT 0, c2 INTEGER NOT NULL DEFAULT 0, c3 INTEGER NOT NULL DEFAULT 0,
    c4 INTEGER NOT NULL DEFAULT 0, c5 INTEGER NOT NULL DEFAULT 0, c6 INTEGER NOT NULL DEFAULT 0,
    c7 INTEGER NOT NULL DEFAULT 0, c8 INTEGER NOT NULL DEFAULT 0, c9 INTEGER NOT NULL DEFAULT 0,
    c10 INTEGER NOT NULL DEFAULT 0, c11 INTEGER NOT NULL DEFAULT 0, c12 INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS deal_counters (
    gid INTEGER NOT NULL, idx INTEGER NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY (gid, idx)
);
CREATE TABLE IF NOT EXISTS nick_looks (look TEXT PRIMARY KEY, nick TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS proofs (
    nick TEXT NOT NULL, address TEXT NOT NULL, expires INTEGER NOT NULL,
    PRIMARY KEY (nick, address)
);
CREATE TABLE IF NOT EXISTS attempts (
    key TEXT PRIMARY KEY, window_start INTEGER NOT NULL, count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS completed_series (nick TEXT PRIMARY KEY, score INTEGER NOT NULL);
)sql";

// Column order fixes the indices FindAccount reads: the fixed fields are 0 to 13 and i1 starts at
// 14.
constexpr const char* kAccountColumns =
    "nick, password_hash, city, country1, country2, sex, email, dater, r01, r02, r03, zibs, r05, "
    "r06, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14";

// The order ReadBoardRow expects for columns 0 to 9; each query appends a place as column 10.
constexpr const char* kBoardColumns = "id, board, score, nick, country, city, r07, r08, r09, r10";

// A place on a board: records with a higher score, or the same score and posted earlier, come
// first.
constexpr const char* kBoardPlace =
    "(SELECT COUNT(*) FROM board_records b WHERE b.board = r.board AND (b.score > r.score OR "
    "(b.score = r.score AND b.id < r.id))) + 1";

// The message is the caller's label followed by the connection's latest SQLite error text.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// One prepared statement, reset when the use ends.
class Statement {
  public:
    // Borrows the statement: the handle stays in Impl's cache, which finalizes it, so this class
    // never does.
    Statement(sqlite3* db, sqlite3_stmt* s) : db_(db), s_(s) {}
    // Resetting lets the same cached statement run again from its first row and releases what an
    // unfinished run held. Clearing bindings keeps values bound in one use from being carried into
    // the next.
    ~Statement() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    // Copying would reset the shared statement twice. Sql returns it as a prvalue, so guaranteed
    // copy elision still lets it be returned and held by auto.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view only has to live until this call
    // returns.
    Statement& Bind(int i, std::string_view text) {
        Check(
            sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int i, long long n) {
        Check(sqlite3_bind_int64(s_, i, n));
        return *this;
    }
    // Routes ints to the 64-bit binder; otherwise an int argument would be ambiguous between the
    // long long and double overloads.
    Statement& Bind(int i, int n) { return Bind(i, static_cast<long long>(n)); }
    Statement& Bind(int i, double d) {
        Check(sqlite3_bind_double(s_, i, d));
        return *this;
    }
    /// True while a row is there.
    bool Step() {
        // Any result other than a row or done, such as busy after the timeout or a failed
        // constraint, throws through Fail.
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            Fail(db_, "step");
        }
        return false;
    }
    // Steps to completion and drops any rows. It serves statements whose rows are not read, and it
    // finishes a query before the next statement runs.
    void Run() {
        while (Step()) {
        }
    }
    long long Int(int col) { return sqlite3_column_int64(s_, col); }
    double Real(int col) { return sqlite3_column_double(s_, col); }
    // Reads the column's raw bytes with their length, so embedded zero bytes are kept. SQL NULL
    // and empty values give a null pointer and become an empty string. The length is asked for
    // after the pointer, which is the order in which SQLite reports the size of the fetched value.
    std::string Text(int col) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(s_, col));
        return p ? std::string(p, sqlite3_column_bytes(s_, col)) : std::string();
    }

  private:
    // Any failed bind throws, for example a parameter index past the statement's last parameter.
    void Check(int rc) {
        if (rc != SQLITE_OK) {
            Fail(db_, "bind");
        }
    }
    sqlite3* db_;
    sqlite3_stmt* s_;
};

}  // namespace

// Holds the one connection and its statement cache.
class SqliteStore::Impl {
  public:
    // Commits when Commit is called, rolls back when the scope ends without it.
    class Transaction {
      public:
        // IMMEDIATE takes the write lock at the start, so a transaction that reads and then writes
        // cannot fail half way on a lock another connection got first. A busy lock waits up to
        // kBusyTimeoutMs and then throws from this constructor.
        explicit Transaction(Impl& impl) : impl_(impl) { impl_.Sql("BEGIN IMMEDIATE").Run(); }
        // A destructor must not throw, so a failing rollback is swallowed.
        ~Transaction() {
            if (!done_) {
                try {
                    impl_.Sql("ROLLBACK").Run();
                } catch (const std::exception&) {
                    // The connection reports the failed rollback on its next use.
                }
            }
        }
        // done_ is set only after COMMIT succeeds; if COMMIT throws, the destructor still tries to
        // roll back.
        void Commit() {
            impl_.Sql("COMMIT").Run();
            done_ = true;
        }

      private:
        Impl& impl_;
        bool done_ = false;
    };

    // NOMUTEX turns off SQLite's own locking of the connection, which is why every use goes
    // through the public mutex.
    Impl(const std::string& path, SyncLevel sync) {
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // sqlite3_open_v2 can hand back a handle even when it fails; that handle holds the
            // error text and still has to be closed. A null handle comes only from an allocation
            // failure.
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // One script sets WAL journaling, the chosen sync level and foreign keys, then creates the
        // schema. sqlite3_exec runs the statements in order and stops at the first failure.
        const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                                  (sync == SyncLevel::Full ? "FULL" : "NORMAL") +
                                  "; PRAGMA foreign_keys=ON;" + kSchema;
        if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot set up " + path + ": " + message);
        }
    }
    // Prepared statements must be finalized before the connection can close cleanly.
    ~Impl() {
        for (auto& [sql, statement] : cache_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }

    /// The prepared statement of a constant SQL text, compiled on first use.
    Statement Sql(const char* sql) {
        // The key is the pointer, not the text. Callers pass literals or static strings whose
        // address stays the same between calls; a text built fresh on each call would compile and
        // cache a new statement every time.
        auto it = cache_.find(sql);
        if (it == cache_.end()) {
            sqlite3_stmt* s = nullptr;
            // PERSISTENT tells SQLite the statement will be kept and reused. On failure Fail
            // throws before anything is cached.
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
                SQLITE_OK) {
                Fail(db_, std::string("prepare ") + sql);
            }
            it = cache_.emplace(sql, s).first;
        }
        return Statement(db_, it->second);
    }

    // Rows changed by the last finished INSERT, UPDATE or DELETE on this connection. An upsert
    // that hit DO NOTHING, or an update whose WHERE matched nothing, gives 0, and the store
    // methods use that as their success test.
    int Changes() { return sqlite3_changes(db_); }

    // Guards the connection and the cache; each SqliteStore method holds it for its whole run,
    // transaction included.
    std::mutex mutex;

  private:
    sqlite3* db_ = nullptr;
    // Entries live until the Impl is destroyed.
    std::unordered_map<const char*, sqlite3_stmt*> cache_;
};

namespace {

// Column 10 is the place, which each caller supplies: BoardTop puts a zero there that it
// overwrites, and the other queries put kBoardPlace there.
BoardRecord ReadBoardRow(Statement& q) {
    BoardRecord r;
    r.id = q.Int(0);
    r.board = static_cast<int>(q.Int(1));
    r.score = q.Int(2);
    r.nick = q.Text(3);
    r.country = q.Text(4);
    r.city = q.Text(5);
    r.r07 = q.Text(6);
    r.r08 = q.Text(7);
    r.r09 = q.Text(8);
    r.r10 = q.Text(9);
    r.place = q.Int(10);
    return r;
}

// Reads the seven leading columns shared by the seat and tour_players queries. ip is not among
// them, so Tables reads it itself.
TourPlayer ReadTourRow(Statement& q) {
    TourPlayer p;
    p.nick = q.Text(0);
    p.score = q.Int(1);
    p.kon = q.Int(2);
    p.rating = q.Int(3);
    p.country = q.Text(4);
    p.city = q.Text(5);
    p.sex = q.Text(6);
    return p;
}

}  // namespace

// Opening and schema creation happen in Impl's constructor, so their failure throws from here.
SqliteStore::SqliteStore(const std::string& path, SyncLevel sync)
    : impl_(std::make_unique<Impl>(path, sync)) {}

SqliteStore::~SqliteStore() = default;

// The nick_looks row is written first as a claim on the look; when a.look is empty, the nick
// itself is claimed.
bool SqliteStore::CreateAccount(const Account& a) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    impl_->Sql("INSERT INTO nick_looks (look, nick) VALUES (?1, ?2) ON CONFLICT (look) DO NOTHING")
        .Bind(1, a.look.empty() ? a.nick : a.look)
        .Bind(2, a.nick)
        .Run();
    // 0 changes means the look already belongs to someone, and returning before Commit rolls the
    // transaction back.
    if (impl_->Changes() != 1) {
        return false;
    }
    {
        auto q = impl_->Sql(
            "INSERT INTO accounts (nick, password_hash, city, country1, country2, sex, email, "
            "dater, r01, r02, r03, zibs, r05, r06) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
            "?10, ?11, ?12, ?13, ?14) ON CONFLICT (nick) DO NOTHING");
        q.Bind(1, a.nick).Bind(2, a.passwordHash).Bind(3, a.city).Bind(4, a.country1);
        q.Bind(5, a.country2).Bind(6, a.sex).Bind(7, a.email).Bind(8, a.dater).Bind(9, a.r01);
        q.Bind(10, a.r02).Bind(11, a.r03).Bind(12, a.zibs).Bind(13, a.r05).Bind(14, a.r06);
        q.Run();
    }
    // A nick that already exists also gives 0, and the rollback then removes the look row inserted
    // above. Example: the look is free but the nick is taken, so the method returns false and
    // nick_looks is unchanged.
    if (impl_->Changes() != 1) {
        return false;
    }
    t.Commit();
    return true;
}

std::optional<Account> SqliteStore::FindAccount(std::string_view nick) {
    std::lock_guard lock(impl_->mutex);
    // Built once so its c_str address stays fixed and the statement cache finds it on every call.
    static const std::string sql =
        std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE nick = ?1";
    auto q = impl_->Sql(sql.c_str());
    q.Bind(1, nick);
    if (!q.Step()) {
        return std::nullopt;
    }
    Account a;
    a.nick = q.Text(0);
    a.passwordHash = q.Text(1);
    a.city = q.Text(2);
    a.country1 = q.Text(3);
    a.country2 = q.Text(4);
    a.sex = q.Text(5);
    a.email = q.Text(6);
    a.dater = q.Text(7);
    a.r01 = q.Text(8);
    a.r02 = q.Text(9);
    a.r03 = q.Text(10);
    a.zibs = q.Int(11);
    a.r05 = q.Int(12);
    a.r06 = q.Int(13);
    // info[i] comes from column 14 + i, following the i columns in kAccountColumns order.
    for (std::size_t i = 0; i < kInfoFields; ++i) {
        a.info[i] = q.Text(14 + static_cast<int>(i));
    }
    return a;
}

bool SqliteStore::SaveInfo(std::string_view nick,
                           const std::array<std::string, kInfoFields>& info) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    {
        auto q = impl_->Sql(
            "UPDATE accounts SET i1 = ?2, i2 = ?3, i3 = ?4, i4 = ?5, i5 = ?6, i6 = ?7, i7 = ?8, "
            "i8 = ?9, i9 = ?10, i10 = ?11, i11 = ?12, i12 = ?13, i13 = ?14, i14 = ?15 "
            "WHERE nick = ?1");
        // info[i] binds to parameter i + 2, matching i1 = ?2 up to i14 = ?15.
        q.Bind(1, nick);
        for (std::size_t i = 0; i < kInfoFields; ++i) {
            q.Bind(2 + static_cast<int>(i), info[i]);
        }
        q.Run();
    }
    // The transaction commits even when no row matched; false then means the nick is unknown.
    const bool saved = impl_->Changes() == 1;
    t.Commit();
    return saved;
}

bool SqliteStore::SetPasswordHash(std::string_view nick, std::string_view hash) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    impl_->Sql("UPDATE accounts SET password_hash = ?2 WHERE nick = ?1")
        .Bind(1, nick)
        .Bind(2, hash)
        .Run();
    const bool saved = impl_->Changes() == 1;
    t.Commit();
    return saved;
}

ZibsChange SqliteStore::AddZibs(std::string_view nick, long long amount) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // The guard refuses any change that would leave the balance below zero, for credits and debits
    // alike. Example: a balance of 30 with amount -50 would give -20, so no row changes; amount
    // -30 leaves 0 and passes.
    impl_->Sql("UPDATE accounts SET zibs = zibs + ?2 WHERE nick = ?1 AND zibs + ?2 >= 0")
        .Bind(1, nick)
        .Bind(2, amount)
        .Run();
    if (impl_->Changes() == 1) {
        t.Commit();
        return ZibsChange::Done;
    }
    // No row changed, so a second look tells a refused change from a missing account. Returning
    // skips Commit, and the rollback has nothing to undo.
    auto q = impl_->Sql("SELECT 1 FROM accounts WHERE nick = ?1");
    q.Bind(1, nick);
    return q.Step() ? ZibsChange::Refused : ZibsChange::NoAccount;
}

// A held credit waits for a Debit with the same amount and address. Its id is left for SQLite to
// assign.
void SqliteStore::HoldCredit(std::string_view nick, long long amount, std::string_view address,
                             std::int64_t nowSeconds) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    impl_->Sql("INSERT INTO held_credits (nick, amount, address, created) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, nick)
        .Bind(2, amount)
        .Bind(3, address)
        .Bind(4, static_cast<long long>(nowSeconds))
        .Run();
    t.Commit();
}

ZibsChange SqliteStore::Debit(std::string_view nick, long long amount, std::string_view address,
                              std::int64_t nowSeconds, std::int64_t holdSeconds) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // Held credits created before now minus hold are dropped first. Example: now 1000 and hold 300
    // give 700, so a credit created at 699 goes and one created at 700 stays.
    const auto oldest = static_cast<long long>(nowSeconds - holdSeconds);
    impl_->Sql("DELETE FROM held_credits WHERE created < ?1").Bind(1, oldest).Run();
    // zibs >= amount refuses a debit the balance cannot cover.
    impl_->Sql("UPDATE accounts SET zibs = zibs - ?2 WHERE nick = ?1 AND zibs >= ?2")
        .Bind(1, nick)
        .Bind(2, amount)
        .Run();
    // A refused debit returns before Commit, so the rollback also undoes the purge of old held
    // credits above.
    if (impl_->Changes() != 1) {
        auto q = impl_->Sql("SELECT 1 FROM accounts WHERE nick = ?1");
        q.Bind(1, nick);
        return q.Step() ? ZibsChange::Refused : ZibsChange::NoAccount;
    }
    // HoldCredit lets SQLite assign ids, which start at 1, so 0 stays the mark for no matching
    // credit.
    long long creditId = 0;
    std::string receiver;
    {
        // Among several credits held with the same amount and address, the one held first, with
        // the lowest id, is paid.
        auto q = impl_->Sql(
            "SELECT id, nick FROM held_credits WHERE amount = ?1 AND address = ?2 "
            "ORDER BY id LIMIT 1");
        q.Bind(1, amount).Bind(2, address);
        if (q.Step()) {
            creditId = q.Int(0);
            receiver = q.Text(1);
        }
    }
    // The debited amount goes to the credit's holder, and the credit is deleted in the same
    // transaction, so it cannot be paid twice.
    if (creditId != 0) {
        impl_->Sql("UPDATE accounts SET zibs = zibs + ?2 WHERE nick = ?1")
            .Bind(1, receiver)
            .Bind(2, amount)
            .Run();
        impl_->Sql("DELETE FROM held_credits WHERE id = ?1").Bind(1, creditId).Run();
    }
    t.Commit();
    return ZibsChange::Done;
}

// Each grant is a row of its own, so equal prizes to the same nick pile up and are claimed one by
// one.
void SqliteStore::GrantPrize(std::string_view nick, long long amount) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    impl_->Sql("INSERT INTO prizes (nick, amount) VALUES (?1, ?2)")
        .Bind(1, nick)
        .Bind(2, amount)
        .Run();
    t.Commit();
}

bool SqliteStore::ClaimPrize(std::string_view nick, long long amount) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // Deletes just one row, the oldest with this nick and amount. 0 changes means no such prize
    // exists, and nothing is credited.
    impl_
        ->Sql(
            "DELETE FROM prizes WHERE id = (SELECT id FROM prizes WHERE nick = ?1 AND amount = "
            "?2 ORDER BY id LIMIT 1)")
        .Bind(1, nick)
        .Bind(2, amount)
        .Run();
    if (impl_->Changes() != 1) {
        return false;
    }
    impl_->Sql("UPDATE accounts SET zibs = zibs + ?2 WHERE nick = ?1")
        .Bind(1, nick)
        .Bind(2, amount)
        .Run();
    t.Commit();
    return true;
}

// Gives nullopt for an unknown nick.
std::optional<GameRecord> SqliteStore::ReadGameRecord(std::string_view nick) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql(
        "SELECT kon, best, rating, sessions, konl, score, gr1, gr2 FROM accounts WHERE nick = ?1");
    q.Bind(1, nick);
    if (!q.Step()) {
        return std::nullopt;
    }
    // Brace initialization fills GameRecord's members in declaration order, so this column list
    // has to follow that order.
    return GameRecord{q.Int(0), q.Int(1), q.Real(2), q.Int(3),
                      q.Int(4), q.Int(5), q.Int(6),  q.Text(7)};
}

bool SqliteStore::SaveGameRecord(std::string_view nick, const GameRecord& r) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // r.r1 and r.r2 go to columns gr1 and gr2.
    impl_
        ->Sql(
            "UPDATE accounts SET kon = ?2, best = ?3, rating = ?4, sessions = ?5, konl = ?6, "
            "score = ?7, gr1 = ?8, gr2 = ?9 WHERE nick = ?1")
        .Bind(1, nick)
        .Bind(2, r.kon)
        .Bind(3, r.best)
        .Bind(4, r.rating)
        .Bind(5, r.sessions)
        .Bind(6, r.konL)
        .Bind(7, r.score)
        .Bind(8, r.r1)
        .Bind(9, r.r2)
        .Run();
    const bool saved = impl_->Changes() == 1;
    t.Commit();
    return saved;
}

std::vector<TopEntry> SqliteStore::TopTenByRating() {
    std::lock_guard lock(impl_->mutex);
    // Only accounts with kon above zero take part. Equal ratings are ordered by nick, so the list
    // is stable.
    auto q = impl_->Sql(
        "SELECT nick, city, country1, sex, rating FROM accounts WHERE kon > 0 "
        "ORDER BY rating DESC, nick LIMIT 10");
    std::vector<TopEntry> top;
    while (q.Step()) {
        top.push_back({q.Text(0), q.Text(1), q.Text(2), q.Text(3), q.Real(4)});
    }
    return top;
}

long long SqliteStore::RatingPlace(double rating) {
    std::lock_guard lock(impl_->mutex);
    // Counts only strictly higher ratings, so equal ratings share a place, using the same kon
    // filter as TopTenByRating. Example: with ratings 9, 7 and 7, a rating of 7 gets place 2 and a
    // rating of 5 gets place 4.
    auto q = impl_->Sql("SELECT COUNT(*) + 1 FROM accounts WHERE kon > 0 AND rating > ?1");
    q.Bind(1, rating);
    // COUNT always yields one row, so the result of Step is not needed.
    q.Step();
    return q.Int(0);
}

long long SqliteStore::AccountCount() {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql("SELECT COUNT(*) FROM accounts");
    q.Step();
    return q.Int(0);
}

std::vector<std::string> SqliteStore::AccountNicks() {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql("SELECT nick FROM accounts ORDER BY nick");
    std::vector<std::string> nicks;
    while (q.Step()) {
        nicks.push_back(q.Text(0));
    }
    return nicks;
}

void SqliteStore::RecordProof(std::string_view nick, std::string_view address,
                              std::int64_t untilSeconds) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // On a second proof for the same nick and address, the later expiry wins. Example: a stored
    // 500 with a new 400 keeps 500; a new 600 replaces it.
    impl_
        ->Sql(
            "INSERT INTO proofs (nick, address, expires) VALUES (?1, ?2, ?3) ON CONFLICT "
            "(nick, address) DO UPDATE SET expires = MAX(proofs.expires, excluded.expires)")
        .Bind(1, nick)
        .Bind(2, address)
        .Bind(3, static_cast<long long>(untilSeconds))
        .Run();
    t.Commit();
}

bool SqliteStore::Proven(std::string_view nick, std::string_view address, std::int64_t nowSeconds) {
    std::lock_guard lock(impl_->mutex);
    // A proof counts only while expires is strictly after now; at now equal to expires it has
    // lapsed.
    auto q = impl_->Sql("SELECT 1 FROM proofs WHERE nick = ?1 AND address = ?2 AND expires > ?3");
    q.Bind(1, nick).Bind(2, address).Bind(3, static_cast<long long>(nowSeconds));
    return q.Step();
}

bool SqliteStore::TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    for (const AttemptLimit& k : keys) {
        // A fixed-window counter per key. A new key starts a window at now with count 1. An
        // existing key whose window began at or before now minus window restarts at now with count
        // 1; otherwise its count goes up only while below the limit. When neither holds, the WHERE
        // blocks the update and 0 rows change. Example: limit 3, window 60, and a row started at
        // 100 with count 3: it is refused at 150, and at 160, since 100 <= 100, it restarts.
        impl_
            ->Sql(
                "INSERT INTO attempts (key, window_start, count) VALUES (?1, ?2, 1) ON CONFLICT "
                "(key) DO UPDATE SET count = CASE WHEN attempts.window_start <= ?2 - ?3 THEN 1 "
                "ELSE attempts.count + 1 END, window_start = CASE WHEN attempts.window_start <= "
                "?2 - ?3 THEN ?2 ELSE attempts.window_start END WHERE attempts.window_start <= "
                "?2 - ?3 OR attempts.count < ?4")
            .Bind(1, k.key)
            .Bind(2, static_cast<long long>(nowSeconds))
            .Bind(3, static_cast<long long>(k.windowSeconds))
            .Bind(4, static_cast<long long>(k.limit))
            .Run();
        // One refused key refuses them all: returning before Commit rolls back the counts already
        // taken for earlier keys in the list. An empty list commits nothing and returns true.
        if (impl_->Changes() != 1) {
            return false;
        }
    }
    t.Commit();
    return true;
}

void SqliteStore::ReturnAttempts(const std::vector<AttemptLimit>& keys) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    for (const AttemptLimit& k : keys) {
        // Gives back one attempt per key and never goes below zero; unknown keys are skipped, and
        // the window start is kept.
        impl_->Sql("UPDATE attempts SET count = count - 1 WHERE key = ?1 AND count > 0")
            .Bind(1, k.key)
            .Run();
    }
    t.Commit();
}

void SqliteStore::SetCompletedSeries(std::string_view nick, std::optional<long long> score) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // A score stores or replaces the nick's entry; nullopt removes it.
    if (score) {
        impl_
            ->Sql(
                "INSERT INTO completed_series (nick, score) VALUES (?1, ?2) ON CONFLICT (nick) DO "
                "UPDATE SET score = excluded.score")
            .Bind(1, nick)
            .Bind(2, *score)
            .Run();
    } else {
        impl_->Sql("DELETE FROM completed_series WHERE nick = ?1").Bind(1, nick).Run();
    }
    t.Commit();
}

bool SqliteStore::TakeCompletedSeries(std::string_view nick, long long score) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // Removes the entry only when the score matches, so a series can be taken once. A second call,
    // or a call with another score, gives false.
    impl_->Sql("DELETE FROM completed_series WHERE nick = ?1 AND score = ?2")
        .Bind(1, nick)
        .Bind(2, score)
        .Run();
    const bool taken = impl_->Changes() == 1;
    t.Commit();
    return taken;
}

std::vector<BoardRecord> SqliteStore::BoardTop(int board) {
    std::lock_guard lock(impl_->mutex);
    // The trailing 0 fills column 10 for ReadBoardRow and is replaced below.
    static const std::string sql = std::string("SELECT ") + kBoardColumns +
                                   ", 0 FROM board_records WHERE board = ?1 ORDER BY score DESC, "
                                   "id LIMIT " +
                                   std::to_string(kBoardRows);
    auto q = impl_->Sql(sql.c_str());
    q.Bind(1, board);
    std::vector<BoardRecord> records;
    while (q.Step()) {
        records.push_back(ReadBoardRow(q));
        // Positions follow the ORDER BY, which ranks the same way kBoardPlace does, so the first
        // row gets 1, the second 2 and so on.
        records.back().place = static_cast<long long>(records.size());
    }
    return records;
}

std::vector<BoardRecord> SqliteStore::PlayerBoard(int board, std::string_view nick,
                                                  std::string_view city) {
    std::lock_guard lock(impl_->mutex);
    // Lists only the player's own records, matched on nick and city, each with its place on the
    // whole board from kBoardPlace; the board_player index covers the filter.
    static const std::string sql = std::string("SELECT ") + kBoardColumns + ", " + kBoardPlace +
                                   " FROM board_records r WHERE board = ?1 AND nick = ?2 AND "
                                   "city = ?3 ORDER BY score DESC, id LIMIT " +
                                   std::to_string(kBoardRows);
    auto q = impl_->Sql(sql.c_str());
    q.Bind(1, board).Bind(2, nick).Bind(3, city);
    std::vector<BoardRecord> records;
    while (q.Step()) {
        records.push_back(ReadBoardRow(q));
    }
    return records;
}

long long SqliteStore::BoardSize(int board) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql("SELECT COUNT(*) FROM board_records WHERE board = ?1");
    q.Bind(1, board);
    q.Step();
    return q.Int(0);
}

long long SqliteStore::PostBoard(BoardRecord r, bool numberedByService) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // In this mode the service numbers the records: the new score is one above the board's
    // highest, or 1 on an empty board. Example: a highest score of 17 gives 18.
    if (numberedByService) {
        auto q =
            impl_->Sql("SELECT COALESCE(MAX(score), 0) + 1 FROM board_records WHERE board = ?1");
        q.Bind(1, r.board);
        q.Step();
        r.score = q.Int(0);
    }
    long long id = 0;
    {
        auto q = impl_->Sql(
            "INSERT INTO board_records (board, score, nick, country, city, r07, r08, r09, r10) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) RETURNING id");
        q.Bind(1, r.board).Bind(2, r.score).Bind(3, r.nick).Bind(4, r.country).Bind(5, r.city);
        q.Bind(6, r.r07).Bind(7, r.r08).Bind(8, r.r09).Bind(9, r.r10);
        // RETURNING hands back the new id as the first row. Run then steps the statement to done,
        // so the insert is finished before the place query below reads the table.
        q.Step();
        id = q.Int(0);
        q.Run();
    }
    // The caller gets the assigned number in service mode and the new record's place otherwise.
    long long result = r.score;
    if (!numberedByService) {
        // kBoardPlace counts the records ahead of this one. Example: scores 50 (id 1) and 40 (id
        // 2), with the new 40 as id 3, give 1 + 1 + 1 = 3, since equal scores rank by earlier id.
        static const std::string sql =
            std::string("SELECT ") + kBoardPlace + " FROM board_records r WHERE r.id = ?1";
        auto q = impl_->Sql(sql.c_str());
        q.Bind(1, id);
        q.Step();
        result = q.Int(0);
    }
    t.Commit();
    return result;
}

SeatChange SqliteStore::SetSeat(int gid, int table, int seat,
                                const std::optional<TourPlayer>& player) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // nullopt empties the seat, whoever sits there.
    if (!player) {
        impl_->Sql("DELETE FROM seats WHERE gid = ?1 AND table_no = ?2 AND seat = ?3")
            .Bind(1, gid)
            .Bind(2, table)
            .Bind(3, seat)
            .Run();
        t.Commit();
        return SeatChange::Done;
    }
    {
        auto q =
            impl_->Sql("SELECT nick FROM seats WHERE gid = ?1 AND table_no = ?2 AND seat = ?3");
        q.Bind(1, gid).Bind(2, table).Bind(3, seat);
        // Taken when someone else holds the seat; the same player found there goes on to be
        // written anew.
        if (q.Step() && q.Text(0) != player->nick) {
            return SeatChange::Taken;
        }
    }
    // A player sits at one place at a time.
    impl_->Sql("DELETE FROM seats WHERE gid = ?1 AND nick = ?2")
        .Bind(1, gid)
        .Bind(2, player->nick)
        .Run();
    // Deleting first also clears this seat when the player already holds it, so the insert never
    // hits the (gid, table_no, seat) key. Example: a player at table 2 seat 1 who takes table 3
    // seat 2 leaves the first seat empty.
    impl_
        ->Sql(
            "INSERT INTO seats (gid, table_no, seat, nick, score, kon, rating, country, city, "
            "sex, ip) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
        .Bind(1, gid)
        .Bind(2, table)
        .Bind(3, seat)
        .Bind(4, player->nick)
        .Bind(5, player->score)
        .Bind(6, player->kon)
        .Bind(7, player->rating)
        .Bind(8, player->country)
        .Bind(9, player->city)
        .Bind(10, player->sex)
        .Bind(11, player->ip)
        .Run();
    t.Commit();
    return SeatChange::Done;
}

SeatChange SqliteStore::FreeSeat(int gid, int table, int seat, std::string_view occupant) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    auto q = impl_->Sql("SELECT nick FROM seats WHERE gid = ?1 AND table_no = ?2 AND seat = ?3");
    q.Bind(1, gid).Bind(2, table).Bind(3, seat);
    // An empty seat counts as freed. A seat held by someone other than occupant is refused and
    // left alone.
    if (!q.Step()) {
        return SeatChange::Done;
    }
    if (q.Text(0) != occupant) {
        return SeatChange::Refused;
    }
    // Finishes the select before the delete runs on the same table.
    q.Run();
    impl_->Sql("DELETE FROM seats WHERE gid = ?1 AND table_no = ?2 AND seat = ?3")
        .Bind(1, gid)
        .Bind(2, table)
        .Bind(3, seat)
        .Run();
    t.Commit();
    return SeatChange::Done;
}

std::array<TableSeats, kTournamentTables> SqliteStore::Tables(int gid) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql(
        "SELECT nick, score, kon, rating, country, city, sex, ip, table_no, seat FROM seats "
        "WHERE gid = ?1");
    q.Bind(1, gid);
    std::array<TableSeats, kTournamentTables> tables;
    while (q.Step()) {
        TourPlayer p = ReadTourRow(q);
        p.ip = q.Text(7);
        const long long table = q.Int(8);
        const long long seat = q.Int(9);
        // Rows with a table outside 1 to kTournamentTables, or a seat other than 1 or 2, are
        // skipped; the rest land at zero-based indices.
        if (table >= 1 && table <= kTournamentTables && (seat == 1 || seat == 2)) {
            tables[table - 1].seat[seat - 1] = std::move(p);
        }
    }
    return tables;
}

TourPlayer SqliteStore::TourStanding(int gid, std::string_view nick) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql(
        "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
        "WHERE gid = ?1 AND nick = ?2");
    q.Bind(1, gid).Bind(2, nick);
    if (q.Step()) {
        return ReadTourRow(q);
    }
    // A player with no row yet gets a standing with only nick and kTourStartRating set here;
    // nothing is stored.
    TourPlayer fresh;
    fresh.nick = nick;
    fresh.rating = kTourStartRating;
    return fresh;
}

void SqliteStore::RecordTourGame(int gid, const TourPlayer& one, long long resultOne,
                                 const TourPlayer& two, long long resultTwo, long long newRatingOne,
                                 long long newRatingTwo) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // Both players go through the same upsert. A first game inserts score equal to the result, kon
    // 1 and the new rating. Later games add the result to score, add 1 to kon, and replace rating,
    // country, city and sex. Example: a score of 10 with a result of 2 gives 12.
    for (const auto& [p, result, rating] :
         {std::tuple{&one, resultOne, newRatingOne}, std::tuple{&two, resultTwo, newRatingTwo}}) {
        impl_
            ->Sql(
                "INSERT INTO tour_players (gid, nick, score, kon, rating, country, city, sex) "
                "VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6, ?7) ON CONFLICT (gid, nick) DO UPDATE SET "
                "score = score + excluded.score, kon = kon + 1, rating = excluded.rating, "
                "country = excluded.country, city = excluded.city, sex = excluded.sex")
            .Bind(1, gid)
            .Bind(2, p->nick)
            .Bind(3, result)
            .Bind(4, rating)
            .Bind(5, p->country)
            .Bind(6, p->city)
            .Bind(7, p->sex)
            .Run();
    }
    t.Commit();
}

std::vector<TourPlayer> SqliteStore::TourTopTen(int gid, char kind) {
    std::lock_guard lock(impl_->mutex);
    // 'r' ranks by rating, 'k' by kon, and any other kind by score; ties go by nick. Choosing
    // among fixed literals keeps each query's address stable for the cache.
    const char* sql =
        kind == 'r'   ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = ?1 ORDER BY rating DESC, nick LIMIT 10"
        : kind == 'k' ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = ?1 ORDER BY kon DESC, nick LIMIT 10"
                      : "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = ?1 ORDER BY score DESC, nick LIMIT 10";
    auto q = impl_->Sql(sql);
    q.Bind(1, gid);
    std::vector<TourPlayer> top;
    while (q.Step()) {
        top.push_back(ReadTourRow(q));
    }
    return top;
}

long long SqliteStore::TourPlace(int gid, char kind, long long value) {
    std::lock_guard lock(impl_->mutex);
    // Uses the same kind letters as TourTopTen and counts only strictly greater values, so equal
    // values share a place.
    const char* sql =
        kind == 'r'   ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = ?1 AND rating > ?2"
        : kind == 'k' ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = ?1 AND kon > ?2"
                      : "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = ?1 AND score > ?2";
    auto q = impl_->Sql(sql);
    q.Bind(1, gid).Bind(2, value);
    q.Step();
    return q.Int(0);
}

void SqliteStore::CountStart(int gid, bool first) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // The first insert sets starts to 1 and first_starts to 0 or 1; later calls add the same
    // amounts.
    impl_
        ->Sql(
            "INSERT INTO usage (gid, starts, first_starts) VALUES (?1, 1, ?2) ON CONFLICT (gid) "
            "DO UPDATE SET starts = starts + 1, first_starts = first_starts + "
            "excluded.first_starts")
        .Bind(1, gid)
        .Bind(2, first ? 1 : 0)
        .Run();
    t.Commit();
}

void SqliteStore::CountLike(int gid, std::string_view nick) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // last_like is overwritten with the latest nick; before any like it stays '#'.
    impl_
        ->Sql(
            "INSERT INTO usage (gid, likes, last_like) VALUES (?1, 1, ?2) ON CONFLICT (gid) "
            "DO UPDATE SET likes = likes + 1, last_like = excluded.last_like")
        .Bind(1, gid)
        .Bind(2, nick)
        .Run();
    t.Commit();
}

void SqliteStore::AddGameCounters(int gid, const std::array<long long, kGameCounters>& c) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    auto q = impl_->Sql(
        "INSERT INTO usage (gid, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12) VALUES (?1, "
        "?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) ON CONFLICT (gid) DO UPDATE SET "
        "c1 = c1 + excluded.c1, c2 = c2 + excluded.c2, c3 = c3 + excluded.c3, "
        "c4 = c4 + excluded.c4, c5 = c5 + excluded.c5, c6 = c6 + excluded.c6, "
        "c7 = c7 + excluded.c7, c8 = c8 + excluded.c8, c9 = c9 + excluded.c9, "
        "c10 = c10 + excluded.c10, c11 = c11 + excluded.c11, c12 = c12 + excluded.c12");
    q.Bind(1, gid);
    // c[i] binds to parameter i + 2, which is column c(i+1).
    for (std::size_t i = 0; i < kGameCounters; ++i) {
        q.Bind(2 + static_cast<int>(i), c[i]);
    }
    q.Run();
    t.Commit();
}

UsageCounters SqliteStore::ReadUsage(int gid) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql(
        "SELECT starts, first_starts, likes, last_like, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, "
        "c11, c12 FROM usage WHERE gid = ?1");
    q.Bind(1, gid);
    UsageCounters u;
    // An unknown gid leaves u default-constructed.
    if (q.Step()) {
        u.starts = q.Int(0);
        u.firstStarts = q.Int(1);
        u.likes = q.Int(2);
        u.lastLike = q.Text(3);
        for (std::size_t i = 0; i < kGameCounters; ++i) {
            u.game[i] = q.Int(4 + static_cast<int>(i));
        }
    }
    return u;
}

void SqliteStore::AddDealCounters(int gid, const std::array<long long, kDealCounters>& c) {
    std::lock_guard lock(impl_->mutex);
    Impl::Transaction t(*impl_);
    // One row per index, with idx counted from 0. A new pair starts at c[i], and an existing one
    // adds it.
    for (std::size_t i = 0; i < kDealCounters; ++i) {
        impl_
            ->Sql(
                "INSERT INTO deal_counters (gid, idx, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                "(gid, idx) DO UPDATE SET value = value + excluded.value")
            .Bind(1, gid)
            .Bind(2, static_cast<int>(i))
            .Bind(3, c[i])
            .Run();
    }
    t.Commit();
}

std::array<long long, kDealCounters> SqliteStore::ReadDealCounters(int gid) {
    std::lock_guard lock(impl_->mutex);
    auto q = impl_->Sql("SELECT idx, value FROM deal_counters WHERE gid = ?1");
    q.Bind(1, gid);
    std::array<long long, kDealCounters> counters{};
    while (q.Step()) {
        const long long i = q.Int(0);
        // Indices outside the array are ignored, and indices with no row stay 0.
        if (i >= 0 && i < static_cast<long long>(kDealCounters)) {
            counters[i] = q.Int(1);
        }
    }
    return counters;
}

bool SqliteStore::Backup(const std::string& destination) {
    std::lock_guard lock(impl_->mutex);
    try {
        // VACUUM INTO writes a compacted copy of the database to destination, and SQLite refuses a
        // destination that exists and is not empty. Any failure thrown by prepare, bind or step
        // becomes false.
        impl_->Sql("VACUUM INTO ?1").Bind(1, destination).Run();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace falbrin::service
