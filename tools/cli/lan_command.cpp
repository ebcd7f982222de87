#include "tools/cli/lan_command.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client/lan_driver.h"
#include "game/computer_player.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "tools/cli/escaped_text.h"
#include "tools/cli/lan_player.h"
#include "tools/cli/lan_socket.h"
#include "tools/cli/number_argument.h"
#include "tools/cli/print_line.h"
#include "wire/protocol_reader.h"

namespace falbrin::cli {

namespace {

constexpr std::uint16_t kDefaultPort = 25666;
constexpr char kDefaultJoinAddress[] = "127.0.0.1";
// The host listens on every interface, as the window does, unless told an address.
constexpr char kDefaultHostAddress[] = "0.0.0.0";
// The random player's stream, apart from the shuffles of the same seed.
constexpr std::uint64_t kPlayerStream = 0x9E3779B97F4A7C15ull;
// A connected peer that sends nothing for this long is taken as gone.
constexpr int kIdleTimeoutMs = 120000;
// The pause between two messages that a peer reading one message per read could not split, about
// as long as a person takes to press the next button.
constexpr unsigned kDefaultPauseMs = 300;
constexpr unsigned kLongestPauseMs = 10000;

struct Options {
    bool host = false;
    std::string address;
    std::uint16_t port = kDefaultPort;
    std::string name;
    std::uint64_t seed = 0;
    long games = 1;
    bool random = false;
    bool shortGame = false;
    bool bonus = false;
    bool log = false;
    std::chrono::milliseconds pause{kDefaultPauseMs};
};

std::optional<Options> Parse(Args args) {
    if (args.empty() || (args[0] != "host" && args[0] != "join")) {
        return std::nullopt;
    }
    Options o;
    o.host = args[0] == "host";
    o.address = o.host ? kDefaultHostAddress : kDefaultJoinAddress;
    o.name = o.host ? "Host" : "Guest";
    o.seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? args[i + 1] : std::string_view{};
        unsigned port = 0;
        unsigned pauseMs = 0;
        if (a == "--port" && hasValue && ParseNumber(value, port) && port >= 1 && port <= 65535) {
            o.port = static_cast<std::uint16_t>(port);
        } else if (a == "--address" && hasValue && !value.empty()) {
            o.address = value;
        } else if (a == "--name" && hasValue) {
            o.name = value;
        } else if (a == "--seed" && hasValue && ParseNumber(value, o.seed)) {
        } else if (a == "--pause" && hasValue && ParseNumber(value, pauseMs) &&
                   pauseMs <= kLongestPauseMs) {
            o.pause = std::chrono::milliseconds(pauseMs);
        } else if (a == "--games" && o.host && hasValue && ParseNumber(value, o.games) &&
                   o.games >= 1) {
        } else if (a == "--random") {
            o.random = true;
            continue;
        } else if (a == "--log") {
            o.log = true;
            continue;
        } else if (a == "--short" && o.host) {
            o.shortGame = true;
            continue;
        } else if (a == "--bonus" && o.host) {
            o.bonus = true;
            continue;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    return o;
}

// How a connection ended.
enum class Outcome { Running, Finished, Lost, Dropped, Refused };

// One side of the game over one connection: the table, its driver and its player.
class LanSide final : public net::LanDriverOwner {
  public:
    explicit LanSide(const Options& o)
        : options_(o),
          shuffles_(o.seed),
          player_(flow_, o.random, o.seed ^ kPlayerStream),
          driver_(o.host ? net::NetRole::Server : net::NetRole::Client, o.name, *this) {
        driver_.Attach(flow_);
        rules_.shortGame = o.shortGame;
        rules_.sevenExchangeBonus = o.bonus;
    }

    // Plays over one connection until it ends.
    Outcome Play(TcpConnection& connection) {
        connection_ = &connection;
        lastSent_.clear();
        outcome_ = Outcome::Running;
        driver_.Open();
        if (!options_.host) {
            driver_.SocketConnected();
        }
        std::string bytes;
        while (outcome_ == Outcome::Running) {
            TakeOwnSteps();
            if (outcome_ != Outcome::Running) {
                break;
            }
            // Only a host waits for a handshake without end; a joiner waits for the answer to
            // its own as long as for any message.
            const bool waitsForever =
                options_.host && driver_.link() != net::LanLinkState::Connected;
            switch (connection.Read(bytes, waitsForever ? -1 : kIdleTimeoutMs)) {
                case ReadStatus::Data:
                    if (options_.log) {
                        PrintLineNow("< " + EscapedText(bytes, true));
                    }
                    driver_.Receive(bytes);
                    break;
                case ReadStatus::Closed:
                case ReadStatus::Failed:
                    driver_.PeerClosed();
                    break;
                case ReadStatus::TimedOut:
                    std::fprintf(stderr, "error: the peer sent nothing for %d s\n",
                                 kIdleTimeoutMs / 1000);
                    driver_.Close();
                    return Outcome::Lost;
            }
        }
        driver_.Close();
        return outcome_;
    }

    void Write(std::string_view bytes) override {
        PauseBefore(bytes);
        if (options_.log) {
            PrintLineNow("> " + EscapedText(bytes, true));
        }
        // A failed write shows as the peer's end at the next read.
        connection_->Write(bytes);
        lastSent_ = bytes;
        lastSentAt_ = std::chrono::steady_clock::now();
    }
    void Connected(const std::string&) override { StartNextGame(); }
    void ChatLine(const std::string& text) override { PrintLineNow("chat: " + EscapedText(text)); }
    void Applying(const net::Action& action) override { player_.PeerActs(action); }
    void DealEnded(int n, int own, int other) override {
        PrintLineNow(TotalsLine("deal", n, own, other));
    }
    void GameEnded(int n, int own, int other) override {
        PrintLineNow(TotalsLine("game", n, own, other));
    }
    void PeerLeft(bool gameRunning) override {
        if (driver_.link() != net::LanLinkState::Connected) {
            outcome_ = Outcome::Refused;
        } else {
            outcome_ = gameRunning ? Outcome::Lost : Outcome::Finished;
        }
    }
    void Dropped(net::DropReason reason, bool) override {
        if (driver_.link() != net::LanLinkState::Connected) {
            outcome_ = Outcome::Refused;
            return;
        }
        std::fprintf(stderr, "error: dropped the peer: %.*s\n",
                     static_cast<int>(net::DropReasonText(reason).size()),
                     net::DropReasonText(reason).data());
        outcome_ = Outcome::Dropped;
    }

  private:
    // The window on the other side may take one read as one message, splitting only runs of
    // moves: a message it could not tell apart from the one before waits until the pause since
    // that one has passed, so that the two arrive in reads of their own.
    void PauseBefore(std::string_view next) const {
        if (!lastSent_.empty() && !net::ReaderSplits(lastSent_, next)) {
            std::this_thread::sleep_until(lastSentAt_ + options_.pause);
        }
    }

    // Takes every step the table lets this side take; the host starts its next game once the
    // last one is left, and ends after its games.
    void TakeOwnSteps() {
        while (outcome_ == Outcome::Running && !driver_.ended()) {
            if (player_.Step()) {
                driver_.AfterOwnAction();
                continue;
            }
            if (options_.host && driver_.link() == net::LanLinkState::Connected &&
                !flow_.deal().DealActive) {
                if (driver_.gamesEnded() >= options_.games) {
                    outcome_ = Outcome::Finished;
                    return;
                }
                StartNextGame();
                continue;
            }
            return;
        }
    }

    void StartNextGame() {
        records_.statistics.clear();
        records_.results.clear();
        driver_.StartGame(rules_);
    }

    const Options& options_;
    game::PresentationRecorder view_{false};
    game::GameRecordsRecorder records_;
    game::SeededRandom shuffles_;
    game::ComputerPolicy unused_;  // player 1 is the peer, never the computer
    game::DealFlow flow_{view_, driver_, view_, records_, shuffles_, unused_};
    game::RulesSettings rules_;
    LanPlayer player_;
    net::LanDriver driver_;
    TcpConnection* connection_ = nullptr;
    std::string lastSent_;
    std::chrono::steady_clock::time_point lastSentAt_;
    Outcome outcome_ = Outcome::Running;
};

int Finish(Outcome outcome) {
    switch (outcome) {
        case Outcome::Finished:
            return 0;
        case Outcome::Lost:
            std::fputs("error: connection lost\n", stderr);
            return 1;
        default:
            return 1;
    }
}

}  // namespace

int LanCommand(Args args) {
    const std::optional<Options> options = Parse(args);
    if (!options) {
        std::fputs(
            "usage: falbrin-cli lan host [--port P] [--address A] [--name NAME] [--seed S] "
            "[--games N] [--random] [--short] [--bonus] [--pause MS] [--log]\n"
            "       falbrin-cli lan join [--address A] [--port P] [--name NAME] [--seed S] "
            "[--random] [--pause MS] [--log]\n",
            stderr);
        return 2;
    }
    std::string error;
    LanSide side(*options);
    if (!options->host) {
        const auto connection = TcpConnection::Connect(options->address, options->port, error);
        if (!connection) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 1;
        }
        const Outcome outcome = side.Play(*connection);
        return Finish(outcome == Outcome::Refused ? Outcome::Lost : outcome);
    }
    const auto listener = TcpListener::Listen(options->address, options->port, error);
    if (!listener) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    // A client whose handshake is refused, or that leaves before it, leaves the host waiting
    // for the next one.
    for (;;) {
        const auto connection = listener->Accept(error);
        if (!connection) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 1;
        }
        const Outcome outcome = side.Play(*connection);
        if (outcome != Outcome::Refused) {
            return Finish(outcome);
        }
    }
}

}  // namespace falbrin::cli
