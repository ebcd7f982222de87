// The counters, and what the operator keeps: news, pauses, backups.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::N;
using sql::T;

// Upserts the game's usage row: the first call inserts starts 1 and first_starts 1 or 0, and later
// calls add 1 and the same 0 or 1 through excluded.
void SqlStore::CountStart(int gid, bool first) {
    auto t = db_->Single();
    t->Run(
        "INSERT INTO usage AS u (gid, starts, first_starts) VALUES ($1, 1, $2) ON CONFLICT (gid) "
        "DO UPDATE SET starts = u.starts + 1, first_starts = u.first_starts + "
        "excluded.first_starts",
        {N(gid), N(first ? 1 : 0)});
    t->Commit();
}

// Adds one like and keeps only the latest liker's nick; a game with no row yet gets one with likes
// 1.
void SqlStore::CountLike(int gid, std::string_view nick) {
    auto t = db_->Single();
    t->Run(
        "INSERT INTO usage AS u (gid, likes, last_like) VALUES ($1, 1, $2) ON CONFLICT (gid) "
        "DO UPDATE SET likes = u.likes + 1, last_like = excluded.last_like",
        {N(gid), B(nick)});
    t->Commit();
}

void SqlStore::AddGameCounters(int gid, const std::array<long long, kGameCounters>& c) {
    auto t = db_->Single();
    // Parameters in statement order: $1 is the game, then each counter of c in array order fills
    // $2 onward, matched to c1, c2 and so on.
    std::vector<sql::Value> params{N(gid)};
    for (long long v : c) {
        params.push_back(N(v));
    }
    t->Run(
        "INSERT INTO usage AS u (gid, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12) VALUES "
        "($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) ON CONFLICT (gid) DO UPDATE SET "
        "c1 = u.c1 + excluded.c1, c2 = u.c2 + excluded.c2, c3 = u.c3 + excluded.c3, "
        "c4 = u.c4 + excluded.c4, c5 = u.c5 + excluded.c5, c6 = u.c6 + excluded.c6, "
        "c7 = u.c7 + excluded.c7, c8 = u.c8 + excluded.c8, c9 = u.c9 + excluded.c9, "
        "c10 = u.c10 + excluded.c10, c11 = u.c11 + excluded.c11, c12 = u.c12 + excluded.c12",
        params);
    t->Commit();
}

// A game with no usage row returns a default UsageCounters; otherwise columns 4 onward fill game
// in order, column 4 + i into game[i].
UsageCounters SqlStore::ReadUsage(int gid) {
    auto t = db_->Read();
    const auto q = t->Run(
        "SELECT starts, first_starts, likes, last_like, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, "
        "c11, c12 FROM usage WHERE gid = $1",
        {N(gid)});
    UsageCounters u;
    if (q->Count() == 1) {
        u.starts = q->Int(0, 0);
        u.firstStarts = q->Int(0, 1);
        u.likes = q->Int(0, 2);
        u.lastLike = q->Bytes(0, 3);
        for (std::size_t i = 0; i < kGameCounters; ++i) {
            u.game[i] = q->Int(0, 4 + static_cast<int>(i));
        }
    }
    t->Commit();
    return u;
}

void SqlStore::AddDealCounters(int gid, const std::array<long long, kDealCounters>& c) {
    // One transaction for every index: all the deal counters are added together, or none if a
    // statement throws before Commit.
    auto t = db_->Begin();
    for (std::size_t i = 0; i < kDealCounters; ++i) {
        t->Run(
            "INSERT INTO deal_counters AS d (gid, idx, value) VALUES ($1, $2, $3) ON CONFLICT "
            "(gid, idx) DO UPDATE SET value = d.value + excluded.value",
            {N(gid), N(static_cast<long long>(i)), N(c[i])});
    }
    t->Commit();
}

std::array<long long, kDealCounters> SqlStore::ReadDealCounters(int gid) {
    auto t = db_->Read();
    const auto q = t->Run("SELECT idx, value FROM deal_counters WHERE gid = $1", {N(gid)});
    // Zero-filled, so an index with no stored row reads as 0; rows whose idx lies outside 0 to
    // kDealCounters - 1 are skipped.
    std::array<long long, kDealCounters> counters{};
    for (int i = 0; i < q->Count(); ++i) {
        const long long idx = q->Int(i, 0);
        if (idx >= 0 && idx < static_cast<long long>(kDealCounters)) {
            counters[idx] = q->Int(i, 1);
        }
    }
    t->Commit();
    return counters;
}

std::optional<long long> SqlStore::PublishNews(std::string_view date, std::string_view text,
                                               long long maxNumber) {
    auto t = db_->Begin();
    // The news lock orders concurrent publishers, so two never read the same MAX and take one
    // number.
    t->Lock(kNewsLock);
    // On an empty table this gives 1; after numbers 1 to 5 it gives 6.
    const long long number = t->Run("SELECT COALESCE(MAX(number), 0) + 1 FROM news")->Int(0, 0);
    // Past the cap it returns without committing, so no row is written.
    if (number > maxNumber) {
        return std::nullopt;
    }
    t->Run("INSERT INTO news (number, date, text) VALUES ($1, $2, $3)",
           {N(number), T(date), B(text)});
    t->Commit();
    return number;
}

std::vector<NewsItem> SqlStore::News() {
    auto t = db_->Read();
    const auto q = t->Run("SELECT number, date, text FROM news ORDER BY number");
    std::vector<NewsItem> items;
    for (int i = 0; i < q->Count(); ++i) {
        items.push_back({q->Int(i, 0), q->Bytes(i, 1), q->Bytes(i, 2)});
    }
    return items;
}

// Upsert: a new name is inserted, and an existing one has its value replaced by 1 or 0.
void SqlStore::SetSwitch(std::string_view name, bool on) {
    auto t = db_->Single();
    t->Run(
        "INSERT INTO switches (name, value) VALUES ($1, $2) ON CONFLICT (name) DO UPDATE SET "
        "value = excluded.value",
        {T(name), N(on ? 1 : 0)});
}

// An unknown name reads as off, as does a stored 0.
bool SqlStore::Switch(std::string_view name) {
    auto t = db_->Read();
    const auto q = t->Run("SELECT value FROM switches WHERE name = $1", {T(name)});
    return q->Count() == 1 && q->Int(0, 0) != 0;
}

bool SqlStore::Backup(const std::string& destination) {
    return db_->Backup(destination);
}

}  // namespace falbrin::service
