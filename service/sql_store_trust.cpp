// What the service trusts: proofs of accounts, the counted sign-in attempts and the series an
// account has completed.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::N;

// Upsert that never shortens a proof: the stored expiry becomes the later of the old and the new.
void SqlStore::RecordProof(std::string_view nick, std::string_view address,
                           std::int64_t untilSeconds) {
    auto t = db_->Single();
    t->Run(
        "INSERT INTO proofs (nick, address, expires) VALUES ($1, $2, $3) ON CONFLICT (nick, "
        "address) DO UPDATE SET expires = CASE WHEN proofs.expires > excluded.expires THEN "
        "proofs.expires ELSE excluded.expires END",
        {B(nick), B(address), N(untilSeconds)});
    t->Commit();
}

std::int64_t SqlStore::ProofExpiry(std::string_view nick, std::string_view address) {
    auto t = db_->Read();
    const auto q = t->Run("SELECT expires FROM proofs WHERE nick = $1 AND address = $2",
                          {B(nick), B(address)});
    // No proof for the pair reads as 0.
    return q->Count() == 1 ? q->Int(0, 0) : 0;
}

bool SqlStore::TakeAttempts(const std::vector<AttemptLimit>& keys, std::int64_t nowSeconds) {
    auto t = db_->Begin();
    // For each key the upsert starts a new window once the old one is windowSeconds old, or counts
    // one more while under limit; otherwise the WHERE skips the row and nothing changes. With
    // window 60, limit 5 and now 1000, a row started at 950 with count 5 is refused, and one
    // started at 930 restarts at count 1.
    for (const AttemptLimit& k : keys) {
        // The upsert locks the key's row, so concurrent attempts are counted one after the other.
        if (t->Run("INSERT INTO attempts (key, window_start, count) VALUES ($1, $2, 1) ON "
                   "CONFLICT (key) DO UPDATE SET count = CASE WHEN attempts.window_start <= $2 - "
                   "$3 THEN 1 ELSE attempts.count + 1 END, window_start = CASE WHEN "
                   "attempts.window_start <= $2 - $3 THEN $2 ELSE attempts.window_start END WHERE "
                   "attempts.window_start <= $2 - $3 OR attempts.count < $4",
                   {B(k.key), N(nowSeconds), N(k.windowSeconds), N(k.limit)})
                ->Affected() != 1) {
            // Returning before Commit drops the counts already taken for earlier keys, so a
            // refusal takes nothing.
            return false;
        }
    }
    t->Commit();
    return true;
}

void SqlStore::ReturnAttempts(const std::vector<AttemptLimit>& keys) {
    auto t = db_->Begin();
    for (const AttemptLimit& k : keys) {
        // Gives one back per key, never below 0; a key with no row is left alone.
        t->Run("UPDATE attempts SET count = count - 1 WHERE key = $1 AND count > 0", {B(k.key)});
    }
    t->Commit();
}

void SqlStore::ForgetExpired(std::int64_t nowSeconds, std::int64_t attemptsBefore) {
    auto t = db_->Begin();
    // Proofs go once their expiry is reached; attempt windows go when started before
    // attemptsBefore.
    t->Run("DELETE FROM proofs WHERE expires <= $1", {N(nowSeconds)});
    t->Run("DELETE FROM attempts WHERE window_start < $1", {N(attemptsBefore)});
    t->Commit();
}

void SqlStore::SetCompletedSeries(std::string_view nick, std::optional<long long> score) {
    auto t = db_->Single();
    if (score) {
        t->Run(
            "INSERT INTO completed_series (nick, score) VALUES ($1, $2) ON CONFLICT (nick) DO "
            "UPDATE SET score = excluded.score",
            {B(nick), N(*score)});
    } else {
        t->Run("DELETE FROM completed_series WHERE nick = $1", {B(nick)});
    }
    t->Commit();
}

// Consumes the record only when the score matches, so a second take of the same series returns
// false.
bool SqlStore::TakeCompletedSeries(std::string_view nick, long long score) {
    auto t = db_->Single();
    const bool taken =
        t->Run("DELETE FROM completed_series WHERE nick = $1 AND score = $2", {B(nick), N(score)})
            ->Affected() == 1;
    t->Commit();
    return taken;
}

}  // namespace falbrin::service
