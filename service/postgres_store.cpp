/*
 * Implements the store directly on PostgreSQL through libpq. It covers accounts and their zibs,
 * held credits and prizes, game records and rating places, proofs and attempt limits, score
 * boards, tournament seats and standings, and usage counters. Each method borrows a pooled
 * connection as a Lease, runs its statements in one transaction and commits. Returning early
 * without Commit rolls everything back, so a failed check leaves no trace. Statements are prepared
 * once per connection, byte parameters go in binary, and results come back as text with bytea
 * hex-decoded. Writers that must be ordered take a transaction-scoped advisory lock per board or
 * per game id.
 */
#include "service/postgres_store.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <variant>

namespace falbrin::service {

namespace {

// Every statement uses IF NOT EXISTS, so running the script on each start only adds what is
// missing. The CHECK keeps zibs from going below zero whatever statement touches them.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    nick BYTEA PRIMARY KEY, password_hash BYTEA NOT NULL,
    city BYTEA NOT NULL, country1 BYTEA NOT NULL, country2 BYTEA NOT NULL, sex BYTEA NOT NULL,
    email BYTEA NOT NULL, dater BYTEA NOT NULL, r01 BYTEA NOT NULL, r02 BYTEA NOT NULL,
    r03 BYTEA NOT NULL, zibs BIGINT NOT NULL DEFAULT 0 CHECK (zibs >= 0),
    r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,
    i1 BYTEA NOT NULL DEFAULT '', i2 BYTEA NOT NULL DEFAULT '', i3 BYTEA NOT NULL DEFAULT '',
    i4 BYTEA NOT NULL DEFAULT '', i5 BYTEA NOT NULL DEFAULT '', i6 BYTEA NOT NULL DEFAULT '',
    i7 BYTEA NOT NULL DEFAULT '', i8 BYTEA NOT NULL DEFAULT '', i9 BYTEA NOT NULL DEFAULT '',
    i10 BYTEA NOT NULL DEFAULT '', i11 BYTEA NOT NULL DEFAULT '', i12 BYTEA NOT NULL DEFAULT '',
    i13 BYTEA NOT NULL DEFAULT '', i14 BYTEA NOT NULL DEFAULT '',
    kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,
    rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,
    konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,
    gr1 BIGINT NOT NULL DEFAULT 0, gr2 BYTEA NOT NULL DEFAULT '#'
);
CREATE INDEX IF NOT EXISTS accounts_rating ON accounts (rating DESC);
CREATE TABLE IF NOT EXISTS held_credits (
    id BIGSERIAL PRIMARY KEY, nick BYTEA NOT NULL, amount BIGINT NOT NULL,
    address BYTEA NOT NULL, created BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS prizes (
    id BIGSERIAL PRIMARY KEY, nick BYTEA NOT NULL, amount BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS board_records (
    id BIGSERIAL PRIMARY KEY, board BIGINT NOT NULL, score BIGINT NOT NULL,
    nick BYTEA NOT NULL, country BYTEA NOT NULL, city BYTEA NOT NULL, r07 BYTEA NOT NULL,
    r08 BYTEA NOT NULL, r09 BYTEA NOT NULL, r10 BYTEA NOT NULL
);
CREATE INDEX IF NOT EXISTS board_rank ON board_records (board, score DESC, id);
CREATE INDEX IF NOT EXISTS board_player ON board_records (board, nick, city);
CREATE TABLE IF NOT EXISTS seats (
    gid BIGINT NOT NULL, table_no BIGINT NOT NULL, seat BIGINT NOT NULL,
    nick BYTEA NOT NULL, score BIGINT NOT NULL, kon BIGINT NOT NULL, rating BIGINT NOT NULL,
    country BYTEA NOT NULL, city BYTEA NOT NULL, sex BYTEA NOT NULL, ip BYTEA NOT NULL,
    PRIMARY KEY (gid, table_no, seat)
);
CREATE TABLE IF NOT EXISTS tour_players (
    gid BIGINT NOT NULL, nick BYTEA NOT NULL, score BIGINT NOT NULL, kon BIGINT NOT NULL,
    rating BIGINT NOT NULL, country BYTEA NOT NULL, city BYTEA NOT NULL, sex BYTEA NOT NULL,
    PRIMARY KEY (gid, nick)
);
CREATE TABLE IF NOT EXISTS usage (
    gid BIGINT PRIMARY KEY, starts BIGINT NOT NULL DEFAULT 0,
    first_starts BIGINT NOT NULL DEFAULT 0, likes BIGINT NOT NULL DEFAULT 0,
    last_like BYTEA NOT NULL DEFAULT '#',
    c1 BIGINT NOT NULL DEFAULT 0, c2 BIGINT NOT NULL DEFAULT 0, c3 BIGINT NOT NULL DEFAULT 0,
    c4 BIGINT NOT NULL DEFAULT 0, c5 BIGINT NOT NULL DEFAULT 0, c6 BIGINT NOT NULL DEFAULT 0,
    c7 BIGINT NOT NULL DEFAULT 0, c8 BIGINT NOT NULL DEFAULT 0, c9 BIGINT NOT NULL DEFAULT 0,
    c10 BIGINT NOT NULL DEFAULT 0, c11 BIGINT NOT NULL DEFAULT 0, c12 BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS deal_counters (
    gid BIGINT NOT NULL, idx BIGINT NOT NULL, value BIGINT NOT NULL,
    PRIMARY KEY (gid, idx)
);
CREATE TABLE IF NOT EXISTS nick_looks (look BYTEA PRIMARY KEY, nick BYTEA NOT NULL);
CREATE TABLE IF NOT EXISTS proofs (
    nick BYTEA NOT NULL, address BYTEA NOT NULL, expires BIGINT NOT NULL,
    PRIMARY KEY (nick, address)
);
CREATE TABLE IF NOT EXISTS attempts (
    key BYTEA PRIMARY KEY, window_start BIGINT NOT NULL, count BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS completed_series (nick BYTEA PRIMARY KEY, score BIGINT NOT NULL);
)sql";

// Keys of the transaction-scoped advisory locks that order concurrent writers.
constexpr long long kBoardLock = 1'000'000;
// A board's lock key is kBoardLock plus the board number, and a seat lock key is kSeatLock plus
// the game id.
constexpr long long kSeatLock = 2'000'000;

// A parameter: bytes (sent in binary form, so any byte passes) or a number (sent as text).
struct Param {
    // The raw bytes, or the number's decimal text.
    std::string value;
    bool bytes;
};
// Bytes go in binary format, so the value is stored unchanged whatever bytes it holds.
Param B(std::string_view bytes) {
    return {std::string(bytes), true};
}
Param N(long long n) {
    return {std::to_string(n), false};
}
Param D(double d) {
    char text[40];
    // "%.17g" gives enough significant digits for a double to read back as the same value.
    std::snprintf(text, sizeof text, "%.17g", d);
    return {text, false};
}

// Turns one character of bytea hex output into its value. Digits and lowercase letters are
// handled; any other character is taken as an uppercase A to F.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c - 'A' + 10;
}

class Result {
  public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    int Rows() const { return PQntuples(r_); }
    // Numbers come back as text and are parsed with atoll and strtod.
    long long Int(int row, int col) const { return std::atoll(PQgetvalue(r_, row, col)); }
    double Real(int row, int col) const { return std::strtod(PQgetvalue(r_, row, col), nullptr); }
    /// A bytea column in its hex output form.
    std::string Bytes(int row, int col) const {
        const char* v = PQgetvalue(r_, row, col);
        const int length = PQgetlength(r_, row, col);
        std::string out;
        // Hex output is "\x" followed by two digits per byte, so "\x4142" becomes "AB". A value
        // without the prefix decodes to an empty string.
        if (length >= 2 && v[0] == '\\' && v[1] == 'x') {
            for (int i = 2; i + 1 < length; i += 2) {
                out += static_cast<char>(HexDigit(v[i]) * 16 + HexDigit(v[i + 1]));
            }
        }
        return out;
    }
    // PQcmdTuples gives the row count of an INSERT, UPDATE or DELETE as text. The methods below
    // use it to tell whether a conditional statement took effect.
    long long Affected() const { return std::atoll(PQcmdTuples(r_)); }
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
    std::unique_ptr<Result> Run(const char* sql, const std::vector<Param>& params = {}) {
        // The map is keyed by the text's address, so each SQL text must stay at one address for
        // the connection's life: literals, or the static strings built below. Each new address is
        // prepared under the next name: "s0", "s1" and so on.
        auto it = prepared_.find(sql);
        if (it == prepared_.end()) {
            const std::string name = "s" + std::to_string(prepared_.size());
            Result r(PQprepare(c_, name.c_str(), sql, 0, nullptr));
            Check(r, sql);
            it = prepared_.emplace(sql, name).first;
        }
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        for (const Param& p : params) {
            // The pointers go into the callers' Param strings, which live until PQexecPrepared
            // returns.
            values.push_back(p.value.data());
            lengths.push_back(static_cast<int>(p.value.size()));
            formats.push_back(p.bytes ? 1 : 0);
        }
        // Result format 0 asks for text results, hence the hex decoding of bytea.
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

class PostgresStore::Pool {
  public:
    Pool(const std::string& info, unsigned size) : info_(info) {
        for (unsigned i = 0; i < size; ++i) {
            idle_.push_back(std::make_unique<Connection>(info));
        }
    }

    // A connection for one transaction; rolled back unless committed.
    class Lease {
      public:
        // BEGIN is sent as soon as the lease is made, so every statement run through it belongs to
        // one transaction.
        explicit Lease(Pool& pool) : pool_(pool), c_(pool.Take()) { c_->Run("BEGIN"); }
        // Rolls back unless committed. An error from the rollback is swallowed because a
        // destructor must not throw, and the connection goes back to the pool either way.
        ~Lease() {
            if (!done_) {
                try {
                    c_->Run("ROLLBACK");
                } catch (const std::exception&) {
                }
            }
            pool_.Give(std::move(c_));
        }
        std::unique_ptr<Result> Run(const char* sql, const std::vector<Param>& params = {}) {
            return c_->Run(sql, params);
        }
        // If COMMIT throws, done_ stays false and the destructor rolls back instead.
        void Commit() {
            c_->Run("COMMIT");
            done_ = true;
        }

      private:
        Pool& pool_;
        std::unique_ptr<Connection> c_;
        bool done_ = false;
    };

  private:
    std::unique_ptr<Connection> Take() {
        std::unique_lock lock(mutex_);
        // Blocks until a lease gives a connection back; with a pool of N connections, at most N
        // transactions run at once.
        available_.wait(lock, [&] { return !idle_.empty(); });
        auto c = std::move(idle_.back());
        idle_.pop_back();
        // The mutex is released before the broken check, so a reconnect does not hold up other
        // threads.
        lock.unlock();
        if (c->Broken()) {
            c = std::make_unique<Connection>(info_);  // the server restarted: connect again
        }
        return c;
    }
    void Give(std::unique_ptr<Connection> c) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
        // Wakes one thread waiting in Take.
        available_.notify_one();
    }

    std::string info_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

namespace {

using Lease = PostgresStore::Pool::Lease;

constexpr const char* kBoardColumns = "id, board, score, nick, country, city, r07, r08, r09, r10";
// A record's place is one plus the records of its board ahead of it: a higher score, or an equal
// score with a smaller id. Scores 90 (id 1), 80 (id 2) and 80 (id 5) put id 5 third. The subquery
// refers to the outer row as r, so every query using it must alias board_records as r.
constexpr const char* kBoardPlace =
    "(SELECT COUNT(*) FROM board_records b WHERE b.board = r.board AND (b.score > r.score OR "
    "(b.score = r.score AND b.id < r.id))) + 1";

// Columns follow kBoardColumns, with the place as the eleventh column.
BoardRecord BoardRow(const Result& q, int row) {
    BoardRecord r;
    r.id = q.Int(row, 0);
    r.board = static_cast<int>(q.Int(row, 1));
    r.score = q.Int(row, 2);
    r.nick = q.Bytes(row, 3);
    r.country = q.Bytes(row, 4);
    r.city = q.Bytes(row, 5);
    r.r07 = q.Bytes(row, 6);
    r.r08 = q.Bytes(row, 7);
    r.r09 = q.Bytes(row, 8);
    r.r10 = q.Bytes(row, 9);
    r.place = q.Int(row, 10);
    return r;
}

TourPlayer TourRow(const Result& q, int row) {
    // The columns are read as nick, score, kon, rating, country, city, sex; the last member is
    // left empty for the caller to fill.
    return TourPlayer{q.Bytes(row, 0), q.Int(row, 1),   q.Int(row, 2),   q.Int(row, 3),
                      q.Bytes(row, 4), q.Bytes(row, 5), q.Bytes(row, 6), {}};
}

}  // namespace

PostgresStore::PostgresStore(const std::string& connection, unsigned connections) {
    {
        // The schema is created on a separate connection, which is closed before the pool opens
        // its own.
        Connection setup(connection);
        setup.Script("SET client_min_messages = warning");
        setup.Script(kSchema);
    }
    pool_ = std::make_unique<Pool>(connection, connections);
}

PostgresStore::~PostgresStore() = default;

bool PostgresStore::CreateAccount(const Account& a) {
    Lease t(*pool_);
    // The look reserves the nick's appearance, or the nick itself when no look is given. A look
    // already reserved by anyone returns false.
    if (t.Run("INSERT INTO nick_looks (look, nick) VALUES ($1, $2) ON CONFLICT (look) DO NOTHING",
              {B(a.look.empty() ? a.nick : a.look), B(a.nick)})
            ->Affected() != 1) {
        return false;
    }
    const auto r = t.Run(
        "INSERT INTO accounts (nick, password_hash, city, country1, country2, sex, email, dater, "
        "r01, r02, r03, zibs, r05, r06) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, "
        "$12, $13, $14) ON CONFLICT (nick) DO NOTHING",
        {B(a.nick), B(a.passwordHash), B(a.city), B(a.country1), B(a.country2), B(a.sex),
         B(a.email), B(a.dater), B(a.r01), B(a.r02), B(a.r03), N(a.zibs), N(a.r05), N(a.r06)});
    // The nick is already taken. Returning uncommitted also rolls back the look reservation made
    // above.
    if (r->Affected() != 1) {
        return false;
    }
    t.Commit();
    return true;
}

std::optional<Account> PostgresStore::FindAccount(std::string_view nick) {
    Lease t(*pool_);
    const auto q = t.Run(
        "SELECT nick, password_hash, city, country1, country2, sex, email, dater, r01, r02, r03, "
        "zibs, r05, r06, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14 "
        "FROM accounts WHERE nick = $1",
        {B(nick)});
    if (q->Rows() == 0) {
        return std::nullopt;
    }
    // Columns 14 onward are the kInfoFields info texts, i1 first.
    Account a;
    a.nick = q->Bytes(0, 0);
    a.passwordHash = q->Bytes(0, 1);
    a.city = q->Bytes(0, 2);
    a.country1 = q->Bytes(0, 3);
    a.country2 = q->Bytes(0, 4);
    a.sex = q->Bytes(0, 5);
    a.email = q->Bytes(0, 6);
    a.dater = q->Bytes(0, 7);
    a.r01 = q->Bytes(0, 8);
    a.r02 = q->Bytes(0, 9);
    a.r03 = q->Bytes(0, 10);
    a.zibs = q->Int(0, 11);
    a.r05 = q->Int(0, 12);
    a.r06 = q->Int(0, 13);
    for (std::size_t i = 0; i < kInfoFields; ++i) {
        a.info[i] = q->Bytes(0, 14 + static_cast<int>(i));
    }
    t.Commit();
    return a;
}

bool PostgresStore::SaveInfo(std::string_view nick,
                             const std::array<std::string, kInfoFields>& info) {
    Lease t(*pool_);
    std::vector<Param> params{B(nick)};
    for (const auto& v : info) {
        params.push_back(B(v));
    }
    const auto r = t.Run(
        "UPDATE accounts SET i1 = $2, i2 = $3, i3 = $4, i4 = $5, i5 = $6, i6 = $7, i7 = $8, "
        "i8 = $9, i9 = $10, i10 = $11, i11 = $12, i12 = $13, i13 = $14, i14 = $15 "
        "WHERE nick = $1",
        params);
    // Zero rows means there is no such account, and the commit then changes nothing.
    const bool saved = r->Affected() == 1;
    t.Commit();
    return saved;
}

bool PostgresStore::SetPasswordHash(std::string_view nick, std::string_view hash) {
    Lease t(*pool_);
    const auto r =
        t.Run("UPDATE accounts SET password_hash = $2 WHERE nick = $1", {B(nick), B(hash)});
    const bool saved = r->Affected() == 1;
    t.Commit();
    return saved;
}

ZibsChange PostgresStore::AddZibs(std::string_view nick, long long amount) {
    Lease t(*pool_);
    // The condition refuses any change that would leave zibs negative: with 30 zibs, an amount of
    // -50 updates no row.
    const auto r = t.Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1 AND zibs + $2 >= 0",
                         {B(nick), N(amount)});
    if (r->Affected() == 1) {
        t.Commit();
        return ZibsChange::Done;
    }
    // Telling a refusal from a missing account needs this second query. The transaction is rolled
    // back either way.
    return t.Run("SELECT 1 FROM accounts WHERE nick = $1", {B(nick)})->Rows() > 0
               ? ZibsChange::Refused
               : ZibsChange::NoAccount;
}

void PostgresStore::HoldCredit(std::string_view nick, long long amount, std::string_view address,
                               std::int64_t nowSeconds) {
    Lease t(*pool_);
    t.Run("INSERT INTO held_credits (nick, amount, address, created) VALUES ($1, $2, $3, $4)",
          {B(nick), N(amount), B(address), N(nowSeconds)});
    t.Commit();
}

ZibsChange PostgresStore::Debit(std::string_view nick, long long amount, std::string_view address,
                                std::int64_t nowSeconds, std::int64_t holdSeconds) {
    Lease t(*pool_);
    // Held credits older than holdSeconds are dropped first: with holdSeconds 600 at nowSeconds
    // 800, any credit created before 200 is gone. A refused debit rolls this deletion back too.
    t.Run("DELETE FROM held_credits WHERE created < $1", {N(nowSeconds - holdSeconds)});
    // Debits only when the whole amount is there: 40 zibs and an amount of 50 update no row.
    const auto r = t.Run("UPDATE accounts SET zibs = zibs - $2 WHERE nick = $1 AND zibs >= $2",
                         {B(nick), N(amount)});
    if (r->Affected() != 1) {
        return t.Run("SELECT 1 FROM accounts WHERE nick = $1", {B(nick)})->Rows() > 0
                   ? ZibsChange::Refused
                   : ZibsChange::NoAccount;
    }
    // The credit is taken with its row locked, so two debits cannot pay one credit twice.
    const auto credit = t.Run(
        "DELETE FROM held_credits WHERE id = (SELECT id FROM held_credits WHERE amount = $1 AND "
        "address = $2 ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED) RETURNING nick",
        {N(amount), B(address)});
    // When no held credit matches the amount and address, the debit still stands.
    if (credit->Rows() == 1) {
        // Pays the matching credit's holder the same amount, in the same transaction as the debit.
        t.Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1",
              {B(credit->Bytes(0, 0)), N(amount)});
    }
    t.Commit();
    return ZibsChange::Done;
}

void PostgresStore::GrantPrize(std::string_view nick, long long amount) {
    Lease t(*pool_);
    t.Run("INSERT INTO prizes (nick, amount) VALUES ($1, $2)", {B(nick), N(amount)});
    t.Commit();
}

bool PostgresStore::ClaimPrize(std::string_view nick, long long amount) {
    Lease t(*pool_);
    // Takes the oldest matching prize. SKIP LOCKED lets a concurrent claim pass over a row already
    // being taken, so each prize row is paid once.
    const auto r = t.Run(
        "DELETE FROM prizes WHERE id = (SELECT id FROM prizes WHERE nick = $1 AND amount = $2 "
        "ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED)",
        {B(nick), N(amount)});
    // With no such prize, nothing is credited and nothing is committed.
    if (r->Affected() != 1) {
        return false;
    }
    t.Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1", {B(nick), N(amount)});
    t.Commit();
    return true;
}

std::optional<GameRecord> PostgresStore::ReadGameRecord(std::string_view nick) {
    Lease t(*pool_);
    const auto q = t.Run(
        "SELECT kon, best, rating, sessions, konl, score, gr1, gr2 FROM accounts WHERE nick = $1",
        {B(nick)});
    // A missing account returns without committing; the read changed nothing.
    if (q->Rows() == 0) {
        return std::nullopt;
    }
    // q keeps its rows after the commit, so the record is built from them afterwards.
    t.Commit();
    return GameRecord{q->Int(0, 0), q->Int(0, 1), q->Real(0, 2), q->Int(0, 3),
                      q->Int(0, 4), q->Int(0, 5), q->Int(0, 6),  q->Bytes(0, 7)};
}

bool PostgresStore::SaveGameRecord(std::string_view nick, const GameRecord& r) {
    Lease t(*pool_);
    const auto q = t.Run(
        "UPDATE accounts SET kon = $2, best = $3, rating = $4, sessions = $5, konl = $6, "
        "score = $7, gr1 = $8, gr2 = $9 WHERE nick = $1",
        {B(nick), N(r.kon), N(r.best), D(r.rating), N(r.sessions), N(r.konL), N(r.score), N(r.r1),
         B(r.r2)});
    const bool saved = q->Affected() == 1;
    t.Commit();
    return saved;
}

std::vector<TopEntry> PostgresStore::TopTenByRating() {
    Lease t(*pool_);
    // Only accounts with at least one game count. Equal ratings are ordered by nick.
    const auto q = t.Run(
        "SELECT nick, city, country1, sex, rating FROM accounts WHERE kon > 0 "
        "ORDER BY rating DESC, nick LIMIT 10");
    std::vector<TopEntry> top;
    for (int i = 0; i < q->Rows(); ++i) {
        top.push_back(
            {q->Bytes(i, 0), q->Bytes(i, 1), q->Bytes(i, 2), q->Bytes(i, 3), q->Real(i, 4)});
    }
    t.Commit();
    return top;
}

long long PostgresStore::RatingPlace(double rating) {
    Lease t(*pool_);
    // The place is one plus the accounts rated strictly higher, so equal ratings share a place:
    // with ratings 1500, 1400 and 1400, each 1400 is second.
    const auto q =
        t.Run("SELECT COUNT(*) + 1 FROM accounts WHERE kon > 0 AND rating > $1", {D(rating)});
    t.Commit();
    return q->Int(0, 0);
}

long long PostgresStore::AccountCount() {
    Lease t(*pool_);
    const auto q = t.Run("SELECT COUNT(*) FROM accounts");
    t.Commit();
    return q->Int(0, 0);
}

std::vector<std::string> PostgresStore::AccountNicks() {
    Lease t(*pool_);
    // Nicks are bytea, so the order is by their bytes.
    const auto q = t.Run("SELECT nick FROM accounts ORDER BY nick");
    std::vector<std::string> nicks;
    for (int i = 0; i < q->Rows(); ++i) {
        nicks.push_back(q->Bytes(i, 0));
    }
    t.Commit();
    return nicks;
}

void PostgresStore::RecordProof(std::string_view nick, std::string_view address,
                                std::int64_t untilSeconds) {
    Lease t(*pool_);
    // On a repeated proof the later expiry wins, so recording never shortens an existing proof.
    t.Run(
        "INSERT INTO proofs (nick, address, expires) VALUES ($1, $2, $3) ON CONFLICT (nick, "
        "address) DO UPDATE SET expires = GREATEST(proofs.expires, excluded.expires)",
        {B(nick), B(address), N(untilSeconds)});
    t.Commit();
}

bool PostgresStore::Proven(std::string_view nick, std::string_view address,
                           std::int64_t nowSeconds) {
    Lease t(*pool_);
    // A proof counts only while its expiry is strictly after nowSeconds.
    const bool proven =
        t.Run("SELECT 1 FROM proofs WHERE nick = $1 AND address = $2 AND expires > $3",
              {B(nick), B(address), N(nowSeconds)})
            ->Rows() == 1;
    t.Commit();
    return proven;
}

bool PostgresStore::TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) {
    Lease t(*pool_);
    // Take windowSeconds 60 and limit 3, with a row started at 100 holding count 3. At now 150 the
    // window has not passed and the count is full, so no row is affected. At now 170 the row
    // restarts with count 1 from 170. A new key starts at count 1.
    for (const AttemptLimit& k : keys) {
        // The upsert locks the key's row, so concurrent attempts are counted one after the other.
        if (t.Run("INSERT INTO attempts (key, window_start, count) VALUES ($1, $2, 1) ON "
                  "CONFLICT (key) DO UPDATE SET count = CASE WHEN attempts.window_start <= $2 - "
                  "$3 THEN 1 ELSE attempts.count + 1 END, window_start = CASE WHEN "
                  "attempts.window_start <= $2 - $3 THEN $2 ELSE attempts.window_start END WHERE "
                  "attempts.window_start <= $2 - $3 OR attempts.count < $4",
                  {B(k.key), N(nowSeconds), N(k.windowSeconds), N(k.limit)})
                ->Affected() != 1) {
            // A key over its limit ends the loop. Returning uncommitted undoes the counts taken
            // for earlier keys, so either every key counts the attempt or none does.
            return false;
        }
    }
    t.Commit();
    return true;
}

void PostgresStore::ReturnAttempts(const std::vector<AttemptLimit>& keys) {
    Lease t(*pool_);
    for (const AttemptLimit& k : keys) {
        // Gives back one attempt per key, never going below zero.
        t.Run("UPDATE attempts SET count = count - 1 WHERE key = $1 AND count > 0", {B(k.key)});
    }
    t.Commit();
}

void PostgresStore::SetCompletedSeries(std::string_view nick, std::optional<long long> score) {
    Lease t(*pool_);
    // With a score, the series is recorded, replacing an earlier one; without one, it is
    // forgotten.
    if (score) {
        t.Run(
            "INSERT INTO completed_series (nick, score) VALUES ($1, $2) ON CONFLICT (nick) DO "
            "UPDATE SET score = excluded.score",
            {B(nick), N(*score)});
    } else {
        t.Run("DELETE FROM completed_series WHERE nick = $1", {B(nick)});
    }
    t.Commit();
}

bool PostgresStore::TakeCompletedSeries(std::string_view nick, long long score) {
    Lease t(*pool_);
    // Succeeds once: the row is deleted only when the score matches, so a second take or a
    // different score returns false.
    const bool taken =
        t.Run("DELETE FROM completed_series WHERE nick = $1 AND score = $2", {B(nick), N(score)})
            ->Affected() == 1;
    t.Commit();
    return taken;
}

std::vector<BoardRecord> PostgresStore::BoardTop(int board) {
    Lease t(*pool_);
    // Static so the text keeps one address, which the prepared-statement map needs. The trailing 0
    // fills the place column that the loop overwrites.
    static const std::string sql = std::string("SELECT ") + kBoardColumns +
                                   ", 0 FROM board_records WHERE board = $1 ORDER BY score DESC, "
                                   "id LIMIT 10";
    const auto q = t.Run(sql.c_str(), {N(board)});
    std::vector<BoardRecord> records;
    for (int i = 0; i < q->Rows(); ++i) {
        records.push_back(BoardRow(*q, i));
        // Rows arrive in rank order, so a row's index gives its place, with ties broken by id as
        // in kBoardPlace.
        records.back().place = i + 1;
    }
    t.Commit();
    return records;
}

std::vector<BoardRecord> PostgresStore::PlayerBoard(int board, std::string_view nick,
                                                    std::string_view city) {
    Lease t(*pool_);
    // The player's records need not be adjacent on the board, so each row's place comes from
    // kBoardPlace.
    static const std::string sql = std::string("SELECT ") + kBoardColumns + ", " + kBoardPlace +
                                   " FROM board_records r WHERE board = $1 AND nick = $2 AND "
                                   "city = $3 ORDER BY score DESC, id LIMIT 10";
    const auto q = t.Run(sql.c_str(), {N(board), B(nick), B(city)});
    std::vector<BoardRecord> records;
    for (int i = 0; i < q->Rows(); ++i) {
        records.push_back(BoardRow(*q, i));
    }
    t.Commit();
    return records;
}

long long PostgresStore::BoardSize(int board) {
    Lease t(*pool_);
    const auto q = t.Run("SELECT COUNT(*) FROM board_records WHERE board = $1", {N(board)});
    t.Commit();
    return q->Int(0, 0);
}

long long PostgresStore::PostBoard(BoardRecord r, bool numberedByService) {
    Lease t(*pool_);
    // Posts to one board wait for each other: numbers and places are given in order.
    t.Run("SELECT pg_advisory_xact_lock($1)", {N(kBoardLock + r.board)});
    if (numberedByService) {
        // A service-numbered record gets the number after the board's highest score (1 on an empty
        // board), and that number is returned. The advisory lock keeps two posts from taking the
        // same number.
        r.score = t.Run("SELECT COALESCE(MAX(score), 0) + 1 FROM board_records WHERE board = $1",
                        {N(r.board)})
                      ->Int(0, 0);
    }
    const auto inserted = t.Run(
        "INSERT INTO board_records (board, score, nick, country, city, r07, r08, r09, r10) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
        {N(r.board), N(r.score), B(r.nick), B(r.country), B(r.city), B(r.r07), B(r.r08), B(r.r09),
         B(r.r10)});
    long long result = r.score;
    if (!numberedByService) {
        static const std::string sql =
            std::string("SELECT ") + kBoardPlace + " FROM board_records r WHERE r.id = $1";
        // Otherwise the new record's place is returned, computed after the insert in the same
        // transaction.
        result = t.Run(sql.c_str(), {N(inserted->Int(0, 0))})->Int(0, 0);
    }
    t.Commit();
    return result;
}

SeatChange PostgresStore::SetSeat(int gid, int table, int seat,
                                  const std::optional<TourPlayer>& player) {
    Lease t(*pool_);
    // The per-game lock orders every seat change of one game id, so the check and the insert below
    // cannot interleave with another player's.
    t.Run("SELECT pg_advisory_xact_lock($1)", {N(kSeatLock + gid)});
    if (!player) {
        t.Run("DELETE FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
              {N(gid), N(table), N(seat)});
        t.Commit();
        return SeatChange::Done;
    }
    const auto held = t.Run("SELECT nick FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
                            {N(gid), N(table), N(seat)});
    // A seat held by someone else refuses the change. A seat held by the same nick is rewritten
    // with the new details.
    if (held->Rows() == 1 && held->Bytes(0, 0) != player->nick) {
        return SeatChange::Taken;
    }
    // A player holds at most one seat per game, so any seat elsewhere is given up first.
    t.Run("DELETE FROM seats WHERE gid = $1 AND nick = $2", {N(gid), B(player->nick)});
    t.Run(
        "INSERT INTO seats (gid, table_no, seat, nick, score, kon, rating, country, city, sex, "
        "ip) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
        {N(gid), N(table), N(seat), B(player->nick), N(player->score), N(player->kon),
         N(player->rating), B(player->country), B(player->city), B(player->sex), B(player->ip)});
    t.Commit();
    return SeatChange::Done;
}

SeatChange PostgresStore::FreeSeat(int gid, int table, int seat, std::string_view occupant) {
    Lease t(*pool_);
    t.Run("SELECT pg_advisory_xact_lock($1)", {N(kSeatLock + gid)});
    const auto held = t.Run("SELECT nick FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
                            {N(gid), N(table), N(seat)});
    // An empty seat is already free; returning uncommitted changes nothing.
    if (held->Rows() == 0) {
        return SeatChange::Done;
    }
    // Only the seat's occupant may free it.
    if (held->Bytes(0, 0) != occupant) {
        return SeatChange::Refused;
    }
    t.Run("DELETE FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
          {N(gid), N(table), N(seat)});
    t.Commit();
    return SeatChange::Done;
}

std::array<TableSeats, kTournamentTables> PostgresStore::Tables(int gid) {
    Lease t(*pool_);
    const auto q = t.Run(
        "SELECT nick, score, kon, rating, country, city, sex, ip, table_no, seat FROM seats "
        "WHERE gid = $1",
        {N(gid)});
    std::array<TableSeats, kTournamentTables> tables;
    for (int i = 0; i < q->Rows(); ++i) {
        TourPlayer p = TourRow(*q, i);
        p.ip = q->Bytes(i, 7);
        const long long table = q->Int(i, 8);
        const long long seat = q->Int(i, 9);
        // Rows outside tables 1 to kTournamentTables, or outside seats 1 and 2, are skipped. Seats
        // with no row stay default-constructed.
        if (table >= 1 && table <= kTournamentTables && (seat == 1 || seat == 2)) {
            tables[table - 1].seat[seat - 1] = std::move(p);
        }
    }
    t.Commit();
    return tables;
}

TourPlayer PostgresStore::TourStanding(int gid, std::string_view nick) {
    Lease t(*pool_);
    const auto q = t.Run(
        "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
        "WHERE gid = $1 AND nick = $2",
        {N(gid), B(nick)});
    // Committing first does no harm, since q keeps its rows.
    t.Commit();
    if (q->Rows() == 1) {
        return TourRow(*q, 0);
    }
    // A player with no games yet gets a fresh standing at kTourStartRating, and nothing is
    // written.
    TourPlayer fresh;
    fresh.nick = nick;
    fresh.rating = kTourStartRating;
    return fresh;
}

void PostgresStore::RecordTourGame(int gid, const TourPlayer& one, long long resultOne,
                                   const TourPlayer& two, long long resultTwo,
                                   long long newRatingOne, long long newRatingTwo) {
    Lease t(*pool_);
    // Both players are written in one transaction, so a game is recorded for both or for neither.
    for (const auto& [p, result, rating] :
         {std::tuple{&one, resultOne, newRatingOne}, std::tuple{&two, resultTwo, newRatingTwo}}) {
        // A first game inserts kon 1. A later game adds the result to score, adds one to kon, and
        // replaces the rating and location details.
        t.Run(
            "INSERT INTO tour_players AS t (gid, nick, score, kon, rating, country, city, sex) "
            "VALUES ($1, $2, $3, 1, $4, $5, $6, $7) ON CONFLICT (gid, nick) DO UPDATE SET "
            "score = t.score + excluded.score, kon = t.kon + 1, rating = excluded.rating, "
            "country = excluded.country, city = excluded.city, sex = excluded.sex",
            {N(gid), B(p->nick), N(result), N(rating), B(p->country), B(p->city), B(p->sex)});
    }
    t.Commit();
}

std::vector<TourPlayer> PostgresStore::TourTopTen(int gid, char kind) {
    Lease t(*pool_);
    // 'r' ranks by rating, 'k' by kon, and any other kind by score; ties go by nick.
    const char* sql =
        kind == 'r'   ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY rating DESC, nick LIMIT 10"
        : kind == 'k' ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY kon DESC, nick LIMIT 10"
                      : "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY score DESC, nick LIMIT 10";
    const auto q = t.Run(sql, {N(gid)});
    std::vector<TourPlayer> top;
    for (int i = 0; i < q->Rows(); ++i) {
        top.push_back(TourRow(*q, i));
    }
    t.Commit();
    return top;
}

long long PostgresStore::TourPlace(int gid, char kind, long long value) {
    Lease t(*pool_);
    // The place is one plus the players strictly ahead, so equal values share a place. The kind
    // picks the column as in TourTopTen.
    const char* sql =
        kind == 'r'   ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND rating > $2"
        : kind == 'k' ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND kon > $2"
                      : "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND score > $2";
    const auto q = t.Run(sql, {N(gid), N(value)});
    t.Commit();
    return q->Int(0, 0);
}

void PostgresStore::CountStart(int gid, bool first) {
    Lease t(*pool_);
    // The first start for a gid inserts its usage row. Later starts add one to starts, and add the
    // first flag (1 or 0) to first_starts.
    t.Run(
        "INSERT INTO usage AS u (gid, starts, first_starts) VALUES ($1, 1, $2) ON CONFLICT (gid) "
        "DO UPDATE SET starts = u.starts + 1, first_starts = u.first_starts + "
        "excluded.first_starts",
        {N(gid), N(first ? 1 : 0)});
    t.Commit();
}

void PostgresStore::CountLike(int gid, std::string_view nick) {
    Lease t(*pool_);
    // Counts the likes and keeps the nick of the latest one.
    t.Run(
        "INSERT INTO usage AS u (gid, likes, last_like) VALUES ($1, 1, $2) ON CONFLICT (gid) "
        "DO UPDATE SET likes = u.likes + 1, last_like = excluded.last_like",
        {N(gid), B(nick)});
    t.Commit();
}

void PostgresStore::AddGameCounters(int gid, const std::array<long long, kGameCounters>& c) {
    Lease t(*pool_);
    std::vector<Param> params{N(gid)};
    for (long long v : c) {
        params.push_back(N(v));
    }
    // Adds the game counters to the gid's running totals, creating the row with them on first use.
    t.Run(
        "INSERT INTO usage AS u (gid, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12) VALUES "
        "($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) ON CONFLICT (gid) DO UPDATE SET "
        "c1 = u.c1 + excluded.c1, c2 = u.c2 + excluded.c2, c3 = u.c3 + excluded.c3, "
        "c4 = u.c4 + excluded.c4, c5 = u.c5 + excluded.c5, c6 = u.c6 + excluded.c6, "
        "c7 = u.c7 + excluded.c7, c8 = u.c8 + excluded.c8, c9 = u.c9 + excluded.c9, "
        "c10 = u.c10 + excluded.c10, c11 = u.c11 + excluded.c11, c12 = u.c12 + excluded.c12",
        params);
    t.Commit();
}

UsageCounters PostgresStore::ReadUsage(int gid) {
    Lease t(*pool_);
    const auto q = t.Run(
        "SELECT starts, first_starts, likes, last_like, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, "
        "c11, c12 FROM usage WHERE gid = $1",
        {N(gid)});
    // A gid with no row gives default-constructed counters.
    UsageCounters u;
    if (q->Rows() == 1) {
        u.starts = q->Int(0, 0);
        u.firstStarts = q->Int(0, 1);
        u.likes = q->Int(0, 2);
        u.lastLike = q->Bytes(0, 3);
        for (std::size_t i = 0; i < kGameCounters; ++i) {
            u.game[i] = q->Int(0, 4 + static_cast<int>(i));
        }
    }
    t.Commit();
    return u;
}

void PostgresStore::AddDealCounters(int gid, const std::array<long long, kDealCounters>& c) {
    Lease t(*pool_);
    for (std::size_t i = 0; i < kDealCounters; ++i) {
        // One upsert per counter, with its index stored in idx, all in one transaction.
        t.Run(
            "INSERT INTO deal_counters AS d (gid, idx, value) VALUES ($1, $2, $3) ON CONFLICT "
            "(gid, idx) DO UPDATE SET value = d.value + excluded.value",
            {N(gid), N(static_cast<long long>(i)), N(c[i])});
    }
    t.Commit();
}

std::array<long long, kDealCounters> PostgresStore::ReadDealCounters(int gid) {
    Lease t(*pool_);
    const auto q = t.Run("SELECT idx, value FROM deal_counters WHERE gid = $1", {N(gid)});
    std::array<long long, kDealCounters> counters{};
    for (int i = 0; i < q->Rows(); ++i) {
        const long long idx = q->Int(i, 0);
        // Indices outside the array are ignored, and indices with no row read as zero.
        if (idx >= 0 && idx < static_cast<long long>(kDealCounters)) {
            counters[idx] = q->Int(i, 1);
        }
    }
    t.Commit();
    return counters;
}

// Always false; nothing is written.
bool PostgresStore::Backup(const std::string&) {
    return false;
}

}  // namespace falbrin::service
