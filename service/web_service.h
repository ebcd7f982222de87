// The service's answers: one POST body on one route in, one reply out, with the store behind.
// Knows nothing of HTTP, so the rules of every operation are tested without a server.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "service/password.h"
#include "service/store.h"
#include "wire/web_operations.h"
#include "wire/web_request.h"

namespace falbrin::service {

// Failed sign-ins are counted in the store per nick at an address and per address, so that a
// guesser is slowed down without locking the owner out: the owner's proven address is not held
// back by anybody else's guesses. The per-nick count, which stops guessing from many addresses,
// holds back only addresses that have not proven the nick. 0 switches a limit off.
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

    /// The operator's switches, kept as marker files in the data folder so that every service
    /// process sharing the folder sees them.
    bool ChatPaused() const;
    bool BoardsPaused() const;
    /// Whether the tournament's game server runs (the state flag of ReadServerInfo).
    void SetGameServerRunning(bool running) { gameServerRunning_ = running; }

    const ServiceSettings& Settings() const { return settings_; }

  private:
    std::string Answer(const net::WebRequest& request, const std::string& address);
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
    /// Remembers whether an authenticated game result completed a series, and its score.
    void NoteSeries(const std::string& nick, const GameRecord& posted);
    std::string PostBoardRecord(const net::WebRequest& q, int board, const std::string& address);
    std::string SetSeat(const net::WebRequest& q, const std::string& address);
    std::int64_t Now() const;

    Store& store_;
    ServiceSettings settings_;
    PasswordChecker passwords_;
    std::atomic<bool> gameServerRunning_{false};
};

/// The board of the games chat: its records are numbered by the service.
inline constexpr int kChatBoard = 100;

/// A rating as the client reads it: "." as separator, at most four decimals, no exponent.
std::string RatingText(double rating);

}  // namespace falbrin::service
