#include "service/web_service.h"

#include <algorithm>
#include <exception>

#include "service/no_waiting.h"
#include "service/web_answers.h"
#include "wire/web_reply.h"
#include "wire/web_request.h"

namespace falbrin::service {

namespace {

using net::WebOperation;

// A proof is renewed when less than this part of its span is left, so that most requests with a
// password only read it.
constexpr std::int64_t kProofRenewParts = 24;
// How often run-out proofs and old sign-in counts are dropped.
constexpr std::int64_t kForgetEverySeconds = 600;

}  // namespace

WebService::WebService(Store& store, ServiceSettings settings)
    : store_(store),
      settings_(std::move(settings)),
      chatPause_(settings_.rememberFor),
      boardsPause_(settings_.rememberFor),
      boardTops_(settings_.rememberFor) {}

const WebService::Operation& WebService::OperationOf(WebOperation operation) {
    using W = WebService;
    // In the order of net::WebOperation. The operations that carry the password are guarded by
    // it; the account page is changed only from an address that proved its nick. The others
    // decide in their answer (a debit, a post under an account's nick, a seat).
    static const Operation kOperations[] = {
        {Guard::Anybody, &W::RegisterAccount},     // RegisterAccount
        {Guard::Password, &W::SignIn},             // SignIn
        {Guard::Anybody, &W::ReadAccountInfo},     // ReadAccountInfo
        {Guard::ProvenNick, &W::SaveAccountInfo},  // SaveAccountInfo
        {Guard::Anybody, &W::ReadZibs},            // ReadZibs
        {Guard::Anybody, &W::AddZibs},             // AddZibs
        {Guard::Password, &W::ReadGameRecord},     // ReadGameRecord
        {Guard::Password, &W::PostGameResult},     // PostGameResult
        {Guard::Anybody, &W::ReadTopTen},          // ReadTopTen
        {Guard::Anybody, &W::ReadRatingPlace},     // ReadRatingPlace
        {Guard::Anybody, &W::ReadClubMembers},     // ReadClubMembers
        {Guard::Anybody, &W::ReadBoard},           // ReadBoard
        {Guard::Anybody, &W::ReadPlayerBoard},     // ReadPlayerBoard
        {Guard::Anybody, &W::ReadBoardSize},       // ReadBoardSize
        {Guard::Anybody, &W::PostBoardRecord},     // PostBoardRecord
        {Guard::Anybody, &W::ReadTables},          // ReadTables
        {Guard::Anybody, &W::SetSeat},             // SetSeat
        {Guard::Anybody, &W::ReadSeatPlayer},      // ReadSeatPlayer
        {Guard::Anybody, &W::ReadServerInfo},      // ReadServerInfo
        {Guard::Anybody, &W::ReadTourRating},      // ReadTourRating
        {Guard::Anybody, &W::ReadTourTopTen},      // ReadTourTopTen
        {Guard::Anybody, &W::ReadTourPlace},       // ReadTourPlace
        {Guard::Anybody, &W::ReadUsageCounters},   // ReadUsageCounters
        {Guard::Anybody, &W::CountStart},          // CountStart
        {Guard::Anybody, &W::CountLike},           // CountLike
        {Guard::Anybody, &W::PostGameCounters},    // PostGameCounters
        {Guard::Anybody, &W::ReadDealCounters},    // ReadDealCounters
        {Guard::Anybody, &W::PostDealCounters},    // PostDealCounters
    };
    static_assert(
        std::size(kOperations) == static_cast<std::size_t>(WebOperation::PostDealCounters) + 1,
        "one entry per operation");
    return kOperations[static_cast<std::size_t>(operation)];
}

std::string WebService::Answer(const net::WebRequest& q, const std::string& address) {
    const Operation& operation = OperationOf(q.operation);
    std::optional<Account> account;
    switch (operation.guard) {
        case Guard::Anybody:
            break;
        case Guard::Password:
            account = Authenticate(std::string(q.Value("nick")), q.Value("pw"), address);
            if (!account) {
                return No();
            }
            break;
        case Guard::ProvenNick:
            if (!Proven(q.Value("nick"), address)) {
                return No();
            }
            break;
    }
    return (this->*operation.answer)(Asked{q, address, account ? &*account : nullptr});
}

std::int64_t WebService::Now() const {
    if (settings_.clock) {
        return settings_.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool WebService::ChatPaused() const {
    return chatPause_.Get([this] { return store_.Switch(kChatPause); });
}

bool WebService::BoardsPaused() const {
    return boardsPause_.Get([this] { return store_.Switch(kBoardsPause); });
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
    if (l.signInFailuresPerNick > 0 && ProofExpiry(nick, address, now) <= now) {
        limits.push_back({"nick " + nick, l.signInFailuresPerNick, window});
    }
    return limits;
}

std::optional<Account> WebService::Authenticate(const std::string& nick, std::string_view password,
                                                const std::string& address) {
    const std::int64_t now = Now();
    // Each attempt is counted before the password is checked and given back when it was right,
    // so that concurrent guesses cannot run more checks than the limit.
    ForgetExpiredNowAndThen(now);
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

void WebService::ForgetExpiredNowAndThen(std::int64_t now) {
    std::int64_t last = lastForget_.load();
    if (now - last < kForgetEverySeconds) {
        return;
    }
    MayWait();  // before the turn is taken: the worker that answers instead takes it
    if (!lastForget_.compare_exchange_strong(last, now)) {
        return;
    }
    const ServiceLimits& l = settings_.limits;
    const std::int64_t longestWindow = std::max(l.window.count(), l.registrationWindow.count());
    store_.ForgetExpired(now, now - longestWindow);
}

void WebService::Prove(std::string_view nick, const std::string& address, std::int64_t now) {
    const std::int64_t span = settings_.proofSeconds;
    const std::int64_t renewBefore = now + span - span / kProofRenewParts;
    if (ProofExpiry(nick, address, renewBefore) <= renewBefore) {
        store_.RecordProof(nick, address, now + span);
        proofs_.Remember(nick, address, now + span);
    }
}

bool WebService::Proven(std::string_view nick, const std::string& address) {
    const std::int64_t now = Now();
    return ProofExpiry(nick, address, now) > now;
}

std::int64_t WebService::ProofExpiry(std::string_view nick, const std::string& address,
                                     std::int64_t needed) {
    // A proof is only ever extended, and dropped only once it has run out: an expiry remembered
    // beyond `needed` is one the store still holds (or a later one).
    const std::int64_t remembered = proofs_.Expiry(nick, address);
    if (remembered > needed) {
        return remembered;
    }
    const std::int64_t stored = store_.ProofExpiry(nick, address);
    if (stored > remembered) {
        proofs_.Remember(nick, address, stored);
    }
    return stored;
}

}  // namespace falbrin::service
