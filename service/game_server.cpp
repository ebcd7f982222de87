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
#include <random>
#include <thread>

#include "game/deal_setup.h"
#include "game/deal_state.h"
#include "service/crypto_random.h"

namespace falbrin::service {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxWaitingConnections = 4;
constexpr auto kJoinTimeout = std::chrono::seconds(10);
// A connection whose game is over gets this long to take what it is still owed.
constexpr auto kFlushTimeout = std::chrono::seconds(5);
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

}  // namespace

class GameServer::Table {
  public:
    Table(int number, int listener, StartHandler& onStart, ResultHandler& onResult, Log& log)
        : number_(number), listener_(listener), onStart_(onStart), onResult_(onResult), log_(log) {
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
        int seat = 0;  // 0 while it has not sent its "connect" record
        Clock::time_point accepted;
        net::TableRecordReader reader;
        std::string unsent;
        bool closing = false;
        // The game is over: the connection closes once its last records are sent (or the time
        // is up), without telling the other seat.
        bool ending = false;
        Clock::time_point endBy;
    };

    void Run() {
        while (!stopping_) {
            try {
                Poll();
            } catch (const std::exception& e) {
                // Whatever went wrong stays at this table: its players are let go.
                Note(std::string("fault, table reset: ") + e.what());
                for (auto& c : connections_) {
                    c.closing = true;
                }
                Sweep();
            }
        }
        for (auto& c : connections_) {
            c.closing = true;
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
        const auto now = Clock::now();
        for (auto& c : connections_) {
            if (c.seat == 0 && now - c.accepted > kJoinTimeout) {
                c.closing = true;
            }
            if (c.ending && (c.unsent.empty() || now > c.endBy)) {
                c.closing = true;
            }
        }
        Sweep();
    }

    void Accept() {
        while (true) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                return;
            }
            std::size_t waiting = 0;
            for (const auto& c : connections_) {
                waiting += c.seat == 0 ? 1 : 0;
            }
            if (waiting >= kMaxWaitingConnections) {
                close(fd);
                continue;
            }
            const int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Connection c;
            c.fd = fd;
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
            if (c.seat == seat && !c.closing && !c.ending) {
                return &c;
            }
        }
        return nullptr;
    }

    void Handle(Connection& c, const std::string& record) {
        if (c.ending) {
            return;  // its game is over: nothing it sends belongs to the next one
        }
        const std::string_view text = net::RecordText(record);
        if (c.seat == 0) {
            // The first record must take a free seat.
            const int seat = text.size() == kConnect.size() + 1 && text.starts_with(kConnect)
                                 ? text.back() - '0'
                                 : 0;
            if ((seat != 1 && seat != 2) || SeatConnection(seat)) {
                c.closing = true;
                return;
            }
            c.seat = seat;
            if (SeatConnection(1) && SeatConnection(2) && !playing_) {
                playing_ = true;
                Note("game starts");
                onStart_(number_);
                Deal();
            }
            return;
        }
        Connection* other = SeatConnection(3 - c.seat);
        if (text == "bnext") {
            if (c.seat == 1 && other && playing_) {
                Deal();
            }
        } else if (text == "TOut") {
            if (other) {
                Send(*other, net::FrameTableRecord("T", c.seat));
            }
            EndGame();
        } else if (text == "disA") {
            c.closing = true;
        } else if (!text.empty() && text.front() == 'o' && c.seat == 1) {
            const auto result = net::ReadResultRecord(text);
            if (result && playing_) {
                Note("game ends " + std::to_string(result->seat1) + ":" +
                     std::to_string(result->seat2));
                onResult_(number_, *result);
            }
            EndGame();
        } else if (other) {
            Send(*other, record);
        }
    }

    // The game at the table is over (its result, a time-out, a seat that left): both seats'
    // connections close once they have what they are owed, so that the next game starts with
    // two fresh joins and never with a connection that is on its way out.
    void EndGame() {
        playing_ = false;
        for (auto& c : connections_) {
            if (c.seat != 0 && !c.ending) {
                c.ending = true;
                c.endBy = Clock::now() + kFlushTimeout;
            }
        }
    }

    void Deal() {
        game::DealState state;
        game::ShuffleAndDeal(state, random_);
        const std::string record = net::DealRecord(state.PackOrder);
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

    // Closes the connections marked for closing; a seat that goes tells the other seat.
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
                    if (Connection* other = SeatConnection(3 - seat)) {
                        Send(*other, net::FrameTableRecord("a", seat));
                    }
                    EndGame();
                }
                again = true;
                break;
            }
        }
    }

    void Note(const std::string& what) {
        if (log_) {
            log_("table " + std::to_string(number_) + ": " + what);
        }
    }

    int number_;
    int listener_;
    int wake_[2] = {-1, -1};
    StartHandler& onStart_;
    ResultHandler& onResult_;
    Log& log_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<Connection> connections_;
    bool playing_ = false;
    CryptoRandom random_;
};

GameServer::GameServer(GameServerSettings settings, StartHandler onStart, ResultHandler onResult,
                       Log log)
    : settings_(std::move(settings)),
      onStart_(std::move(onStart)),
      onResult_(std::move(onResult)),
      log_(std::move(log)) {}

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
                tables_.push_back(
                    std::make_unique<Table>(t + 1, listeners[t], onStart_, onResult_, log_));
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
