#include "service/game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <random>
#include <thread>

#include "game/deal_setup.h"
#include "game/deal_state.h"
#include "service/crypto_random.h"
#include "service/table_referee.h"
#include "wire/protocol_messages.h"

namespace falbrin::service {

namespace {

using Clock = std::chrono::steady_clock;

// Connections that have not sent their "connect" record yet: at most this many at a table, and
// this many from one address.
constexpr std::size_t kMaxWaitingConnections = 8;
constexpr std::size_t kMaxWaitingPerAddress = 2;
// A connection whose game is over gets this long to take what it is still owed (and seat 1 to
// send its result record, which is compared with the booked one).
constexpr auto kFlushTimeout = std::chrono::seconds(5);
// How often a table looks at the seats held for it at the service.
constexpr auto kSeatCheckInterval = std::chrono::seconds(2);
constexpr std::size_t kMaxUnsent = 64 * 1024;
constexpr int kPollMs = 250;
constexpr int kBacklog = 8;
constexpr std::string_view kConnect = "connect";

int OpenListener(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0) {
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, found->ai_addr, found->ai_addrlen) != 0 || listen(fd, kBacklog) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// The peer's address as the web service names callers ("127.0.0.2", "2001:db8::1"); an IPv4
// address reached over IPv6 is written as IPv4.
std::string PeerAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
            inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
        } else {
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        }
    }
    return text;
}

}  // namespace

class GameServer::Table {
  public:
    Table(int number, int listener, const TableEvents& events, const TableLimits& limits)
        : number_(number), listener_(listener), events_(events), limits_(limits) {
        if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
            wake_[0] = wake_[1] = -1;
        }
    }
    ~Table() {
        Stop();
        for (int fd : {listener_, wake_[0], wake_[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }

    void Start() {
        thread_ = std::thread([this] { Run(); });
    }
    void Stop() {
        if (!thread_.joinable()) {
            return;
        }
        stopping_ = true;
        const char byte = 0;
        [[maybe_unused]] const auto ignored = write(wake_[1], &byte, 1);
        thread_.join();
    }

  private:
    struct Connection {
        int fd = -1;
        std::string address;
        int seat = 0;  // 0 while it has not sent its "connect" record
        Clock::time_point accepted;
        Clock::time_point seated;
        net::TableRecordReader reader;
        std::string unsent;
        bool closing = false;
        // The game is over: the connection closes once its last records are sent (or the time
        // is up), without telling the other seat.
        bool ending = false;
        // Seat 1 of a finished game: its "o" is still to come (it is compared with the booked
        // result); the connection stays until it comes or the time is up.
        bool awaitsResult = false;
        Clock::time_point endBy;
    };

    void Run() {
        while (!stopping_) {
            try {
                Poll();
            } catch (const std::exception& e) {
                // Whatever went wrong stays at this table: its players are let go, nothing is
                // booked.
                Note(std::string("fault, table reset: ") + e.what());
                CloseAllQuietly();
            }
        }
        CloseAllQuietly();
    }

    void CloseAllQuietly() {
        playing_ = false;
        for (auto& c : connections_) {
            c.closing = true;
            c.ending = true;
        }
        Sweep();
    }

    void Poll() {
        std::vector<pollfd> fds;
        fds.push_back({listener_, POLLIN, 0});
        fds.push_back({wake_[0], POLLIN, 0});
        for (const auto& c : connections_) {
            fds.push_back({c.fd, static_cast<short>(POLLIN | (c.unsent.empty() ? 0 : POLLOUT)), 0});
        }
        if (poll(fds.data(), fds.size(), kPollMs) < 0) {
            return;
        }
        // Connections first: the list may grow when the listener accepts.
        for (std::size_t i = 0; i < connections_.size(); ++i) {
            const short events = fds[i + 2].revents;
            if (events & (POLLIN | POLLHUP | POLLERR)) {
                Receive(connections_[i]);
            }
            if ((events & POLLOUT) && !connections_[i].closing) {
                Flush(connections_[i]);
            }
        }
        if (fds[0].revents & POLLIN) {
            Accept();
        }
        ApplyTimeLimits(Clock::now());
        Sweep();
        CheckHeldSeats(Clock::now());
    }

    void ApplyTimeLimits(Clock::time_point now) {
        for (auto& c : connections_) {
            if (c.seat == 0 && now - c.accepted > limits_.join) {
                c.closing = true;
            }
            if (c.ending && ((c.unsent.empty() && !c.awaitsResult) || now > c.endBy)) {
                c.closing = true;
            }
            if (c.seat != 0 && !c.ending && !playing_ && now - c.seated > limits_.opponent) {
                Note("seat " + std::to_string(c.seat) + " waited too long for an opponent");
                c.closing = true;
            }
        }
        if (playing_ && now - lastProgress_ > limits_.move) {
            const int seat = referee_.SeatToAct();
            if (Connection* c = SeatConnection(seat)) {
                Note("seat " + std::to_string(seat) + " kept the game waiting too long");
                c->closing = true;  // taken as gone: it forfeits
            }
        }
    }

    // A seat held at the service whose holder has no connection here is freed after a while,
    // and soon after a game.
    void CheckHeldSeats(Clock::time_point now) {
        const bool afterGame = freeAfterGameAt_ && now >= *freeAfterGameAt_;
        if (!events_.seatHolder || !events_.freeSeat || (now < nextSeatCheck_ && !afterGame)) {
            return;
        }
        nextSeatCheck_ = now + kSeatCheckInterval;
        if (afterGame) {
            freeAfterGameAt_.reset();
        }
        for (int seat : {1, 2}) {
            Vacancy& v = vacancies_[seat - 1];
            bool present = false;
            for (const auto& c : connections_) {
                present = present || (c.seat == seat && !c.closing && !c.ending);
            }
            const std::optional<SeatHolder> holder =
                present ? std::nullopt : events_.seatHolder(number_, seat);
            if (!holder) {
                v.nick.reset();
            } else if (afterGame && holder->nick == gamePlayers_[seat - 1]) {
                Note("seat " + std::to_string(seat) + " freed after the game");
                events_.freeSeat(number_, seat, holder->nick);
                v.nick.reset();
            } else if (v.nick != holder->nick) {
                v.nick = holder->nick;
                v.since = now;
            } else if (now - v.since > limits_.vacantSeat) {
                Note("seat " + std::to_string(seat) + " freed: its player is not at the table");
                events_.freeSeat(number_, seat, holder->nick);
                v.nick.reset();
            }
        }
    }

    void Accept() {
        while (true) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int fd = accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &size,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                return;
            }
            const std::string address = PeerAddress(peer);
            std::size_t waiting = 0;
            std::size_t fromAddress = 0;
            for (const auto& c : connections_) {
                if (c.seat == 0 && !c.closing) {
                    ++waiting;
                    fromAddress += c.address == address ? 1 : 0;
                }
            }
            if (waiting >= kMaxWaitingConnections || fromAddress >= kMaxWaitingPerAddress) {
                close(fd);
                continue;
            }
            const int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection c;
            c.fd = fd;
            c.address = address;
            c.accepted = Clock::now();
            connections_.push_back(std::move(c));
        }
    }

    void Receive(Connection& c) {
        if (c.closing) {
            return;
        }
        char buffer[1024];
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            c.closing = true;
            return;
        }
        if (n < 0) {
            return;
        }
        if (!c.reader.Append(std::string_view(buffer, static_cast<std::size_t>(n)))) {
            c.closing = true;  // more bytes than any player sends: a flood
            return;
        }
        while (!c.closing) {
            const auto record = c.reader.Next();
            if (!record) {
                break;
            }
            Handle(c, *record);
        }
    }

    // The connection in a seat; one whose game is over no longer holds the seat.
    Connection* SeatConnection(int seat) {
        for (auto& c : connections_) {
            if (seat != 0 && c.seat == seat && !c.closing && !c.ending) {
                return &c;
            }
        }
        return nullptr;
    }

    void Handle(Connection& c, const std::string& record) {
        const std::string_view text = net::RecordText(record);
        if (c.ending) {
            // Its game is over: only seat 1's result record is looked at, to be compared.
            if (c.awaitsResult && text.starts_with('o')) {
                c.awaitsResult = false;
                CompareReportedResult(text);
            }
            return;
        }
        if (c.seat == 0) {
            Join(c, text);
            return;
        }
        if (text.starts_with(net::kChatLead)) {
            if (Connection* other = SeatConnection(3 - c.seat)) {
                std::string relayed = record;
                relayed.back() = static_cast<char>('0' + c.seat);  // the sender's own seat
                Send(*other, relayed);
            }
            return;
        }
        if (text == "disA") {
            c.closing = true;  // a seat that leaves during a game forfeits as it goes
            return;
        }
        if (!playing_) {
            return;  // no game yet: nothing else means anything
        }
        if (text == "TOut") {
            Forfeit(c.seat, "T");
            return;
        }
        if (text.starts_with('o')) {
            Note("a result record from seat " + std::to_string(c.seat) +
                 " before the end is ignored");
            return;
        }
        Referee(c, text);
    }

    void Join(Connection& c, std::string_view text) {
        const int seat = text.size() == kConnect.size() + 1 && text.starts_with(kConnect)
                             ? text.back() - '0'
                             : 0;
        if ((seat != 1 && seat != 2) || SeatConnection(seat)) {
            c.closing = true;
            return;
        }
        if (events_.seatHolder) {
            const std::optional<SeatHolder> holder = events_.seatHolder(number_, seat);
            if (!holder || holder->address != c.address) {
                Note("seat " + std::to_string(seat) + " refused to " + c.address +
                     (holder ? ": held from another address" : ": not taken at the service"));
                c.closing = true;
                return;
            }
        }
        c.seat = seat;
        c.seated = Clock::now();
        if (SeatConnection(1) && SeatConnection(2) && !playing_) {
            playing_ = true;
            Note("game starts");
            // The last game's seats are this game's now: they are not freed for that one.
            freeAfterGameAt_.reset();
            for (int s : {1, 2}) {
                const auto holder =
                    events_.seatHolder ? events_.seatHolder(number_, s) : std::nullopt;
                gamePlayers_[s - 1] = holder ? holder->nick : std::string();
            }
            if (events_.gameStarted) {
                events_.gameStarted(number_);
            }
            const auto pack = Shuffle();
            referee_.StartGame(pack);
            SendDeal(pack);
        }
    }

    void Referee(Connection& c, std::string_view text) {
        switch (referee_.Move(c.seat, text)) {
            case MoveVerdict::Relay:
                lastProgress_ = Clock::now();
                if (Connection* other = SeatConnection(3 - c.seat)) {
                    Send(*other, net::FrameTableRecord(text, c.seat));
                }
                return;
            case MoveVerdict::DealNext: {
                const auto pack = Shuffle();
                referee_.NextDeal(pack);
                SendDeal(pack);
                return;
            }
            case MoveVerdict::GameFinished: {
                // Booked before seat 2 hears of the end, so that nothing it does then can lose it.
                const net::TableResult result = *referee_.FinalResult();
                Book(result, "game ends");
                if (Connection* other = SeatConnection(3 - c.seat)) {
                    Send(*other, net::FrameTableRecord(text, c.seat));
                }
                EndGame();
                c.awaitsResult = true;
                return;
            }
            case MoveVerdict::Illegal:
                Note("seat " + std::to_string(c.seat) + " sent what it may not now: \"" +
                     Printable(text) + "\"");
                Forfeit(c.seat, "a");
                return;
        }
    }

    // The seat loses the game: the result is booked, the other seat hears `told` ("a" or "T").
    void Forfeit(int seat, std::string_view told) {
        if (!playing_) {
            return;
        }
        Book(referee_.ForfeitResult(seat), "seat " + std::to_string(seat) + " forfeits");
        if (Connection* other = SeatConnection(3 - seat)) {
            Send(*other, net::FrameTableRecord(told, seat));
        }
        EndGame();
    }

    void Book(net::TableResult result, const std::string& why) {
        booked_ = result;
        Note(why + " " + std::to_string(result.seat1) + ":" + std::to_string(result.seat2));
        if (events_.gameEnded) {
            events_.gameEnded(number_, result);
        }
    }

    void CompareReportedResult(std::string_view text) {
        const auto reported = net::ReadResultRecord(text);
        if (!booked_ ||
            (reported && reported->seat1 == booked_->seat1 && reported->seat2 == booked_->seat2)) {
            return;
        }
        Note("seat 1 reported the result \"" + Printable(text) + "\", booked " +
             std::to_string(booked_->seat1) + ":" + std::to_string(booked_->seat2) +
             "; the report is ignored");
    }

    // The game at the table is over (booked): both seats' connections close once they have
    // what they are owed, so that the next game starts with two fresh joins and never with a
    // connection that is on its way out.
    void EndGame() {
        playing_ = false;
        freeAfterGameAt_ = Clock::now() + limits_.afterGame;
        for (auto& c : connections_) {
            if (c.seat != 0 && !c.ending) {
                c.ending = true;
                c.endBy = Clock::now() + kFlushTimeout;
            }
        }
    }

    game::Pile<game::kCardsInPack> Shuffle() {
        game::DealState state;
        game::ShuffleAndDeal(state, random_);
        return state.PackOrder;
    }

    void SendDeal(const game::Pile<game::kCardsInPack>& pack) {
        lastProgress_ = Clock::now();
        const std::string record = net::DealRecord(pack);
        for (int seat : {1, 2}) {
            if (Connection* c = SeatConnection(seat)) {
                Send(*c, record);
            }
        }
    }

    void Send(Connection& c, std::string_view bytes) {
        if (c.closing) {
            return;
        }
        if (c.unsent.size() + bytes.size() > kMaxUnsent) {
            c.closing = true;  // a peer that does not read is let go
            return;
        }
        c.unsent.append(bytes);
        Flush(c);
    }

    void Flush(Connection& c) {
        while (!c.unsent.empty()) {
            const ssize_t n = send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    c.closing = true;
                }
                return;
            }
            c.unsent.erase(0, static_cast<std::size_t>(n));
        }
    }

    // Closes the connections marked for closing; a seat that goes during a game forfeits it.
    void Sweep() {
        bool again = true;
        while (again) {
            again = false;
            for (auto it = connections_.begin(); it != connections_.end(); ++it) {
                if (!it->closing) {
                    continue;
                }
                const int seat = it->seat;
                const bool ended = it->ending;
                close(it->fd);
                connections_.erase(it);
                if (seat != 0 && !ended) {
                    Forfeit(seat, "a");
                }
                again = true;
                break;
            }
        }
    }

    // A record's text for the log: bytes outside printable ASCII as "?".
    static std::string Printable(std::string_view text) {
        std::string out(text);
        for (char& ch : out) {
            if (ch < 0x20 || ch > 0x7E) {
                ch = '?';
            }
        }
        return out;
    }

    void Note(const std::string& what) {
        if (events_.log) {
            events_.log("table " + std::to_string(number_) + ": " + what);
        }
    }

    struct Vacancy {
        std::optional<std::string> nick;
        Clock::time_point since;
    };

    int number_;
    int listener_;
    int wake_[2] = {-1, -1};
    const TableEvents& events_;
    const TableLimits& limits_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<Connection> connections_;
    bool playing_ = false;
    Clock::time_point lastProgress_;
    std::optional<net::TableResult> booked_;
    TableReferee referee_;
    Vacancy vacancies_[2];
    Clock::time_point nextSeatCheck_;
    std::optional<Clock::time_point> freeAfterGameAt_;
    std::string gamePlayers_[2];  // who held the seats when the game started
    CryptoRandom random_;
};

GameServer::GameServer(GameServerSettings settings, TableEvents events, TableLimits limits)
    : settings_(std::move(settings)), events_(std::move(events)), limits_(limits) {}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start(std::string& error) {
    constexpr int kAttempts = 50;
    constexpr int kLowestPort = 20000;
    constexpr int kHighestBase = 60000;
    std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < (settings_.basePort == 0 ? kAttempts : 1); ++attempt) {
        const int base = settings_.basePort != 0
                             ? settings_.basePort
                             : std::uniform_int_distribution<int>(kLowestPort, kHighestBase)(pick);
        std::vector<int> listeners;
        for (int t = 0; t < settings_.tables; ++t) {
            const int fd = OpenListener(settings_.host, base + t);
            if (fd < 0) {
                break;
            }
            listeners.push_back(fd);
        }
        if (static_cast<int>(listeners.size()) == settings_.tables) {
            basePort_ = base;
            for (int t = 0; t < settings_.tables; ++t) {
                tables_.push_back(std::make_unique<Table>(t + 1, listeners[t], events_, limits_));
                tables_.back()->Start();
            }
            return true;
        }
        for (int fd : listeners) {
            close(fd);
        }
    }
    error = "cannot listen on the game server's ports from " + settings_.host + ":" +
            std::to_string(settings_.basePort) + ": " + std::strerror(errno);
    return false;
}

void GameServer::Stop() {
    for (auto& t : tables_) {
        t->Stop();
    }
    tables_.clear();
}

}  // namespace falbrin::service
