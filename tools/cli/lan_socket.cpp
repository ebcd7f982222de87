/*
 * Wraps a native socket (SOCKET on Windows, int elsewhere) in an intptr_t handle, so the header
 * needs no platform includes. Only the small helpers for closing, polling, error text and startup
 * differ between platforms; the rest is shared. Connect and Listen both resolve with getaddrinfo,
 * try each address through OpenFirst, free the list, and wrap the first socket that works. Accept
 * wraps each incoming socket in the same way. Connected sockets get TCP_NODELAY, and each object
 * closes its socket when destroyed.
 */
#include "tools/cli/lan_socket.h"

#include <cstring>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace falbrin::cli {

namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr Native kInvalid = INVALID_SOCKET;
// Windows raises no SIGPIPE, so its sends need no flag.
constexpr int kSendFlags = 0;

void CloseNative(Native s) {
    closesocket(s);
}

// WSAPoll takes the same pollfd shape as poll, so Read is written once for both platforms.
int PollOne(pollfd& p, int timeoutMs) {
    return WSAPoll(&p, 1, timeoutMs);
}

// Gives the Winsock error number rather than a text.
std::string LastError() {
    return "socket error " + std::to_string(WSAGetLastError());
}

// Winsock is started once for the process and stays up until it ends.
bool StartSockets() {
    // The static is initialised only once; a failed start is remembered as well, so later calls do
    // not retry it.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}
#else
using Native = int;
constexpr Native kInvalid = -1;
// A peer that went away must not end the process with SIGPIPE.
constexpr int kSendFlags = MSG_NOSIGNAL;

void CloseNative(Native s) {
    close(s);
}

int PollOne(pollfd& p, int timeoutMs) {
    return poll(&p, 1, timeoutMs);
}

std::string LastError() {
    return std::strerror(errno);
}

bool StartSockets() {
    // POSIX sockets need no start.
    return true;
}
#endif

// The header keeps the handle as intptr_t; these casts convert it back and forth.
Native ToNative(std::intptr_t handle) {
    return static_cast<Native>(handle);
}

std::intptr_t ToHandle(Native s) {
    return static_cast<std::intptr_t>(s);
}

// The addresses of address:port, for connecting or (passive) for listening.
addrinfo* Resolve(const std::string& address, std::uint16_t port, bool passive,
                  std::string& error) {
    addrinfo hints{};
    // AF_UNSPEC lets a name resolve to both IPv4 and IPv6 addresses.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    addrinfo* found = nullptr;
    // The port goes in as a decimal service string, for example 25666 becomes "25666".
    const std::string service = std::to_string(port);
    const int status = getaddrinfo(address.c_str(), service.c_str(), &hints, &found);
    if (status != 0) {
        // getaddrinfo reports through its status, not errno, hence gai_strerror. On success the
        // caller must freeaddrinfo the list.
        error = "cannot resolve " + address + ": " + gai_strerror(status);
        return nullptr;
    }
    return found;
}

// A socket for the first of the addresses on which `use` (connect, or bind and listen) works;
// kInvalid when it works on none.
template <typename Use>
Native OpenFirst(const addrinfo* found, Use use) {
    // Addresses are tried in the resolver's order. A socket on which `use` fails is closed before
    // the next attempt, so none is left open.
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const Native s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == kInvalid) {
            continue;
        }
        if (use(s, *a)) {
            return s;
        }
        CloseNative(s);
    }
    return kInvalid;
}

// Moves are a few bytes each and wait for nothing: they go out at once.
void SendAtOnce(Native s) {
    // Turns off Nagle's delay. A failure is ignored, since it would only add latency.
    int on = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

}  // namespace

std::unique_ptr<TcpConnection> TcpConnection::Connect(const std::string& address,
                                                      std::uint16_t port, std::string& error) {
    if (!StartSockets()) {
        error = "sockets are not available";
        return nullptr;
    }
    addrinfo* found = Resolve(address, port, false, error);
    if (found == nullptr) {
        return nullptr;
    }
    const Native s = OpenFirst(found, [](Native candidate, const addrinfo& a) {
        return connect(candidate, a.ai_addr, static_cast<int>(a.ai_addrlen)) == 0;
    });
    // The list is freed on both paths, before the result is checked.
    freeaddrinfo(found);
    if (s == kInvalid) {
        error = "cannot connect to " + address + ":" + std::to_string(port) + ": " + LastError();
        return nullptr;
    }
    SendAtOnce(s);
    return std::unique_ptr<TcpConnection>(new TcpConnection(ToHandle(s)));
}

TcpConnection::~TcpConnection() {
    CloseNative(ToNative(handle_));
}

bool TcpConnection::Write(std::string_view bytes) {
    // send may take only part of the data: for 10 bytes with 6 sent, the next pass sends the
    // remaining 4. A return of 0 or less gives false.
    while (!bytes.empty()) {
        const auto sent =
            send(ToNative(handle_), bytes.data(), static_cast<int>(bytes.size()), kSendFlags);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

ReadStatus TcpConnection::Read(std::string& bytes, int timeoutMs) {
    pollfd p{};
    p.fd = ToNative(handle_);
    p.events = POLLIN;
    // A timeout of -1 waits without end. A hang-up or error also counts as ready, and then shows
    // in recv's result.
    const int ready = PollOne(p, timeoutMs);
    if (ready == 0) {
        return ReadStatus::TimedOut;
    }
    if (ready < 0) {
        return ReadStatus::Failed;
    }
    // The buffer grows to the cap and then shrinks to what recv returned, so bytes holds exactly
    // one read.
    bytes.resize(kMaxSocketRead);
    const auto got = recv(ToNative(handle_), bytes.data(), static_cast<int>(bytes.size()), 0);
    if (got < 0) {
        bytes.clear();
        return ReadStatus::Failed;
    }
    bytes.resize(static_cast<std::size_t>(got));
    // recv returning 0 means the peer closed in order.
    return got == 0 ? ReadStatus::Closed : ReadStatus::Data;
}

std::unique_ptr<TcpListener> TcpListener::Listen(const std::string& address, std::uint16_t port,
                                                 std::string& error) {
    if (!StartSockets()) {
        error = "sockets are not available";
        return nullptr;
    }
    addrinfo* found = Resolve(address, port, true, error);
    if (found == nullptr) {
        return nullptr;
    }
    const Native s = OpenFirst(found, [](Native candidate, const addrinfo& a) {
#ifndef _WIN32
        // A port left in TIME_WAIT by the last run can be taken again at once.
        int on = 1;
        setsockopt(candidate, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
#endif
        // A backlog of 1: only one pending client is queued.
        return bind(candidate, a.ai_addr, static_cast<int>(a.ai_addrlen)) == 0 &&
               listen(candidate, 1) == 0;
    });
    freeaddrinfo(found);
    if (s == kInvalid) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + LastError();
        return nullptr;
    }
    return std::unique_ptr<TcpListener>(new TcpListener(ToHandle(s)));
}

TcpListener::~TcpListener() {
    CloseNative(ToNative(handle_));
}

std::unique_ptr<TcpConnection> TcpListener::Accept(std::string& error) {
    // Blocks until a client connects; the peer's address is not kept.
    const Native s = accept(ToNative(handle_), nullptr, nullptr);
    if (s == kInvalid) {
        error = "cannot accept a connection: " + LastError();
        return nullptr;
    }
    SendAtOnce(s);
    return std::unique_ptr<TcpConnection>(new TcpConnection(ToHandle(s)));
}

}  // namespace falbrin::cli
