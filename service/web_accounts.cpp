// The account operations: registration, sign-in, the account page, Zibs with transfers and
// prizes, the game record and the rating top ten.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "service/nick_look.h"
#include "service/web_answers.h"
#include "service/web_service.h"

namespace falbrin::service {

namespace {

// A series is 20 account games; its last game completes it.
constexpr long long kSeriesGames = 20;
// The start of an account game posts it as a loss of this many points; its end replaces the loss.
constexpr long long kAdvanceLoss = 1000;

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

std::string WebService::RegisterAccount(const Asked& a) {
    const net::WebRequest& q = a.q;
    if (!ValidNick(q.Value("nick")) || q.Value("pw").empty()) {
        return No();
    }
    const ServiceLimits& l = settings_.limits;
    if (l.registrationsPerAddress > 0 &&
        !store_.TakeAttempts({{"registration " + a.address, l.registrationsPerAddress,
                               l.registrationWindow.count()}},
                             Now())) {
        return No();
    }
    Account account;
    account.nick = q.Value("nick");
    account.look = NickLook(account.nick);
    account.passwordHash = HashPassword(q.Value("pw"));
    account.city = q.Value("city");
    account.country1 = q.Value("country1");
    account.country2 = q.Value("country2");
    account.sex = q.Value("sex");
    account.email = q.Value("email");
    account.dater = q.Value("dater");
    account.r01 = q.Value("R01");
    account.r02 = q.Value("R02");
    account.r03 = q.Value("R03");
    account.r05 = q.Integer("R05");
    account.r06 = q.Integer("R06");
    // A new account starts without Zibs, whatever the client sends.
    if (!store_.CreateAccount(account)) {
        return std::string(net::kReplyTaken);
    }
    Prove(account.nick, a.address, Now());
    return Ok();
}

std::string WebService::SignIn(const Asked& a) {
    const Account& u = *a.account;
    return net::RecordReply({u.city, u.country1, u.country2, u.sex, u.email, u.dater, u.r01, u.r02,
                             u.r03, Num(u.zibs), Num(u.r05), Num(u.r06)});
}

std::string WebService::ReadAccountInfo(const Asked& a) {
    const auto account = store_.FindAccount(a.q.Value("nick"));
    if (!account) {
        return No();
    }
    return net::TildeReply(std::vector<std::string>(account->info.begin(), account->info.end()));
}

std::string WebService::SaveAccountInfo(const Asked& a) {
    std::array<std::string, kInfoFields> info;
    for (std::size_t i = 0; i < kInfoFields; ++i) {
        info[i] = a.q.values[2 + i];
    }
    return store_.SaveInfo(a.q.Value("nick"), info) ? Ok() : No();
}

std::string WebService::ReadZibs(const Asked& a) {
    const auto account = store_.FindAccount(a.q.Value("nick"));
    return account ? net::NumberReply(account->zibs) : No();
}

std::string WebService::AddZibs(const Asked& a) {
    const std::string_view nick = a.q.Value("nick");
    const long long amount = a.q.Integer("R04");
    const std::int64_t now = Now();
    if (!store_.FindAccount(nick)) {
        return No();
    }
    if (amount == 0) {
        return Ok();
    }
    if (amount > 0) {
        // A prize the service granted is paid at once; any other credit waits for the debit of
        // the giver's account (the second step of a transfer).
        if (!store_.ClaimPrize(nick, amount)) {
            store_.HoldCredit(nick, amount, a.address, now);
        }
        return Ok();
    }
    // Only the account's own player takes Zibs from it, and only that pays a held credit.
    if (!Proven(nick, a.address)) {
        return No();
    }
    return store_.Debit(nick, -amount, a.address, now, settings_.transferHoldSeconds) ==
                   ZibsChange::Done
               ? Ok()
               : No();
}

std::string WebService::ReadGameRecord(const Asked& a) {
    const auto r = store_.ReadGameRecord(a.account->nick);
    if (!r) {
        return No();
    }
    return net::RecordReply({Num(r->kon), Num(r->best), RatingText(r->rating), Num(r->sessions),
                             Num(r->konL), Num(r->score), Num(r->r1), r->r2});
}

std::string WebService::PostGameResult(const Asked& a) {
    const net::WebRequest& q = a.q;
    GameRecord r;
    r.kon = q.Integer("crdfalkon");
    r.best = q.Integer("crdfalbest");
    r.rating = q.Real("crdfalrating");
    r.sessions = q.Integer("crdfalses");
    r.konL = q.Integer("crdfalkonl");
    r.score = q.Integer("crdfalscore");
    r.r1 = q.Integer("crdfalR1");
    r.r2 = q.Value("crdfalR2");
    NoteSeries(a.account->nick, r);
    return store_.SaveGameRecord(a.account->nick, r) ? Ok() : No();
}

void WebService::NoteSeries(const std::string& nick, const GameRecord& posted) {
    const auto stored = store_.ReadGameRecord(nick);
    store_.SetCompletedSeries(nick, stored ? CompletedSeriesScore(*stored, posted) : std::nullopt);
}

std::string WebService::ReadTopTen(const Asked&) {
    std::vector<std::vector<std::string>> rows;
    for (const TopEntry& e : store_.TopTenByRating()) {
        rows.push_back({Num(static_cast<long long>(rows.size()) + 1), e.nick, e.city, "_",
                        e.country, e.sex, RatingText(e.rating)});
    }
    return net::MultiRecordReply(rows, true);
}

std::string WebService::ReadRatingPlace(const Asked& a) {
    return net::NumberReply(store_.RatingPlace(a.q.Real("crdfalrating")));
}

std::string WebService::ReadClubMembers(const Asked&) {
    return net::NumberReply(store_.AccountCount());
}

}  // namespace falbrin::service
