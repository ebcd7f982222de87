// The boards: world top tens and the games chat.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::N;

namespace {

constexpr const char* kBoardColumns = "id, board, score, nick, country, city, r07, r08, r09, r10";
constexpr const char* kBoardPlace =
    "(SELECT COUNT(*) FROM board_records b WHERE b.board = r.board AND (b.score > r.score OR "
    "(b.score = r.score AND b.id < r.id))) + 1";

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
    auto t = db_->Single();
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
    auto t = db_->Single();
    static const std::string sql = std::string("SELECT ") + kBoardColumns + ", " + kBoardPlace +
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
    auto t = db_->Single();
    const auto q = t->Run("SELECT COUNT(*) FROM board_records WHERE board = $1", {N(board)});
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
    const auto inserted = t->Run(
        "INSERT INTO board_records (board, score, nick, country, city, r07, r08, r09, r10) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
        {N(r.board), N(r.score), B(r.nick), B(r.country), B(r.city), B(r.r07), B(r.r08), B(r.r09),
         B(r.r10)});
    long long result = r.score;
    if (!numberedByService) {
        static const std::string sql =
            std::string("SELECT ") + kBoardPlace + " FROM board_records r WHERE r.id = $1";
        result = t->Run(sql.c_str(), {N(inserted->Int(0, 0))})->Int(0, 0);
    }
    t->Commit();
    return result;
}

}  // namespace falbrin::service
