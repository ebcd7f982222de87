// The accounts: registration, details, Zibs with their held credits and prizes, the game record
// and the rating top ten.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::D;
using sql::N;

// Both inserts run in one transaction. Returning before Commit leaves it rolled back, so a failed
// account insert does not keep its nick_looks row.
bool SqlStore::CreateAccount(const Account& a) {
    auto t = db_->Begin();
    // The look must be new; an empty look is replaced by the nick itself. ON CONFLICT DO NOTHING
    // reports a taken look as zero affected rows.
    if (t->Run("INSERT INTO nick_looks (look, nick) VALUES ($1, $2) ON CONFLICT (look) DO NOTHING",
               {B(a.look.empty() ? a.nick : a.look), B(a.nick)})
            ->Affected() != 1) {
        return false;
    }
    // ON CONFLICT on the nick turns a duplicate into zero affected rows, and so into false.
    const auto r = t->Run(
        "INSERT INTO accounts (nick, password_hash, city, country1, country2, sex, email, dater, "
        "r01, r02, r03, zibs, r05, r06) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, "
        "$12, $13, $14) ON CONFLICT (nick) DO NOTHING",
        {B(a.nick), B(a.passwordHash), B(a.city), B(a.country1), B(a.country2), B(a.sex),
         B(a.email), B(a.dater), B(a.r01), B(a.r02), B(a.r03), N(a.zibs), N(a.r05), N(a.r06)});
    if (r->Affected() != 1) {
        return false;
    }
    t->Commit();
    return true;
}

std::optional<Account> SqlStore::FindAccount(std::string_view nick) {
    auto t = db_->Read();
    const auto q = t->Run(
        "SELECT nick, password_hash, city, country1, country2, sex, email, dater, r01, r02, r03, "
        "zibs, r05, r06, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14 "
        "FROM accounts WHERE nick = $1",
        {B(nick)});
    // An unknown nick returns before Commit, and the read transaction is simply discarded.
    if (q->Count() == 0) {
        return std::nullopt;
    }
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
    // The info fields follow the fourteen fixed columns, so field i is column 14 + i, with i1 at
    // column 14.
    for (std::size_t i = 0; i < kInfoFields; ++i) {
        a.info[i] = q->Bytes(0, 14 + static_cast<int>(i));
    }
    t->Commit();
    return a;
}

bool SqlStore::SaveInfo(std::string_view nick, const std::array<std::string, kInfoFields>& info) {
    auto t = db_->Single();
    // $1 is the nick and the info fields take $2 onward in order, matching i1 = $2 through i14 =
    // $15.
    std::vector<sql::Value> params{B(nick)};
    for (const auto& v : info) {
        params.push_back(B(v));
    }
    const auto r = t->Run(
        "UPDATE accounts SET i1 = $2, i2 = $3, i3 = $4, i4 = $5, i5 = $6, i6 = $7, i7 = $8, "
        "i8 = $9, i9 = $10, i10 = $11, i11 = $12, i12 = $13, i13 = $14, i14 = $15 "
        "WHERE nick = $1",
        params);
    // Zero changed rows means there is no such nick; the Single transaction is committed either
    // way.
    const bool saved = r->Affected() == 1;
    t->Commit();
    return saved;
}

bool SqlStore::SetPasswordHash(std::string_view nick, std::string_view hash) {
    auto t = db_->Single();
    const auto r =
        t->Run("UPDATE accounts SET password_hash = $2 WHERE nick = $1", {B(nick), B(hash)});
    const bool saved = r->Affected() == 1;
    t->Commit();
    return saved;
}

ZibsChange SqlStore::AddZibs(std::string_view nick, long long amount) {
    auto t = db_->Begin();
    // The balance check sits in the WHERE clause, so it is evaluated together with the update.
    // With 5 Zibs, adding -7 changes no row, while adding -5 leaves 0.
    const auto r = t->Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1 AND zibs + $2 >= 0",
                          {B(nick), N(amount)});
    if (r->Affected() == 1) {
        t->Commit();
        return ZibsChange::Done;
    }
    // Zero rows can mean a refused amount or a missing nick, and one more query tells them apart.
    // The transaction is never committed here, so it is rolled back.
    return t->Run("SELECT 1 FROM accounts WHERE nick = $1", {B(nick)})->Count() > 0
               ? ZibsChange::Refused
               : ZibsChange::NoAccount;
}

void SqlStore::HoldCredit(std::string_view nick, long long amount, std::string_view address,
                          std::int64_t nowSeconds) {
    auto t = db_->Single();
    t->Run("INSERT INTO held_credits (nick, amount, address, created) VALUES ($1, $2, $3, $4)",
           {B(nick), N(amount), B(address), N(nowSeconds)});
    t->Commit();
}

ZibsChange SqlStore::Debit(std::string_view nick, long long amount, std::string_view address,
                           std::int64_t nowSeconds, std::int64_t holdSeconds) {
    auto t = db_->Begin();
    // Held credits older than holdSeconds are dropped first, so they can no longer be paid. With
    // now at 1000 and holdSeconds at 300, credits created before 700 go.
    t->Run("DELETE FROM held_credits WHERE created < $1", {N(nowSeconds - holdSeconds)});
    // Debits only when the balance covers the amount in full.
    const auto r = t->Run("UPDATE accounts SET zibs = zibs - $2 WHERE nick = $1 AND zibs >= $2",
                          {B(nick), N(amount)});
    if (r->Affected() != 1) {
        // Nothing is committed on this path, so the removal of old credits is rolled back along
        // with the rest.
        return t->Run("SELECT 1 FROM accounts WHERE nick = $1", {B(nick)})->Count() > 0
                   ? ZibsChange::Refused
                   : ZibsChange::NoAccount;
    }
    // Debits that pay credits wait for each other, so two cannot pay one credit twice, and a
    // later one pays the next credit.
    t->Lock(kCreditLock);
    // Removes the oldest credit (lowest id) held for this exact amount and address, and returns
    // its nick. A debit therefore pays at most one credit.
    const auto credit = t->Run(
        "DELETE FROM held_credits WHERE id = (SELECT id FROM held_credits WHERE amount = $1 AND "
        "address = $2 ORDER BY id LIMIT 1) RETURNING nick",
        {N(amount), B(address)});
    // With no matching credit the debit still stands, and Done is returned.
    if (credit->Count() == 1) {
        t->Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1",
               {B(credit->Bytes(0, 0)), N(amount)});
    }
    t->Commit();
    return ZibsChange::Done;
}

void SqlStore::GrantPrize(std::string_view nick, long long amount) {
    auto t = db_->Single();
    t->Run("INSERT INTO prizes (nick, amount) VALUES ($1, $2)", {B(nick), N(amount)});
    t->Commit();
}

bool SqlStore::ClaimPrize(std::string_view nick, long long amount) {
    auto t = db_->Begin();
    // Claims wait for each other, so a prize is paid once.
    t->Lock(kPrizeLock);
    // Removes one prize of this nick and amount, oldest first. A claim for an amount never granted
    // affects no row and returns false.
    const auto r = t->Run(
        "DELETE FROM prizes WHERE id = (SELECT id FROM prizes WHERE nick = $1 AND amount = $2 "
        "ORDER BY id LIMIT 1)",
        {B(nick), N(amount)});
    if (r->Affected() != 1) {
        return false;
    }
    // Unlike AddZibs, this addition has no balance condition in its WHERE clause.
    t->Run("UPDATE accounts SET zibs = zibs + $2 WHERE nick = $1", {B(nick), N(amount)});
    t->Commit();
    return true;
}

std::optional<GameRecord> SqlStore::ReadGameRecord(std::string_view nick) {
    auto t = db_->Read();
    const auto q = t->Run(
        "SELECT kon, best, rating, sessions, konl, score, gr1, gr2 FROM accounts WHERE nick = $1",
        {B(nick)});
    if (q->Count() == 0) {
        return std::nullopt;
    }
    t->Commit();
    // Columns map to the GameRecord fields in select order; rating is the only real column and gr2
    // the only bytes column.
    return GameRecord{q->Int(0, 0), q->Int(0, 1), q->Real(0, 2), q->Int(0, 3),
                      q->Int(0, 4), q->Int(0, 5), q->Int(0, 6),  q->Bytes(0, 7)};
}

bool SqlStore::SaveGameRecord(std::string_view nick, const GameRecord& r) {
    auto t = db_->Single();
    const auto q = t->Run(
        "UPDATE accounts SET kon = $2, best = $3, rating = $4, sessions = $5, konl = $6, "
        "score = $7, gr1 = $8, gr2 = $9 WHERE nick = $1",
        {B(nick), N(r.kon), N(r.best), D(r.rating), N(r.sessions), N(r.konL), N(r.score), N(r.r1),
         B(r.r2)});
    const bool saved = q->Affected() == 1;
    t->Commit();
    return saved;
}

std::vector<TopEntry> SqlStore::TopTenByRating() {
    auto t = db_->Read();
    // Lists only accounts whose kon is above zero. Equal ratings are ordered by nick, so the order
    // of the list is fixed.
    const auto q = t->Run(
        "SELECT nick, city, country1, sex, rating FROM accounts WHERE kon > 0 "
        "ORDER BY rating DESC, nick LIMIT 10");
    std::vector<TopEntry> top;
    for (int i = 0; i < q->Count(); ++i) {
        top.push_back(
            {q->Bytes(i, 0), q->Bytes(i, 1), q->Bytes(i, 2), q->Bytes(i, 3), q->Real(i, 4)});
    }
    t->Commit();
    return top;
}

long long SqlStore::RatingPlace(double rating) {
    auto t = db_->Read();
    // Counts strictly higher ratings, so equal ratings share a place: with ratings 9, 7 and 7, a
    // rating of 7 is place 2.
    const auto q =
        t->Run("SELECT COUNT(*) + 1 FROM accounts WHERE kon > 0 AND rating > $1", {D(rating)});
    t->Commit();
    return q->Int(0, 0);
}

long long SqlStore::AccountCount() {
    auto t = db_->Read();
    // Counts every account, whatever its kon.
    const auto q = t->Run("SELECT COUNT(*) FROM accounts");
    t->Commit();
    return q->Int(0, 0);
}

std::vector<std::string> SqlStore::AccountNicks() {
    auto t = db_->Read();
    const auto q = t->Run("SELECT nick FROM accounts ORDER BY nick");
    std::vector<std::string> nicks;
    for (int i = 0; i < q->Count(); ++i) {
        nicks.push_back(q->Bytes(i, 0));
    }
    t->Commit();
    return nicks;
}

}  // namespace falbrin::service
