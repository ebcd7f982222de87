#include "service/web_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

#include "service/nick_look.h"
#include "wire/web_reply.h"
#include "wire/web_request.h"

namespace falbrin::service {

namespace {

using net::WebOperation;
using net::WebRequest;

constexpr std::string_view kNo = net::kReplyNo;
constexpr std::size_t kMinNickLength = 2;
constexpr int kMaxBoard = 999;
constexpr long long kFirstPrize = 25;
constexpr long long kOtherPrize = 10;
constexpr long long kPrizePlaces = 10;
// Boards 300 + game number carry the series of account play; a top-ten place there wins Zibs.
constexpr int kAccountBoardsFrom = 301;
constexpr int kAccountBoardsTo = 399;
constexpr std::string_view kFreeSeat = "X";
// A series is 20 account games; its last game completes it.
constexpr long long kSeriesGames = 20;
// The start of an account game posts it as a loss of this many points; its end replaces the loss.
constexpr long long kAdvanceLoss = 1000;
constexpr double kGamesPerRatingPoint = 20.0;
// A proof is renewed when less than this part of its span is left, so that most requests with a
// password only read it.
constexpr std::int64_t kProofRenewParts = 24;

std::string Ok() {
    return std::string(net::kReplyOk);
}
std::string No() {
    return std::string(kNo);
}

std::string Num(long long n) {
    return std::to_string(n);
}

bool ValidNick(std::string_view nick) {
    return nick.size() >= kMinNickLength && NickLook(nick).size() >= kMinNickLength &&
           nick != kFreeSeat && nick.find('#') == nick.npos;
}

/// The score of the series that the posted record completes, or nothing when it completes none.
/// The record holds the series' score only as its best; otherwise the score is the one stored
/// after the series' nineteenth game plus the last game's result, which the rating change gives:
/// the end of a game replaces the advance loss in the average over the `Kon` games, so
/// result = Kon × (new rating − stored rating) − advance loss.
std::optional<long long> CompletedSeriesScore(const GameRecord& stored, const GameRecord& posted) {
    if (stored.konL + 1 != kSeriesGames || posted.konL != 0 ||
        posted.sessions != stored.sessions + 1 || posted.kon != stored.kon) {
        return std::nullopt;
    }
    if (posted.best > stored.best) {
        return posted.best;
    }
    const double games = static_cast<double>(std::max<long long>(stored.kon, 1));
    const auto result = std::llround(games * (posted.rating - stored.rating)) - kAdvanceLoss;
    return stored.score + result;
}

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

std::vector<std::string> SeatWords(const std::optional<TourPlayer>& p) {
    if (!p) {
        const std::string x(kFreeSeat);
        return {x, "0", "0", "0", x, x, "M", x};
    }
    return {p->nick,    Num(p->score), Num(p->kon), Num(p->rating),
            p->country, p->city,       p->sex,      p->ip};
}

bool ValidBoard(long long board) {
    return board >= 1 && board <= kMaxBoard;
}

}  // namespace

std::string RatingText(double rating) {
    if (!std::isfinite(rating)) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", rating);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

WebService::WebService(Store& store, ServiceSettings settings)
    : store_(store), settings_(std::move(settings)) {}

std::int64_t WebService::Now() const {
    if (settings_.clock) {
        return settings_.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool WebService::ChatPaused() const {
    std::error_code ignored;
    return std::filesystem::exists(settings_.dataDir / "pause-chat", ignored);
}

bool WebService::BoardsPaused() const {
    std::error_code ignored;
    return std::filesystem::exists(settings_.dataDir / "pause-boards", ignored);
}

WebReplyOut WebService::Handle(net::WebRoute route, std::string_view body,
                               const std::string& address) {
    const net::WebRequestReading read = net::ReadWebRequest(route, body);
    if (!read.request) {
        return {400, No(), {}};
    }
    const std::string_view name = net::OperationInfo(read.request->operation).name;
    try {
        return {200, Answer(*read.request, address), name};
    } catch (const std::exception&) {
        // A store failure (disk full, database gone): the client is told, the service goes on.
        return {503, No(), name};
    }
}

std::vector<AttemptLimit> WebService::SignInLimits(const std::string& nick,
                                                   const std::string& address, std::int64_t now) {
    const ServiceLimits& l = settings_.limits;
    const std::int64_t window = l.window.count();
    std::vector<AttemptLimit> limits;
    if (l.signInFailuresPerAddress > 0) {
        limits.push_back({"address " + address, l.signInFailuresPerAddress, window});
    }
    if (l.signInFailuresPerNickAtAddress > 0) {
        limits.push_back(
            {"nick " + nick + " at " + address, l.signInFailuresPerNickAtAddress, window});
    }
    if (l.signInFailuresPerNick > 0 && !store_.Proven(nick, address, now)) {
        limits.push_back({"nick " + nick, l.signInFailuresPerNick, window});
    }
    return limits;
}

std::optional<Account> WebService::Authenticate(const std::string& nick, std::string_view password,
                                                const std::string& address) {
    const std::int64_t now = Now();
    // Each attempt is counted before the password is checked and given back when it was right,
    // so that concurrent guesses cannot run more checks than the limit.
    const std::vector<AttemptLimit> limits = SignInLimits(nick, address, now);
    if (!limits.empty() && !store_.TakeAttempts(limits, now)) {
        return std::nullopt;
    }
    auto a = store_.FindAccount(nick);
    if (!a || !passwords_.Check(nick, a->passwordHash, password)) {
        return std::nullopt;
    }
    if (!limits.empty()) {
        store_.ReturnAttempts(limits);
    }
    Prove(nick, address, now);
    return a;
}

void WebService::Prove(std::string_view nick, const std::string& address, std::int64_t now) {
    const std::int64_t span = settings_.proofSeconds;
    if (!store_.Proven(nick, address, now + span - span / kProofRenewParts)) {
        store_.RecordProof(nick, address, now + span);
    }
}

bool WebService::Proven(std::string_view nick, const std::string& address) {
    return store_.Proven(nick, address, Now());
}

void WebService::NoteSeries(const std::string& nick, const GameRecord& posted) {
    const auto stored = store_.ReadGameRecord(nick);
    store_.SetCompletedSeries(nick, stored ? CompletedSeriesScore(*stored, posted) : std::nullopt);
}

std::string WebService::PostBoardRecord(const WebRequest& q, int board,
                                        const std::string& address) {
    BoardRecord r;
    r.board = board;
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
    if (account && !Proven(r.nick, address)) {
        return No();
    }
    const bool seriesBoard = board >= kAccountBoardsFrom && board <= kAccountBoardsTo;
    // Only the post of a series the account has just completed, with that series' score, can win
    // a prize, and only once.
    const bool series = seriesBoard && account && store_.TakeCompletedSeries(r.nick, r.score);
    const long long number = store_.PostBoard(r, board == kChatBoard);
    if (series && number <= kPrizePlaces) {
        store_.GrantPrize(r.nick, number == 1 ? kFirstPrize : kOtherPrize);
    }
    return net::NumberReply(number);
}

std::string WebService::SetSeat(const WebRequest& q, const std::string& address) {
    const long long table = q.Integer("num");
    const long long can = q.Integer("can");
    const int gid = static_cast<int>(q.Integer("gid"));
    if (table < 1 || table > kTournamentTables || (can != 1 && can != 2)) {
        return No();
    }
    if (can == 2) {
        // Leaving names no player: the seat's player must have proven their nick from here.
        const auto seated = store_.Tables(gid)[table - 1].seat[q.seat - 1];
        if (!seated) {
            return Ok();
        }
        if (!Proven(seated->nick, address)) {
            return No();
        }
        return store_.FreeSeat(gid, static_cast<int>(table), q.seat, seated->nick) ==
                       SeatChange::Done
                   ? Ok()
                   : No();
    }
    const TourPlayer player{std::string(q.Value("nick{s}")),
                            q.Integer("score{s}"),
                            q.Integer("kon{s}"),
                            q.Integer("rating{s}"),
                            std::string(q.Value("country{s}")),
                            std::string(q.Value("city{s}")),
                            std::string(q.Value("sex{s}")),
                            std::string(q.Value("ip{s}"))};
    if (!ValidNick(player.nick) || !Proven(player.nick, address)) {
        return No();
    }
    switch (store_.SetSeat(gid, static_cast<int>(table), q.seat, player)) {
        case SeatChange::Done:
            return Ok();
        case SeatChange::Taken:
            return std::string(net::kReplyTaken);
        case SeatChange::Refused:
            return No();
    }
    return No();
}

std::string WebService::Answer(const WebRequest& q, const std::string& address) {
    switch (q.operation) {
        case WebOperation::RegisterAccount: {
            if (!ValidNick(q.Value("nick")) || q.Value("pw").empty()) {
                return No();
            }
            const ServiceLimits& l = settings_.limits;
            if (l.registrationsPerAddress > 0 &&
                !store_.TakeAttempts({{"registration " + address, l.registrationsPerAddress,
                                       l.registrationWindow.count()}},
                                     Now())) {
                return No();
            }
            Account a;
            a.nick = q.Value("nick");
            a.look = NickLook(a.nick);
            a.passwordHash = HashPassword(q.Value("pw"));
            a.city = q.Value("city");
            a.country1 = q.Value("country1");
            a.country2 = q.Value("country2");
            a.sex = q.Value("sex");
            a.email = q.Value("email");
            a.dater = q.Value("dater");
            a.r01 = q.Value("R01");
            a.r02 = q.Value("R02");
            a.r03 = q.Value("R03");
            a.r05 = q.Integer("R05");
            a.r06 = q.Integer("R06");
            // A new account starts without Zibs, whatever the client sends.
            if (!store_.CreateAccount(a)) {
                return std::string(net::kReplyTaken);
            }
            Prove(a.nick, address, Now());
            return Ok();
        }
        case WebOperation::SignIn: {
            const std::string nick(q.Value("nick"));
            const auto a = Authenticate(nick, q.Value("pw"), address);
            if (!a) {
                return No();
            }
            return net::RecordReply({a->city, a->country1, a->country2, a->sex, a->email, a->dater,
                                     a->r01, a->r02, a->r03, Num(a->zibs), Num(a->r05),
                                     Num(a->r06)});
        }
        case WebOperation::ReadAccountInfo: {
            const auto a = store_.FindAccount(q.Value("nick"));
            if (!a) {
                return No();
            }
            return net::TildeReply(std::vector<std::string>(a->info.begin(), a->info.end()));
        }
        case WebOperation::SaveAccountInfo: {
            if (!Proven(q.Value("nick"), address)) {
                return No();
            }
            std::array<std::string, kInfoFields> info;
            for (std::size_t i = 0; i < kInfoFields; ++i) {
                info[i] = q.values[2 + i];
            }
            return store_.SaveInfo(q.Value("nick"), info) ? Ok() : No();
        }
        case WebOperation::ReadZibs: {
            const auto a = store_.FindAccount(q.Value("nick"));
            return a ? net::NumberReply(a->zibs) : No();
        }
        case WebOperation::AddZibs: {
            const std::string_view nick = q.Value("nick");
            const long long amount = q.Integer("R04");
            const std::int64_t now = Now();
            if (!store_.FindAccount(nick)) {
                return No();
            }
            if (amount == 0) {
                return Ok();
            }
            if (amount > 0) {
                // A prize the service granted is paid at once; any other credit waits for the
                // debit of the giver's account (the second step of a transfer).
                if (!store_.ClaimPrize(nick, amount)) {
                    store_.HoldCredit(nick, amount, address, now);
                }
                return Ok();
            }
            // Only the account's own player takes Zibs from it, and only that pays a held credit.
            if (!Proven(nick, address)) {
                return No();
            }
            return store_.Debit(nick, -amount, address, now, settings_.transferHoldSeconds) ==
                           ZibsChange::Done
                       ? Ok()
                       : No();
        }
        case WebOperation::ReadGameRecord:
        case WebOperation::PostGameResult: {
            const std::string nick(q.Value("nick"));
            const auto a = Authenticate(nick, q.Value("pw"), address);
            if (!a) {
                return No();
            }
            if (q.operation == WebOperation::PostGameResult) {
                GameRecord r;
                r.kon = q.Integer("crdfalkon");
                r.best = q.Integer("crdfalbest");
                r.rating = q.Real("crdfalrating");
                r.sessions = q.Integer("crdfalses");
                r.konL = q.Integer("crdfalkonl");
                r.score = q.Integer("crdfalscore");
                r.r1 = q.Integer("crdfalR1");
                r.r2 = q.Value("crdfalR2");
                NoteSeries(nick, r);
                return store_.SaveGameRecord(nick, r) ? Ok() : No();
            }
            const auto r = store_.ReadGameRecord(nick);
            if (!r) {
                return No();
            }
            return net::RecordReply({Num(r->kon), Num(r->best), RatingText(r->rating),
                                     Num(r->sessions), Num(r->konL), Num(r->score), Num(r->r1),
                                     r->r2});
        }
        case WebOperation::ReadTopTen: {
            std::vector<std::vector<std::string>> rows;
            for (const TopEntry& e : store_.TopTenByRating()) {
                rows.push_back({Num(static_cast<long long>(rows.size()) + 1), e.nick, e.city, "_",
                                e.country, e.sex, RatingText(e.rating)});
            }
            return net::MultiRecordReply(rows, true);
        }
        case WebOperation::ReadRatingPlace:
            return net::NumberReply(store_.RatingPlace(q.Real("crdfalrating")));
        case WebOperation::ReadClubMembers:
            return net::NumberReply(store_.AccountCount());

        case WebOperation::ReadBoard:
        case WebOperation::ReadPlayerBoard:
        case WebOperation::ReadBoardSize:
        case WebOperation::PostBoardRecord: {
            const long long board =
                q.operation == WebOperation::ReadBoardSize ? q.Integer("rgid") : q.Integer("gid");
            if (!ValidBoard(board) || (board == kChatBoard ? ChatPaused() : BoardsPaused())) {
                return No();
            }
            const int b = static_cast<int>(board);
            if (q.operation == WebOperation::ReadBoard) {
                return BoardReply(store_.BoardTop(b));
            }
            if (q.operation == WebOperation::ReadPlayerBoard) {
                return BoardReply(store_.PlayerBoard(b, q.Value("nick"), q.Value("city")));
            }
            if (q.operation == WebOperation::ReadBoardSize) {
                return net::NumberReply(store_.BoardSize(b));
            }
            return PostBoardRecord(q, b, address);
        }

        case WebOperation::ReadTables: {
            const auto tables = store_.Tables(static_cast<int>(q.Integer("gid")));
            std::string reply;
            for (int t = 0; t < kTournamentTables; ++t) {
                const TableSeats& seats = tables[t];
                const int free = (seats.seat[0] ? 0 : 1) + (seats.seat[1] ? 0 : 1);
                std::vector<std::string> words{Num(t + 1),
                                               settings_.gameServerHost,
                                               Num(settings_.gameServerBasePort),
                                               Num(free),
                                               "#",
                                               "#"};
                for (const auto& seat : seats.seat) {
                    const auto w = SeatWords(seat);
                    words.insert(words.end(), w.begin(), w.end());
                }
                reply += net::RecordReply(words);
            }
            return reply;
        }
        case WebOperation::SetSeat:
            return SetSeat(q, address);
        case WebOperation::ReadSeatPlayer: {
            const long long table = q.Integer("num");
            if (table < 1 || table > kTournamentTables) {
                return No();
            }
            const auto tables = store_.Tables(static_cast<int>(q.Integer("gid")));
            return net::RecordReply(SeatWords(tables[table - 1].seat[q.seat - 1]));
        }
        case WebOperation::ReadServerInfo:
            return net::RecordReply({gameServerRunning_ ? "Y" : "N", settings_.serverMessage});
        case WebOperation::ReadTourRating: {
            const TourPlayer p = store_.TourStanding(q.gameNumber, q.Value("nick"));
            return net::RecordReply({Num(p.score), Num(p.kon), Num(p.rating)});
        }
        case WebOperation::ReadTourTopTen: {
            std::vector<std::vector<std::string>> rows;
            for (const TourPlayer& p : store_.TourTopTen(q.gameNumber, q.kind)) {
                rows.push_back({Num(static_cast<long long>(rows.size()) + 1), p.nick, Num(p.score),
                                Num(p.kon), Num(p.rating), p.country, p.city, p.sex});
            }
            return net::MultiRecordReply(rows, true);
        }
        case WebOperation::ReadTourPlace: {
            const std::string_view field =
                q.kind == 'r' ? "rating1" : (q.kind == 'k' ? "kon1" : "score1");
            return net::NumberReply(store_.TourPlace(q.gameNumber, q.kind, q.Integer(field)));
        }

        case WebOperation::ReadUsageCounters: {
            const UsageCounters u = store_.ReadUsage(static_cast<int>(q.Integer("gid")));
            std::vector<std::string> words{Num(u.starts), Num(u.firstStarts), Num(u.likes),
                                           u.lastLike};
            for (long long c : u.game) {
                words.push_back(Num(c));
            }
            return net::RecordReply(words);
        }
        case WebOperation::CountStart:
            store_.CountStart(static_cast<int>(q.Integer("gid")), q.Integer("stat2") == 1);
            return Ok();
        case WebOperation::CountLike:
            store_.CountLike(static_cast<int>(q.Integer("gid")), q.Value("stat4"));
            return Ok();
        case WebOperation::PostGameCounters: {
            std::array<long long, kGameCounters> c{};
            for (std::size_t i = 0; i < kGameCounters; ++i) {
                c[i] = q.Integer("R" + std::to_string(i + 1));
            }
            store_.AddGameCounters(static_cast<int>(q.Integer("gid")), c);
            return Ok();
        }
        case WebOperation::ReadDealCounters: {
            std::vector<std::string> words;
            for (long long c : store_.ReadDealCounters(static_cast<int>(q.Integer("gid")))) {
                words.push_back(Num(c));
            }
            return net::RecordReply(words);
        }
        case WebOperation::PostDealCounters: {
            std::array<long long, kDealCounters> c{};
            for (std::size_t i = 0; i < kDealCounters; ++i) {
                c[i] = q.Integer("R" + std::to_string(i + 1));
            }
            store_.AddDealCounters(static_cast<int>(q.Integer("gid")), c);
            return Ok();
        }
    }
    return No();
}

}  // namespace falbrin::service
