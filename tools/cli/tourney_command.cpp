#include "tools/cli/tourney_command.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "client/online_table_driver.h"
#include "client/web_address.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "common/word_table.h"
#include "game/computer_player.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "tools/cli/escaped_text.h"
#include "tools/cli/lan_player.h"
#include "tools/cli/lan_socket.h"
#include "tools/cli/number_argument.h"
#include "tools/cli/print_line.h"
#include "tools/cli/tourney_service.h"

namespace falbrin::cli {

namespace {

using Clock = std::chrono::steady_clock;

// The random player's stream, apart from anything else of the same seed.
constexpr std::uint64_t kPlayerStream = 0x9E3779B97F4A7C15ull;
// How often the loop looks at the clock and the stop request while nothing arrives.
constexpr int kPollMs = 100;
constexpr auto kClockSecond = std::chrono::seconds(1);
// A game server that sends nothing for this long while a game is on is taken as gone.
constexpr auto kIdleTimeout = std::chrono::seconds(120);
// How long a finished game's connection is kept for the game server to close it.
constexpr auto kServerCloseTimeout = std::chrono::seconds(10);
constexpr int kTables = 10;
constexpr int kMaxStepsBetweenReads = 1000;

// SIGTERM or SIGINT: leave the seat and end.
std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
    stopRequested = true;
}

struct Options {
    std::optional<std::string_view> service;
    std::string nick;
    std::string password;
    int table = 0;
    int seat = 0;  // 0: seat 1, or seat 2 when seat 1 is taken
    long games = 1;
    bool random = false;
    bool log = false;
    std::uint64_t seed = 0;
    // Where the game server is when not where the table list says (a club's own, a test's).
    std::optional<std::pair<std::string, int>> gameServer;
};

// "HOST:PORT"; nothing when malformed.
std::optional<std::pair<std::string, int>> HostPort(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    int port = 0;
    if (colon == std::string_view::npos || colon == 0 ||
        !ParseNumber(text.substr(colon + 1), port) || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return std::pair{std::string(text.substr(0, colon)), port};
}

std::optional<Options> Parse(Args args) {
    Options o;
    o.seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? args[i + 1] : std::string_view{};
        if (a == "--random") {
            o.random = true;
            continue;
        }
        if (a == "--log") {
            o.log = true;
            continue;
        }
        if (!hasValue) {
            return std::nullopt;
        }
        if (a == "--service") {
            o.service = value;
        } else if (a == "--nick" && !value.empty()) {
            o.nick = value;
        } else if (a == "--pw") {
            o.password = value;
        } else if (a == "--table" && ParseNumber(value, o.table) && o.table >= 1 &&
                   o.table <= kTables) {
        } else if (a == "--seat" && ParseNumber(value, o.seat) && (o.seat == 1 || o.seat == 2)) {
        } else if (a == "--games" && ParseNumber(value, o.games) && o.games >= 1) {
        } else if (a == "--seed" && ParseNumber(value, o.seed)) {
        } else if (a == "--game-server" && (o.gameServer = HostPort(value))) {
        } else {
            return std::nullopt;
        }
        ++i;
    }
    if (o.nick.empty() || o.table == 0) {
        return std::nullopt;
    }
    return o;
}

void PrintNotice(const net::EndNotice& notice) {
    for (const std::string& line : net::NoticeLines(notice, Words(), kEnglish)) {
        PrintLineNow("notice: " + EscapedText(line));
    }
}

// How one game at the table went.
enum class Outcome { Played, ServerLost, Stopped };

// The seat: its table, driver and player, over one connection to the game server per game.
class TourneySeat final : public net::OnlineTableOwner {
  public:
    TourneySeat(const Options& o, int seat, TourneyService& service)
        : options_(o),
          service_(service),
          driver_(seat, FromCp1251(o.nick), *this),
          player_(flow_, o.random, o.seed ^ kPlayerStream) {
        driver_.Attach(flow_);
    }

    Outcome PlayOneGame(TcpConnection& connection) {
        connection_ = &connection;
        gameStarted_ = false;
        open_ = true;
        left_ = false;
        end_.reset();
        driver_.Open();
        driver_.SocketConnected();
        std::string bytes;
        Clock::time_point lastHeard = Clock::now();
        while (true) {
            TakeOwnSteps();
            if (stopRequested) {
                // The seat is given up at the game server; the caller frees it at the service.
                driver_.LeaveSeat();
                return Outcome::Stopped;
            }
            if (left_) {
                driver_.Close();
                if (open_ && end_ == net::OnlineEnd::Finished) {
                    AwaitServerClose(connection);
                }
                return end_ == net::OnlineEnd::ConnectionLost ? Outcome::ServerLost
                                                              : Outcome::Played;
            }
            if (!open_) {
                // The connection ended and the table could not be left: nothing more will come.
                driver_.Close();
                return end_ && end_ != net::OnlineEnd::ConnectionLost ? Outcome::Played
                                                                      : Outcome::ServerLost;
            }
            switch (connection.Read(bytes, WaitMs())) {
                case ReadStatus::Data:
                    lastHeard = Clock::now();
                    if (options_.log) {
                        PrintLineNow("< " + EscapedText(bytes, true));
                    }
                    driver_.Receive(bytes);
                    break;
                case ReadStatus::Closed:
                case ReadStatus::Failed:
                    if (stopRequested) {
                        break;  // a signal ended the wait
                    }
                    open_ = false;
                    driver_.ConnectionClosed();
                    break;
                case ReadStatus::TimedOut:
                    if (driver_.state() == net::RelayState::Joined && flow_.deal().DealActive &&
                        Clock::now() - lastHeard > kIdleTimeout) {
                        std::fputs("error: the game server sent nothing for too long\n", stderr);
                        driver_.LeaveSeat();
                        return Outcome::ServerLost;
                    }
                    break;
            }
            TickClock();
        }
    }

    // net::OnlineTableOwner
    void Write(std::string_view bytes) override {
        if (options_.log) {
            PrintLineNow("> " + EscapedText(bytes, true));
        }
        // A failed write shows as the server's end at the next read.
        if (open_) {
            connection_->Write(bytes);
        }
    }
    void CloseConnection() override { open_ = false; }
    void ClockTimer(bool running) override {
        if (running && !clockOn_) {
            nextTick_ = Clock::now() + kClockSecond;
        }
        clockOn_ = running;
    }
    void ChatLine(const std::string& text, int seat) override {
        PrintLineNow("chat " + std::to_string(seat) + ": " + EscapedText(text));
    }
    void GameStarting() override {
        gameStarted_ = true;
        const int other = 3 - driver_.seat();
        driver_.SetOpponentName(FromCp1251(service_.SeatNick(options_.table, other)));
    }
    void Applying(const net::Action& action) override { player_.PeerActs(action); }
    void DealEnded(int n, int own, int other) override {
        PrintLineNow(TotalsLine("deal", n, own, other));
    }
    void GameEnded(int n, int own, int other) override {
        PrintLineNow(TotalsLine("game", n, own, other));
    }
    void GameOver(net::OnlineEnd end, const std::optional<net::EndNotice>& notice) override {
        end_ = end;
        if (notice) {
            PrintNotice(*notice);
        }
        if (!flow_.deal().DealActive) {
            left_ = true;  // no game on the table: nothing to leave
        }
    }
    void Dropped(net::DropReason reason) override {
        std::fprintf(stderr, "error: dropped the game server: %.*s\n",
                     static_cast<int>(net::DropReasonText(reason).size()),
                     net::DropReasonText(reason).data());
    }

    int seat() const { return driver_.seat(); }
    /// The last game's first deal arrived: the game server books that game and frees the seats.
    bool gameStarted() const { return gameStarted_; }

  private:
    // After a finished game the game server books the result and frees both seats, then closes
    // the connection: the seat is taken again for the next game only after that, so that the
    // freeing never meets the new seat (and seat 2 stays until the result is booked).
    void AwaitServerClose(TcpConnection& connection) {
        const auto deadline = Clock::now() + kServerCloseTimeout;
        std::string bytes;
        while (Clock::now() < deadline && !stopRequested) {
            const ReadStatus status = connection.Read(bytes, kPollMs);
            if (status == ReadStatus::Closed || status == ReadStatus::Failed) {
                return;
            }
        }
    }

    // Takes every step the table lets this seat take. A game that is over is left with "Exit to
    // menu" once it is over at the table too (seat 2 waits for seat 1's result).
    void TakeOwnSteps() {
        // A deal takes a few hundred steps; a table that keeps offering one is read from between.
        for (int step = 0; step < kMaxStepsBetweenReads && !left_ && !stopRequested; ++step) {
            const game::DealState& s = flow_.deal();
            if (s.gameIsOver && !flow_.table().mainButton.enabled) {
                if (end_ && flow_.table().secondButton.enabled) {
                    flow_.SecondButton();  // "Exit to menu"
                    driver_.AfterOwnAction();
                    left_ = true;
                }
                return;
            }
            if (!player_.Step()) {
                return;
            }
            driver_.AfterOwnAction();
        }
    }

    int WaitMs() const {
        if (!clockOn_) {
            return kPollMs;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextTick_ - Clock::now());
        return static_cast<int>(std::clamp<long long>(left.count(), 0, kPollMs));
    }

    void TickClock() {
        while (clockOn_ && Clock::now() >= nextTick_) {
            nextTick_ += kClockSecond;
            driver_.Tick();
        }
    }

    const Options& options_;
    TourneyService& service_;
    game::PresentationRecorder view_{false};
    game::GameRecordsRecorder records_;
    game::SeededRandom shuffles_{0};
    game::ComputerPolicy unused_;  // player 1 is the other seat, never the computer
    net::OnlineTableDriver driver_;
    game::DealFlow flow_{view_, driver_, view_, records_, shuffles_, unused_};
    LanPlayer player_;
    TcpConnection* connection_ = nullptr;
    bool open_ = false;
    bool left_ = false;
    bool clockOn_ = false;
    Clock::time_point nextTick_;
    std::optional<net::OnlineEnd> end_;
    bool gameStarted_ = false;
};

int Usage() {
    std::fputs(
        "error: wrong or missing arguments\n"
        "usage: falbrin-cli tourney [--service URL] --nick N --pw P --table T [--seat 1|2] "
        "[--games K] [--random] [--seed S] [--log]\n"
        "       [--game-server HOST:PORT]\n",
        stderr);
    return 2;
}

}  // namespace

int TourneyCommand(Args args) {
    const std::optional<Options> parsed = Parse(args);
    if (!parsed) {
        return Usage();
    }
    Options options = *parsed;
    options.nick = ToCp1251(options.nick);
    options.password = ToCp1251(options.password);
    const net::ServiceBaseChoice base = net::ChooseServiceBase(options.service);
    if (base.base.empty()) {
        std::fprintf(stderr, "error: %s\n", base.error.c_str());
        return 2;
    }
    // From here a stop request ends the run cleanly: a seat taken is given up again.
    stopRequested = false;
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    net::CurlTransport transport;
    net::WebClient client(transport, base.base);
    TourneyService service(client);

    const std::optional<SeatPlayer> player = service.SignIn(options.nick, options.password);
    if (!player) {
        std::fputs("error: cannot sign in\n", stderr);
        return 1;
    }
    const auto address =
        options.gameServer ? options.gameServer : service.TableAddress(options.table);
    if (!address) {
        std::fputs("error: cannot read the tournament tables\n", stderr);
        return 1;
    }
    // Seat 1 unless told, seat 2 when seat 1 is taken.
    int seat = options.seat == 0 ? 1 : options.seat;
    SeatTaking taking = service.TakeSeat(options.table, seat, *player);
    if (taking == SeatTaking::Taken && options.seat == 0) {
        seat = 2;
        taking = service.TakeSeat(options.table, seat, *player);
    }
    if (taking != SeatTaking::Seated) {
        std::fprintf(stderr, "error: %s\n",
                     taking == SeatTaking::Taken ? "the seat is taken" : "cannot take the seat");
        return 1;
    }
    PrintLineNow("seat " + std::to_string(seat) + " at table " + std::to_string(options.table));
    int status = 0;
    TourneySeat table(options, seat, service);
    for (long game = 0; game < options.games; ++game) {
        // The game server frees both seats when a game ends: every later game takes it again.
        if (game > 0 &&
            (taking = service.TakeSeat(options.table, seat, *player)) != SeatTaking::Seated) {
            std::fprintf(
                stderr, "error: %s\n",
                taking == SeatTaking::Taken ? "the seat is taken" : "cannot take the seat");
            status = 1;
            break;
        }
        std::string error;
        const auto connection = TcpConnection::Connect(
            address->first, static_cast<std::uint16_t>(address->second), error);
        if (!connection) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            status = 1;
            break;
        }
        const Outcome outcome = table.PlayOneGame(*connection);
        if (outcome == Outcome::ServerLost) {
            std::fputs("error: lost connection with the game server\n", stderr);
            status = 1;
            break;
        }
        if (outcome == Outcome::Stopped) {
            break;
        }
    }
    // The seat is given up at the service, also after a signal; after a game that the
    // connection lost, the game server has booked it and frees the seat itself (leaving here
    // at once would free it before the other seat has read who sat there).
    const bool serverFreesSeat = status != 0 && table.gameStarted();
    if (!serverFreesSeat && !service.LeaveSeat(options.table, seat)) {
        std::fputs("error: cannot leave the seat\n", stderr);
        status = 1;
    }
    return status;
}

}  // namespace falbrin::cli
