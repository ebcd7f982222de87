// The boards: world top tens and the games chat.
//
// A place is 1 + the records with a higher score + those with the same score posted earlier. The
// higher ones are counted from board_counts (the records by score prefix, 4 bits a level): a
// score's higher records are, on each level, its siblings above it under the same parent, so at
// most 16 short ranges whatever the board's size. The ties posted earlier are counted on the
// (board, score, id) index; a new post counts all its ties from board_counts.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::N;

namespace {

// The levels of board_counts (its board_levels): 4 bits a level, 0 to 60.
constexpr int kLevelBits = 4;
constexpr int kTopLevel = 60;

constexpr const char* kBoardColumns = "id, board, score, nick, country, city, r07, r08, r09, r10";

// The records above record r: on each level of board_counts, the prefixes after its own up to the
// last of its parent (on the top level, up to the largest prefix, 7). One short index range a
// level, written out so that every planner takes it as such; never a walk of the board.
std::string Higher() {
    std::string sum = "(";
    for (int step = 0; step <= kTopLevel; step += kLevelBits) {
        const std::string prefix = "(r.score >> " + std::to_string(step) + ")";
        sum += std::string(step ? " + " : "") +
               "(SELECT COALESCE(SUM(c.records), 0) FROM board_counts c WHERE c.board = r.board "
               "AND c.level = " +
               std::to_string(step) + " AND c.prefix > " + prefix + " AND c.prefix <= " +
               (step == kTopLevel ? std::string("7") : "(" + prefix + " | 15)") + ")";
    }
    return sum + ")";
}

// Record r's ties posted before it.
constexpr const char* kEarlierTies =
    "(SELECT COUNT(*) FROM board_records t WHERE t.board = r.board AND t.score = r.score AND "
    "t.id < r.id)";

BoardRecord BoardRow(const sql::Rows& q, int row) {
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

}  // namespace

std::vector<BoardRecord> SqlStore::BoardTop(int board) {
    auto t = db_->Read();
    static const std::string sql = std::string("SELECT ") + kBoardColumns +
                                   ", 0 FROM board_records WHERE board = $1 ORDER BY score DESC, "
                                   "id LIMIT 10";
    const auto q = t->Run(sql.c_str(), {N(board)});
    std::vector<BoardRecord> records;
    for (int i = 0; i < q->Count(); ++i) {
        records.push_back(BoardRow(*q, i));
        records.back().place = i + 1;
    }
    t->Commit();
    return records;
}

std::vector<BoardRecord> SqlStore::PlayerBoard(int board, std::string_view nick,
                                               std::string_view city) {
    auto t = db_->Read();
    static const std::string sql = std::string("SELECT ") + kBoardColumns + ", " + Higher() +
                                   " + " + kEarlierTies + " + 1" +
                                   " FROM board_records r WHERE board = $1 AND nick = $2 AND "
                                   "city = $3 ORDER BY score DESC, id LIMIT 10";
    const auto q = t->Run(sql.c_str(), {N(board), B(nick), B(city)});
    std::vector<BoardRecord> records;
    for (int i = 0; i < q->Count(); ++i) {
        records.push_back(BoardRow(*q, i));
    }
    t->Commit();
    return records;
}

long long SqlStore::BoardSize(int board) {
    auto t = db_->Read();
    const auto q =
        t->Run("SELECT COALESCE(SUM(records), 0) FROM board_counts WHERE board = $1 AND level = 60",
               {N(board)});
    t->Commit();
    return q->Int(0, 0);
}

long long SqlStore::PostBoard(BoardRecord r, bool numberedByService) {
    auto t = db_->Begin();
    // Posts to one board wait for each other: numbers and places are given in order.
    t->Lock(kBoardLock + r.board);
    if (numberedByService) {
        r.score = t->Run("SELECT COALESCE(MAX(score), 0) + 1 FROM board_records WHERE board = $1",
                         {N(r.board)})
                      ->Int(0, 0);
    }
    const long long id =
        t->Run(
             "INSERT INTO board_records (board, score, nick, country, city, r07, r08, r09, r10) "
             "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
             {N(r.board), N(r.score), B(r.nick), B(r.country), B(r.city), B(r.r07), B(r.r08),
              B(r.r09), B(r.r10)})
            ->Int(0, 0);
    t->Run(
        "INSERT INTO board_counts AS c (board, level, prefix, records) SELECT CAST($1 AS BIGINT), "
        "step, CAST($2 AS BIGINT) >> CAST(step AS INTEGER), 1 FROM board_levels WHERE true ON "
        "CONFLICT (board, "
        "level, prefix) DO UPDATE SET records = c.records + 1",
        {N(r.board), N(r.score)});
    // The newest record: all its ties (itself too) are posted before it or with it.
    static const std::string place =
        std::string("SELECT ") + Higher() +
        " + (SELECT records FROM board_counts WHERE board = r.board AND level = 0 AND "
        "prefix = r.score) FROM board_records r WHERE r.id = $1";
    const long long result =
        numberedByService ? r.score : t->Run(place.c_str(), {N(id)})->Int(0, 0);
    t->Commit();
    if (r.board >= 0 && static_cast<std::size_t>(r.board) < boardPosts_.size()) {
        boardPosts_[static_cast<std::size_t>(r.board)].fetch_add(1, std::memory_order_release);
    }
    return result;
}

std::optional<std::uint64_t> SqlStore::BoardVersion(int board) {
    if (!db_->SoleWriter() || board < 0 || static_cast<std::size_t>(board) >= boardPosts_.size()) {
        return std::nullopt;
    }
    return boardPosts_[static_cast<std::size_t>(board)].load(std::memory_order_acquire);
}

}  // namespace falbrin::service
