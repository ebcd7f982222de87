// The service's answers: one POST body on one route in, one reply out, with the store behind.
// Knows nothing of HTTP, so the rules of every operation are tested without a server.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "service/password.h"
#include "service/rate_limit.h"
#include "service/store.h"
#include "wire/web_operations.h"
#include "wire/web_request.h"

namespace falbrin::service {

struct ServiceLimits {
    unsigned signInFailuresPerNick = 10;     // per window
    unsigned signInFailuresPerAddress = 30;  // per window
    unsigned registrationsPerAddress = 5;    // per registration window
    std::chrono::seconds window = std::chrono::minutes(10);
    std::chrono::seconds registrationWindow = std::chrono::hours(1);
};

struct ServiceSettings {
    std::filesystem::path dataDir;
    std::string gameServerHost = "127.0.0.1";  // as listed in the table records
    int gameServerBasePort = 25690;
    std::string serverMessage = "Welcome to the Falbrin tournament!";
    std::int64_t transferHoldSeconds = 600;
    ServiceLimits limits;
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

    Store& store_;
    ServiceSettings settings_;
    PasswordChecker passwords_;
    RateLimiter signInByNick_;
    RateLimiter signInByAddress_;
    RateLimiter registrations_;
    std::atomic<bool> gameServerRunning_{false};
};

/// The board of the games chat: its records are numbered by the service.
inline constexpr int kChatBoard = 100;

/// A rating as the client reads it: "." as separator, at most four decimals, no exponent.
std::string RatingText(double rating);

}  // namespace falbrin::service
