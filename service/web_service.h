// The service's answers: one POST body on one route in, one reply out, with the store behind.
// Knows nothing of HTTP, so the rules of every operation are tested without a server. Each
// operation has its answer and its guard in one table (web_service.cpp); the answers are split by
// concern into web_accounts.cpp, web_boards.cpp, web_tournament.cpp and web_counters.cpp.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "service/password.h"
#include "service/store.h"
#include "service/store_memory.h"
#include "wire/web_operations.h"
#include "wire/web_request.h"

namespace falbrin::service {

// Failed sign-ins are counted in the store per nick at an address and per address, so that a
// guesser is slowed down without locking the owner out: the owner's proven address is not held
// back by anybody else's guesses. The per-nick count, which stops guessing from many addresses,
// holds back only addresses that have not proven the nick. 0 switches a limit off.
/// How long what the service remembers of the store is taken as read unless told otherwise.
inline constexpr std::chrono::milliseconds kRememberFor{1000};

struct ServiceLimits {
    unsigned signInFailuresPerNickAtAddress = 10;  // per window
    unsigned signInFailuresPerAddress = 30;        // per window
    unsigned signInFailuresPerNick = 100;          // per window, for unproven addresses only
    unsigned registrationsPerAddress = 5;          // per registration window
    std::chrono::seconds window = std::chrono::minutes(10);
    std::chrono::seconds registrationWindow = std::chrono::hours(1);
};

struct ServiceSettings {
    std::filesystem::path dataDir;
    std::string gameServerHost = "127.0.0.1";  // as listed in the table records
    int gameServerBasePort = 25690;
    std::string serverMessage = "Welcome to the Falbrin tournament!";
    std::int64_t transferHoldSeconds = 600;
    /// How long a password proves its nick from the address it came from: a day, longer than an
    /// evening of play; every request with the password renews it.
    std::int64_t proofSeconds = 24 * 60 * 60;
    ServiceLimits limits;
    /// Seconds since the epoch; empty: the system clock.
    std::function<std::int64_t()> clock;
    /// How long the operator's switches are taken as read (an `admin pause` reaches every
    /// process within this span), and at most a board's top ten on an embedded database (which
    /// is read again after every post of this process).
    std::chrono::milliseconds rememberFor = kRememberFor;
};

struct WebReplyOut {
    int status = 200;
    std::string body;            // Windows-1251
    std::string_view operation;  // for the log; empty when none was recognised
};

class WebService {
  public:
    WebService(Store& store, ServiceSettings settings);

    /// Answers a POST body that arrived on a route from an address.
    WebReplyOut Handle(net::WebRoute route, std::string_view body, const std::string& address);

    /// The operator's switches, kept in the store so that every service process sharing it sees
    /// them (each within the span `rememberFor`).
    bool ChatPaused() const;
    bool BoardsPaused() const;
    /// The published news, oldest first.
    std::vector<NewsItem> News() const { return store_.News(); }
    /// Whether the tournament's game server runs (the state flag of ReadServerInfo).
    void SetGameServerRunning(bool running) { gameServerRunning_ = running; }

    const ServiceSettings& Settings() const { return settings_; }

  private:
    /// Who may ask for an operation: anybody, the holder of the password the request carries
    /// (its "nick" and "pw"), or an address that has proven the request's "nick".
    enum class Guard { Anybody, Password, ProvenNick };
    /// A request that passed its guard; `account` is the signed-in account of a Password guard.
    struct Asked {
        const net::WebRequest& q;
        const std::string& address;
        const Account* account;
    };
    using Answerer = std::string (WebService::*)(const Asked&);
    struct Operation {
        Guard guard;
        Answerer answer;
    };
    /// Every operation's guard and answer, in the order of net::WebOperation.
    static const Operation& OperationOf(net::WebOperation operation);
    std::string Answer(const net::WebRequest& request, const std::string& address);

    // ---- accounts (web_accounts.cpp) ----
    std::string RegisterAccount(const Asked&);
    std::string SignIn(const Asked&);
    std::string ReadAccountInfo(const Asked&);
    std::string SaveAccountInfo(const Asked&);
    std::string ReadZibs(const Asked&);
    std::string AddZibs(const Asked&);
    std::string ReadGameRecord(const Asked&);
    std::string PostGameResult(const Asked&);
    std::string ReadTopTen(const Asked&);
    std::string ReadRatingPlace(const Asked&);
    std::string ReadClubMembers(const Asked&);
    /// Remembers whether an authenticated game result completed a series, and its score.
    void NoteSeries(const std::string& nick, const GameRecord& posted);
    // ---- boards (web_boards.cpp) ----
    std::string ReadBoard(const Asked&);
    std::string ReadPlayerBoard(const Asked&);
    std::string ReadBoardSize(const Asked&);
    std::string PostBoardRecord(const Asked&);
    /// The board a request names when it exists and is not paused.
    std::optional<int> OpenBoard(long long board) const;
    // ---- tournament (web_tournament.cpp) ----
    std::string ReadTables(const Asked&);
    std::string SetSeat(const Asked&);
    std::string ReadSeatPlayer(const Asked&);
    std::string ReadServerInfo(const Asked&);
    std::string ReadTourRating(const Asked&);
    std::string ReadTourTopTen(const Asked&);
    std::string ReadTourPlace(const Asked&);
    // ---- counters (web_counters.cpp) ----
    std::string ReadUsageCounters(const Asked&);
    std::string CountStart(const Asked&);
    std::string CountLike(const Asked&);
    std::string PostGameCounters(const Asked&);
    std::string ReadDealCounters(const Asked&);
    std::string PostDealCounters(const Asked&);

    // ---- trust (web_service.cpp) ----
    /// The account when the password is right and neither the nick nor the address has used up
    /// its failed attempts; a wrong password counts against both.
    std::optional<Account> Authenticate(const std::string& nick, std::string_view password,
                                        const std::string& address);
    /// The sign-in limits that apply to the nick at the address.
    std::vector<AttemptLimit> SignInLimits(const std::string& nick, const std::string& address,
                                           std::int64_t now);
    /// Records (or renews, when it runs out within a day's twenty-fourth part) the proof.
    void Prove(std::string_view nick, const std::string& address, std::int64_t now);
    bool Proven(std::string_view nick, const std::string& address);
    /// When the proof of the nick from the address runs out, from memory when it is known to
    /// hold beyond `needed`, else from the store.
    std::int64_t ProofExpiry(std::string_view nick, const std::string& address,
                             std::int64_t needed);
    std::int64_t Now() const;
    /// Drops run-out proofs and old sign-in counts from the store now and then.
    void ForgetExpiredNowAndThen(std::int64_t now);

    Store& store_;
    ServiceSettings settings_;
    PasswordChecker passwords_;
    RememberedSwitch chatPause_;
    RememberedSwitch boardsPause_;
    RememberedProofs proofs_;
    RememberedReplies boardTops_;
    std::atomic<bool> gameServerRunning_{false};
    std::atomic<std::int64_t> lastForget_{0};
};

/// The names of the operator's switches in the store.
inline constexpr std::string_view kChatPause = "pause-chat";
inline constexpr std::string_view kBoardsPause = "pause-boards";

/// The board of the games chat: its records are numbered by the service.
inline constexpr int kChatBoard = 100;

/// A rating as the client reads it: "." as separator, at most four decimals, no exponent.
std::string RatingText(double rating);

}  // namespace falbrin::service
