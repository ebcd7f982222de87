// The board operations: the world top tens and the games chat, and the prize of a series.
#include "service/web_answers.h"
#include "service/web_service.h"

namespace falbrin::service {

namespace {

constexpr int kMaxBoard = 999;
constexpr long long kFirstPrize = 25;
constexpr long long kOtherPrize = 10;
constexpr long long kPrizePlaces = 10;
// Boards 300 + game number carry the series of account play; a top-ten place there wins Zibs.
constexpr int kAccountBoardsFrom = 301;
constexpr int kAccountBoardsTo = 399;

std::vector<std::string> BoardWords(const BoardRecord& r) {
    return {Num(r.place), Num(r.board), Num(r.score), r.nick, r.country,
            r.city,       r.r07,        r.r08,        r.r09,  r.r10};
}

std::string BoardReply(const std::vector<BoardRecord>& records) {
    std::vector<std::vector<std::string>> rows;
    for (const BoardRecord& r : records) {
        rows.push_back(BoardWords(r));
    }
    return net::MultiRecordReply(rows, true);
}

}  // namespace

std::optional<int> WebService::OpenBoard(long long board) const {
    if (board < 1 || board > kMaxBoard || (board == kChatBoard ? ChatPaused() : BoardsPaused())) {
        return std::nullopt;
    }
    return static_cast<int>(board);
}

std::string WebService::ReadBoard(const Asked& a) {
    const auto board = OpenBoard(a.q.Integer("gid"));
    if (!board) {
        return No();
    }
    // The version before the records: a post that lands in between changes it, so a reply is
    // never taken again once a post is newer than it.
    const auto version = store_.BoardVersion(*board);
    if (version) {
        if (auto kept = boardTops_.Get(*board, *version)) {
            return std::move(*kept);
        }
    }
    std::string reply = BoardReply(store_.BoardTop(*board));
    if (version) {
        boardTops_.Remember(*board, *version, reply);
    }
    return reply;
}

std::string WebService::ReadPlayerBoard(const Asked& a) {
    const auto board = OpenBoard(a.q.Integer("gid"));
    return board ? BoardReply(store_.PlayerBoard(*board, a.q.Value("nick"), a.q.Value("city")))
                 : No();
}

std::string WebService::ReadBoardSize(const Asked& a) {
    const auto board = OpenBoard(a.q.Integer("rgid"));
    return board ? net::NumberReply(store_.BoardSize(*board)) : No();
}

std::string WebService::PostBoardRecord(const Asked& a) {
    const net::WebRequest& q = a.q;
    const auto board = OpenBoard(q.Integer("gid"));
    if (!board) {
        return No();
    }
    BoardRecord r;
    r.board = *board;
    r.score = q.Integer("score");
    r.nick = q.Value("nick");
    r.country = q.Value("country");
    r.city = q.Value("city");
    r.r07 = q.Value("R7");
    r.r08 = q.Value("R8");
    r.r09 = q.Value("R9");
    r.r10 = q.Value("R10");
    if (r.nick.empty()) {
        return No();
    }
    // An account's nick is posted under only from an address that has proven it; other names
    // (the passport nick of a player without an account) are anybody's.
    const bool account = store_.FindAccount(r.nick).has_value();
    if (account && !Proven(r.nick, a.address)) {
        return No();
    }
    const bool seriesBoard = *board >= kAccountBoardsFrom && *board <= kAccountBoardsTo;
    // Only the post of a series the account has just completed, with that series' score, can win
    // a prize, and only once.
    const bool series = seriesBoard && account && store_.TakeCompletedSeries(r.nick, r.score);
    const long long number = store_.PostBoard(r, *board == kChatBoard);
    if (series && number <= kPrizePlaces) {
        store_.GrantPrize(r.nick, number == 1 ? kFirstPrize : kOtherPrize);
    }
    return net::NumberReply(number);
}

}  // namespace falbrin::service
